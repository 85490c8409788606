// A real word processor opens the exported documents: each print file of the fixture,
// and the whole report of each example wall, is exported by print_to_docx, converted to PDF by LibreOffice, and the PDF is compared
// with Preview's own layout of the same file, page by page.
#include "preview/core/settings_file.h"
#include "preview/ui/qt_text_metrics.h"
#include "preview/ui/page_renderer.h"
#include "preview/ui/word_export.h"

#include "fixture_report.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace preview {
namespace {

constexpr int kConversionTimeoutMs = 180000;
constexpr int kToolTimeoutMs = 60000;

// Runs a program; its standard output, or nullopt when it failed or took too long.
std::optional<QByteArray> RunTool(const QString& program, const QStringList& args, int timeoutMs = kToolTimeoutMs,
                                  const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not finish in time";
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return p.readAllStandardOutput();
}

// Text without any blanks or line ends: what two renderings of one page share.
QString Squeezed(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (!c.isSpace() && c != QChar(0x3000))
            out += c;
    return out;
}

// The body text of each of Preview's pages: its grid text in the order it was laid
// out (figure texts, which the document carries inside its pictures, left out).
std::vector<QString> PreviewPageTexts(const Document& document)
{
    std::vector<QString> pages;
    for (const Page& page : document.pages) {
        QString text;
        for (const PageItem& item : page.items)
            if (const auto* t = std::get_if<TextItem>(&item); t && !t->char_x.empty())
                text += QString::fromStdString(t->text);
        pages.push_back(Squeezed(text));
    }
    return pages;
}

// The 0-based page of every picture of the document, as its breaks place them.
std::multiset<int> PicturePages(const WordDocument& doc)
{
    std::multiset<int> pages;
    int page = 0;
    for (const WordParagraph& p : doc.paragraphs) {
        for (const WordRun& r : p.runs) {
            if (r.kind == WordRunKind::PageBreak)
                ++page;
            else if (r.kind == WordRunKind::Picture)
                pages.insert(page);
        }
        if (p.ends_section)
            ++page;
    }
    return pages;
}

// How a page's text read from the PDF must match Preview's: in the order Preview laid it
// out, or as the same characters in any order. The word processor draws the characters
// a line takes from a fallback font (circled numbers, "≦" in the reports) after the
// rest of the line, so their place in the PDF's text order differs though they stand
// where Preview puts them.
enum class TextOrder { AsLaidOut, AnyOrder };

// The characters of text, sorted.
QString Characters(const QString& text)
{
    QList<uint> chars = text.toUcs4();
    std::sort(chars.begin(), chars.end());
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), chars.size());
}

// Exports printFile (its style files and Preview.ini in folder) with print_to_docx,
// converts the document to PDF with the word processor in work, and compares the PDF
// with Preview's own layout: page count, each page's text and orientation, and every
// figure and picture an image on its page. With KELPO_WORD_PAGES_DIR set, each page
// side by side with Preview's is saved there as name-pageN.png.
void CheckInWordProcessor(const QString& office, const QTemporaryDir& work, const std::string& folder,
                          const std::string& printFile, const std::string& name, TextOrder order)
{
    const QString docx = work.filePath(QStringLiteral("export.docx"));
    const QString tool = QStringLiteral(KELPO_BINARY_DIR "/print_to_docx");
    ASSERT_TRUE(RunTool(tool, {QString::fromStdString(printFile), docx}).has_value());

    // A private profile, so the conversion neither meets nor leaves a user's settings.
    const QString profile = QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString();
    ASSERT_TRUE(RunTool(office,
                    {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                     QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), work.path(), docx},
                    kConversionTimeoutMs)
                    .has_value());
    const QString pdf = work.filePath(QStringLiteral("export.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));

    QtTextMetrics metrics;
    const Document preview = test::BuildPrintFile(metrics, printFile, folder);
    const std::vector<QString> expected = PreviewPageTexts(preview);

    const auto info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.has_value());
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(*info));
    ASSERT_TRUE(pages.hasMatch());
    ASSERT_EQ(pages.captured(1).toInt(), static_cast<int>(preview.pages.size()));

    for (int k = 0; k < static_cast<int>(expected.size()); ++k) {
        const QString n = QString::number(k + 1);
        const auto text = RunTool(QStringLiteral("pdftotext"),
                              {QStringLiteral("-raw"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf, QStringLiteral("-")});
        ASSERT_TRUE(text.has_value());
        const QString got = Squeezed(QString::fromUtf8(*text));
        const QString& want = expected[static_cast<std::size_t>(k)];
        if (order == TextOrder::AsLaidOut)
            EXPECT_EQ(got.toStdString(), want.toStdString()) << "page " << k + 1;
        else
            EXPECT_EQ(Characters(got).toStdString(), Characters(want).toStdString()) << "page " << k + 1;
        // Each page lies as Preview's does.
        const auto size = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf});
        ASSERT_TRUE(size.has_value());
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)")).match(QString::fromUtf8(*size));
        ASSERT_TRUE(m.hasMatch());
        const bool landscape = m.captured(1).toDouble() > m.captured(2).toDouble();
        EXPECT_EQ(landscape, preview.pages[static_cast<std::size_t>(k)].orientation == Orientation::Landscape)
            << "page " << k + 1;
    }

    // Every figure and picture is an image on the page its line stands on.
    WordBuildResult built = WriteWordDocumentFile(printFile, LoadWordSettings(folder + "/Preview.ini"),
                                                  WordExportFolders{folder, folder}, metrics);
    ASSERT_TRUE(built.ok) << built.error;
    ASSERT_FALSE(built.document.pictures.empty());
    const auto list = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    ASSERT_TRUE(list.has_value());
    std::multiset<int> imagePages;
    for (const QString& line : QString::fromUtf8(*list).split(QLatin1Char('\n'))) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        if (f.size() > 3 && f[2] == QLatin1String("image"))
            imagePages.insert(f[0].toInt() - 1);
    }
    EXPECT_EQ(imagePages, PicturePages(built.document));

    // The word processor set every text in the fixed-pitch faces Preview draws with, so
    // the half-width characters keep the columns of Preview's grid (a proportional
    // stand-in for a Windows face would shift every table).
    const auto fonts = RunTool(QStringLiteral("pdffonts"), {pdf});
    ASSERT_TRUE(fonts.has_value());
    int faces = 0;
    for (const QString& line : QString::fromUtf8(*fonts).split(QLatin1Char('\n')).mid(2)) {
        const QString name = line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('+'), -1);
        if (name.isEmpty())
            continue;
        ++faces;
        EXPECT_TRUE(name == QLatin1String("IPAMincho") || name == QLatin1String("IPAGothic")) << name.toStdString();
    }
    EXPECT_GT(faces, 0);

    // Each page as the word processor drew it (left) next to Preview's own rendering
    // (right), for a person to look at.
    const QByteArray keep = qgetenv("KELPO_WORD_PAGES_DIR");
    if (!keep.isEmpty()) {
        const QString stem = QDir(QString::fromUtf8(keep)).filePath(QString::fromStdString(name));
        for (int k = 0; k < static_cast<int>(preview.pages.size()); ++k) {
            const QString n = QString::number(k + 1);
            const QString word = work.filePath(QStringLiteral("page-") + n);
            ASSERT_TRUE(RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                                             QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                                             QStringLiteral("-singlefile"), pdf, word})
                            .has_value());
            const QImage left(word + QStringLiteral(".png"));
            const QImage right = RenderPageImage(preview.pages[static_cast<std::size_t>(k)], 72);
            QImage both(left.width() + right.width() + 8, std::max(left.height(), right.height()), QImage::Format_RGB32);
            both.fill(Qt::darkGray);
            QPainter painter(&both);
            painter.drawImage(0, 0, left);
            painter.drawImage(left.width() + 8, 0, right);
            painter.end();
            both.save(stem + QStringLiteral("-page") + n + QStringLiteral(".png"));
        }
    }
}

