/*
 * Runs CPageSetupDialog with a function in place of the dialog the user would see.
 * ScopedPageSetupRunner installs that function, which gets the printer, may read or change it, and
 * returns true for a confirmed dialog or false for a cancelled one. Each test sets fields, calls
 * Show() and compares the fields afterwards, so the runner must be in place before Show().
 */
#include "model/qt/page_setup_dialog.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>

#include <cmath>

namespace kelpo {
namespace {

TEST(CPageSetupDialog, MarginsGoInAndComeBackInTheChosenUnit)
{
    QMarginsF seen;
    ScopedPageSetupRunner runner([&](QWidget*, QPrinter& printer) {
        // Read before the margins are changed, so seen holds what Show() gave the printer.
        seen = printer.pageLayout().margins(QPageLayout::Millimeter);
        // QMarginsF takes left, top, right and bottom in this order. In 1/100 mm the left 12.0
        // comes back as 1200 and the top 30.5 as 3050.
        printer.setPageMargins(QMarginsF(12.0, 30.5, 7.0, 9.0), QPageLayout::Millimeter);
        return true;
    });
    CPageSetupDialog dlg;
    dlg.Flags = 42; // margins given, in 1/100 mm, no printer button
    dlg.MarginTop = 2500;
    dlg.MarginLeft = 2000;
    dlg.MarginMinTop = 5;
    ASSERT_TRUE(dlg.Show());
    EXPECT_NEAR(seen.top(), 25.0, 1e-9);
    EXPECT_NEAR(seen.left(), 20.0, 1e-9);
    EXPECT_EQ(dlg.MarginLeft, 1200);
    EXPECT_EQ(dlg.MarginTop, 3050);
    EXPECT_EQ(dlg.MarginRight, 700);
    EXPECT_EQ(dlg.MarginBottom, 900);
    EXPECT_EQ(dlg.MarginMinTop, 5);
}

TEST(CPageSetupDialog, ThousandthsOfInches)
{
    ScopedPageSetupRunner runner([](QWidget*, QPrinter& printer) {
        // An inch is 25.4 mm, so the left margin comes back as 1000 thousandths and the top one,
        // 12.7 mm, as 500.
        printer.setPageMargins(QMarginsF(25.4, 12.7, 0.0, 0.0), QPageLayout::Millimeter);
        return true;
    });
    CPageSetupDialog dlg;
    dlg.Flags = PageSetupFlagMargins | PageSetupFlagThousandthsOfInches;
    ASSERT_TRUE(dlg.Show());
    EXPECT_EQ(dlg.MarginLeft, 1000);
    EXPECT_EQ(dlg.MarginTop, 500);
}

TEST(CPageSetupDialog, ConfirmedDialogGivesThePrinterValues)
{
    ScopedPageSetupRunner runner([](QWidget*, QPrinter& printer) {
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setColorMode(QPrinter::GrayScale);
        printer.setCollateCopies(true);
        printer.setDuplex(QPrinter::DuplexShortSide);
        return true;
    });
    CPageSetupDialog dlg;
    dlg.Copies = 3;
    dlg.Color = true;
    ASSERT_TRUE(dlg.Show());
    EXPECT_EQ(dlg.Orientation, PageOrientationLandscape);
    // The paper size is in tenths of a millimetre, so A4 with 210 by 297 mm gives 2100 and 2970.
    // It stays that of the upright sheet although the orientation is landscape.
    EXPECT_EQ(dlg.PaperWidth, 2100);
    EXPECT_EQ(dlg.PaperLength, 2970);
    EXPECT_FALSE(dlg.Color);
    EXPECT_TRUE(dlg.Collate);
    EXPECT_EQ(dlg.Copies, 3);
    EXPECT_EQ(dlg.PrintScale, 100);
    EXPECT_GT(dlg.YResolution, 0);
    EXPECT_EQ(dlg.Values().Orientation, PageOrientationLandscape);
    // Duplex may not be offered by the printer; whatever it keeps maps to a known value.
    EXPECT_GE(dlg.Duplex, PageDuplexSimplex);
    EXPECT_LE(dlg.Duplex, PageDuplexShortSide);
}

TEST(CPageSetupDialog, CancelChangesNothing)
{
    ScopedPageSetupRunner runner([](QWidget*, QPrinter& printer) {
        printer.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Millimeter);
        return false;
    });
    CPageSetupDialog dlg;
    dlg.Flags = 42;
    dlg.MarginTop = 2500;
    dlg.Color = true;
    EXPECT_FALSE(dlg.Show());
    // The runner did set margins of 1 mm on the printer before it returned false; none of them
    // reaches the fields.
    EXPECT_EQ(dlg.MarginTop, 2500);
    EXPECT_EQ(dlg.MarginLeft, 0);
    EXPECT_TRUE(dlg.Color);
    EXPECT_EQ(dlg.Orientation, 0);
    EXPECT_EQ(dlg.DeviceName(), "");
}

TEST(CPageSetupDialog, MarginsNotGivenKeepThePrinterDefaults)
{
    QMarginsF seen(-1, -1, -1, -1);
    ScopedPageSetupRunner runner([&](QWidget*, QPrinter& printer) {
        seen = printer.pageLayout().margins(QPageLayout::Millimeter);
        return true;
    });
    CPageSetupDialog dlg;
    dlg.Flags = PageSetupFlagHundredthsOfMillimeters; // margins not given
    dlg.MarginTop = 9900;
    ASSERT_TRUE(dlg.Show());
    // Had the field gone in, the printer would start with 99 mm. Without the margins flag it keeps
    // its own margins, and these replace the 9900 once the dialog is confirmed.
    EXPECT_LT(seen.top(), 99.0);
    EXPECT_NE(dlg.MarginTop, 9900);
}

} // namespace
} // namespace kelpo
