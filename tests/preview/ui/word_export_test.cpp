#include "preview/ui/word_export.h"

#include "preview/ui/qt_text_metrics.h"

#include "fixture_report.h"
#include "tests/support/guarded_fifo.h"

#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <zip.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace preview {
namespace {

// Every entry of a zip file by name, or an empty map when it is no zip file.
std::map<std::string, QByteArray> ReadZip(const std::string& path)
{
    std::map<std::string, QByteArray> entries;
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!zip)
        return entries;
    const zip_int64_t n = zip_get_num_entries(zip, 0);
    for (zip_int64_t k = 0; k < n; ++k) {
        zip_stat_t st;
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(k), 0, &st) != 0)
            continue;
        QByteArray data(static_cast<qsizetype>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(k), 0);
        if (!f)
            continue;
        const zip_int64_t got = zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        if (got == static_cast<zip_int64_t>(st.size))
            entries[st.name] = data;
    }
    zip_close(zip);
    return entries;
}

// Empty when the part is well-formed XML, else the parser's complaint.
std::string XmlError(const QByteArray& data)
{
    QXmlStreamReader reader(data);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString().toStdString() : std::string();
}

// The values of one attribute (by local name) of every element with the given local name.
std::vector<QString> Attributes(const QByteArray& xml, const QString& element, const QString& attribute)
{
    std::vector<QString> out;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != element)
            continue;
        QString value;
        for (const QXmlStreamAttribute& a : reader.attributes())
            if (a.name() == attribute)
                value = a.value().toString();
        out.push_back(value);
    }
    return out;
}

// The text of every w:t, one string per w:p.
std::vector<QString> ParagraphTexts(const QByteArray& xml)
{
    std::vector<QString> out;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("p"))
            out.emplace_back();
        else if (reader.isStartElement() && reader.name() == QLatin1String("t") && !out.empty())
            out.back() += reader.readElementText();
    }
    return out;
}

class WordExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.ok());
        ASSERT_TRUE(out.isValid());
        input.print_file = fixture.printFile();
        input.preview_ini_path = fixture.folder() + "/Preview.ini";
        input.folders.program_folder = fixture.folder();
        input.folders.print_file_folder = fixture.folder();
    }
    std::string target(const char* name) const { return out.filePath(name).toStdString(); }
    // The first picture of the document of input's print file, as the package holds
    // it; a null image when the document or its picture cannot be made.
    QImage FirstPicture() const
    {
        QtTextMetrics metrics;
        const WordBuildResult built =
            WriteWordDocumentFile(input.print_file, LoadWordSettings(input.preview_ini_path), input.folders, metrics);
        std::vector<DocxPart> parts;
        std::string error;
        if (!built.ok || !MakeDocxParts(built.document, "t", parts, &error))
            return {};
        const auto figure =
            std::find_if(parts.begin(), parts.end(), [](const DocxPart& p) { return p.name == "word/media/image1.png"; });
        return figure == parts.end() ? QImage() : QImage::fromData(figure->data, "PNG");
    }

    test::FixtureReport fixture;
    QTemporaryDir out;
    WordExportInput input;
};

TEST_F(WordExport, DocumentIsAWellFormedPackage)
{
    const std::string path = target("report.docx");
    std::string error;
    ASSERT_TRUE(ExportWord(input, path, &error)) << error;
    const auto entries = ReadZip(path);
    ASSERT_FALSE(entries.empty()) << "not a readable zip file";
    for (const char* part : {"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/styles.xml",
                             "word/settings.xml", "word/fontTable.xml", "word/_rels/document.xml.rels",
                             "docProps/core.xml"})
        EXPECT_EQ(entries.count(part), 1u) << part;
    int pictures = 0;
    for (const auto& [name, data] : entries) {
        if (name.ends_with(".xml") || name.ends_with(".rels")) {
            EXPECT_EQ(XmlError(data), "") << name;
        } else if (name.starts_with("word/media/")) {
            ++pictures;
            EXPECT_FALSE(QImage::fromData(data).isNull()) << name;
        }
    }
    // The figure of the wall and the logo picture.
    EXPECT_EQ(pictures, 2);

    // Every relationship of the document names a part of the package.
    const auto targets = Attributes(entries.at("word/_rels/document.xml.rels"), QStringLiteral("Relationship"),
                                    QStringLiteral("Target"));
    ASSERT_EQ(targets.size(), 5u);
    for (const QString& t : targets)
        EXPECT_EQ(entries.count("word/" + t.toStdString()), 1u) << t.toStdString();
    const QByteArray& document = entries.at("word/document.xml");
    const auto embeds = Attributes(document, QStringLiteral("blip"), QStringLiteral("embed"));
    EXPECT_EQ(embeds.size(), 2u);

    // The text of the report, headings included, and the page and section breaks.
    const auto texts = ParagraphTexts(document);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], QString::fromUtf8("1. 設計条件"));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QString::fromUtf8("      横向きのページの本文")), 1);
    EXPECT_EQ(Attributes(document, QStringLiteral("br"), QStringLiteral("type")).size(), 1u);
    const auto orients = Attributes(document, QStringLiteral("pgSz"), QStringLiteral("orient"));
    ASSERT_EQ(orients.size(), 2u);
    EXPECT_EQ(orients[0], QString());
    EXPECT_EQ(orients[1], QStringLiteral("landscape"));
}

