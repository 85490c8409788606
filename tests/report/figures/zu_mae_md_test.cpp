/*
 * Checks the drawing of the toe-slab load by building it from known pieces and reading the written
 * files back. SetToeLoad stores the pieces in the globals, Build has MakeZuMaeMd draw one load
 * case and return the layout's path, and Figure parses the drawing, from which Values, Labels and
 * LoadArrows pick what is compared with positions worked out by hand. The load has to be stored
 * before Build, and Figure expects the drawing under file number 1, so the fixture resets the
 * globals and the file count around a test.
 */
#include "report/figures/zu_mae_md.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "model/globals.h"
#include "model/pressure.h"
#include "model/units.h"
#include "preview/core/figure_files.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/text_overlaps.h"
#include "report/report_state.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo {
namespace {

// One piece of load in metres and kN/m²: EU is the distance of its toe-side end from the stem
// face, h its length, PU the load at the toe side and PL at the stem side. {2.0, 2.0, 10.0, 40.0}
// starts 2 m out with 10 and reaches 40 at the stem.
struct Seg {
    double EU, h, PU, PL;
};

// Puts the clipped segments (toe first, positions from the stem face) into the
// toe-slab load of the load case.
void SetToeLoad(int caseNo, const std::vector<Seg>& segs)
{
    // A new object per call, so a second call for the same case replaces the earlier load instead
    // of adding to it. An empty list still stores a result, which differs from a case that was
    // never set.
    auto p = std::make_shared<clsPressure>();
    for (const Seg& s : segs)
        p->Qdo()->Add(s.EU, s.h, s.PU, s.PL);
    Globals().ResMaePressure[caseNo] = p;
}

class ZuMaeMdTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        ResetFigureFileCount();
    }
    void TearDown() override
    {
        // The files go first because their paths are held in the globals that are reset below.
        for (const std::string& path : Globals().FigureFileNames) {
            if (!path.empty())
                KillFile(path);
        }
        ResetGlobals();
        ResetFigureFileCount();
    }
    // GoogleTest runs SetUp once per test, not per table row, so loops over cases call this
    // themselves. Without it a load stored for one row could serve the next, and Figure would go
    // on reading the first row's drawing.
    void Restart()
    {
        TearDown();
        SetUp();
    }
    // The expected positions rest on the default 80 by 80 mm: the slab's length takes the 70 mm
    // from X = 5 to 75, and the largest load is drawn 50 mm long.
    std::string Build(long caseNo, double W = 80, double H = 80)
    {
        return MakeZuMaeMd(caseNo, W, H, test::InstalledStyleFolder());
    }
    preview::FigureData Figure()
    {
        std::vector<preview::FigPoint> points;
        return preview::ReadFigureFile(Globals().FigureFileNames[1], points);
    }
};

const double kT = TwipToMm(160); // height of text style 2 in the installed styles

// The pointers refer into f.ops, so the figure must outlive the result; keep it in a named
// variable.
std::vector<const preview::FigureOp*> Ops(const preview::FigureData& f, preview::FigureOpKind kind)
{
    std::vector<const preview::FigureOp*> out;
    for (const auto& op : f.ops)
        if (op.kind == kind)
            out.push_back(&op);
    return out;
}

// The vertical direction sets the load values apart from the circled numbers and the lengths in
// the dimension chain. File order is kept, so comparing the lists also checks the sequence from
// toe to stem.
std::vector<std::string> Values(const preview::FigureData& f)
{
    std::vector<std::string> out;
    for (const auto* op : Ops(f, preview::FigureOpKind::Text))
        if (op->direction == kTextVertical)
            out.push_back(op->text);
    return out;
}

// rfind from position 0 is a prefix test. The two bytes begin the three-byte UTF-8 form of the
// circled digits (① is E2 91 A0), so a label matches whatever its number.
std::vector<std::string> Labels(const preview::FigureData& f)
{
    std::vector<std::string> out;
    for (const auto* op : Ops(f, preview::FigureOpKind::Text))
        if (op->text.rfind("\xE2\x91", 0) == 0)
            out.push_back(op->text);
    return out;
}

