/*
 * Checks the water-pressure diagram for the wall and the stem. Loads are clipped to a range by the
 * pressure calculation, stored as a result in the globals, drawn, and then read back from the row
 * table and the drawing buffers. Stretches of the range without load become rows of zero pressure,
 * and these count towards the row limit. The tables describe the latest drawing, so they are read
 * straight after it.
 */
#include "report/figures/text_measure.h"
#include "report/figures/zu_wp.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/stability/residual_water.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "report/figures/drawing_buffers.h"
#include "report/report_state.h"
#include "tests/report/figures/figure_test_support.h"
#include "tests/report/figures/zu_pressure_test_support.h"

namespace kelpo {
namespace {

class ZuWpTest : public test::FigureTest {
protected:
    void SetUp() override
    {
        test::FigureTest::SetUp();
        ASSERT_TRUE(ResetInputData());
    }

    static std::string Make(bool chapter, long condition)
    {
        return MakeZuWp(chapter, condition, 125, 90, test::InstalledStyleFolder());
    }

    // A water-pressure result over the range top..bottom with the loads (EU, h, PU, PL).
    static std::shared_ptr<clsRWp> Rwp(double top, double bottom, const std::vector<LayerRow>& loads)
    {
        auto r = std::make_shared<clsRWp>();
        r->ELGL = top;
        r->ELDL = bottom;
        for (const LayerRow& l : loads)
            r->Pressure.Qdi()->Add(l.EU, l.h, l.PU, l.PL);
        // Loads and range have to be in place before Calc, which clips the loads and fills gaps: a
        // range from 5 to 0 with a load from 3 gets a zero part from 5 to 3.
        r->Pressure.WU = top;
        r->Pressure.WL = bottom;
        r->Pressure.Calc();
        // An ASSERT would not compile here, because it returns without a value.
        EXPECT_EQ(r->Pressure.Error(), 0);
        return r;
    }

