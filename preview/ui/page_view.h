// The page surface of the viewer: shows the document's pages at a zoom or in one of the
// view modes, and keeps the shown page. Page numbers and zooms outside the document or
// the zoom range are held at the nearest valid value, so the view always stays valid.
#pragma once

#include "preview/core/page_model.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QPixmap>

#include <memory>

namespace preview {

enum class ZoomMode : int {
    Percent = 0,    // a fixed percentage
    Thumbnails = 1, // many small pages
    TwoPages = 2,   // the shown page and the next one side by side
    WholePage = 3,  // one page fitted into the view
    PageWidth = 4,  // one page fitted to the view's width
};

class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    void setDocument(std::shared_ptr<const Document> document);
    const Document& document() const { return *document_; }
    std::shared_ptr<const Document> sharedDocument() const { return document_; }

    int pageCount() const { return static_cast<int>(document_->pages.size()); }
    // The shown page, 1-based; 0 when the document has no page.
    int page() const { return page_; }
    void setPage(int page);

    double zoom() const { return zoom_; }
    // Sets a percentage (held within the zoom range) and ends a view mode.
    void setZoom(double percent);
    ZoomMode zoomMode() const { return mode_; }
    void setZoomMode(ZoomMode mode);

    double zoomMin() const { return zoomMin_; }
    double zoomMax() const { return zoomMax_; }
    double zoomStep() const { return zoomStep_; }
    void setZoomRange(double min, double max, double step);

signals:
    void zoomChanged();
    void pageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Slot {
        int page; // 0-based
        QRect rect; // in content coordinates
    };
    std::vector<Slot> layoutSlots() const;
    double pixelsPerTwip() const;
    double fittedZoom(ZoomMode mode) const;
    int thumbnailColumns() const;
    void applyMode();
    void updateScrollBars();
    QPixmap pagePixmap(int index, QSize size);

    std::shared_ptr<const Document> document_;
    int page_ = 0;
    double zoom_ = 100;
    ZoomMode mode_ = ZoomMode::Percent;
    double zoomMin_ = 25;
    double zoomMax_ = 150;
    double zoomStep_ = 25;
    QHash<int, QPixmap> cache_;
    QSize cacheSize_;
};

} // namespace preview