// Kind 1 heads belong to upward loads and kind 5 to downward ones; p1 lies on the base line.
std::vector<std::tuple<double, double, int>> LoadArrows(const preview::FigureData& f)
{
    std::vector<std::tuple<double, double, int>> out;
    for (const auto* op : Ops(f, preview::FigureOpKind::Arrow))
        if (op->arrow_kind == 1 || op->arrow_kind == 5)
            out.emplace_back(op->p1.x, op->p1.y, op->arrow_kind);
    return out;
}

TEST_F(ZuMaeMdTest, UniformLoadFillsTheBaseLine)
{
    // Toe slab 1.4 m, 30 kN/m² upward.
    SetToeLoad(3, {{1.4, 1.4, 30.0, 30.0}});
    const std::string layout = Build(3);
    ASSERT_FALSE(layout.empty());
    EXPECT_EQ(FigureFileCount(), 2);
    // Point records start at index 4. Points 1 and 2 are the base line and 3 to 6 the outline of
    // the piece; Y is negative because an upward load is drawn below the line.
    const std::vector<std::string> lines = test::ReadCrLfLines(Globals().FigureFileNames[1]);
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "土圧の計算");
    EXPECT_EQ(lines[1], "土圧分布図");
    EXPECT_EQ(lines[4], "1, 5.000000, 0.000000");
    EXPECT_EQ(lines[5], "2, 75.000000, 0.000000");
    EXPECT_EQ(lines[6], "3, 5.000000, 0.000000");
    EXPECT_EQ(lines[7], "4, 5.000000, -50.000000");
    EXPECT_EQ(lines[8], "5, 75.000000, -50.000000");
    EXPECT_EQ(lines[9], "6, 75.000000, 0.000000");

    const preview::FigureData f = Figure();
    ASSERT_TRUE(f.ok) << f.error;
    EXPECT_EQ(Values(f), (std::vector<std::string>{"30.00", "30.00"}));
    EXPECT_EQ(Labels(f), (std::vector<std::string>{"①"}));
    const auto arrows = LoadArrows(f);
    EXPECT_EQ(arrows, (std::vector<std::tuple<double, double, int>>{{5, 0, 1}, {75, 0, 1}}));
    // Values flush with the piece's edges, inside it.
    const auto texts = Ops(f, preview::FigureOpKind::Text);
    // Five characters, each half as wide as the text is high: 5 * 2.82 / 2 = 7.06 mm. Vertical
    // text is anchored at its lower end on the right-hand side, so the left value needs kT added
    // to stay inside the piece, and both anchors lie at -50 - 7.06 - 1 = -58.06.
    const double w = 5 * kT / 2;
    std::vector<const preview::FigureOp*> values;
    for (const auto* op : texts)
        if (op->text == "30.00")
            values.push_back(op);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0]->p1.x, 5.0 + kT, 2e-6);
    EXPECT_NEAR(values[0]->p1.y, -50.0 - w - 1.0, 2e-6);
    EXPECT_NEAR(values[1]->p1.x, 75.0, 2e-6);
    EXPECT_NEAR(values[1]->p1.y, -50.0 - w - 1.0, 2e-6);

    const preview::LayoutData l = preview::ReadLayoutFile(layout);
    ASSERT_TRUE(l.ok) << l.error;
    EXPECT_DOUBLE_EQ(l.width, 80);
    EXPECT_DOUBLE_EQ(l.height, 80);
    ASSERT_EQ(l.entries.size(), 1u);
    // These offsets bring the figure's left edge to 0 and its top edge to 80, the upper left
    // corner of the frame.
    EXPECT_NEAR(l.entries[0].x, -f.extents.xmin, 0.006);
    EXPECT_NEAR(l.entries[0].y, 80 - f.extents.h - f.extents.ymin, 0.006);
    EXPECT_EQ(test::ReadCrLfLines(layout).at(0), "荷重分布図");
}

