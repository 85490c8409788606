/*
 * Checks the uplift diagram under the base by reading back the files that the drawing writes. A
 * test stores segments as the net uplift of a condition, builds the figure and parses the first
 * file slot, then picks texts, arrows and lines out of its operations. Slot numbers come from a
 * shared counter, so a test that builds more than once runs the fixture's cleanup and setup by
 * hand between builds. The last test skips the files and calls the centroid calculation directly.
 */
#include "report/figures/zu_up.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/globals.h"
#include "model/pressure.h"
#include "model/units.h"
#include "preview/core/figure_files.h"
#include "report/figures/drawing_buffers.h"
#include "report/report_state.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo {
namespace {

// A piece reaches from EU back to EU - h, with PU acting at EU and PL at the other end. Both ends
// are distances from the toe: EU 4 with h 2 covers 4 m to 2 m.
struct Seg {
    double EU, h, PU, PL;
};

// Puts the clipped segments (heel first) into the net uplift of the condition.
void SetUplift(int caseNo, const std::vector<Seg>& segs)
{
    // The segments go straight into Qdo, which the figure reads, so no range is set and Calc is
    // not run here.
    auto p = std::make_shared<clsPressure>();
    for (const Seg& s : segs)
        p->Qdo()->Add(s.EU, s.h, s.PU, s.PL);
    Globals().ResUp[caseNo] = p;
}

class ZuUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        ResetFigureFileCount();
    }
    void TearDown() override
    {
        // The file names are stored in the globals, so the files have to be deleted before
        // ResetGlobals drops the names.
        for (const std::string& path : Globals().FigureFileNames) {
            if (!path.empty())
                KillFile(path);
        }
        ResetGlobals();
        ResetFigureFileCount();
    }
    std::string Build(long caseNo, double W = 125, double H = 90)
    {
        return MakeZuUp(caseNo, W, H, test::InstalledStyleFolder());
    }
    // The figure file of the last figure (allocated before its layout file).
    preview::FigureData Figure()
    {
        // Slot 1 is right only for the first build after the counter is reset. The reader needs
        // the point list, but the tests use the coordinates held in the operations.
        std::vector<preview::FigPoint> points;
        return preview::ReadFigureFile(Globals().FigureFileNames[1], points);
    }
};

// A twip is 1/1440 inch, so 160 twips are about 2.82 mm.
const double kT = TwipToMm(160); // height of text style 2 in the installed styles

// Returns the circled numbers, or with labels false the vertical texts, which are the intensity
// values. The file's order is kept, so comparing the lists checks the drawing order too.
std::vector<std::string> Texts(const preview::FigureData& f, bool labels)
{
    std::vector<std::string> out;
    for (const auto& op : f.ops) {
        if (op.kind != preview::FigureOpKind::Text)
            continue;
        // In UTF-8 the numbers ① to ⑳ share these two leading bytes and differ in the third.
        const bool isLabel = op.text.rfind("\xE2\x91", 0) == 0; // circled numbers
        const bool isValue = op.direction == kTextVertical;
        if (labels ? isLabel : isValue)
            out.push_back(op.text);
    }
    return out;
}

// Gives the first match only, so a text drawn twice needs a loop of its own. The pointer leads
// into f.ops, is valid only while f lives, and is null when the text is absent.
const preview::FigureOp* FindText(const preview::FigureData& f, const std::string& text)
{
    for (const auto& op : f.ops)
        if (op.kind == preview::FigureOpKind::Text && op.text == text)
            return &op;
    return nullptr;
}

// Load arrows (up or down) as (x, y, kind).
std::vector<std::tuple<double, double, int>> LoadArrows(const preview::FigureData& f)
{
    std::vector<std::tuple<double, double, int>> out;
    for (const auto& op : f.ops)
        if (op.kind == preview::FigureOpKind::Arrow && (op.arrow_kind == 1 || op.arrow_kind == 5))
            out.emplace_back(op.p1.x, op.p1.y, op.arrow_kind);
    return out;
}

