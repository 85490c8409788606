// Reading a PDF's texts and strokes back: a page of known items exported with
// Preview's PDF export, and arrow heads told from other short strokes.
#include "tests/report/figures/pdf_figures.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>
#include <vector>

#include "preview/core/page_model.h"
#include "preview/ui/pdf_export.h"

namespace kelpo::test {
namespace {

constexpr double kTwipsPerMm = 1440.0 / 25.4;
constexpr double kEm = 8.0 * 25.4 / 72.0; // 8 points in mm
// What the PDF's decimals leave of a length.
constexpr double kNear = 0.01;

preview::TextItem Text(int x, int y, int angle)
{
    preview::TextItem t;
    t.x = x;
    t.y = y;
    t.angle = angle;
    t.font.name = "IPAMincho";
    t.font.size = 8.0;
    t.text = "1000";
    return t;
}

TEST(PdfFigures, TextsAreBoxedByTheirGlyphsAndLinesReadWithTheirWidth)
{
    preview::Page page = preview::MakePage(9, preview::Orientation::Portrait, preview::Margins{});
    page.items.push_back(Text(2835, 2835, 0));   // 50 mm from the left and from the top
    page.items.push_back(Text(5669, 5669, 900)); // 100 mm, turned to read upwards
    page.items.push_back(preview::LineItem{1134, 1134, 2268, 1701, preview::Pen{0.2, preview::PenStyle::Solid}});
    preview::Document document;
    document.pages.push_back(page);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("page.pdf")).toStdString();
    std::string error;
    ASSERT_TRUE(preview::ExportPdf(document, path, true, &error)) << error;

    const std::vector<PdfPage> pages = ReadPdfPages(path, error);
    ASSERT_EQ(pages.size(), 1u) << error;
    const PdfPage& p = pages[0];
    auto x = [](int twips) { return twips / kTwipsPerMm; };
    auto y = [&p](int twips) { return p.Height - twips / kTwipsPerMm; };
    ASSERT_EQ(p.Texts.size(), 2u);
    // Four digits of half an em; the IPA faces' ascent and descent make one em.
    const PdfTextRun& flat = p.Texts[0];
    EXPECT_EQ(flat.Glyphs, 4);
    EXPECT_NEAR(flat.Origin.X, x(2835), kNear);
    EXPECT_NEAR(flat.Origin.Y, y(2835), kNear);
    EXPECT_NEAR(flat.Box.Left, x(2835), kNear);
    EXPECT_NEAR(flat.Box.Right, x(2835) + 2 * kEm, kNear);
    EXPECT_NEAR(flat.Box.Top, y(2835), kNear);
    EXPECT_NEAR(flat.Box.Bottom, y(2835) - kEm, kNear);
    // Turned a quarter left about its cell's top-left corner.
    const PdfTextRun& upright = p.Texts[1];
    EXPECT_NEAR(upright.Box.Left, x(5669), kNear);
    EXPECT_NEAR(upright.Box.Right, x(5669) + kEm, kNear);
    EXPECT_NEAR(upright.Box.Bottom, y(5669), kNear);
    EXPECT_NEAR(upright.Box.Top, y(5669) + 2 * kEm, kNear);

    ASSERT_EQ(p.Lines.size(), 1u);
    EXPECT_NEAR(p.Lines[0].A.X, x(1134), kNear);
    EXPECT_NEAR(p.Lines[0].A.Y, y(1134), kNear);
    EXPECT_NEAR(p.Lines[0].B.X, x(2268), kNear);
    EXPECT_NEAR(p.Lines[0].B.Y, y(1701), kNear);
    EXPECT_NEAR(p.Lines[0].Width, 0.2, kNear);
}

TEST(PdfFigures, ArrowHeadsAreTwoLikeStrokesFromOneTip)
{
    struct Case {
        const char* what;
        std::vector<PdfStroke> strokes;
        int heads; // strokes taken for a head's
    };
    const PdfStroke shaft{{0, 0}, {20, 0}, 0.1};
    const Case cases[] = {
        {"a head on its shaft", {shaft, {{0, 0}, {1.5, 0.5}, 0.1}, {{0, 0}, {1.5, -0.5}, 0.1}}, 2},
        {"a head alone", {{{0, 0}, {1.5, 0.5}, 0.1}, {{0, 0}, {1.5, -0.5}, 0.1}}, 2},
        {"a head drawn twice",
         {{{0, 0}, {1.5, 0.5}, 0.1}, {{0, 0}, {1.5, -0.5}, 0.1}, {{0, 0}, {1.5, 0.5}, 0.1},
          {{0, 0}, {1.5, -0.5}, 0.1}},
         4},
        {"a narrow V of unequal strokes", {{{0, 0}, {1.0, 0.2}, 0.1}, {{0, 0}, {1.34, 0}, 0.1}}, 0},
        {"a square corner of short strokes", {{{0, 0}, {1.5, 0}, 0.1}, {{0, 0}, {0, 1.5}, 0.1}}, 0},
        {"long strokes", {{{0, 0}, {15, 5}, 0.1}, {{0, 0}, {15, -5}, 0.1}}, 0},
    };
    for (const Case& c : cases) {
        int heads = 0;
        for (const DrawnLine& l : StrokesWithHeads(c.strokes)) {
            if (!l.Head)
                continue;
            ++heads;
            EXPECT_NEAR(l.Tip.X, 0.0, 1e-9) << c.what;
            EXPECT_NEAR(l.Tip.Y, 0.0, 1e-9) << c.what;
        }
        EXPECT_EQ(heads, c.heads) << c.what;
    }
}

TEST(PdfFigures, AFileThatIsNoPdfIsReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string error;
    EXPECT_TRUE(ReadPdfPages(dir.filePath(QStringLiteral("missing.pdf")).toStdString(), error).empty());
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace kelpo::test
