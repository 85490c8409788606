// Golden page models: every folder under data/golden holds a print file
// (print.txt) with the layout, figure and picture files it names, written in
// UTF-8 with "@DIR@" for the case's folder and "<FF>" for a form feed; the test
// writes them as cp932 CR LF files into a temporary folder, builds the document
// and compares its dump with expected.txt. KELPO_UPDATE_GOLDEN=1 rewrites the
// expected files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "preview/core/document_file.h"
#include "preview/core/page_dump.h"
#include "preview/core/path_tools.h"
#include "preview/core/print_interpreter.h"
#include "test_support.h"

namespace preview {
namespace {

namespace fs = std::filesystem;

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

class GoldenMetrics : public test::TestMetrics {
public:
    std::optional<TextExtent> PictureSize(const std::string& path) const override
    {
        if (!FileExists(path))
            return std::nullopt;
        return TextExtent{1500.0, 750.0};
    }
};

std::vector<std::string> Cases()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(test::DataDir() + "/golden"))
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class GoldenTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenTest, PageModelMatches)
{
    const fs::path source = fs::path(test::DataDir()) / "golden" / GetParam();
    test::TempDir dir;
    for (const auto& entry : fs::directory_iterator(source)) {
        const std::string name = entry.path().filename().string();
        if (name == "expected.txt")
            continue;
        std::string text = test::ReadBytes(entry.path());
        if (entry.path().extension() != ".png") {
            text = ReplaceAll(text, "@DIR@", dir.str());
            text = ReplaceAll(text, "<FF>", "\f");
            text = ReplaceAll(text, "\n", "\r\n");
            text = test::Cp932(text);
        }
        test::WriteBytes(dir.path() / name, text);
    }

    GoldenMetrics metrics;
    BuildContext context = test::TestContext(metrics);
    context.print_file_folder = dir.str();
    context.settings.header.on = true;
    context.settings.header.distance = 850;
    context.settings.header.part_on = {true, false, true};
    context.settings.header.part_text = {"(日付)%d (時間)%t", "", "(ﾌｧｲﾙ名)%f"};
    context.settings.header.font_name = "ＭＳ 明朝";
    context.settings.header.font_size = 8.0;
    context.settings.footer.on = true;
    context.settings.footer.distance = 850;
    context.settings.footer.part_on = {false, true, false};
    context.settings.footer.part_text = {"", "- %p -", ""};
    context.settings.footer.font_name = "Courier New";
    context.settings.footer.font_size = 8.0;
    const Document doc = ShowPrintFile((dir.path() / "print.txt").string(), context);
    const std::string dump = ReplaceAll(DumpDocument(doc), dir.str(), "@DIR@");

    const fs::path expected_path = source / "expected.txt";
    const char* update = std::getenv("KELPO_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1")
        test::WriteBytes(expected_path, dump);
    ASSERT_TRUE(fs::exists(expected_path)) << expected_path;
    EXPECT_EQ(dump, test::ReadBytes(expected_path));

    // The document file holds the same document.
    Document back;
    ASSERT_TRUE(ReadDocumentText(WriteDocumentText(doc), back));
    EXPECT_EQ(back, doc);
}

INSTANTIATE_TEST_SUITE_P(Preview, GoldenTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace preview
