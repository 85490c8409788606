/*
 * Checks how the distributions in InpSp become the diagrams in ResSpInp and ResTateSpInp. Inputs
 * and results share the same index in Globals(), so a test sets its inputs first, runs the
 * calculation and then reads the matching slot.
 */
#include "calc/earth_pressure/calc_sp_inp.h"

#include "calc/earth_pressure/sp_diagram.h"
#include "earth_pressure_fixture.h"

#include <string>

namespace kelpo {
namespace {

using CalcSpInpTest = EarthPressureFixture;

TEST_F(CalcSpInpTest, RowsAreStackedFromTheTop)
{
    CInpSp& sp = Sp(1);
    sp.Xp = 3.0;
    sp.h = 5;
    sp.Jei = 0;
    sp.Delta = 20;
    sp.Pa.Add(1, 7, 0, 10);  // the row's own Delta is not used
    sp.Pa.Add(2, 0, 10, 20);
    ASSERT_TRUE(CalcSpInp());
    const clsSpInp& d = *Globals().ResSpInp[1];
    EXPECT_DOUBLE_EQ(d.B, 3.0);
    EXPECT_DOUBLE_EQ(d.ELGL, 5);
    EXPECT_DOUBLE_EQ(d.ELCL, 0);
    EXPECT_DOUBLE_EQ(d.Delta, 20);
    const colSpJiban& layers = *d.Jiban();
    ASSERT_EQ(layers.Count(), 2);
    EXPECT_EQ(layers.Item(1)->No, 1);
    EXPECT_DOUBLE_EQ(layers.Item(1)->EU, 5);
    EXPECT_DOUBLE_EQ(layers.Item(1)->h, 1);
    EXPECT_DOUBLE_EQ(layers.Item(1)->PaL, 10);
    EXPECT_EQ(layers.Item(2)->No, 2);
    // The first row is 1 thick, so the second starts at 5 - 1 = 4 and ends at 2.
    EXPECT_DOUBLE_EQ(layers.Item(2)->EU, 4);
    EXPECT_DOUBLE_EQ(layers.Item(2)->h, 2);
    EXPECT_DOUBLE_EQ(layers.Item(2)->PaU, 10);
    EXPECT_DOUBLE_EQ(layers.Item(2)->PaL, 20);
    // 0.5*1*10 + 2*10 + 0.5*2*10; the lowest segment down to 0 is a gap-free zero piece.
    EXPECT_DOUBLE_EQ(d.Ph(), 5 + 20 + 10);
}

TEST_F(CalcSpInpTest, NoRowsGiveAnEmptyDiagram)
{
    // A distribution without rows is valid input: the calculation succeeds and the force is 0.
    Sp(2).h = 5;
    ASSERT_TRUE(CalcSpInp());
    const clsSpInp& d = *Globals().ResSpInp[2];
    EXPECT_EQ(d.Jiban()->Count(), 0);
    EXPECT_DOUBLE_EQ(d.Ph(), 0);
}

TEST_F(CalcSpInpTest, StemDiagramIsShiftedToTheStemBase)
{
    Keijyo().H1 = 0.5;
    Keijyo().B1 = 0.8;
    CInpSp& sp = Sp(1);
    sp.Xp = 3.0;
    sp.h = 3.5;
    sp.Jei = 5.71;
    sp.Pa.Add(3.5, 0, 10, 10);
    ASSERT_TRUE(CalcTateSpInp());
    const clsSpInp& d = *Globals().ResTateSpInp[1];
    // 2.15 equals 3.0 - 0.8 - 0.05. The product 0.5 * tan(5.71 degrees) is about 0.04999, and
    // using it unrounded would miss by about 1e-5, far more than the tolerance.
    EXPECT_NEAR(d.B, 2.15, 1e-12);
    EXPECT_DOUBLE_EQ(d.ELGL, 3.5);
    EXPECT_DOUBLE_EQ(d.ELCL, 0.5);
    ASSERT_EQ(d.Jiban()->Count(), 1);
    // The layer keeps its full depth down to 0 although the diagram's base is at 0.5. The force
    // counts 10 * (3.5 - 0.5) = 30, and its height of 1.5 is half of those 3.0, measured from the
    // base.
    EXPECT_DOUBLE_EQ(d.Jiban()->Item(1)->EL, 0);
    EXPECT_DOUBLE_EQ(d.Ph(), 30);  // only the part above 0.5
    EXPECT_DOUBLE_EQ(d.y(), 1.5);
}

TEST_F(CalcSpInpTest, MissingDistributionFails)
{
    Globals().InpSp[2].reset();
    std::string reason;
    EXPECT_FALSE(CalcSpInp(&reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(CalcTateSpInp());
}

} // namespace
} // namespace kelpo
