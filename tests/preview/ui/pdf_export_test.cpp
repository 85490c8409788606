/*
 * Exports documents to PDF and reads the files back with qpdf, so that pages, text, bookmarks and
 * pictures are judged by what was written and not by what the exporter reports. The later tests
 * turn to how the file reaches its place: the data goes to a temporary sibling first, which takes
 * the target's name only on success. A failure must therefore leave an older file as it was and no
 * sibling behind, and siblings left by a killed process are cleared by the next export to the same
 * target.
 */
#include "preview/ui/pdf_export.h"

#include "preview/ui/atomic_save.h"

#include "large_png.h"
#include "pui_test_util.h"

// Has to stand before the first qpdf header, because the headers look at it while they are being
// included.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace preview {
namespace {

// Gives "" for a file that cannot be opened as well as for an empty one, so the tests compare it
// with text that is not empty.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held. The stream is closed on return, so the data is in the file
// before the caller goes on.
void WriteAll(const std::string& path, const std::string& data)
{
    std::ofstream out(path, std::ios::binary);
    out << data;
}

// Every ToUnicode map of every font on every page, decoded.
std::string ToUnicodeMaps(QPDF& pdf)
{
    std::string all;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        // A page may inherit its resources from the page tree, which getAttribute follows and a
        // plain getKey on the page would not. The false asks for them as they are, without a copy
        // made for this page.
        QPDFObjectHandle fonts = page.getAttribute("/Resources", false).getKey("/Font");
        if (!fonts.isDictionary())
            continue;
        for (const std::string& key : fonts.getKeys()) {
            QPDFObjectHandle map = fonts.getKey(key).getKey("/ToUnicode");
            if (map.isStream()) {
                // Undoes general filters such as Flate, so that the text of the map can be
                // searched even in a compressed file.
                auto data = map.getStreamData(qpdf_dl_generalized);
                all.append(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
            }
        }
    }
    // Hex digits may be written in either case; in capitals one search finds both. The parameter
    // is unsigned char because toupper is undefined for negative values.
    std::transform(all.begin(), all.end(), all.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return all;
}

// Gives each test a folder of its own, removed with everything in it when the test ends, so the
// same file names can be used again and leftovers can be counted.
class PdfExport : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
    QTemporaryDir dir;
};

TEST_F(PdfExport, OutlineFollowsTheContentsTags)
{
    const Document doc = test::SampleDocument();
    // Asks for the entries directly, before any PDF is made. pageIndex counts from 0, so 1 is the
    // second page, and topPoints runs downwards from the top of that page.
    const auto entries = OutlineOfTags(doc);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, 1);
    EXPECT_EQ(entries[0].title, "1. 設計条件");
    EXPECT_EQ(entries[1].level, 2);
    EXPECT_EQ(entries[2].pageIndex, 1);
    EXPECT_DOUBLE_EQ(entries[2].topPoints, 150.0);
}

TEST_F(PdfExport, FileHasThePagesSearchableJapaneseTextAndBookmarks)
{
    const std::string file = path("report.pdf");
    std::string error;
    ASSERT_TRUE(ExportPdf(test::SampleDocument(), file, true, &error)) << error;

    QPDF pdf;
    pdf.processFile(file.c_str());
    auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
    ASSERT_EQ(pages.size(), 2u);
    // A MediaBox lists left, bottom, right and top; with its origin at 0, items 2 and 3 are the
    // width and height. A4 is 210 mm wide: 210 / 25.4 × 72 = 595.3 points.
    QPDFObjectHandle box = pages[0].getObjectHandle().getKey("/MediaBox");
    EXPECT_NEAR(box.getArrayItem(2).getNumericValue(), 595.3, 0.5);
    EXPECT_NEAR(box.getArrayItem(3).getNumericValue(), 841.9, 0.5);

    // The glyphs map back to the Japanese characters: 設 U+8A2D, 計 U+8A08, 安 U+5B89.
    const std::string maps = ToUnicodeMaps(pdf);
    EXPECT_NE(maps.find("8A2D"), std::string::npos);
    EXPECT_NE(maps.find("8A08"), std::string::npos);
    EXPECT_NE(maps.find("5B89"), std::string::npos);

    QPDFOutlineDocumentHelper outline(pdf);
    ASSERT_TRUE(outline.hasOutlines());
    auto top = outline.getTopLevelOutlines();
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].getTitle(), "1. 設計条件");
    EXPECT_EQ(top[1].getTitle(), "2. 安定計算");
    auto kids = top[0].getKids();
    ASSERT_EQ(kids.size(), 1u);
    EXPECT_EQ(kids[0].getTitle(), "1.1 形状寸法");
    EXPECT_TRUE(top[1].getKids().empty());
    // Compares object numbers, which shows that the bookmark leads to that very page and not
    // merely to one like it.
    EXPECT_EQ(top[0].getDestPage().getObjGen(), pages[0].getObjectHandle().getObjGen());
    EXPECT_EQ(top[1].getDestPage().getObjGen(), pages[1].getObjectHandle().getObjGen());
    // The second heading stands 150 points below the top of page 2.
    QPDFObjectHandle dest = top[1].getDest();
    // Item 3 of an XYZ destination is its top edge. PDF measures upwards from the bottom of the
    // page, so 150 points below the top is 841.9 - 150 = 691.9.
    EXPECT_NEAR(dest.getArrayItem(3).getNumericValue(), 841.9 - 150.0, 0.5);
}

