/*
 * Shows a document in a scrollable area as one page, two pages or a grid of thumbnails. A change
 * of page, mode or widget size refits the zoom where a view mode is active and then recomputes the
 * scroll ranges; the order matters because the ranges come from layoutSlots(), which depends on
 * the zoom. Painting and mouse clicks use the same rectangles, so a click finds the page drawn
 * there. Page pixmaps are cached by index and dropped when the document or the zoom changes.
 */
#include "preview/ui/page_view.h"

#include "preview/ui/page_renderer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace preview {

namespace {
constexpr int kGap = 12;            // pixels around and between pages
constexpr int kThumbnailWidth = 160; // pixels a thumbnail is about wide
constexpr int kLeastThumbnailColumns = 2;
constexpr double kTwipsPerInch = 1440.0;
// On reaching this count pagePixmap() empties the whole cache instead of dropping a single page.
constexpr int kCachedPages = 12;
} // namespace

PageView::PageView(QWidget* parent)
    : QAbstractScrollArea(parent), document_(std::make_shared<Document>())
{
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

void PageView::setDocument(std::shared_ptr<const Document> document)
{
    // A null document is replaced by an empty one, so document_ can be dereferenced without a
    // check.
    document_ = document ? std::move(document) : std::make_shared<Document>();
    // Entries are keyed by page index alone, so a pixmap of the previous document could pass for a
    // page of the new one.
    cache_.clear();
    // page_ counts from 1, and 0 means there is no page; slots and the cache count from 0.
    page_ = pageCount() > 0 ? 1 : 0;
    applyMode();
    updateScrollBars();
    viewport()->update();
    emit pageChanged();
}

void PageView::setPage(int page)
{
    const int count = pageCount();
    const int wanted = count == 0 ? 0 : std::clamp(page, 1, count);
    if (wanted == page_)
        return;
    page_ = wanted;
    // A view mode fits the page now shown, which may lie otherwise than the last one.
    const double before = zoom_;
    applyMode();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
    emit pageChanged();
    if (zoom_ != before)
        emit zoomChanged();
}

void PageView::setZoom(double percent)
{
    // std::clamp would hand a NaN through unchanged, and it would then reach every page size.
    if (!std::isfinite(percent))
        return;
    const double z = std::clamp(percent, zoomMin_, zoomMax_);
    // Leaving a view mode counts as a change even at an equal zoom: a page fitted at 75 followed
    // by setZoom(75) still emits zoomChanged().
    const bool changed = z != zoom_ || mode_ != ZoomMode::Percent;
    mode_ = ZoomMode::Percent;
    zoom_ = z;
    if (!changed)
        return;
    cache_.clear();
    updateScrollBars();
    viewport()->update();
    emit zoomChanged();
}

void PageView::setZoomMode(ZoomMode mode)
{
    mode_ = mode;
    applyMode();
    updateScrollBars();
    viewport()->update();
    emit zoomChanged();
}

void PageView::setZoomRange(double min, double max, double step)
{
    // The negated comparisons refuse NaN bounds too. An accepted range leaves the present zoom
    // alone and applies from the next setZoom().
    if (!(min > 0) || !(max >= min))
        return;
    zoomMin_ = min;
    zoomMax_ = max;
    zoomStep_ = step;
}

double PageView::pixelsPerTwip() const
{
    // At 96 dpi and 100 percent this is 96 / 1440, so a page 11906 twips wide takes 794 pixels.
    return TwipsTransformScale(logicalDpiX(), zoom_ / 100.0);
}

int PageView::thumbnailColumns() const
{
    // The size without scroll bars is used, so that a bar appearing or vanishing cannot change the
    // column count. A width of 1000 gives 988 / 172, hence 5 columns.
    const int width = maximumViewportSize().width() - kGap;
    return std::max(kLeastThumbnailColumns, width / (kThumbnailWidth + kGap));
}

double PageView::fittedZoom(ZoomMode mode) const
{
    if (pageCount() == 0)
        return zoom_;
    // The fit follows the current page alone; neighbours of another size are laid out at the same
    // zoom.
    const Page& p = document_->pages[static_cast<size_t>(std::max(page_, 1) - 1)];
    const double perTwipAt100 = logicalDpiX() / kTwipsPerInch;
    const double pw = std::max(1.0, p.width * perTwipAt100);
    const double ph = std::max(1.0, p.height * perTwipAt100);
    const QSize vs = maximumViewportSize();
    const double vw = std::max(1, vs.width() - 2 * kGap);
    const double vh = std::max(1, vs.height() - 2 * kGap);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    double z = zoom_ / 100.0;
    switch (mode) {
    case ZoomMode::WholePage: z = std::min(vw / pw, vh / ph); break;
    // Room for the vertical bar is always set aside, so the page still fits across once the bar
    // appears.
    case ZoomMode::PageWidth: z = std::max(1.0, vw - scrollBar) / pw; break;
    // vw already lacks the two outer gaps, so only the gap between the pages is taken off.
    case ZoomMode::TwoPages: z = std::min((vw - kGap) / (2 * pw), vh / ph); break;
    case ZoomMode::Thumbnails:
    {
        const int columns = thumbnailColumns();
        // With a width of 1000, a 16-pixel bar and 5 columns, 976 - 16 - 48 = 912 pixels remain,
        // or 182.4 for each page.
        z = std::max(1.0, vw - scrollBar - (columns - 1) * kGap) / (columns * pw);
    }
        break;
    case ZoomMode::Percent: break;
    }
    return std::max(1.0, z * 100.0);
}

void PageView::applyMode()
{
    if (mode_ == ZoomMode::Percent)
        return;
    const double z = fittedZoom(mode_);
    // An unchanged zoom keeps the cached pixmaps.
    if (z != zoom_) {
        zoom_ = z;
        cache_.clear();
    }
}

std::vector<PageView::Slot> PageView::layoutSlots() const
{
    // Rectangles are in content coordinates, before scrolling; painting subtracts the scroll
    // offset and clicks add it.
    std::vector<Slot> placed;
    const int count = pageCount();
    if (count == 0 || page_ < 1)
        return placed;
    const double s = pixelsPerTwip();
    auto sizeOf = [&](int index) {
        const Page& p = document_->pages[static_cast<size_t>(index)];
        return QSize(std::max(1, static_cast<int>(std::lround(p.width * s))),
                     std::max(1, static_cast<int>(std::lround(p.height * s))));
    };
    const int first = page_ - 1;
    switch (mode_) {
    case ZoomMode::TwoPages: {
        int x = kGap;
        // The last page of the document stands alone.
        for (int i = first; i < std::min(first + 2, count); ++i) {
            const QSize sz = sizeOf(i);
            placed.push_back({i, QRect(QPoint(x, kGap), sz)});
            x += sz.width() + kGap;
        }
        break;
    }
    case ZoomMode::Thumbnails: {
        const int columns = thumbnailColumns();
        int x = kGap;
        int y = kGap;
        int rowHeight = 0;
        int column = 0;
        const int bottom = std::max(viewport()->height(), 1);
        // The grid starts at the current page, so earlier pages are not in it and the current one
        // is its first slot.
        for (int i = first; i < count; ++i) {
            const QSize sz = sizeOf(i);
            if (column == columns) {
                column = 0;
                x = kGap;
                y += rowHeight + kGap;
                rowHeight = 0;
                // Rows starting below the view are left out, which spares laying out the rest of a
                // long document.
                if (y > bottom)
                    break;
            }
            placed.push_back({i, QRect(QPoint(x, y), sz)});
            x += sz.width() + kGap;
            rowHeight = std::max(rowHeight, sz.height());
            ++column;
        }
        break;
    }
    default:
        placed.push_back({first, QRect(QPoint(kGap, kGap), sizeOf(first))});
        break;
    }
    // Centre the pages horizontally when they are narrower than the view.
    int right = 0;
    for (const Slot& sl : placed)
        right = std::max(right, sl.rect.right() + kGap);
    // Never negative, so a page wider than the view starts at the left and the bar can reach all
    // of it. A 400-pixel page in a 1000-pixel view has right = 423 and moves by 288.
    const int shift = std::max(0, (viewport()->width() - right) / 2);
    for (Slot& sl : placed)
        sl.rect.translate(shift, 0);
    return placed;
}

void PageView::updateScrollBars()
{
    int w = 0;
    int h = 0;
    for (const Slot& s : layoutSlots()) {
        w = std::max(w, s.rect.right() + kGap);
        h = std::max(h, s.rect.bottom() + kGap);
    }
    // Capping the height leaves the thumbnail view without vertical scrolling; its start moves
    // with the current page instead.
    if (mode_ == ZoomMode::Thumbnails)
        h = std::min(h, viewport()->height());
    horizontalScrollBar()->setRange(0, std::max(0, w - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, h - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

QPixmap PageView::pagePixmap(int index, QSize size)
{
    auto it = cache_.find(index);
    // The size is compared without the pixel ratio, as the caller's size is in device-independent
    // pixels.
    if (it != cache_.end() && it.value().deviceIndependentSize().toSize() == size)
        return it.value();
    if (cache_.size() >= kCachedPages)
        cache_.clear();
    const Page& page = document_->pages[static_cast<size_t>(index)];
    // Drawn at the screen's own pixel density, so that the page stays sharp there.
    const qreal ratio = std::max<qreal>(1.0, devicePixelRatioF());
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    // Scaling from the rounded size, not from pixelsPerTwip(), makes the page fill the pixmap
    // exactly; max() keeps an empty page from dividing by zero.
    const double sx = static_cast<double>(size.width()) / std::max(1, page.width);
    const double sy = static_cast<double>(size.height()) / std::max(1, page.height);
    painter.scale(sx, sy);
    RenderPage(painter, page, pixmap.logicalDpiY());
    painter.end();
    cache_.insert(index, pixmap);
    return pixmap;
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QPoint offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (const Slot& s : layoutSlots()) {
        const QRect r = s.rect.translated(-offset);
        // Pages out of sight are skipped before pagePixmap() would render them.
        if (!r.intersects(viewport()->rect()))
            continue;
        // The shadow goes first, so the page covers all but a 3-pixel strip at the right and
        // bottom.
        painter.fillRect(r.translated(3, 3), QColor(0, 0, 0, 90));
        painter.drawPixmap(r.topLeft(), pagePixmap(s.page, r.size()));
        if (mode_ == ZoomMode::Thumbnails && s.page == page_ - 1) {
            painter.setPen(QPen(palette().highlight().color(), 2));
            painter.drawRect(r.adjusted(-2, -2, 1, 1));
        }
    }
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (mode_ != ZoomMode::Percent) {
        // The refit comes before updateScrollBars(), and the signal is sent only when the new size
        // really altered the zoom.
        const double before = zoom_;
        applyMode();
        if (zoom_ != before)
            emit zoomChanged();
    }
    updateScrollBars();
}

void PageView::mousePressEvent(QMouseEvent* event)
{
    // In the thumbnail view a click on a page makes it the shown page.
    if (mode_ == ZoomMode::Thumbnails) {
        const QPoint at = event->position().toPoint()
            + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
        for (const Slot& s : layoutSlots()) {
            if (s.rect.contains(at)) {
                // The clicked page becomes the first of the grid; a click on the current page
                // changes nothing, since setPage() returns early.
                setPage(s.page + 1);
                return;
            }
        }
    }
    QAbstractScrollArea::mousePressEvent(event);
}

} // namespace preview