// Style 3 is the base line and style 4 the diagonal that splits a piece.
int LinesOfStyle(const preview::FigureData& f, int style)
{
    int n = 0;
    for (const auto& op : f.ops)
        if (op.kind == preview::FigureOpKind::Line && op.style == style)
            ++n;
    return n;
}

TEST_F(ZuUpTest, UniformUpliftIsOneRectangleUnderTheWholeBaseLine)
{
    SetUplift(1, {{4.0, 4.0, 10.0, 10.0}});
    const std::string layout = Build(1);
    ASSERT_FALSE(layout.empty());
    EXPECT_EQ(FigureFileCount(), 2);
    EXPECT_EQ(Globals().FigureFileNames[2], layout);

    const std::vector<std::string> lines = test::ReadCrLfLines(Globals().FigureFileNames[1]);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "土圧の計算");
    EXPECT_EQ(lines[1], "土圧分布図");
    EXPECT_EQ(lines[3], "座標情報");
    // The 125 mm frame keeps 5 mm free on each side, which leaves 115 mm for the base. Points 1
    // and 2 are its ends; points 3 to 6 go round the piece from the heel, 50 mm deep because the
    // greatest intensity fills that depth.
    EXPECT_EQ(lines[4], "1, 5.000000, 0.000000");
    EXPECT_EQ(lines[5], "2, 120.000000, 0.000000");
    EXPECT_EQ(lines[6], "3, 120.000000, 0.000000");
    EXPECT_EQ(lines[7], "4, 120.000000, -50.000000");
    EXPECT_EQ(lines[8], "5, 5.000000, -50.000000");
    EXPECT_EQ(lines[9], "6, 5.000000, 0.000000");

    const preview::FigureData f = Figure();
    ASSERT_TRUE(f.ok) << f.error;
    EXPECT_EQ(LinesOfStyle(f, 3), 1);
    EXPECT_EQ(LinesOfStyle(f, 4), 0);
    EXPECT_EQ(Texts(f, false), (std::vector<std::string>{"10.00", "10.00"}));
    EXPECT_EQ(Texts(f, true), (std::vector<std::string>{"①"}));
    const auto* label = FindText(f, "①");
    ASSERT_NE(label, nullptr);
    // The label's corner lies half a text height from the rectangle's centre (62.5, -25) both
    // ways, as a circled number is as wide as it is high.
    EXPECT_NEAR(label->p1.x, 62.5 - kT / 2, 1e-6);
    EXPECT_NEAR(label->p1.y, -25.0 - kT / 2, 1e-6);
    const auto arrows = LoadArrows(f);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0], std::make_tuple(120.0, 0.0, 1));
    EXPECT_EQ(arrows[1], std::make_tuple(5.0, 0.0, 1));
    const auto* dim = FindText(f, "4.000");
    ASSERT_NE(dim, nullptr);
    EXPECT_NEAR(dim->p1.y, 0.0 + 10.0 + 1.0, 1e-6); // DimOffset above the diagram's top, TextGap above the line

    // The PU value hangs just left of the right edge, the PL value just right of the left one.
    const double w = 5 * kT / 2;
    std::vector<const preview::FigureOp*> values;
    for (const auto& op : f.ops)
        if (op.kind == preview::FigureOpKind::Text && op.text == "10.00")
            values.push_back(&op);
    ASSERT_EQ(values.size(), 2u);
    // Vertical text has its anchor on the right side, so only the left value adds the text height
    // kT to stay inside its edge. With five characters of half width, w is about 7.06 mm, and the
    // text ends 1 mm below the diagram.
    EXPECT_NEAR(values[0]->p1.x, 120.0 - 1.0, 1e-6);
    EXPECT_NEAR(values[0]->p1.y, -50.0 - w - 1.0, 1e-6);
    EXPECT_NEAR(values[1]->p1.x, 5.0 + kT + 1.0, 1e-6);
    EXPECT_NEAR(values[1]->p1.y, -50.0 - w - 1.0, 1e-6);

    const preview::LayoutData l = preview::ReadLayoutFile(layout);
    ASSERT_TRUE(l.ok) << l.error;
    EXPECT_DOUBLE_EQ(l.width, 125);
    EXPECT_DOUBLE_EQ(l.height, 90);
    ASSERT_EQ(l.entries.size(), 1u);
    // The offsets put the left edge of the drawing at x = 0 and its top at the frame's height.
    EXPECT_NEAR(l.entries[0].x, -f.extents.xmin, 0.006);
    EXPECT_NEAR(l.entries[0].y, 90 - f.extents.h - f.extents.ymin, 0.006);
    const std::vector<std::string> layoutLines = test::ReadCrLfLines(layout);
    ASSERT_FALSE(layoutLines.empty());
    EXPECT_EQ(layoutLines[0], "荷重分布図");
}

