// A print file past the bounds of its work (pages, characters in a line, lines, figures
// and pictures) is refused before anything is laid out: the viewer's interpreter builds
// the document of an empty file and the Word export fails, each at the cost of one scan.
#include "preview/core/print_bounds.h"

#include "preview/core/docx_report.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace preview {
namespace {

std::string Repeat(std::string_view piece, std::size_t times)
{
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t k = 0; k < times; ++k)
        out += piece;
    return out;
}

struct BoundCase {
    const char* name;
    std::string within; // at the bound
    std::string beyond; // one past it
    const char* reason; // a part of the reason given
};

std::vector<BoundCase> Cases()
{
    const std::string dbl = test::Cp932("あ");
    return {
        {"pages", Repeat("\f", kMaxPrintPages - 1), Repeat("\f", kMaxPrintPages), "ﾍﾟｰｼﾞ数"},
        {"form feeds on many lines", Repeat("\f\r\n", kMaxPrintPages - 1), Repeat("\f\r\n", kMaxPrintPages),
         "ﾍﾟｰｼﾞ数"},
        {"single-byte characters", std::string(kMaxPrintLineChars, 'a'), std::string(kMaxPrintLineChars + 1, 'a'),
         "文字数"},
        {"double-byte characters", "x\r\n" + Repeat(dbl, kMaxPrintLineChars),
         "x\r\n" + Repeat(dbl, kMaxPrintLineChars + 1), "行 2 の文字数"},
        {"lines", Repeat("\r\n", kMaxPrintLines), Repeat("\r\n", kMaxPrintLines + 1), "行数"},
        {"characters of all lines", Repeat(std::string(kMaxPrintLineChars, 'a') + "\r\n", kMaxPrintChars / kMaxPrintLineChars),
         Repeat(std::string(kMaxPrintLineChars, 'a') + "\r\n", kMaxPrintChars / kMaxPrintLineChars) + "a",
         "文字数が合わせて"},
        {"figures", Repeat("?FG;000;000;a.lay\r\n", kMaxPrintPictures),
         Repeat("?FG;000;000;a.lay\r\n", kMaxPrintPictures + 1), "図と画像"},
        {"figures and pictures", Repeat("?FG;000;000;a.lay\r\n?BM;000;000;010;010;a.png\r\n", kMaxPrintPictures / 2),
         Repeat("?FG;000;000;a.lay\r\n?BM;000;000;010;010;a.png\r\n", kMaxPrintPictures / 2) + "?BM\r\n",
         "図と画像"},
    };
}

TEST(PrintBounds, AFileAtEachBoundIsKeptAndOnePastItIsRefusedWithItsReason)
{
    for (const BoundCase& c : Cases()) {
        EXPECT_EQ(PrintFileOverBounds(c.within), "") << c.name;
        const std::string why = PrintFileOverBounds(c.beyond);
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    }
}

TEST(PrintBounds, CodesInsideDoubleByteCharactersAndOneFigureLineCountAsTheInterpreterReadsThem)
{
    // A form feed or "?" that is the second byte of a character is no code of its own,
    // and a line holds at most one figure or picture: the interpreter ends it there.
    EXPECT_EQ(PrintFileOverBounds(Repeat("\x81\f\r\n", kMaxPrintPages + 1)), "");
    EXPECT_EQ(PrintFileOverBounds(Repeat("?FG", kMaxPrintPictures + 1)), "");
    EXPECT_EQ(PrintFileOverBounds(Repeat("\x81?FG\r\n", kMaxPrintPictures + 1)), "");
}

TEST(PrintBounds, TheInterpreterLaysAFilePastABoundOutAsAnEmptyOne)
{
    test::TestMetrics metrics;
    const BuildContext context = test::TestContext(metrics);
    PrintInterpreter interpreter(context);
    const Document empty = interpreter.Build("");
    ASSERT_EQ(empty.pages.size(), 1u);
    for (const BoundCase& c : Cases())
        EXPECT_EQ(interpreter.Build(c.beyond), empty) << c.name;
    // Within the bounds the pages are made.
    EXPECT_EQ(interpreter.Build(Repeat("\f", 9)).pages.size(), 10u);
}

TEST(PrintBounds, TheWordExportRefusesAFilePastABoundWithItsReason)
{
    test::TestMetrics metrics;
    WordSettings settings;
    settings.size0 = settings.size1 = 9.0;
    for (const BoundCase& c : Cases()) {
        const WordBuildResult result = WriteWordDocument(c.beyond, settings, WordExportFolders{}, metrics);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.name << ": " << result.error;
        EXPECT_TRUE(result.document.paragraphs.empty()) << c.name;
    }
    EXPECT_TRUE(WriteWordDocument(Repeat("\f", 9), settings, WordExportFolders{}, metrics).ok);
}

TEST(PrintBounds, TheWordExportOfAFileNamesTheFileAndTheBound)
{
    test::TempDir dir;
    const std::string path = dir.str() + "/flood.tmp";
    test::WriteBytes(path, Repeat("\f", kMaxPrintPages));
    test::TestMetrics metrics;
    const WordBuildResult result = WriteWordDocumentFile(path, WordSettings{}, WordExportFolders{}, metrics);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "印刷ﾌｧｲﾙ " + path + " を読み込めません：ﾍﾟｰｼﾞ数が 2000 を超えています");
}

} // namespace
} // namespace preview