TEST_F(PdfExport, TextIsFoundByATextExtractor)
{
    // A reader independent of qpdf proves that whole words come out in order, which the character
    // maps alone cannot show. Without the tool the test is skipped, not failed.
    const QString extractor = QStandardPaths::findExecutable("pdftotext");
    if (extractor.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const std::string file = path("search.pdf");
    ASSERT_TRUE(ExportPdf(test::SampleDocument(), file, true, nullptr));
    QProcess p;
    // The "-" sends the text to standard output instead of a file beside the PDF.
    p.start(extractor, {QString::fromStdString(file), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QString::fromUtf8("設計条件"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("安定計算"))) << text.toStdString();
}

TEST_F(PdfExport, CompressionOffWritesPlainStreams)
{
    const std::string packed = path("packed.pdf");
    const std::string plain = path("plain.pdf");
    ASSERT_TRUE(ExportPdf(test::SampleDocument(), packed, true, nullptr));
    ASSERT_TRUE(ExportPdf(test::SampleDocument(), plain, false, nullptr));
    EXPECT_LT(std::filesystem::file_size(packed), std::filesystem::file_size(plain));
    QPDF pdf;
    pdf.processFile(plain.c_str());
    // A stream without /Filter is stored as it is. Only the page contents are examined here, not
    // fonts or other streams.
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
        for (QPDFObjectHandle& content : page.getPageContents())
            EXPECT_FALSE(content.getDict().hasKey("/Filter"));
}

TEST_F(PdfExport, LevelTwoWithoutLevelOneIsLeftOutOfTheOutline)
{
    Document doc = test::SampleDocument();
    doc.pages[0].items.erase(doc.pages[0].items.begin()); // the first level-1 tag
    const std::string file = path("orphan.pdf");
    ASSERT_TRUE(ExportPdf(doc, file, true, nullptr));
    QPDF pdf;
    pdf.processFile(file.c_str());
    // 1.1 now comes before any level-1 entry that could hold it. It is dropped rather than raised
    // to the top level, so a single entry is left.
    auto top = QPDFOutlineDocumentHelper(pdf).getTopLevelOutlines();
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].getTitle(), "2. 安定計算");
}

TEST_F(PdfExport, EmptyDocumentGivesOneBlankPageWithoutOutline)
{
    const std::string file = path("empty.pdf");
    // Having no pages is not an error: the export succeeds, and the file can be opened.
    ASSERT_TRUE(ExportPdf(Document{}, file, true, nullptr));
    QPDF pdf;
    pdf.processFile(file.c_str());
    EXPECT_EQ(QPDFPageDocumentHelper(pdf).getAllPages().size(), 1u);
    EXPECT_FALSE(QPDFOutlineDocumentHelper(pdf).hasOutlines());
}