TEST_F(ZuUpTest, LinearUpliftSplitsAtTheDiagonalHeelTriangleFirst)
{
    // 5 kN/m² at the toe rising to 15 at the heel over 4 m.
    SetUplift(2, {{4.0, 4.0, 15.0, 5.0}});
    ASSERT_FALSE(Build(2).empty());
    const preview::FigureData f = Figure();
    ASSERT_TRUE(f.ok) << f.error;
    EXPECT_EQ(LinesOfStyle(f, 4), 1);
    const double s = 50.0 / 15.0;
    // Diagonal from the heel end of the base line to the toe's diagram point.
    for (const auto& op : f.ops) {
        if (op.kind == preview::FigureOpKind::Line && op.style == 4) {
            EXPECT_EQ(op.p1, (preview::FigPoint{120.0, 0.0}));
            EXPECT_NEAR(op.p2.x, 5.0, 1e-6);
            EXPECT_NEAR(op.p2.y, -5.0 * s, 1e-5);
        }
    }
    EXPECT_EQ(Texts(f, true), (std::vector<std::string>{"①", "②"}));
    // Adding half the text height turns a label's corner back into its centre: about (81.67,
    // -22.22) for ① and (43.33, -5.56) for ②.
    const auto* one = FindText(f, "①");
    const auto* two = FindText(f, "②");
    ASSERT_TRUE(one && two);
    // ① centroid of (120,0), (120,-15s), (5,-5s); ② of (120,0), (5,-5s), (5,0).
    EXPECT_NEAR(one->p1.x + kT / 2, (120.0 + 120.0 + 5.0) / 3, 1e-5);
    EXPECT_NEAR(one->p1.y + kT / 2, (-15.0 * s - 5.0 * s) / 3, 1e-5);
    EXPECT_NEAR(two->p1.x + kT / 2, (120.0 + 5.0 + 5.0) / 3, 1e-5);
    EXPECT_NEAR(two->p1.y + kT / 2, (-5.0 * s) / 3, 1e-5);
    EXPECT_EQ(Texts(f, false), (std::vector<std::string>{"15.00", "5.00"}));
}

struct ValueCase {
    const char* name;
    std::vector<Seg> segs;
    std::vector<std::string> values; // intensity texts in drawing order
    std::vector<std::string> labels;
    std::vector<std::tuple<double, double, int>> arrows;
};