    // `count` segments of 0.5 m under elevation 10, pressure rising by `step` in each.
    static std::vector<LayerRow> Segments(int count, double step)
    {
        std::vector<LayerRow> rows;
        // With step 0 each segment is a rectangle and takes one number. With step 1 it is split
        // and takes two.
        for (int i = 0; i < count; ++i)
            rows.push_back({10.0 - 0.5 * i, 0, 0.5, 10.0 + i, 10.0 + i + step});
        return rows;
    }
};

TEST_F(ZuWpTest, ZeroPartTriangleAndRectangle)
{
    // Nothing from 5 down to 3, 0 to 20 from 3 to 1, 20 from 1 to 0.
    Globals().ResRWp[1] = Rwp(5, 0, {{3, 1, 2, 0, 20}, {1, 0, 1, 20, 20}});
    const std::string layout = Make(true, 1);
    test::ExpectTopLayout(layout, 125, 90);
    ASSERT_EQ(WpTable().RowCount, 3);
    EXPECT_DOUBLE_EQ(WpTable().Row(1).EU, 5);
    EXPECT_DOUBLE_EQ(WpTable().Row(1).EL, 3);

    const DrawingBuffers& f = Figs();
    const double ls = 85.0 / 5.0;
    const double ps = 50.0 / 20.0;
    // The zero part (P1 point 3, P4 point 6) has no arrows; the triangle has one at
    // its bottom only, the rectangle at both ends.
    long arrowsOnZeroPart = 0;
    for (long i = 1; i <= f.ArrowCount; ++i) {
        const long p = f.ArrowTable[static_cast<int>(i)].Point;
        arrowsOnZeroPart += (p == 3 || p == 6) ? 1 : 0;
    }
    EXPECT_EQ(arrowsOnZeroPart, 0);
    EXPECT_EQ(test::CountArrowsOfKind(kArrowLeft), 3);
    EXPECT_EQ(test::CountSegmentsOfStyle(4), 1);
    // ① the triangle's lower piece, ② the rectangle.
    EXPECT_EQ(test::CountTexts("①"), 1);
    EXPECT_EQ(test::CountTexts("②"), 1);
    EXPECT_EQ(test::CountTexts("③"), 0);
    // Labels are centred on the centroids: ① lies 5/3 m up, or 28.33 mm, and 16.67 mm out; ② lies
    // 8.5 mm up and 25 mm out.
    const double t = GetTextHeight(2);
    const double w = GetTextWidth(2, "①");
    for (long i = 1; i <= f.TextCount; ++i) {
        const FigTextEntry& e = f.TextTable[static_cast<int>(i)];
        if (e.Text == "①") {
            EXPECT_NEAR(e.X, ps * 20.0 / 3.0 - w / 2, 1e-9);
            EXPECT_NEAR(e.Y, ls * 5.0 / 3.0 - t / 2, 1e-9);
        } else if (e.Text == "②") {
            EXPECT_NEAR(e.X, ps * 10.0 - w / 2, 1e-9);
            EXPECT_NEAR(e.Y, ls * 0.5 - t / 2, 1e-9);
        }
    }
    // Pw once at the triangle's bottom (and at the rectangle's bottom), not again
    // at the rectangle's top; the zero part shows both its values.
    EXPECT_EQ(test::CountTexts("20.00"), 2);
    // The triangle's top is 0 as well, but it repeats the zero part's bottom and is not written
    // again.
    EXPECT_EQ(test::CountTexts("0.00"), 2);
    // The zero part keeps its dimension and elevation tick.
    EXPECT_EQ(test::CountTexts("2.000"), 2);
    EXPECT_EQ(test::CountTexts("+5.000"), 1);
    EXPECT_EQ(test::CountTexts("+0.000"), 1);
}

TEST_F(ZuWpTest, ChapterFlagChoosesTheWallOrTheStem)
{
    // The bottoms differ, 0 for the wall and 1 for the stem, so the last row shows which result
    // was drawn.
    Globals().ResRWp[2] = Rwp(6, 0, {{4, 0, 4, 0, 10}});
    Globals().ResTateRWp[2] = Rwp(6, 1, {{4, 1, 3, 0, 10}});
    ASSERT_FALSE(Make(true, 2).empty());
    EXPECT_DOUBLE_EQ(WpTable().Row(WpTable().RowCount).EL, 0);
    ASSERT_FALSE(Make(false, 2).empty());
    EXPECT_DOUBLE_EQ(WpTable().Row(WpTable().RowCount).EL, 1);
    // Only condition 2 is stored, and it does not stand in for condition 1.
    EXPECT_EQ(Make(true, 1), "");
    EXPECT_EQ(Make(false, 1), "");
}

TEST_F(ZuWpTest, FailuresGiveAnEmptyPath)
{
    struct Case {
        const char* what;
        std::function<void()> setup;
        long condition;
    };
    // The 10.5 m range begins 0.5 m above the loads, so it holds a zero part and twenty loads, 21
    // rows; the last load lies below 0 and is cut off. Eleven rising segments stay within the row
    // limit but need 22 numbers, over the limit of 20.
    const Case cases[] = {
        {"works", [] {}, 1},
        {"condition 0", [] {}, 0},
        {"condition 3", [] {}, 3},
        {"no result", [] { Globals().ResRWp[1].reset(); }, 1},
        {"no pressure", [] { Globals().ResRWp[1] = Rwp(5, 0, {}); }, 1},
        {"twenty segments", [] { Globals().ResRWp[1] = Rwp(10, 0, Segments(20, 0)); }, 1},
        {"twenty-one segments", [] { Globals().ResRWp[1] = Rwp(10.5, 0, Segments(21, 0)); }, 1},
        {"twenty-one pieces", [] { Globals().ResRWp[1] = Rwp(10, 4.5, Segments(11, 1)); }, 1},
    };
    for (const Case& c : cases) {
        Globals().ResRWp[1] = Rwp(5, 0, {{3, 0, 3, 0, 20}});
        c.setup();
        const std::string layout = Make(true, c.condition);
        // The expected result depends on these names, so renaming a case can change what is
        // checked.
        const bool works = std::string(c.what) == "works" || std::string(c.what) == "twenty segments";
        EXPECT_EQ(layout.empty(), !works) << c.what;
    }
}

TEST_F(ZuWpTest, ExampleWithWaterOnBothSides)
{
    test::RunExample("key_toe_water_seismic.klp");
    long drawn = 0;
    for (const bool chapter : {true, false}) {
        for (int c = 1; c <= 2; ++c) {
            const auto& r = chapter ? Globals().ResRWp[c] : Globals().ResTateRWp[c];
            ASSERT_TRUE(r);
            // Without water pressure no figure is made, so such conditions are skipped; the count
            // at the end makes sure that at least one was drawn.
            if (r->Pw <= 0.001)
                continue;
            test::ExpectTopLayout(Make(chapter, c), 125, 90);
            EXPECT_GE(test::CountTexts("①"), 1);
            ++drawn;
        }
    }
    EXPECT_GT(drawn, 0);
}

} // namespace
} // namespace kelpo
