// A real word processor opens the exported documents: each print file of the fixture
// (one of them with every control code) and the whole report of each example wall is
// exported by print_to_docx, all of them are converted to PDF by LibreOffice in one
// run, and each PDF is compared with Preview's own layout of the same file, page by
// page: the page count, each page's text, and the columns of every ruled table.
#include "preview/core/cp932_chars.h"
#include "preview/core/settings_file.h"
#include "preview/ui/qt_text_metrics.h"
#include "preview/ui/page_renderer.h"
#include "preview/ui/pdf_export.h"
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
#include <map>
#include <set>

namespace preview {
namespace {

constexpr int kConversionTimeoutMs = 600000;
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

// How far two characters of one column may stand apart: 0.3 mm, in points.
constexpr double kColumnTolerance = 0.3 / 25.4 * 72.0;

// One line of a page that holds box-drawing characters: the horizontal position of
// each, left to right, in points from the page's left edge.
struct RuledRow {
    double y = 0.0;
    std::vector<double> x;
};

bool IsBoxDrawing(char32_t c)
{
    return c >= 0x2500 && c <= 0x257F;
}

// Columns a character takes on the grid: two for a double-byte character of cp932,
// one for any other (a PDF may give a half-width character another code point, as
// "･" as "·").
int GridColumns(char32_t c)
{
    return IsDbcsChar(QString::fromUcs4(&c, 1).toStdString()) ? 2 : 1;
}

// The ruled rows of every page of a PDF, as pdftotext -bbox places its words. A word
// of a fixed-pitch face is split into its characters by their grid columns.
std::vector<std::vector<RuledRow>> RuledRows(const QString& pdf)
{
    std::vector<std::vector<RuledRow>> pages;
    const auto html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!html)
        return pages;
    const QString text = QString::fromUtf8(*html);
    static const QRegularExpression word(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0) == QLatin1String("<page ")) {
            pages.emplace_back();
            continue;
        }
        if (pages.empty())
            continue;
        QString chars = m.captured(5);
        chars.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
        chars.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&apos;"), QLatin1String("'"));
        chars.replace(QLatin1String("&amp;"), QLatin1String("&"));
        const QList<uint> ucs = chars.toUcs4();
        if (std::none_of(ucs.begin(), ucs.end(), [](uint c) { return IsBoxDrawing(c); }))
            continue;
        int total = 0;
        for (const uint c : ucs)
            total += GridColumns(c);
        const double x0 = m.captured(1).toDouble();
        const double width = m.captured(3).toDouble() - x0;
        const double y = m.captured(4).toDouble();
        std::vector<RuledRow>& rows = pages.back();
        auto row = std::find_if(rows.begin(), rows.end(), [y](const RuledRow& r) { return std::abs(r.y - y) < 1.0; });
        if (row == rows.end()) {
            rows.push_back(RuledRow{y, {}});
            row = rows.end() - 1;
        }
        int before = 0;
        for (const uint c : ucs) {
            if (IsBoxDrawing(c))
                row->x.push_back(x0 + width * before / total);
            before += GridColumns(c);
        }
    }
    for (std::vector<RuledRow>& rows : pages) {
        std::sort(rows.begin(), rows.end(), [](const RuledRow& a, const RuledRow& b) { return a.y < b.y; });
        for (RuledRow& r : rows)
            std::sort(r.x.begin(), r.x.end());
    }
    return pages;
}

// Ruled rows further apart than this belong to different tables.
constexpr double kTableGap = 24.0;

