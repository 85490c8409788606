/*
 * Builds a Qt page layout from a page's twips, keeping a named paper size where the measurements
 * agree with it and a custom size otherwise.
 */
#include "preview/ui/page_layouts.h"

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>

#include <algorithm>
#include <cmath>

namespace preview {

namespace {
bool sizeDiffers(const QSizeF& a, const QSizeF& b)
{
    // Both differences are added, in points, so rounding passes: A4 as 595.3 x 841.9 against 595 x
    // 842 differs by 0.4.
    return std::abs(a.width() - b.width()) + std::abs(a.height() - b.height()) > 2.0;
}
} // namespace

QPageLayout PageLayoutOf(const Page& page)
{
    QPageSize size;
    switch (page.paper_code) {
    case 8: size = QPageSize(QPageSize::A3); break;
    case 9: size = QPageSize(QPageSize::A4); break;
    case 11: size = QPageSize(QPageSize::A5); break;
    case 12: size = QPageSize(QPageSize::B4); break;
    case 13: size = QPageSize(QPageSize::B5); break;
    default: break;
    }
    // Twenty twips make a point. The shorter side is the width, as the orientation is passed
    // separately.
    const double w = std::max(1, std::min(page.width, page.height)) / 20.0;
    const double h = std::max(1, std::max(page.width, page.height)) / 20.0;
    const QSizeF wanted(w, h);
    // The model's own paper size rules when it is not the standard size of its code.
    if (!size.isValid() || sizeDiffers(size.size(QPageSize::Point), wanted))
        size = QPageSize(wanted, QPageSize::Point, QString(), QPageSize::ExactMatch);
    const bool landscape = page.width > page.height;
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

} // namespace preview
