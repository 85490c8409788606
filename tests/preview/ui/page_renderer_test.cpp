#include "preview/ui/page_renderer.h"

#include "large_png.h"
#include "pui_test_util.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace preview {
namespace {

// At 72 dpi one point is one pixel and 20 twips make a pixel.
constexpr double kDpi = 72.0;

Page BlankPage()
{
    return MakePage(9, Orientation::Portrait, Margins{1440, 1440, 1440, 1440});
}

TEST(PageRenderer, ImageHasThePaperSize)
{
    const QImage a4 = RenderPageImage(BlankPage(), kDpi);
    EXPECT_NEAR(a4.width(), 595, 1);
    EXPECT_NEAR(a4.height(), 842, 1);
    const QImage landscape = RenderPageImage(MakePage(9, Orientation::Landscape, Margins{}), kDpi);
    EXPECT_NEAR(landscape.width(), 842, 1);
    EXPECT_NEAR(landscape.height(), 595, 1);
    EXPECT_TRUE(test::InkBox(a4).isEmpty());
}

TEST(PageRenderer, LineLandsWhereTheModelPutsIt)
{
    Page page = BlankPage();
    page.items.push_back(LineItem{1440, 2000, 4320, 2000, Pen{}});
    const QImage image = RenderPageImage(page, kDpi);
    const QRect ink = test::InkBox(image);
    EXPECT_NEAR(ink.left(), 72, 1);
    EXPECT_NEAR(ink.right(), 216, 1);
    EXPECT_NEAR(ink.center().y(), 100, 1);
}

TEST(PageRenderer, GridTextStandsInItsCellsBelowTheLineTop)
{
    Page page = BlankPage();
    // Two characters at cells 100 pixels apart: ink only inside the two cells.
    page.items.push_back(test::GridText("あい", 2000, 4000, 2000, test::BodyFont(20)));
    const QImage image = RenderPageImage(page, kDpi);
    const QRect cell1(100, 200, 20, 22);
    const QRect cell2(200, 200, 20, 22);
    const QRect gap(122, 195, 76, 30);
    EXPECT_GT(test::InkIn(image, cell1), 10);
    EXPECT_GT(test::InkIn(image, cell2), 10);
    EXPECT_EQ(test::InkIn(image, gap), 0);
    // Nothing above the line's top.
    EXPECT_EQ(test::InkIn(image, QRect(0, 0, image.width(), 199)), 0);
}

TEST(PageRenderer, BoldTextIsDrawnHeavierInTheSameCells)
{
    // The body font has no bold cut; bold must still show on screen and in images.
    FontSpec bold = test::BodyFont(20);
    bold.bold = true;
    const auto ink = [](const FontSpec& font, QRect* box) {
        Page page = BlankPage();
        page.items.push_back(test::GridText("太字", 2000, 4000, 400, font));
        const QImage image = RenderPageImage(page, 150.0);
        *box = test::InkBox(image);
        return test::InkIn(image, image.rect());
    };
    QRect regularBox;
    QRect boldBox;
    const int regular = ink(test::BodyFont(20), &regularBox);
    const int heavy = ink(bold, &boldBox);
    EXPECT_GT(heavy, regular + regular / 10);
    // Thickened in place: the text keeps its cells.
    EXPECT_NEAR(boldBox.left(), regularBox.left(), 1);
    EXPECT_NEAR(boldBox.right(), regularBox.right(), 3);
    EXPECT_EQ(boldBox.top(), regularBox.top());
}

TEST(PageRenderer, UnderlineRunsUnderTheWholeRun)
{
    Page page = BlankPage();
    FontSpec f = test::BodyFont(20);
    f.underline = true;
    page.items.push_back(test::GridText("ああああ", 2000, 4000, 400, f));
    const QImage image = RenderPageImage(page, kDpi);
    // The underline crosses the gaps between the cells, below the glyphs.
    int row = -1;
    for (int y = 215; y < 235 && row < 0; ++y)
        if (test::InkIn(image, QRect(100, y, 80, 1)) >= 78)
            row = y;
    EXPECT_GE(row, 0);
}

TEST(PageRenderer, TurnedTextReadsUpwardsFromItsCorner)
{
    Page page = BlankPage();
    TextItem t = test::GridText("ああ", 4000, 8000, 400, test::BodyFont(20));
    t.char_x.clear();
    t.angle = 900;
    page.items.push_back(t);
    const QImage image = RenderPageImage(page, kDpi);
    const QRect ink = test::InkBox(image);
    ASSERT_FALSE(ink.isEmpty());
    // Box x .. x + height, y - width .. y (pixels: 200..~222, 360..400).
    EXPECT_GE(ink.left(), 199);
    EXPECT_LE(ink.right(), 226);
    EXPECT_LE(ink.bottom(), 401);
    EXPECT_GE(ink.top(), 358);
    EXPECT_GT(ink.height(), ink.width());
}

TEST(PageRenderer, EllipseIsAnOutlineOnly)
{
    Page page = BlankPage();
    page.items.push_back(EllipseItem{2000, 2000, 6000, 6000, Pen{0.3, PenStyle::Solid}});
    const QImage image = RenderPageImage(page, kDpi);
    const QRect ink = test::InkBox(image);
    EXPECT_NEAR(ink.left(), 100, 1);
    EXPECT_NEAR(ink.right(), 300, 1);
    EXPECT_EQ(test::InkIn(image, QRect(190, 190, 20, 20)), 0);
}

TEST(PageRenderer, HeaderAndFooterPartsAlignToTheMargins)
{
    Page page = BlankPage(); // margins 72 pixels
    page.header.enabled = true;
    page.header.distance = 720; // 36 pixels from the top
    page.header.font = test::BodyFont(10);
    page.header.right = "AAAA";
    page.footer.enabled = true;
    page.footer.distance = 720;
    page.footer.font = test::BodyFont(10);
    page.footer.centre = "- 1 -";
    const QImage image = RenderPageImage(page, kDpi);
    const int w = image.width();
    const int h = image.height();
    // Header: right part ends at the right margin, inside its line below the distance.
    const QRect header = test::InkBox(image.copy(0, 0, w, h / 2));
    EXPECT_NEAR(header.right(), w - 72, 2);
    EXPECT_GE(header.top(), 36);
    EXPECT_LE(header.bottom(), 36 + 14);
    // Footer: centred between the margins, its box's bottom 36 pixels above the edge.
    const QImage lower = image.copy(0, h / 2, w, h - h / 2);
    const QRect footer = test::InkBox(lower).translated(0, h / 2);
    EXPECT_NEAR((footer.left() + footer.right()) / 2.0, w / 2.0, 3);
    EXPECT_LE(footer.bottom(), h - 36);
    EXPECT_GE(footer.top(), h - 36 - 14);

    page.header.enabled = false;
    page.footer.enabled = false;
    EXPECT_TRUE(test::InkBox(RenderPageImage(page, kDpi)).isEmpty());
}

TEST(PageRenderer, PictureIsScaledIntoItsBoxAndAMissingOneIsSkipped)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage black(10, 10, QImage::Format_RGB32);
    black.fill(Qt::black);
    const QString path = dir.filePath("b.png");
    ASSERT_TRUE(black.save(path));
    Page page = BlankPage();
    page.items.push_back(PictureItem{2000, 2000, 2000, 1000, path.toStdString()});
    page.items.push_back(PictureItem{6000, 6000, 2000, 1000, dir.filePath("none.png").toStdString()});
    const QImage image = RenderPageImage(page, kDpi);
    const QRect ink = test::InkBox(image);
    EXPECT_NEAR(ink.left(), 100, 1);
    EXPECT_NEAR(ink.top(), 100, 1);
    EXPECT_NEAR(ink.width(), 100, 2);
    EXPECT_NEAR(ink.height(), 50, 2);
}