TEST_F(ZuMaeMdTest, RisingLoadPutsTheToeTriangleFirst)
{
    // 10 at the toe rising to 40 at the stem face over 2 m; scale 50 / 40.
    SetToeLoad(1, {{2.0, 2.0, 10.0, 40.0}});
    ASSERT_FALSE(Build(1).empty());
    const preview::FigureData f = Figure();
    ASSERT_TRUE(f.ok) << f.error;
    const double s = 50.0 / 40.0;
    int diagonals = 0;
    for (const auto* op : Ops(f, preview::FigureOpKind::Line)) {
        if (op->style != 4)
            continue;
        ++diagonals;
        EXPECT_EQ(op->p1, (preview::FigPoint{5.0, 0.0}));
        EXPECT_NEAR(op->p2.x, 75.0, 2e-6);
        EXPECT_NEAR(op->p2.y, -40.0 * s, 2e-6);
    }
    EXPECT_EQ(diagonals, 1);
    EXPECT_EQ(Labels(f), (std::vector<std::string>{"①", "②"}));
    const preview::FigureOp* one = nullptr;
    const preview::FigureOp* two = nullptr;
    for (const auto* op : Ops(f, preview::FigureOpKind::Text)) {
        if (op->text == "①")
            one = op;
        if (op->text == "②")
            two = op;
    }
    // p1 is the lower left corner of a glyph as wide as it is high, so adding kT / 2 gives its
    // centre. With s = 1.25, ① is centred on (28.33, -20.83) and ② on (51.67, -16.67).
    ASSERT_TRUE(one && two);
    // ① centroid of (5,0), (5,-10s), (75,-40s); ② of (5,0), (75,-40s), (75,0).
    EXPECT_NEAR(one->p1.x + kT / 2, (5.0 + 5.0 + 75.0) / 3, 2e-6);
    EXPECT_NEAR(one->p1.y + kT / 2, (-10.0 * s - 40.0 * s) / 3, 2e-6);
    EXPECT_NEAR(two->p1.x + kT / 2, (5.0 + 75.0 + 75.0) / 3, 2e-6);
    EXPECT_NEAR(two->p1.y + kT / 2, (-40.0 * s) / 3, 2e-6);
}

TEST_F(ZuMaeMdTest, PiecesLieEndToEndByTheirOwnLengths)
{
    // Range 1.0 m (70 mm per m) but pieces of 0.3 + 0.71 m: the last ends past X = 75.
    SetToeLoad(1, {{1.0, 0.3, 20.0, 20.0}, {0.7, 0.71, 12.0, 12.0}});
    ASSERT_FALSE(Build(1).empty());
    const preview::FigureData f = Figure();
    ASSERT_TRUE(f.ok) << f.error;
    const auto arrows = LoadArrows(f);
    ASSERT_EQ(arrows.size(), 4u);
    EXPECT_NEAR(std::get<0>(arrows[0]), 5.0, 2e-6);
    EXPECT_NEAR(std::get<0>(arrows[1]), 5.0 + 21.0, 2e-6);
    EXPECT_NEAR(std::get<0>(arrows[2]), 5.0 + 21.0, 2e-6);
    EXPECT_NEAR(std::get<0>(arrows[3]), 5.0 + 21.0 + 49.7, 2e-6);
    // Jump at the joint: both values, each flush with its own piece's edge.
    EXPECT_EQ(Values(f), (std::vector<std::string>{"20.00", "20.00", "12.00", "12.00"}));
    std::vector<double> xs;
    for (const auto* op : Ops(f, preview::FigureOpKind::Text))
        if (op->direction == kTextVertical)
            xs.push_back(op->p1.x);
    // The order is PU, PL of the first piece, then PU, PL of the second, so entries 1 and 2 stand
    // on either side of the joint at X = 26.
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_NEAR(xs[1], 26.0, 2e-6);      // PL of the first piece: against its right edge
    // PU of the second: its left edge plus the text height, moved the least that
    // keeps the clearance of the piece's edge.
    EXPECT_GE(xs[2], 26.0 + kT + kLineClearance);
    EXPECT_LE(xs[2], 26.0 + kT + kLineClearance + 0.25);
    // The dimension chain: one text per piece.
    int dims = 0;
    for (const auto* op : Ops(f, preview::FigureOpKind::Text))
        if (op->text == "0.300" || op->text == "0.710")
            ++dims;
    EXPECT_EQ(dims, 2);
}

