/*
 * Prints a range of pages through one painter, giving each page its own paper layout and a fresh
 * twips-to-device scale.
 */
#include "preview/ui/print_document.h"

#include "preview/ui/page_layouts.h"
#include "preview/ui/page_renderer.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace preview {

bool PrintDocument(QPrinter& printer, const Document& document, int fromPage, int toPage)
{
    const int count = static_cast<int>(document.pages.size());
    // An empty document counts as success and leaves the printer untouched.
    if (count == 0)
        return true;
    int first = fromPage > 0 ? fromPage : 1;
    int last = toPage > 0 ? toPage : count;
    first = std::clamp(first, 1, count);
    // The lower bound is first, so a reversed range prints one page: 4 to 2 of 5 pages prints page
    // 4.
    last = std::clamp(last, first, count);

    // Full-page mode puts the origin at the paper's corner instead of the printable area's.
    printer.setFullPage(true);
    printer.setPageLayout(PageLayoutOf(document.pages[static_cast<size_t>(first - 1)]));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int n = first; n <= last; ++n) {
        const Page& page = document.pages[static_cast<size_t>(n - 1)];
        if (n > first) {
            printer.setPageLayout(PageLayoutOf(page));
            if (!printer.newPage()) {
                painter.end();
                return false;
            }
        }
        // Saved and restored around each page, as the scales would otherwise multiply from page to
        // page.
        painter.save();
        const double scale = TwipsTransformScale(printer.logicalDpiX());
        painter.scale(scale, TwipsTransformScale(printer.logicalDpiY()));
        RenderPage(painter, page, printer.logicalDpiY());
        painter.restore();
    }
    return painter.end();
}

} // namespace preview
