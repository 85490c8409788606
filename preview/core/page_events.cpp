/*
 * Keeps the page counter of a build and, at each page start, writes it and the settings into the
 * surface's current page, which must therefore exist already.
 */
#include "preview/core/page_events.h"

namespace preview {

void PageEvents::ApplySettings(PageSurface& surface) const
{
    surface.Doc().printer_device = settings_.printer_device;
    surface.SetPaper(settings_.paper_code);
    surface.SetOrientation(settings_.orientation);
    surface.SetMargins(settings_.margins);
}

void PageEvents::OnPageStart(PageSurface& surface, int x, int y)
{
    // Raised before use: a starting value of -1 numbers the first page 0, and a part holding the
    // page macro is then empty.
    ++page_counter_;
    surface.SetPageNumber(page_counter_);
    surface.SetMargins(settings_.margins);
    surface.SetFontName(settings_.std_font_name);
    surface.SetFontSize(settings_.size0);
    surface.current_x = x;
    surface.current_y = y;
    surface.SetHeader(MakeHeaderFooter(settings_.header, page_counter_, macros_));
    surface.SetFooter(MakeHeaderFooter(settings_.footer, page_counter_, macros_));
}

} // namespace preview