class WordInWordProcessor : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
        if (office.isEmpty())
            GTEST_SKIP() << "libreoffice is not installed (Debian package libreoffice-writer-nogui)";
        for (const char* tool : {"pdftotext", "pdfimages", "pdfinfo", "pdffonts"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) << tool << " is missing";
        ASSERT_TRUE(work.isValid());
    }

    QString office;
    QTemporaryDir work;
};

TEST_P(WordInWordProcessor, ConvertedDocumentHasPreviewsPagesTextAndFigures)
{
    const test::FixtureReport fixture;
    ASSERT_TRUE(fixture.ok());
    CheckInWordProcessor(office, work, fixture.folder(), fixture.folder() + "/" + GetParam(),
                         std::string(GetParam()).substr(0, std::string(GetParam()).find('.')), TextOrder::AsLaidOut);
}

// The whole report of an example wall, as write_report writes it, with the style
// files of the program and the settings of a fresh Preview.ini beside it.
using ExampleReportInWordProcessor = WordInWordProcessor;

TEST_P(ExampleReportInWordProcessor, ConvertedDocumentHasPreviewsPagesTextAndFigures)
{
    const QString out = work.filePath(QStringLiteral("report"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The run's temporary files and the user settings it reads stay inside work.
    env.insert(QStringLiteral("TMPDIR"), work.filePath(QStringLiteral("tmp")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), work.filePath(QStringLiteral("data")));
    ASSERT_TRUE(QDir(work.path()).mkpath(QStringLiteral("tmp")));
    ASSERT_TRUE(RunTool(QStringLiteral(KELPO_BINARY_DIR "/write_report"),
                    {QStringLiteral(KELPO_SOURCE_DIR "/examples/") + QLatin1String(GetParam()) + QStringLiteral(".klp"), out},
                    kToolTimeoutMs, env)
                    .has_value());
    const std::string folder = out.toStdString();
    for (const char* style : {"LINE_PRN.DEF", "STR_PRN.DEF"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(KELPO_BINARY_DIR "/") + QLatin1String(style),
                                out + QLatin1Char('/') + QLatin1String(style)))
            << style;
    CreateINIFile(folder + "/Preview.ini");
    CheckInWordProcessor(office, work, folder, folder + "/report.tmp", GetParam(), TextOrder::AnyOrder);
}

INSTANTIATE_TEST_SUITE_P(PrintFiles, WordInWordProcessor, ::testing::Values("report.tmp", "codes.tmp"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });
INSTANTIATE_TEST_SUITE_P(ExampleWalls, ExampleReportInWordProcessor,
                         ::testing::Values("key_toe_water_seismic", "non_linear_pressure", "given_pressure_loads"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
} // namespace preview