// Every ruled table keeps its columns as Preview's PDF shows them: two box-drawing
// characters of one table that stand one above the other in Preview's PDF (within the
// tolerance) do so in the word processor's, and two that do not, do not. The pages,
// their ruled rows and the characters of each row are the same in number. The word
// processor sets the text in its own size (10 points become 9), so the columns are
// compared, not the distance from the page's edge. Returns the number of pairs that
// share a column.
int CompareRuledTables(const std::vector<std::vector<RuledRow>>& word, const std::vector<std::vector<RuledRow>>& preview)
{
    int aligned = 0;
    EXPECT_EQ(word.size(), preview.size());
    for (std::size_t p = 0; p < std::min(word.size(), preview.size()); ++p) {
        const std::vector<RuledRow>& w = word[p];
        const std::vector<RuledRow>& v = preview[p];
        EXPECT_EQ(w.size(), v.size()) << "ruled rows of page " << p + 1;
        if (w.size() != v.size())
            continue;
        bool rowsMatch = true;
        for (std::size_t r = 0; r < v.size(); ++r) {
            EXPECT_EQ(w[r].x.size(), v[r].x.size()) << "page " << p + 1 << ", ruled row " << r + 1;
            rowsMatch = rowsMatch && w[r].x.size() == v[r].x.size();
        }
        if (!rowsMatch)
            continue;
        std::size_t first = 0; // the first row of the current table
        int faults = 0;
        std::string example;
        for (std::size_t b = 0; b < v.size(); ++b) {
            if (b > 0 && v[b].y - v[b - 1].y > kTableGap)
                first = b;
            for (std::size_t a = first; a < b; ++a)
                for (std::size_t i = 0; i < v[a].x.size(); ++i)
                    for (std::size_t j = 0; j < v[b].x.size(); ++j) {
                        const bool inPreview = std::abs(v[a].x[i] - v[b].x[j]) <= kColumnTolerance;
                        const bool inWord = std::abs(w[a].x[i] - w[b].x[j]) <= kColumnTolerance;
                        aligned += inPreview;
                        if (inPreview != inWord && faults++ == 0)
                            example = "ruled rows " + std::to_string(a + 1) + " and " + std::to_string(b + 1) + ", characters " +
                                std::to_string(i + 1) + " and " + std::to_string(j + 1) + (inPreview ? ": one column in Preview" : ": one column in the document");
                    }
        }
        EXPECT_EQ(faults, 0) << "page " << p + 1 << ", first at " << example;
    }
    return aligned;
}

// One print file to check: its style files and Preview.ini lie in folder; the name
// gives the document and PDF their names.
struct Checked {
    std::string name;
    std::string folder;
    std::string printFile;
    TextOrder order = TextOrder::AsLaidOut;
};

// Exports every print file with print_to_docx into work/docx and converts all the
// documents to PDF in work/pdf with one run of the word processor.
void ExportAndConvert(const QString& office, const QTemporaryDir& work, const std::vector<Checked>& files)
{
    const QString tool = QStringLiteral(KELPO_BINARY_DIR "/print_to_docx");
    ASSERT_TRUE(QDir(work.path()).mkpath(QStringLiteral("docx")));
    QStringList args;
    // A private profile, so the conversion neither meets nor leaves a user's settings.
    const QString profile = QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString();
    args << QStringLiteral("-env:UserInstallation=") + profile << QStringLiteral("--headless") << QStringLiteral("--convert-to")
         << QStringLiteral("pdf") << QStringLiteral("--outdir") << work.filePath(QStringLiteral("pdf"));
    for (const Checked& f : files) {
        const QString docx = work.filePath(QStringLiteral("docx/") + QString::fromStdString(f.name) + QStringLiteral(".docx"));
        ASSERT_TRUE(RunTool(tool, {QString::fromStdString(f.printFile), docx}).has_value()) << f.name;
        args << docx;
    }
    ASSERT_TRUE(RunTool(office, args, kConversionTimeoutMs).has_value());
}

