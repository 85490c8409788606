// What happens at the start of every page of a build: the page counter, the
// margins, the standard font and the header and footer lines.
#pragma once

#include "preview/core/header_footer.h"
#include "preview/core/page_settings.h"
#include "preview/core/page_surface.h"

namespace preview {

class PageEvents {
public:
    PageEvents(const PageSettings& settings, MacroValues macros)
        : settings_(settings), macros_(std::move(macros)), page_counter_(settings.page_counter)
    {
    }

    // Gives the surface the printer, paper, orientation and margins of the settings.
    void ApplySettings(PageSurface& surface) const;

    // The page-start work: counter + 1, margins, standard font name and Size0,
    // current position at (x, y), header and footer of the page.
    void OnPageStart(PageSurface& surface, int x, int y);

    // Starts counting again from the settings' first page number less 1.
    void Restart() { page_counter_ = settings_.page_counter; }

    int PageCounter() const { return page_counter_; }
    const PageSettings& Settings() const { return settings_; }

private:
    const PageSettings& settings_;
    MacroValues macros_;
    int page_counter_;
};

} // namespace preview