// The largest picture of 16 bits a channel that is read (4096 × 4096, decoded whole),
// one of 8 bits a channel of every pixel admitted, and one wider than it is high: each
// is drawn in its box. A picture decoded whole that has more pixels draws nothing, nor
// does an interlaced one.
TEST(PageRenderer, LargePicturesAreDrawnInTheirBoxes)
{
    struct Case {
        int width;
        int height;
        int bits;
        test::PngForm form;
        bool drawn;
    };
    const Case cases[] = {
        {4096, 4096, 16, {true, false}, true},  {8000, 8000, 8, {}, true},
        {16000, 4000, 8, {}, true},             {4097, 4096, 16, {}, false},
        {4096, 4096, 8, {false, true}, true},   {4097, 4096, 8, {false, true}, false},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        const std::string path = test::WriteBlackPngIn(dir.path().toStdString(), c.width, c.height, c.bits, c.form);
        ASSERT_FALSE(path.empty());
        Page page = BlankPage();
        page.items.push_back(PictureItem{2000, 2000, 4000, 2000, path});
        const QRect ink = test::InkBox(RenderPageImage(page, kDpi));
        if (!c.drawn) {
            EXPECT_TRUE(ink.isEmpty()) << path;
            continue;
        }
        EXPECT_NEAR(ink.left(), 100, 1) << path;
        EXPECT_NEAR(ink.top(), 100, 1) << path;
        EXPECT_NEAR(ink.width(), 200, 2) << path;
        EXPECT_NEAR(ink.height(), 100, 2) << path;
    }
}

TEST(PageRenderer, DashedPenLeavesGaps)
{
    Page page = BlankPage();
    page.items.push_back(LineItem{1440, 2000, 8640, 2000, Pen{0.0, PenStyle::Dot}});
    page.items.push_back(LineItem{1440, 4000, 8640, 4000, Pen{0.0, PenStyle::Solid}});
    const QImage image = RenderPageImage(page, 144.0);
    const int dashed = test::InkIn(image, QRect(144, 198, 720, 5));
    const int solid = test::InkIn(image, QRect(144, 398, 720, 5));
    EXPECT_GT(dashed, 50);
    EXPECT_LT(dashed, solid * 0.8);
}

} // namespace
} // namespace preview
