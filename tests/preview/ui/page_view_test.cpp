/*
 * Checks that the page view keeps its page number and zoom valid whatever is asked of it, and that
 * a fitted zoom follows the page shown until a percentage is set. Page numbers count from 1, and 0
 * is what a view without a document answers. The sample document ends in a landscape page, so
 * moving to page 3 changes the shape that has to fit.
 */
#include "preview/ui/page_view.h"

#include "pui_test_util.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <limits>

namespace preview {
namespace {

std::shared_ptr<Document> ThreePages()
{
    auto doc = std::make_shared<Document>();
    doc->pages.push_back(MakePage(9, Orientation::Portrait, Margins{}));
    doc->pages.push_back(MakePage(9, Orientation::Portrait, Margins{}));
    doc->pages.push_back(MakePage(9, Orientation::Landscape, Margins{}));
    return doc;
}

TEST(PageView, PageIsHeldInsideTheDocument)
{
    PageView view;
    EXPECT_EQ(view.page(), 0);
    view.setPage(3);
    EXPECT_EQ(view.page(), 0);
    view.setDocument(ThreePages());
    EXPECT_EQ(view.page(), 1);
    const struct {
        int asked;
        int shown;
    } cases[] = {{2, 2}, {0, 1}, {4, 3}, {-7, 1}, {3, 3}, {std::numeric_limits<int>::max(), 3}};
    // Each request starts from the page the last one left; one past either end stops at the
    // nearest page.
    for (const auto& c : cases) {
        view.setPage(c.asked);
        EXPECT_EQ(view.page(), c.shown) << c.asked;
    }
    view.setDocument(nullptr);
    EXPECT_EQ(view.pageCount(), 0);
    EXPECT_EQ(view.page(), 0);
}

TEST(PageView, ZoomIsHeldInsideItsRangeAndNotifies)
{
    PageView view;
    view.setZoomRange(25, 150, 25);
    int notified = 0;
    QObject::connect(&view, &PageView::zoomChanged, [&notified]() { ++notified; });
    const struct {
        double asked;
        double shown;
    } cases[] = {{125, 125}, {175, 150}, {0, 25}, {-50, 25}, {83.5, 83.5}, {std::numeric_limits<double>::quiet_NaN(), 83.5}};
    // The order matters: NaN comes after 83.5 and must leave exactly that.
    for (const auto& c : cases) {
        view.setZoom(c.asked);
        EXPECT_DOUBLE_EQ(view.zoom(), c.shown) << c.asked;
        EXPECT_EQ(view.zoomMode(), ZoomMode::Percent);
    }
    // 125, 150 (for 175), 25 (for 0), 83.5: the second 25 and NaN change nothing.
    EXPECT_EQ(notified, 4);
}

TEST(PageView, WholePageFitsEveryPageAsItLies)
{
    PageView view;
    view.resize(800, 600);
    // The fitted zoom depends on the viewport, so the view is shown and its events handled before
    // any zoom is read.
    view.show();
    QApplication::processEvents();
    view.setDocument(ThreePages());
    view.setZoomMode(ZoomMode::WholePage);
    const double portrait = view.zoom();
    view.setZoomMode(ZoomMode::PageWidth);
    EXPECT_GT(view.zoom(), portrait);
    view.setZoomMode(ZoomMode::WholePage);
    view.setPage(3);
    const double landscape = view.zoom();
    EXPECT_NE(landscape, portrait);
    // The page fits into the view both ways.
    const double perTwip = view.logicalDpiX() / 1440.0 * landscape / 100.0;
    // The document holds its pages from 0, so page 3 is pages[2].
    const Page& p = view.document().pages[2];
    EXPECT_LE(p.width * perTwip, view.maximumViewportSize().width());
    EXPECT_LE(p.height * perTwip, view.maximumViewportSize().height());
    // A percentage ends the mode.
    view.setZoom(100);
    EXPECT_EQ(view.zoomMode(), ZoomMode::Percent);
    // A page of another shape must not bring the fitting back.
    view.setPage(1);
    EXPECT_DOUBLE_EQ(view.zoom(), 100);
}

} // namespace
} // namespace preview