// Values at a joint are merged when equal, but each piece keeps its own arrow, so x = 62.5 comes
// twice. An end value of 0.05 still gets a number, though no arrow. A difference of 0.05 between
// the ends gives two numbers without a diagonal, so numbers and diagonals have separate
// thresholds.
TEST_F(ZuUpTest, ValuesArrowsAndLabelsFollowTheirThresholds)
{
    // Base 4 m: X = 5 + 28.75 x.
    const ValueCase cases[] = {
        {"continuous joint written once",
         {{4.0, 2.0, 10.0, 10.0}, {2.0, 2.0, 10.0, 10.0}},
         {"10.00", "10.00", "10.00"},
         {"①", "②"},
         {{120, 0, 1}, {62.5, 0, 1}, {62.5, 0, 1}, {5, 0, 1}}},
        {"jump at the joint written on both sides",
         {{4.0, 2.0, 10.0, 10.0}, {2.0, 2.0, 6.0, 6.0}},
         {"10.00", "10.00", "6.00", "6.00"},
         {"①", "②"},
         {{120, 0, 1}, {62.5, 0, 1}, {62.5, 0, 1}, {5, 0, 1}}},
        {"zero at the heel: text, no arrow, no PU triangle",
         {{4.0, 4.0, 0.0, 8.0}},
         {"0.00", "8.00"},
         {"①"},
         {{5, 0, 1}}},
        {"small end value numbered without an arrow",
         {{4.0, 4.0, 8.0, 0.05}},
         {"8.00", "0.05"},
         {"①", "②"},
         {{120, 0, 1}}},
        {"zero at the toe still shows its value",
         {{4.0, 4.0, 8.0, 0.0}},
         {"8.00", "0.00"},
         {"①"},
         {{120, 0, 1}}},
        {"downward load above the line with down arrows",
         {{4.0, 4.0, -6.0, -6.0}},
         {"-6.00", "-6.00"},
         {"①"},
         {{120, 0, 5}, {5, 0, 5}}},
        {"between 0.01 and 0.1 two numbers without a diagonal",
         {{4.0, 4.0, 8.0, 8.05}},
         {"8.00", "8.05"},
         {"①", "②"},
         {{120, 0, 1}, {5, 0, 1}}},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop stays within one test, where the framework runs the hooks once; without this
        // the second figure would go to later slots and Figure would read the first one.
        TearDown();
        SetUp();
        SetUplift(1, c.segs);
        ASSERT_FALSE(Build(1).empty());
        const preview::FigureData f = Figure();
        ASSERT_TRUE(f.ok) << f.error;
        EXPECT_EQ(Texts(f, false), c.values);
        EXPECT_EQ(Texts(f, true), c.labels);
        const auto arrows = LoadArrows(f);
        ASSERT_EQ(arrows.size(), c.arrows.size());
        for (std::size_t i = 0; i < arrows.size(); ++i) {
            EXPECT_NEAR(std::get<0>(arrows[i]), std::get<0>(c.arrows[i]), 1e-6);
            EXPECT_NEAR(std::get<1>(arrows[i]), std::get<1>(c.arrows[i]), 1e-6);
            EXPECT_EQ(std::get<2>(arrows[i]), std::get<2>(c.arrows[i]));
        }
    }
}

TEST_F(ZuUpTest, NegativeLoadsRaiseTheDimensionLine)
{
    // The scale spreads 50 mm over the full span from -5 to 5, which gives 25 mm on either side.
    // The dimension line keeps its 10 mm distance from the highest point, here 35 mm above the
    // base line.
    SetUplift(1, {{4.0, 2.0, -5.0, -5.0}, {2.0, 2.0, 5.0, 5.0}});
    ASSERT_FALSE(Build(1).empty());
    const preview::FigureData f = Figure();
    ASSERT_TRUE(f.ok) << f.error;
    // Scale 50 / 10: the negative piece reaches 25 mm above the line.
    const double line = 25.0 + 10.0;
    int chain = 0;
    for (const auto& op : f.ops) {
        if (op.kind == preview::FigureOpKind::Text && op.text == "2.000") {
            ++chain;
            EXPECT_NEAR(op.p1.y, line + 1.0, 1e-6);
        }
    }
    EXPECT_EQ(chain, 2);
}

TEST_F(ZuUpTest, FrameWidthSetsTheBaseLineAndHeightOnlyThePlacement)
{
    // Holds the placement from the 90 mm pass; the 140 mm pass has to lie the added 50 mm higher.
    double firstY = 0;
    for (double H : {90.0, 140.0}) {
        TearDown();
        SetUp();
        SetUplift(1, {{3.0, 3.0, 4.0, 2.0}});
        const std::string layout = Build(1, 125, H);
        ASSERT_FALSE(layout.empty());
        const preview::FigureData f = Figure();
        ASSERT_TRUE(f.ok) << f.error;
        const auto& base = f.ops.front();
        ASSERT_EQ(base.kind, preview::FigureOpKind::Line);
        EXPECT_EQ(base.style, 3);
        EXPECT_NEAR(base.p2.x - base.p1.x, 115.0, 1e-9);
        const preview::LayoutData l = preview::ReadLayoutFile(layout);
        ASSERT_TRUE(l.ok && l.entries.size() == 1);
        if (H == 90.0) {
            firstY = l.entries[0].y;
        } else {
            EXPECT_NEAR(l.entries[0].y - firstY, 50.0, 0.011);
        }
    }
}

