// The report makes the input's text printable by the list of control codes in
// model/print_control_codes.h: the list must name exactly the codes the interpreter
// acts on, or a text could still start one.
#include <gtest/gtest.h>

#include <string>

#include "model/print_control_codes.h"
#include "preview/core/cp932_chars.h"
#include "preview/core/print_interpreter.h"
#include "test_support.h"

namespace preview {
namespace {

TEST(ControlCodeList, NamesExactlyTheCodesTheInterpreterActsOn)
{
    test::TestMetrics metrics;
    const BuildContext context = test::TestContext(metrics);
    PrintInterpreter interpreter(context);
    interpreter.Build("");
    int known = 0;
    for (int a = 0x21; a <= 0x7E; ++a) {
        for (int b = 0x21; b <= 0x7E; ++b) {
            const std::string code{static_cast<char>(a), static_cast<char>(b)};
            const std::vector<Cp932Char> line = SplitCp932("?" + code + ";000;000;");
            std::size_t i = 0;
            const bool acted = interpreter.DoControlCode(i, line);
            EXPECT_EQ(acted, kelpo::IsPrintControlCode(code)) << "?" << code;
            known += acted ? 1 : 0;
        }
    }
    EXPECT_EQ(known, static_cast<int>(kelpo::kPrintControlCodes.size()));
}

} // namespace
} // namespace preview