// Pictures are drawn in the PDF read at the pixels their box needs (1440 an inch), and
// never at more than kMaxDecodedPicturePixels: the largest picture of 16 bits a channel
// that is read, in a small box, and one of 8 bits a channel of every pixel admitted in a
// box that would need more than it has.
TEST_F(PdfExport, LargePicturesAreDrawnAtThePixelsTheirBoxesNeed)
{
    // One picture, the box it is drawn in, and the width and height in pixels it must have in the
    // PDF.
    struct Case {
        int width;
        int height;
        int bits;
        int box_width; // twips
        int box_height;
        std::pair<long long, long long> pixels;
    };
    // At 1440 pixels an inch a twip needs one pixel, so the box of 1440 × 720 twips gets 1440 ×
    // 720 pixels. The second box would need 14400 a side, more than the 8000 there are, and the
    // limit brings that down to 4096 × 4096.
    const Case cases[] = {
        {4096, 4096, 16, 1440, 720, {1440, 720}},
        {8000, 8000, 8, 14400, 14400, {4096, 4096}},
    };
    for (const Case& c : cases) {
        // Both cases use the same two names, so the second writes over the picture and the PDF of
        // the first.
        const std::string picture = path("large.png");
        ASSERT_TRUE(test::WriteBlackPng(picture, c.width, c.height, c.bits));
        Document doc;
        doc.pages.push_back(MakePage(9, Orientation::Portrait, Margins{}));
        doc.pages[0].items.push_back(PictureItem{1440, 1440, c.box_width, c.box_height, picture});
        const std::string file = path("large.pdf");
        ASSERT_TRUE(ExportPdf(doc, file, true, nullptr));
        QPDF pdf;
        pdf.processFile(file.c_str());
        std::vector<std::pair<long long, long long>> images;
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
            for (auto& [key, image] : page.getImages())
                images.emplace_back(image.getDict().getKey("/Width").getIntValue(),
                                    image.getDict().getKey("/Height").getIntValue());
        // Exactly one image also means that the picture was not cut into strips, so its size can
        // be compared as a whole.
        ASSERT_EQ(images.size(), 1u) << c.width;
        EXPECT_EQ(images[0], c.pixels) << c.width;
    }
}

TEST_F(PdfExport, LandscapePageKeepsItsOrientation)
{
    Document doc = test::SampleDocument();
    doc.pages[1] = MakePage(9, Orientation::Landscape, Margins{});
    const std::string file = path("turn.pdf");
    ASSERT_TRUE(ExportPdf(doc, file, true, nullptr));
    QPDF pdf;
    pdf.processFile(file.c_str());
    auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
    ASSERT_EQ(pages.size(), 2u);
    QPDFObjectHandle box = pages[1].getObjectHandle().getKey("/MediaBox");
    // The box itself must be wider than high; a portrait box turned by a /Rotate entry would not
    // pass.
    EXPECT_GT(box.getArrayItem(2).getNumericValue(), box.getArrayItem(3).getNumericValue());
}

