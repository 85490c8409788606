/*
 * Checks the text format in which a laid-out document is stored, and the loader that picks a
 * reader by file name. SampleDocument supplies one rich document to both groups: it is written,
 * read back and compared, damaged piece by piece to see it refused, and saved to disk. The loader
 * tests reuse it for the saved-document kind and write small files for the other two. Comparisons
 * rely on the equality of whole documents, so a field lost on the way makes them fail.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "preview/core/document_file.h"
#include "preview/core/page_dump.h"
#include "test_support.h"

namespace preview {
namespace {

// A document holding every kind of item, text with characters that need escaping,
// reals that are not short decimals, and a two-level contents tree.
Document SampleDocument()
{
    Document doc;
    doc.printer_device = "Printer \"A\"\\B";
    ContentsNode chapter{1, "１．設計条件", "１．設計条件(0001)", 1, {}};
    chapter.children.push_back(ContentsNode{2, "1.1 形状?!1", "1.1 形状?!1(0002)", 2, {}});
    doc.contents.push_back(chapter);
    Page page = MakePage(12, Orientation::Landscape, Margins{1, -2, 3, 4});
    page.number = -7;
    page.header =
        HeaderFooter{true, 850, "左\t", "中\n", "右\r", FontSpec{"ＭＳ 明朝", 8.25, true, false, true}};
    // 0.1 + 0.2 is 0.30000000000000004 as a double, so a writer using 15 digits would read back a
    // different size.
    page.footer =
        HeaderFooter{false, 0, "", "- 3 -", "", FontSpec{"Courier New", 0.1 + 0.2, false, true, false}};
    // Three characters with three positions. The damage cases below shorten the text to two and
    // leave the count at 3, which must be refused.
    page.items.push_back(
        TextItem{10, 20, FontSpec{"MVD外字", 10.5, false, false, false}, 0, "АБВ", {10, 210, 410}});
    // The opposite extremes: an empty font name, a size with no finite decimal form, quotes and a
    // backslash in the text, and no positions.
    page.items.push_back(
        TextItem{-5, 7, FontSpec{"", 1.0 / 3.0, true, true, true}, 900, "\"quoted\" \\", {}});
    page.items.push_back(LineItem{1, 2, 3, 4, Pen{0.2, PenStyle::Solid}});
    page.items.push_back(LineItem{5, 6, 7, 8, Pen{0.0, PenStyle::DashDot}});
    page.items.push_back(EllipseItem{10, 20, 30, 40, Pen{0.3, PenStyle::Dot}});
    page.items.push_back(PictureItem{1, 2, 3, 4, "/pics/a b.png"});
    page.items.push_back(TagItem{5, 6, "%TOC|1|１．設計条件"});
    doc.pages.push_back(page);
    doc.pages.push_back(MakePage(9, Orientation::Portrait, Margins{}));
    return doc;
}

TEST(DocumentFile, ReadsBackExactlyWhatItWrote)
{
    const Document doc = SampleDocument();
    const std::string text = WriteDocumentText(doc);
    Document back;
    std::string error;
    ASSERT_TRUE(ReadDocumentText(text, back, &error)) << error;
    EXPECT_EQ(back, doc);
    // Writing the result again must give the same text, so repeated saving does not alter a file.
    EXPECT_EQ(WriteDocumentText(back), text);
}

TEST(DocumentFile, EmptyDocumentRoundTrips)
{
    // Starts filled, so that contents left over from before the read would show.
    Document back = SampleDocument();
    ASSERT_TRUE(ReadDocumentText(WriteDocumentText(Document{}), back));
    EXPECT_EQ(back, Document{});
}

TEST(DocumentFile, RefusesDamagedTextAndLeavesTheDocumentAlone)
{
    const std::string good = WriteDocumentText(SampleDocument());
    // Changes the first occurrence. If the pattern is absent, find gives npos and replace throws,
    // so a case that no longer matches the format cannot pass unnoticed.
    const auto replaced = [&good](std::string_view from, std::string_view to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    // Besides wrong headers and cut-off text, these break counts against what follows: the first
    // page has seven items (two texts, two lines, an ellipse, a picture and a tag), so "items 8"
    // asks for one too many. Others put in bad numbers, an unknown item letter or trailing text.
    const std::string cases[] = {
        "",
        "PREVIEW-DOCUMENT 2\n",
        replaced("PREVIEW-DOCUMENT", "OTHER-DOCUMENT"),
        good.substr(0, good.size() / 2),
        good.substr(0, good.size() - 5),
        replaced("pages 2", "pages 3"),
        replaced("pages 2", "pages 99999999999"),
        replaced("items 7", "items 8"),
        replaced(" 10.5 ", " nan "),
        replaced(" 10.5 ", " -1 "),
        replaced("L 5 6 7 8 0 3", "L 5 6 7 8 0 1"),
        replaced("E 10", "X 10"),
        replaced("\"АБВ\" 3", "\"АБ\" 3"),
        replaced("contents 1", "contents 2"),
        replaced("page 12 1", "page 12 2"),
        good + "junk\n",
        // A count that only blanks back up: refused without making room for it.
        replaced("pages 2", "pages 3000000" + std::string(3000000, ' ')),
    };
    for (const std::string& text : cases) {
        // Filled beforehand, so a reader that stores parts before finding the damage would fail
        // the comparison below.
        Document doc = SampleDocument();
        EXPECT_FALSE(ReadDocumentText(text, doc)) << text.substr(0, 60);
        EXPECT_EQ(doc, SampleDocument());
    }
}

TEST(DocumentFile, SaveReplacesAtomicallyAndLoads)
{
    test::TempDir dir;
    const std::string path = dir.str() + "/out.vdf";
    ASSERT_TRUE(SaveDocumentFile(path, SampleDocument()));
    Document back;
    ASSERT_TRUE(LoadDocumentFile(path, back));
    EXPECT_EQ(back, SampleDocument());
    // Only the file itself is left in the folder.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
        1);
    // A save whose final rename fails reports it, leaves what stood at the path
    // untouched and removes its temporary file.
    const std::string blocked = dir.str() + "/blocked.vdf";
    // A file cannot be renamed onto a folder, so the save gets as far as its last step and fails
    // there.
    std::filesystem::create_directories(blocked + "/inner");
    EXPECT_FALSE(SaveDocumentFile(blocked, SampleDocument()));
    EXPECT_TRUE(std::filesystem::is_directory(blocked + "/inner"));
    // The two entries are out.vdf and blocked.vdf; a temporary file left behind would make three.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
        2);
    EXPECT_FALSE(SaveDocumentFile(dir.str() + "/missing/out.vdf", SampleDocument()));
    EXPECT_FALSE(LoadDocumentFile(dir.str() + "/missing.vdf", back));
}

} // namespace
} // namespace preview

#include "preview/core/document_loader.h"

namespace preview {
namespace {

TEST(DocumentLoader, ChoosesTheLoaderByTheLastThreeCharacters)
{
    // Case is ignored and no dot is needed, so "vdf" alone counts. The last three characters of
    // a.vdfx are "dfx", which falls to the print reader, as does an empty path.
    const std::pair<const char*, PreviewFileKind> cases[] = {
        {"/r/A.VDF", PreviewFileKind::Vdf},    {"/r/a.vdf", PreviewFileKind::Vdf},
        {"/r/a.Rtf", PreviewFileKind::Rtf},    {"/t/~MT12.tmp", PreviewFileKind::Print},
        {"", PreviewFileKind::Print},          {"vdf", PreviewFileKind::Vdf},
        {"/r/a.vdfx", PreviewFileKind::Print},
    };
    for (const auto& [path, kind] : cases)
        EXPECT_EQ(KindOfPreviewFile(path), kind) << path;
}

TEST(DocumentLoader, LoadsEachKind)
{
    test::TempDir dir;
    test::TestMetrics metrics;
    BuildContext context = test::TestContext(metrics);
    context.settings.printer_device = "Here";
    const std::string vdf = dir.str() + "/a.VDF";
    ASSERT_TRUE(SaveDocumentFile(vdf, SampleDocument()));
    const Document saved = LoadPreviewDocument(vdf, context);
    // Compared by parts because the printer differs: the file names the sample's printer, but the
    // loaded document takes the one in the current settings.
    EXPECT_EQ(saved.pages, SampleDocument().pages);
    EXPECT_EQ(saved.contents, SampleDocument().contents);
    EXPECT_EQ(saved.printer_device, "Here");

    test::WriteBytes(dir.str() + "/b.rtf", "{\\rtf1 hello}");
    const Document rtf = LoadPreviewDocument(dir.str() + "/b.rtf", context);
    ASSERT_EQ(rtf.pages.size(), 1u);
    EXPECT_EQ(std::get<TextItem>(rtf.pages[0].items[0]).text, "hello");

    // The same bytes as the .rtf file, now shown literally: the name decides the reader, not the
    // content.
    test::WriteBytes(dir.str() + "/c.tmp", "{\\rtf1 hello}");
    const Document print = LoadPreviewDocument(dir.str() + "/c.tmp", context);
    EXPECT_EQ(std::get<TextItem>(print.pages[0].items[0]).text, "{\\rtf1 hello}");

    // A file that cannot be read gives a document without pages.
    EXPECT_TRUE(LoadPreviewDocument(dir.str() + "/missing.vdf", context).pages.empty());
}

} // namespace
} // namespace preview