// The report's font is a Windows face that this system lacks: a word processor here
// would set the half-width text in a proportional stand-in and the tables would lose
// their columns. Every kind of text takes the installed fixed-pitch face that Preview
// draws with, and the font table names the report's font as its alternative.
TEST_F(WordExport, TextIsSetInTheFixedPitchFaceOfPreviewsPages)
{
    const std::string path = target("fonts.docx");
    std::string error;
    ASSERT_TRUE(ExportWord(input, path, &error)) << error;
    const auto entries = ReadZip(path);
    ASSERT_EQ(entries.count("word/styles.xml"), 1u);
    const QByteArray& styles = entries.at("word/styles.xml");
    for (const char* kind : {"ascii", "eastAsia", "hAnsi", "cs"}) {
        const auto faces = Attributes(styles, QStringLiteral("rFonts"), QString::fromLatin1(kind));
        ASSERT_FALSE(faces.empty()) << kind;
        for (const QString& face : faces)
            EXPECT_EQ(face, QStringLiteral("IPAMincho")) << kind;
    }
    ASSERT_EQ(entries.count("word/fontTable.xml"), 1u);
    const QByteArray& table = entries.at("word/fontTable.xml");
    EXPECT_EQ(Attributes(table, QStringLiteral("font"), QStringLiteral("name")),
              std::vector<QString>{QStringLiteral("IPAMincho")});
    EXPECT_EQ(Attributes(table, QStringLiteral("altName"), QStringLiteral("val")),
              std::vector<QString>{QString::fromUtf8("ＭＳ 明朝")});
    EXPECT_EQ(Attributes(table, QStringLiteral("pitch"), QStringLiteral("val")),
              std::vector<QString>{QStringLiteral("fixed")});
    // The Shift-JIS character set (hexadecimal 80) and a fixed-pitch family.
    EXPECT_EQ(Attributes(table, QStringLiteral("charset"), QStringLiteral("val")),
              std::vector<QString>{QStringLiteral("80")});
    EXPECT_EQ(Attributes(table, QStringLiteral("family"), QStringLiteral("val")),
              std::vector<QString>{QStringLiteral("modern")});
    // No run names a face of its own: every run takes the style's.
    EXPECT_TRUE(Attributes(entries.at("word/document.xml"), QStringLiteral("rFonts"), QStringLiteral("ascii")).empty());
    EXPECT_NE(entries.at("[Content_Types].xml").indexOf("/word/fontTable.xml"), -1);
}

TEST_F(WordExport, FailedExportLeavesTheOlderFileWhole)
{
    const std::string path = target("report.docx");
    {
        std::ofstream old(path, std::ios::binary);
        old << "older document";
    }
    input.print_file = fixture.folder() + "/missing.tmp";
    std::string error;
    EXPECT_FALSE(ExportWord(input, path, &error));
    EXPECT_NE(error.find("missing.tmp"), std::string::npos) << error;
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "older document");
    // No temporary file stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.path().toStdString()), {}), 1);
    EXPECT_FALSE(ExportWord(input, target("other.docx"), &error));
    EXPECT_FALSE(std::filesystem::exists(target("other.docx")));
}

TEST_F(WordExport, PrintFileThatIsAFolderOrPipeFailsAsAMissingOne)
{
    kelpo::test::GuardedFifo fifo(fixture.folder() + "/pipe.tmp");
    ASSERT_TRUE(fifo.made());
    std::filesystem::create_directory(fixture.folder() + "/folder.tmp");
    for (const std::string& print : {fixture.folder() + "/folder.tmp", fifo.path(), std::string("/dev/zero")}) {
        input.print_file = print;
        std::string error;
        EXPECT_FALSE(ExportWord(input, target("other.docx"), &error)) << print;
        EXPECT_NE(error.find(print), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(target("other.docx"))) << print;
    }
    EXPECT_FALSE(fifo.waitedOn());
}

TEST_F(WordExport, FiguresAreBitmapsAtNinetySixPixelsPerInch)
{
    const QImage image = FirstPicture();
    ASSERT_FALSE(image.isNull());
    // The frame of 120 × 100 mm.
    EXPECT_EQ(image.width(), 454);
    EXPECT_EQ(image.height(), 378);
    EXPECT_EQ(image.dotsPerMeterX(), 3780);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 200);
}

// A layout frame of 5 m by 5 m: only the part the page shows is drawn, at 96 pixels
// per inch, so the bitmap is never larger than the page's printable area (A4 less
// the margins of 25 mm of a fresh Preview.ini), and the export stays quick.
TEST_F(WordExport, HugeFigureFrameCostsNoMoreThanAPageOfPixels)
{
    const std::string print = fixture.folder() + "/huge.tmp";
    {
        std::ofstream lay(fixture.folder() + "/huge.lay", std::ios::binary);
        lay << "huge\r\n 5000 5000\r\n" << fixture.folder() << "/wall.fig\r\n 0 0\r\nEND\r\n";
        std::ofstream tmp(print, std::ios::binary);
        tmp << "?FG;000;000;" << fixture.folder() << "/huge.lay\r\n";
    }
    input.print_file = print;
    const QImage image = FirstPicture();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 699);
    EXPECT_EQ(image.height(), 1028);
    std::string error;
    ASSERT_TRUE(ExportWord(input, target("huge.docx"), &error)) << error;
}

} // namespace
} // namespace preview
