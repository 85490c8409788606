// A full report page: the chapters write 72 lines to an A4 page. With the installed
// fonts and the default settings they lie on one sheet, the last one above the footer,
// in the page model and in the exported PDF alike.
#include "preview/core/print_interpreter.h"
#include "preview/core/settings_file.h"
#include "preview/ui/page_renderer.h"
#include "preview/ui/qt_text_metrics.h"

#include "pui_test_util.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace preview {
namespace {

constexpr int kLinesPerPage = 72;

std::string LineNumber(int k)
{
    std::string s = std::to_string(k);
    return "行" + std::string(4 - s.size(), '0') + s;
}

// 72 numbered lines, each ending in a ruled-table stroke.
bool WriteFullPage(const std::string& path)
{
    std::string text;
    for (int k = 1; k <= kLinesPerPage; ++k)
        text += LineNumber(k) + " │\n";
    return test::WriteCp932File(path, text);
}

class FullPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(WriteFullPage(printFile()));
        CreateINIFile(folder() + "/Preview.ini");
    }
    std::string folder() const { return dir.path().toStdString(); }
    std::string printFile() const { return folder() + "/page.tmp"; }
    QTemporaryDir dir;
};

TEST_F(FullPage, SeventyTwoLinesFitTheSheetAboveTheFooterInThePageModel)
{
    const QtTextMetrics metrics;
    BuildContext context;
    context.settings = LoadSettings(folder() + "/Preview.ini");
    context.metrics = &metrics;
    context.program_folder = folder();
    context.print_file_folder = folder();
    const Document doc = ShowPrintFile(printFile(), context);
    ASSERT_EQ(doc.pages.size(), 1u);
    const Page& page = doc.pages[0];
    std::vector<const TextItem*> lines;
    for (const PageItem& item : page.items)
        if (const auto* t = std::get_if<TextItem>(&item); t && t->text.starts_with("行"))
            lines.push_back(t);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLinesPerPage));
    // The standard font's cell is one em: 10 points, 200 twips.
    const FontSpec& body = lines[0]->font;
    const int pitch = lines[1]->y - lines[0]->y;
    EXPECT_EQ(pitch, RoundHalfEvenToInt(body.size * 20.0));
    EXPECT_EQ(lines.back()->y - lines.front()->y, (kLinesPerPage - 1) * pitch);
    // The last line's cell ends above the footer's cell (one em of the footer font
    // above the footer distance) and on the sheet.
    const int lastBottom = lines.back()->y + pitch;
    ASSERT_TRUE(page.footer.enabled);
    const int footerTop =
        page.height - page.footer.distance - RoundHalfEvenToInt(page.footer.font.size * 20.0);
    EXPECT_LE(lastBottom, footerTop);
    EXPECT_LE(lastBottom, page.height);
    EXPECT_EQ(lines.back()->text, LineNumber(kLinesPerPage) + " │");
}

// The vertical strokes of a ruled table join from line to line: rendered at 300 dpi,
// the stroke of "│" has ink in every pixel row from the first line to the last.
TEST_F(FullPage, RuledTableStrokesJoinFromLineToLine)
{
    const QtTextMetrics metrics;
    BuildContext context;
    context.settings = LoadSettings(folder() + "/Preview.ini");
    context.metrics = &metrics;
    const Document doc = ShowPrintFile(printFile(), context);
    ASSERT_EQ(doc.pages.size(), 1u);
    std::vector<const TextItem*> lines;
    for (const PageItem& item : doc.pages[0].items)
        if (const auto* t = std::get_if<TextItem>(&item); t && t->text.starts_with("行"))
            lines.push_back(t);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLinesPerPage));
    // "行0001 │": the stroke is the eighth character.
    ASSERT_EQ(lines[0]->char_x.size(), 7u);
    const int strokeX = lines[0]->char_x[6];
    constexpr double kDpi = 300.0;
    const double pixelsPerTwip = kDpi / 1440.0;
    const QImage image = RenderPageImage(doc.pages[0], kDpi);
    const int left = static_cast<int>(strokeX * pixelsPerTwip);
    const int right = static_cast<int>((strokeX + 200) * pixelsPerTwip);
    // From the middle of the first line to the middle of the last one.
    const int top = static_cast<int>((lines.front()->y + 100) * pixelsPerTwip);
    const int bottom = static_cast<int>((lines.back()->y + 100) * pixelsPerTwip);
    int blankRows = 0;
    for (int y = top; y <= bottom; ++y)
        blankRows += test::InkIn(image, QRect(left, y, right - left, 1)) == 0 ? 1 : 0;
    EXPECT_EQ(blankRows, 0);
}

// Word boxes (points from the page's top) of the PDF's pages, as the text extractor sees them.
struct Word {
    int page = 0;
    double top = 0;
    double bottom = 0;
    QString text;
};

std::vector<Word> PdfWords(const QString& pdf)
{
    std::vector<Word> words;
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return words;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression token(QStringLiteral(
        "<page |<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\" xMax=\"[^\"]*\" yMax=\"([^\"]*)\">([^<]*)</word>"));
    int page = 0;
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    return words;
}

TEST_F(FullPage, SeventyTwoLinesFitTheSheetAboveTheFooterInThePdf)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty())
        << "pdftotext (poppler-utils) is needed";
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QProcess tool;
    tool.start(QStringLiteral(KELPO_BINARY_DIR "/print_to_pdf"), {QString::fromStdString(printFile()), pdf});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    const std::vector<Word> words = PdfWords(pdf);
    ASSERT_FALSE(words.empty());
    EXPECT_TRUE(std::all_of(words.begin(), words.end(), [](const Word& w) { return w.page == 1; }));
    const QString lastText = QString::fromStdString(LineNumber(kLinesPerPage));
    const auto last =
        std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == lastText; });
    ASSERT_NE(last, words.end()) << "the 72nd line is not in the PDF";
    // The footer "- 1 -" is the lowest text of the page; the last line lies above it.
    double footerTop = 1e9;
    for (const Word& w : words)
        if (w.text == QLatin1String("-"))
            footerTop = std::min(footerTop, w.top);
    ASSERT_LT(footerTop, 842.0);
    EXPECT_LT(last->bottom, footerTop);
    EXPECT_LT(last->bottom, 841.89);
    // Every line, in order, one em (10 points) below the one before it.
    const QString firstText = QString::fromStdString(LineNumber(1));
    const auto first =
        std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == firstText; });
    ASSERT_NE(first, words.end());
    EXPECT_NEAR(last->top - first->top, (kLinesPerPage - 1) * 10.0, 0.1);
}

} // namespace
} // namespace preview