TEST_F(PdfExport, FailedExportLeavesTheOlderFileWholeAndNoLeftovers)
{
    // The target is a folder: nothing can be written there.
    const std::string folder = path("a.pdf");
    ASSERT_TRUE(QDir(dir.path()).mkdir("a.pdf"));
    std::string error;
    EXPECT_FALSE(ExportPdf(test::SampleDocument(), folder, true, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    // A folder that does not exist.
    EXPECT_FALSE(ExportPdf(test::SampleDocument(), path("none/b.pdf"), true, &error));
    EXPECT_FALSE(std::filesystem::exists(path("none")));

    // Temporary names begin with a dot, so hidden files have to be listed too. The folder a.pdf is
    // no file and is not counted, which makes 0 the right number.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

TEST_F(PdfExport, LeftoversOfAnExportEndedBySignalGoAtTheNextExportAndNothingElse)
{
    namespace fs = std::filesystem;
    // A file placed beside the target before the export, and whether the export must remove it.
    struct Case {
        const char* name;
        bool removed;
    };
    const Case cases[] = {
        {".~out.pdf.AbC123", true},    // an old, unlocked temporary file of out.pdf
        {".~out.pdf.Lock12", false},   // still locked: an export in another process
        {".~out.pdf.New123", false},   // changed after this process started
        {".~out.pdf.AbC12", false},    // names that mkstemp does not make
        {".~out.pdf.AbC1234", false},
        {".~out.pdf.AbC_23", false},
        {".~other.pdf.AbC123", false}, // another target's
        {"out.pdf.AbC123", false},
        {"~out.pdf.AbC123", false},
    };
    // Two hours back is well before this process started, so age alone would let these files go.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (const Case& c : cases) {
        WriteAll(path(c.name), "x");
        // Every file but this one is made old, so that each of the others stays for its name or
        // its lock and not for being recent. The string_view compares the text, where two char
        // pointers would compare addresses.
        if (std::string_view(c.name) != ".~out.pdf.New123")
            fs::last_write_time(path(c.name), old);
    }
    fs::last_write_time(path(".~out.pdf.New123"), fs::file_time_type::clock::now() + std::chrono::minutes(5));
    // A folder and a link of the pattern, and the user's file the link names, stay.
    fs::create_directory(path(".~out.pdf.Dir123"));
    WriteAll(path("mine.txt"), "mine");
    fs::last_write_time(path("mine.txt"), old);
    fs::create_symlink(path("mine.txt"), path(".~out.pdf.Lnk123"));
    // A flock belongs to the open file and not to the process, so the exporter's own attempt to
    // lock this file fails here just as it would against another process. Opening for reading is
    // enough to take an exclusive lock.
    const int held = ::open(path(".~out.pdf.Lock12").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    std::string error;
    // Nothing else is called to clean up: removing the leftovers is part of an ordinary export.
    ASSERT_TRUE(ExportPdf(test::SampleDocument(), path("out.pdf"), true, &error)) << error;
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(path(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(path(".~out.pdf.Dir123")));
    // Looks at the link itself, where exists would follow it to mine.txt.
    EXPECT_TRUE(fs::is_symlink(path(".~out.pdf.Lnk123")));
    EXPECT_EQ(ReadAll(path("mine.txt")), "mine");
    // Once its holder is gone, the locked one is a leftover too.
    ::close(held);
    // Called directly this time, for its result: the number of files removed. Closing the
    // descriptor gave up the lock, so just the one file goes; the second call finds nothing more
    // to take, though the files with other names and the recent one are still there.
    EXPECT_EQ(RemoveStaleSiblingTemps(path("out.pdf")), 1);
    EXPECT_FALSE(fs::exists(path(".~out.pdf.Lock12")));
    EXPECT_EQ(RemoveStaleSiblingTemps(path("out.pdf")), 0);
}

TEST(AtomicSave, WriterFailureKeepsTheOldFile)
{
    QTemporaryDir dir;
    const std::string target = dir.filePath("old.vdf").toStdString();
    WriteAll(target, "older content");
    std::string error;
    // The writer is handed the name of a temporary file, not the target. It reports failure by
    // returning false with the reason in its second argument, which must reach the caller
    // unchanged.
    const bool ok = SaveAtomically(
        target,
        [](const std::string& temp, std::string* why) {
            WriteAll(temp, "half");
            *why = "disk full";
            return false;
        },
        &error);
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, "disk full");
    EXPECT_EQ(ReadAll(target), "older content");
    // Only the target is left: the half-written temporary file has been removed, though the writer
    // did create it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(AtomicSave, SuccessReplacesTheFileAndAThrowingWriterIsAFailure)
{
    QTemporaryDir dir;
    const std::string target = dir.filePath("new.vdf").toStdString();
    WriteAll(target, "older");
    // The error argument may be left out, and so may the use of the writer's second one.
    EXPECT_TRUE(SaveAtomically(target, [](const std::string& temp, std::string*) {
        WriteAll(temp, "newer");
        return true;
    }));
    EXPECT_EQ(ReadAll(target), "newer");
    const auto perms = std::filesystem::status(target).permissions();
    EXPECT_NE(perms & std::filesystem::perms::owner_read, std::filesystem::perms::none);
    // A replaced file keeps its mode.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
                                             | std::filesystem::perms::group_read);
    EXPECT_TRUE(SaveAtomically(target, [](const std::string& temp, std::string*) {
        WriteAll(temp, "newest");
        return true;
    }));
    // The group's read bit is the telling one: mkstemp makes files with mode 0600, so the bit is
    // there only if the mode of the replaced file was carried over.
    EXPECT_EQ(std::filesystem::status(target).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
    EXPECT_EQ(ReadAll(target), "newest");

    std::string error;
    // An exception from the writer must not reach the caller. It becomes a false result with its
    // what() text as the error, and the target keeps the content of the last success.
    EXPECT_FALSE(SaveAtomically(
        target, [](const std::string&, std::string*) -> bool { throw std::runtime_error("boom"); }, &error));
    EXPECT_EQ(error, "boom");
    EXPECT_EQ(ReadAll(target), "newest");
    EXPECT_FALSE(SaveAtomically("", [](const std::string&, std::string*) { return true; }, &error));
}

} // namespace
} // namespace preview