// Compares the converted PDF of a print file with Preview's own layout: page count,
// each page's text and orientation, every figure and picture an image on its page, the
// faces, and the columns of the ruled tables against Preview's PDF. With
// KELPO_WORD_PAGES_DIR set, each page side by side with Preview's is saved there as
// name-pageN.png.
void CheckConverted(const QTemporaryDir& work, const Checked& file)
{
    SCOPED_TRACE(file.name);
    const std::string& folder = file.folder;
    const std::string& printFile = file.printFile;
    const std::string& name = file.name;
    const TextOrder order = file.order;
    const QString pdf = work.filePath(QStringLiteral("pdf/") + QString::fromStdString(name) + QStringLiteral(".pdf"));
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

    // The ruled tables keep Preview's columns: the box-drawing characters that stand
    // one above the other in Preview's own PDF do so in the document's.
    const QString previewPdf = work.filePath(QString::fromStdString(name) + QStringLiteral("-preview.pdf"));
    std::string why;
    ASSERT_TRUE(ExportPdf(preview, previewPdf.toStdString(), true, &why)) << why;
    const int compared = CompareRuledTables(RuledRows(pdf), RuledRows(previewPdf));
    if (file.order == TextOrder::AnyOrder || name == "controls") {
        EXPECT_GT(compared, 20);
    }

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

class WordInWordProcessor : public ::testing::Test {
protected:
    void SetUp() override
    {
        office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
        if (office.isEmpty())
            GTEST_SKIP() << "libreoffice is not installed (Debian package libreoffice-writer-nogui)";
        for (const char* tool : {"pdftotext", "pdfimages", "pdfinfo", "pdffonts", "pdftoppm"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) << tool << " is missing";
        ASSERT_TRUE(work.isValid());
    }

    // Writes the whole report of an example wall as write_report writes it into
    // work/<wall>, with the style files of the program and the settings of a fresh
    // Preview.ini beside it.
    Checked ExampleReport(const char* wall)
    {
        const QString out = work.filePath(QLatin1String(wall));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The run's temporary files and the user settings it reads stay inside work.
        env.insert(QStringLiteral("TMPDIR"), work.filePath(QStringLiteral("tmp")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), work.filePath(QStringLiteral("data")));
        EXPECT_TRUE(QDir(work.path()).mkpath(QStringLiteral("tmp")));
        EXPECT_TRUE(RunTool(QStringLiteral(KELPO_BINARY_DIR "/write_report"),
                            {QStringLiteral(KELPO_SOURCE_DIR "/examples/") + QLatin1String(wall) + QStringLiteral(".klp"), out},
                            kToolTimeoutMs, env)
                        .has_value());
        const std::string folder = out.toStdString();
        for (const char* style : {"LINE_PRN.DEF", "STR_PRN.DEF"})
            EXPECT_TRUE(QFile::copy(QStringLiteral(KELPO_BINARY_DIR "/") + QLatin1String(style),
                                    out + QLatin1Char('/') + QLatin1String(style)))
                << style;
        CreateINIFile(folder + "/Preview.ini");
        return Checked{wall, folder, folder + "/report.tmp", TextOrder::AnyOrder};
    }

    QString office;
    QTemporaryDir work;
};

// The print files of the fixture, one of them with every control code, and the whole
// report of each example wall, converted in one run of the word processor.
TEST_F(WordInWordProcessor, ConvertedDocumentsHavePreviewsPagesTextAndColumns)
{
    const test::FixtureReport fixture;
    ASSERT_TRUE(fixture.ok());
    std::vector<Checked> files;
    for (const char* name : {"report", "codes", "controls"})
        files.push_back(Checked{name, fixture.folder(), fixture.folder() + "/" + name + ".tmp", TextOrder::AsLaidOut});
    for (const char* wall : {"key_toe_water_seismic", "non_linear_pressure", "given_pressure_loads"})
        files.push_back(ExampleReport(wall));
    ASSERT_FALSE(HasFailure());
    ExportAndConvert(office, work, files);
    ASSERT_FALSE(HasFailure());
    for (const Checked& file : files)
        CheckConverted(work, file);
}

} // namespace
} // namespace preview
