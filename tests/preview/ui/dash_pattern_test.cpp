// Dashed lines read the same on the screen, in a PDF and on a printer: their patterns
// are lengths on paper, not device pixels.
#include "preview/ui/page_renderer.h"
#include "preview/ui/pdf_export.h"

#include "pui_test_util.h"

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace preview {
namespace {

Page DashedPage()
{
    Page page = MakePage(9, Orientation::Portrait, Margins{1440, 1440, 1440, 1440});
    page.items.push_back(LineItem{1440, 2000, 7200, 2000, Pen{0.0, PenStyle::Dot}});
    page.items.push_back(LineItem{1440, 4000, 7200, 4000, Pen{0.0, PenStyle::DashDot}});
    return page;
}

// Lengths of the runs of ink and of paper along row y of the image, between x0 and x1.
void Runs(const QImage& image, int y, int x0, int x1, std::vector<int>& ink, std::vector<int>& paper)
{
    int run = 0;
    bool inInk = false;
    for (int x = x0; x < x1; ++x) {
        bool dark = false;
        for (int dy = -2; dy <= 2; ++dy)
            dark = dark || qGray(image.pixel(x, y + dy)) < 128;
        if (x > x0 && dark != inInk) {
            (inInk ? ink : paper).push_back(run);
            run = 0;
        }
        inInk = dark;
        ++run;
    }
}

TEST(DashPattern, DashesHaveTheirPaperLengthAtEveryResolution)
{
    for (const double dpi : {96.0, 300.0, 600.0}) {
        SCOPED_TRACE(dpi);
        const QImage image = RenderPageImage(DashedPage(), dpi);
        const double pxPerMm = dpi / 25.4;
        const int x0 = static_cast<int>(std::lround(1440 / 1440.0 * dpi)) + 2;
        const int x1 = static_cast<int>(std::lround(7200 / 1440.0 * dpi)) - 2;
        // The dashed line: dashes of 1.0 mm, gaps of 0.6 mm.
        std::vector<int> ink, paper;
        Runs(image, static_cast<int>(std::lround(2000 / 1440.0 * dpi)), x0, x1, ink, paper);
        ASSERT_GE(ink.size(), 20u);
        for (std::size_t k = 1; k + 1 < ink.size(); ++k) {
            EXPECT_NEAR(ink[k], 1.0 * pxPerMm, 1.5) << k;
        }
        for (std::size_t k = 1; k + 1 < paper.size(); ++k)
            EXPECT_NEAR(paper[k], 0.6 * pxPerMm, 1.5) << k;
        // The dash-dot line: long dashes and short dots, both visible.
        ink.clear();
        paper.clear();
        Runs(image, static_cast<int>(std::lround(4000 / 1440.0 * dpi)), x0, x1, ink, paper);
        ASSERT_GE(ink.size(), 10u);
        const auto [shortest, longest] = std::minmax_element(ink.begin() + 1, ink.end() - 1);
        EXPECT_NEAR(*longest, 2.4 * pxPerMm, 1.5);
        EXPECT_NEAR(*shortest, std::max(0.3 * pxPerMm, 1.0), 1.5);
    }
}

TEST(DashPattern, ThinnestLineIsATenthOfAMillimetreOnAPrinter)
{
    Page page = MakePage(9, Orientation::Portrait, Margins{});
    page.items.push_back(LineItem{1440, 2000, 7200, 2000, Pen{}});
    const QImage image = RenderPageImage(page, 600.0);
    const QRect ink = test::InkBox(image);
    // 0.1 mm at 600 dpi is 2.4 pixels; a one-pixel hairline would be one.
    EXPECT_GE(ink.height(), 2);
    EXPECT_LE(ink.height(), 4);
}

// The dash arrays of the PDF's first page, each entry multiplied by the scale of the
// page's coordinate system (points per unit), in points.
std::vector<std::vector<double>> PdfDashArrays(const std::string& file)
{
    QPDF pdf;
    pdf.processFile(file.c_str());
    std::string content;
    for (QPDFObjectHandle& stream : QPDFPageDocumentHelper(pdf).getAllPages().at(0).getPageContents()) {
        auto data = stream.getStreamData(qpdf_dl_generalized);
        content.append(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    }
    const QString text = QString::fromLatin1(content.data(), static_cast<qsizetype>(content.size()));
    // The page's own scale: the first "a 0 0 d e f cm" that is not a plain move.
    static const QRegularExpression cm(QStringLiteral("([-0-9.]+) 0 0 ([-0-9.]+) [-0-9.]+ [-0-9.]+ cm"));
    double scale = 1.0;
    for (auto it = cm.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const double a = std::fabs(m.captured(1).toDouble());
        if (a != 1.0) {
            scale = a;
            break;
        }
    }
    std::vector<std::vector<double>> arrays;
    static const QRegularExpression dash(QStringLiteral("\\[([^\\]]*)\\]\\s*[-0-9.]+\\s+d\\b"));
    for (auto it = dash.globalMatch(text); it.hasNext();) {
        const QStringList parts = it.next().captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        std::vector<double> entries;
        for (const QString& p : parts)
            entries.push_back(p.toDouble() * scale);
        arrays.push_back(entries);
    }
    return arrays;
}

TEST(DashPattern, PdfDashesAreVisibleAt1200Dpi)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = dir.filePath(QStringLiteral("dashes.pdf")).toStdString();
    Document doc;
    doc.pages.push_back(DashedPage());
    ASSERT_TRUE(ExportPdf(doc, file, false, nullptr));
    const auto arrays = PdfDashArrays(file);
    ASSERT_GE(arrays.size(), 2u);
    constexpr double kPixelsPerPoint = 1200.0 / 72.0;
    bool dashed = false;
    bool dashDot = false;
    for (const auto& entries : arrays) {
        for (double points : entries)
            EXPECT_GE(points * kPixelsPerPoint, 8.0) << "a dash or gap under 8 pixels at 1200 dpi";
        // The patterns are the paper lengths of the line styles.
        const double firstMm = entries[0] / 72.0 * 25.4;
        dashed =
            dashed || (entries.size() == 2 && std::fabs(firstMm - DashPatternMm(PenStyle::Dot)[0]) < 0.01);
        dashDot = dashDot ||
                  (entries.size() == 4 && std::fabs(firstMm - DashPatternMm(PenStyle::DashDot)[0]) < 0.01);
    }
    EXPECT_TRUE(dashed);
    EXPECT_TRUE(dashDot);
}

} // namespace
} // namespace preview