TEST_F(ZuUpTest, FailuresGiveAnEmptyPath)
{
    // The flag set separates a missing result from a result with an empty segment list.
    struct Case {
        const char* name;
        long caseNo;
        std::vector<Seg> segs;
        bool set;
    };
    std::vector<Seg> many;
    for (int i = 0; i < 21; ++i)
        many.push_back({21.0 - i, 1.0, 5.0, 5.0});
    std::vector<Seg> splits; // eleven split pieces need 22 labels
    // Falling from 5 to 2 splits a piece in two, so the label limit of 20 is passed while the
    // segment count stays at 11.
    for (int i = 0; i < 11; ++i)
        splits.push_back({11.0 - i, 1.0, 5.0, 2.0});
    const Case cases[] = {
        {"condition 0", 0, {{4.0, 4.0, 1.0, 1.0}}, true},
        {"condition 3", 3, {{4.0, 4.0, 1.0, 1.0}}, true},
        {"no result", 1, {}, false},
        {"no segment", 1, {}, true},
        {"21 segments", 1, many, true},
        {"21st label", 1, splits, true},
        {"range end 0", 1, {{0.0, 0.0, 3.0, 3.0}}, true},
        {"all intensities zero", 1, {{4.0, 4.0, 0.0, 0.0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.set)
            SetUplift(1, c.segs);
        EXPECT_EQ(Build(c.caseNo), "");
    }
    // Twenty pieces of one label each still build.
    TearDown();
    SetUp();
    // Without its first element the list starts at 20 m and still runs without a gap to 0.
    std::vector<Seg> twenty(many.begin() + 1, many.end());
    SetUplift(1, twenty);
    EXPECT_FALSE(Build(1).empty());
    // A missing style file.
    TearDown();
    SetUp();
    SetUplift(1, {{4.0, 4.0, 1.0, 1.0}});
    test::ScratchFolder empty;
    EXPECT_EQ(MakeZuUp(1, 125, 90, empty.str()), "");
}

TEST_F(ZuUpTest, CentroidsOfThePieceParts)
{
    // The centroid code takes its scale from the module's state, so it is set by hand as no figure
    // is built. Intensities 3 and 6 become 6 mm and 12 mm.
    ZuUpModule().PressureScale = 2.0;
    struct Case {
        long mode;
        double gx, gy;
    };
    // Piece from x 0 (pa 3) to x 6 (pb 6): points (6,0), (6,-12), (0,-6), (0,0).
    // Whole piece: rectangle 6 x 6 (area 36, centroid 3, -3) and triangle (area 18,
    // centroid 4, -8).
    const Case cases[] = {{0, (36 * 3 + 18 * 4) / 54.0, (36 * -3 + 18 * -8) / 54.0},
                          {1, (6 + 6 + 0) / 3.0, (0 - 12 - 6) / 3.0},
                          {2, (6 + 0 + 0) / 3.0, (0 - 6 + 0) / 3.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        double gx = 0, gy = 0;
        // Mode 0 is the whole piece, 1 the triangle with pb as its side and 2 the rest. They
        // agree: areas 36 and 18 weight (4, -6) and (2, -2) to (3.33, -4.67).
        CalcUpDaikeiG(c.mode, 0, 6, 3, 6, gx, gy);
        EXPECT_NEAR(gx, c.gx, 1e-9);
        EXPECT_NEAR(gy, c.gy, 1e-9);
    }
    // Starting from 1 proves that both outputs are written. A piece of no width has an area of 0,
    // which cannot serve as a divisor.
    double gx = 1, gy = 1;
    CalcUpDaikeiG(0, 5, 5, 3, 3, gx, gy); // no area: the origin
    EXPECT_EQ(gx, 0.0);
    EXPECT_EQ(gy, 0.0);
}

} // namespace
} // namespace kelpo