TEST_F(ZuMaeMdTest, RectangleNumberedByItsToeSideValue)
{
    struct Case {
        const char* name;
        std::vector<Seg> segs;
        std::vector<std::string> labels;
        std::vector<std::string> values;
    };
    // In the first row the toe-side 0.005 earns no number although it is written as 0.01, so ①
    // goes to the second piece. In the second row the joint shares one text, but both rectangles
    // keep their own numbers.
    const Case cases[] = {
        {"PU 0.005, PL 0.012 not numbered",
         {{1.0, 0.5, 0.005, 0.012}, {0.5, 0.5, 10.0, 10.0}},
         {"①"},
         {"0.01", "0.01", "10.00", "10.00"}},
        {"continuous joint written once",
         {{1.0, 0.5, 10.0, 10.0}, {0.5, 0.5, 10.0, 10.0}},
         {"①", "②"},
         {"10.00", "10.00", "10.00"}},
        {"downward load",
         {{1.0, 1.0, -8.0, -8.0}},
         {"①"},
         {"-8.00", "-8.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        SetToeLoad(2, c.segs);
        ASSERT_FALSE(Build(2).empty());
        const preview::FigureData f = Figure();
        ASSERT_TRUE(f.ok) << f.error;
        EXPECT_EQ(Labels(f), c.labels);
        EXPECT_EQ(Values(f), c.values);
    }
}

TEST_F(ZuMaeMdTest, FailuresGiveAnEmptyPath)
{
    struct Case {
        const char* name;
        long caseNo;
        std::vector<Seg> segs;
        bool set;
    };
    std::vector<Seg> many;
    for (int i = 0; i < 21; ++i)
        many.push_back({2.1 - 0.1 * i, 0.1, 5.0, 5.0});
    // The load is stored under case 4 whatever case is asked for, so the first two rows fail by
    // their case number and not by their load.
    const Case cases[] = {
        {"case 0", 0, {{1.0, 1.0, 1.0, 1.0}}, true},
        {"case 5", 5, {{1.0, 1.0, 1.0, 1.0}}, true},
        {"no result", 4, {}, false},
        {"no segment", 4, {}, true},
        {"21 segments", 4, many, true},
        {"range end 0", 4, {{0.0, 0.0, 3.0, 3.0}}, true},
        {"all loads zero", 4, {{1.0, 1.0, 0.0, 0.0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        if (c.set)
            SetToeLoad(4, c.segs);
        EXPECT_EQ(Build(c.caseNo), "");
    }
    // The same steps with one valid piece succeed, which ties the empty paths above to the inputs
    // and not to the setup.
    Restart();
    SetToeLoad(4, {{1.0, 1.0, 1.0, 1.0}});
    EXPECT_FALSE(Build(4).empty());
}

TEST_F(ZuMaeMdTest, CentroidsHaveTheEndsExchanged)
{
    // No figure is built here, so the scale must be set before the direct calls: loads 3 and 6
    // become ordinates of 6 and 12 mm.
    ZuMaeMdModule().PressureScale = 2.0;
    // Mode 0 is the whole trapezoid, 1 the toe-side triangle and 2 the stem-side one. For mode 0,
    // a rectangle of 36 mm² at (3, -3) and a triangle of 18 mm² at (4, -8) give (3.33, -4.67).
    struct Case {
        long mode;
        double gx, gy;
    };
    // Piece from x 0 (pa 3, the PU end) to x 6 (pb 6).
    const Case cases[] = {{0, (36 * 3 + 18 * 4) / 54.0, (36 * -3 + 18 * -8) / 54.0},
                          {1, (0 + 0 + 6) / 3.0, (0 - 6 - 12) / 3.0},
                          {2, (0 + 6 + 6) / 3.0, (0 - 12 + 0) / 3.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        double gx = 0, gy = 0;
        CalcMaeMdDaikeiG(c.mode, 0, 6, 3, 6, gx, gy);
        EXPECT_NEAR(gx, c.gx, 2e-6);
        EXPECT_NEAR(gy, c.gy, 2e-6);
    }
}

} // namespace
} // namespace kelpo
