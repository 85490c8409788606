/*
 * Carries page settings into a temporary QPrinter, lets the user change them there and reads the
 * result back. Members are written only after confirmation, and the same flags convert the margins
 * both ways.
 */
#include "model/qt/page_setup_dialog.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>

#include <cmath>

namespace kelpo {

namespace {

// An empty runner, the initial state, means Qt's own dialog.
PageSetupRunner& Runner()
{
    static PageSetupRunner runner;
    return runner;
}

bool RunQtDialog(QWidget* parent, QPrinter& printer)
{
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Millimetres per unit of the margins the flags choose.
double MillimetresPerUnit(long flags)
{
    // Without the inch flag the unit is 1/100 mm. In thousandths of an inch, 500 units are 12.7
    // mm, and ToUnits rounds 12.7 mm back to 500.
    return (flags & PageSetupFlagThousandthsOfInches) ? 25.4 / 1000.0 : 1.0 / 100.0;
}

long ToUnits(double mm, long flags) { return std::lround(mm / MillimetresPerUnit(flags)); }

long DuplexValue(QPrinter::DuplexMode mode)
{
    switch (mode) {
    case QPrinter::DuplexLongSide:
    // Automatic duplex has no value of its own here and is reported as long side.
    case QPrinter::DuplexAuto:
        return PageDuplexLongSide;
    case QPrinter::DuplexShortSide:
        return PageDuplexShortSide;
    case QPrinter::DuplexNone:
    default:
        return PageDuplexSimplex;
    }
}

} // namespace

void SetPageSetupRunner(PageSetupRunner runner) { Runner() = std::move(runner); }

bool CPageSetupDialog::Show()
{
    const long flags = Flags & PageSetupFlagMask;
    QPrinter printer(QPrinter::HighResolution);
    if (flags & PageSetupFlagMargins) {
        const double k = MillimetresPerUnit(flags);
        printer.setPageMargins(QMarginsF(MarginLeft * k, MarginTop * k, MarginRight * k, MarginBottom * k),
                               QPageLayout::Millimeter);
    }
    const bool confirmed = Runner() ? Runner()(hWndParent, printer) : RunQtDialog(hWndParent, printer);
    if (!confirmed)
        return false;

    const QPageLayout layout = printer.pageLayout();
    Orientation = layout.orientation() == QPageLayout::Landscape ? PageOrientationLandscape : PageOrientationPortrait;
    const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
    // Tenths of a millimetre: A4 gives 2100 by 2970, in landscape too, since the page size does
    // not turn with the orientation.
    PaperWidth = std::lround(paper.width() * 10.0);
    PaperLength = std::lround(paper.height() * 10.0);
    PrintScale = 100;
    Duplex = DuplexValue(printer.duplex());
    YResolution = printer.resolution();
    PrintQuality = printer.resolution();
    TTOption = 0;
    Color = printer.colorMode() == QPrinter::Color;
    Collate = printer.collateCopies();
    // Qualified because the method DeviceName() hides the inherited field.
    PageSetupValues::DeviceName = printer.printerName().toStdString();

    // Read back even when Flags did not announce margins; the caller then receives the printer's
    // own.
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    MarginLeft = ToUnits(margins.left(), flags);
    MarginTop = ToUnits(margins.top(), flags);
    MarginRight = ToUnits(margins.right(), flags);
    MarginBottom = ToUnits(margins.bottom(), flags);
    return true;
}

} // namespace kelpo
