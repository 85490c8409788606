// The page-setup dialog as an object with properties: margins in and out, and the
// chosen printer's paper, orientation and print settings out.
#pragma once

#include "model/page_setup.h"

#include <functional>
#include <string>

class QPrinter;
class QWidget;

namespace kelpo {

class CPageSetupDialog : private PageSetupValues {
public:
    using PageSetupValues::Collate;
    using PageSetupValues::Color;
    using PageSetupValues::Copies;
    using PageSetupValues::Duplex;
    using PageSetupValues::Flags;
    using PageSetupValues::MarginBottom;
    using PageSetupValues::MarginLeft;
    using PageSetupValues::MarginMinBottom;
    using PageSetupValues::MarginMinLeft;
    using PageSetupValues::MarginMinRight;
    using PageSetupValues::MarginMinTop;
    using PageSetupValues::MarginRight;
    using PageSetupValues::MarginTop;
    using PageSetupValues::Orientation;
    using PageSetupValues::PaperLength;
    using PageSetupValues::PaperWidth;
    using PageSetupValues::PrintQuality;
    using PageSetupValues::PrintScale;
    using PageSetupValues::TTOption;
    using PageSetupValues::YResolution;

    QWidget* hWndParent = nullptr;

    // The chosen printer's name (read only).
    const std::string& DeviceName() const { return PageSetupValues::DeviceName; }
    // Every value at once, for keeping without the window library.
    const PageSetupValues& Values() const { return *this; }

    // Shows the dialog on the default printer's settings, with the margins when Flags
    // says they are given (in 1/100 mm, or 1/1000 inch with that flag). True when the
    // user confirmed: the margins and the printer values then hold the choice. On
    // cancel nothing changes. Copies and the minimum margins keep their values.
    bool Show();
};

// Runs the page-setup dialog on a printer and answers whether the user confirmed.
// The program shows the window library's dialog; tests install their own answer.
using PageSetupRunner = std::function<bool(QWidget* parent, QPrinter& printer)>;
// Installs a runner; an empty one restores the real dialog.
void SetPageSetupRunner(PageSetupRunner runner);

// Installs a runner for the lifetime of a test scope.
class ScopedPageSetupRunner {
public:
    explicit ScopedPageSetupRunner(PageSetupRunner runner) { SetPageSetupRunner(std::move(runner)); }
    ~ScopedPageSetupRunner() { SetPageSetupRunner({}); }
    ScopedPageSetupRunner(const ScopedPageSetupRunner&) = delete;
    ScopedPageSetupRunner& operator=(const ScopedPageSetupRunner&) = delete;
};

} // namespace kelpo
