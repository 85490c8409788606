#include "report/figures/zu_pressure_diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_error.h"
#include "report/figures/figure_extents.h"
#include "report/figures/text_measure.h"
#include "report/figures/text_overlaps.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo {
namespace {

constexpr double kTol = 1e-9;

// The entry steps of a distribution figure with the installed style files.
class PressureDiagramTest : public test::FigureTest {
protected:
    void SetUp() override
    {
        test::FigureTest::SetUp();
        Fresh();
    }

    // Buffers as a distribution figure's entry leaves them.
    static void Fresh()
    {
        ClearDrawingBuffers();
        BeginFigure(FigureKind::Distribution, test::InstalledStyleFolder());
    }

    static double T() { return GetTextHeight(2); }
    static double W(const std::string& text) { return GetTextWidth(2, text); }

    // The texts equal to `text`, in table order.
    static std::vector<FigTextEntry> Texts(const std::string& text)
    {
        std::vector<FigTextEntry> found;
        const DrawingBuffers& f = Figs();
        for (long i = 1; i <= f.TextCount; ++i) {
            const FigTextEntry& e = f.TextTable[static_cast<int>(i)];
            if (e.Text == text)
                found.push_back(e);
        }
        return found;
    }

    static long SegmentsOfStyle(long style)
    {
        long n = 0;
        const DrawingBuffers& f = Figs();
        for (long i = 1; i <= f.SegmentCount; ++i)
            n += f.SegmentTable[static_cast<int>(i)].LineStyle == style ? 1 : 0;
        return n;
    }

    static const FigArrowEntry* ArrowAt(long point)
    {
        const DrawingBuffers& f = Figs();
        for (long i = 1; i <= f.ArrowCount; ++i) {
            if (f.ArrowTable[static_cast<int>(i)].Point == point)
                return &f.ArrowTable[static_cast<int>(i)];
        }
        return nullptr;
    }

    // A text that a line of the drawing would cross at its place (x, y) stands at the
    // nearest free place: within 2 mm of it and crossed by no line.
    static void ExpectMovedClear(const std::string& text, double x, double y)
    {
        const auto found = Texts(text);
        ASSERT_EQ(found.size(), 1u) << text;
        const FigTextEntry& e = found[0];
        EXPECT_TRUE(e.X != x || e.Y != y) << text << " stays where a line crosses it";
        EXPECT_LE(std::hypot(e.X - x, e.Y - y), 2.0) << text;
        const DrawingBuffers& f = Figs();
        const double w = W(text);
        const TextBox box = e.Direction == kTextVertical ? TextBox{e.X - T(), e.Y, e.X, e.Y + w}
                                                         : TextBox{e.X, e.Y, e.X + w, e.Y + T()};
        for (long i = 1; i <= f.SegmentCount; ++i) {
            const FigSegmentEntry& s = f.SegmentTable[static_cast<int>(i)];
            const FigPointEntry& a = f.PointTable[static_cast<int>(s.P1)];
            const FigPointEntry& b = f.PointTable[static_cast<int>(s.P2)];
            EXPECT_FALSE(LineCrossesBox(a.X, a.Y, b.X, b.Y, box)) << text << " crossed by segment " << i;
        }
    }

    static LayerTable Table(const std::vector<LayerRow>& rows, int capacity = 20)
    {
        LayerTable t(capacity);
        t.RowCount = static_cast<long>(rows.size());
        t.TopElevation = rows.empty() ? 0.0 : rows.front().EU;
        for (std::size_t i = 0; i < rows.size(); ++i)
            t.Row(static_cast<long>(i + 1)) = rows[i];
        return t;
    }
};

TEST(PressureDiagramTexts, Pictures)
{
    struct Case {
        double value;
        std::string pressure, thickness, elevation;
    };
    const Case cases[] = {
        {0.0, "0.00", "0.000", "+0.000"},     {-1.5, "-1.50", "-1.500", "-1.500"},
        {2.25, "2.25", "2.250", "+2.250"},    {1234.5, "1234.50", "1234.500", "+1234.500"},
        {-0.0004, "0.00", "0.000", "+0.000"}, {0.0125, "0.01", "0.013", "+0.013"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PressureText(c.value), c.pressure) << c.value;
        EXPECT_EQ(ThicknessText(c.value), c.thickness) << c.value;
        EXPECT_EQ(ElevationText(c.value), c.elevation) << c.value;
    }
}

TEST(PressureDiagramLabels, CircledNumbersThenEmptyEntries)
{
    EXPECT_EQ(PieceLabel(1, 20), "①");
    EXPECT_EQ(PieceLabel(10, 20), "⑩");
    EXPECT_EQ(PieceLabel(20, 20), "⑳");
    EXPECT_EQ(PieceLabel(21, 50), "");
    EXPECT_EQ(PieceLabel(50, 50), "");
    EXPECT_THROW(PieceLabel(21, 20), FigureError);
    EXPECT_THROW(PieceLabel(51, 50), FigureError);
    EXPECT_THROW(PieceLabel(0, 20), FigureError);
}

TEST(PressureDiagramCentroids, Polygons)
{
    struct Case {
        std::vector<double> x, y;
        double xg, yg;
    };
    const Case cases[] = {
        {{0, 2, 2, 0}, {0, 0, 2, 2}, 1.0, 1.0},                 // square, counter-clockwise
        {{0, 0, 2, 2}, {0, 2, 2, 0}, 1.0, 1.0},                 // the same, clockwise
        {{0, 3, 0}, {0, 0, 6}, 1.0, 2.0},                       // right triangle
        {{1, 1.0004, 1}, {0, 0, 1}, 0.0, 0.0},                  // area below 0.001
        {{0, 0, 0.05, 0.05}, {0, 0.05, 0.05, 0}, 0.025, 0.025}, // area 0.0025: a real centroid
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        double xg = -7, yg = -7;
        CalcPolygonG(static_cast<long>(c.x.size()), c.x, c.y, xg, yg);
        EXPECT_NEAR(xg, c.xg, kTol) << i;
        EXPECT_NEAR(yg, c.yg, kTol) << i;
    }
    double xg = 0, yg = 0;
    EXPECT_THROW(CalcPolygonG(5, {0, 1, 1, 0}, {0, 0, 1, 1}, xg, yg), FigureError);
}

TEST(PressureDiagramCentroids, PiecesOfALayer)
{
    struct Case {
        long mode;
        double EU, EL, PU, PL, xg, yg;
    };
    const Case cases[] = {
        {0, 5, 3, 10, 10, 5.0, 4.0},                          // rectangle
        {0, 2, 0, 10, 20, 700.0 / 90.0, 2.0 * 40.0 / 90.0},   // trapezoid
        {1, 6, 0, 9, 30, 3.0, 4.0},                           // upper triangle
        {2, 6, 0, 9, 30, 13.0, 2.0},                          // lower triangle
        {2, 4, 0, 0, 20, 20.0 / 3.0, 4.0 / 3.0},              // triangle from zero
        {1, 4, 0, 0, 20, 0.0, 0.0},                           // no area
    };
    for (const Case& c : cases) {
        double xg = -1, yg = -1;
        CalcDaikeiG(c.mode, c.EU, c.EL, c.PU, c.PL, xg, yg);
        EXPECT_NEAR(xg, c.xg, kTol) << c.mode << " " << c.PU;
        EXPECT_NEAR(yg, c.yg, kTol) << c.mode << " " << c.PU;
    }
    double xg = 0, yg = 0;
    EXPECT_THROW(CalcDaikeiG(3, 1, 0, 1, 1, xg, yg), FigureError);
}

TEST_F(PressureDiagramTest, ScaleRule)
{
    struct Case {
        std::vector<LayerRow> rows;
        double top, frameH, ps, ls;
    };
    const Case cases[] = {
        {{{5, 0, 5, 0, 25, }}, 5, 90, 2.0, 17.0},
        {{{5, 2, 3, 10, 4}, {2, -1, 3, 4, 8}}, 6, 50, 5.0, 45.0 / 7.0},
        {{{3, 1, 2, 0, 100}, {1, 0, 1, 40, 40}}, 3, 90, 0.5, 85.0 / 3.0},
    };
    for (const Case& c : cases) {
        LayerTable t = Table(c.rows);
        t.TopElevation = c.top;
        const DiagramScales s = ApplyScaleRule(t, c.frameH);
        EXPECT_DOUBLE_EQ(s.ReferenceWidth, 60.0);
        EXPECT_NEAR(s.PressureScale, c.ps, kTol);
        EXPECT_NEAR(s.LengthScale, c.ls, kTol);
    }
    // No pressure, no height, no rows: nothing to scale.
    EXPECT_THROW(ApplyScaleRule(Table({{5, 0, 5, 0, 0}}), 90), FigureError);
    LayerTable flat = Table({{5, 0, 5, 1, 2}});
    flat.TopElevation = 0;
    EXPECT_THROW(ApplyScaleRule(flat, 90), FigureError);
    EXPECT_THROW(ApplyScaleRule(Table({}), 90), FigureError);
}

TEST_F(PressureDiagramTest, LayerKindsGiveTheirDiagonalArrowsAndPieces)
{
    struct Case {
        double PU, PL;
        long diagonals;
        long labels;
        bool arrowTop, arrowBottom;
    };
    const Case cases[] = {
        {10, 10, 0, 1, true, true},        // rectangle: one piece, no diagonal
        {10, 10.05, 0, 2, true, true},     // small change: two triangles, no diagonal
        {10, 20, 1, 2, true, true},        // trapezoid: diagonal and two triangles
        {20, 10, 1, 2, true, true},        // falling pressure
        {0, 10, 1, 1, false, true},        // triangle from zero: lower triangle only
        {10, 0, 1, 1, true, false},        // triangle to zero: upper triangle only
        {0.05, 10, 1, 2, false, true},     // small top pressure: no top arrow
        {0.05, 0.05, 0, 1, false, false},  // small pressure: numbered, its ordinates too short for a head
        {0.005, 0.005, 0, 0, false, false} // no pressure to speak of
    };
    for (const Case& c : cases) {
        Fresh();
        const LayerTable t = Table({{4, 0, 4, c.PU, c.PL}});
        DrawPressureBunpu(t, {20, false}, 60, 2, 10);
        const DrawingBuffers& f = Figs();
        SCOPED_TRACE(std::to_string(c.PU) + " " + std::to_string(c.PL));
        // Wall face, the layer, its dimension, two elevation ticks, a leader to a value
        // nudged clear of the diagram's lines and one into a piece too thin for its number.
        const long leaders = (f.PointCount - (2 + 4 + 6 + 2 + 2)) / 2;
        EXPECT_GE(leaders, 0);
        EXPECT_LE(leaders, 2);
        EXPECT_EQ(f.PointCount, 2 + 4 + 6 + 2 + 2 + 2 * leaders);
        EXPECT_EQ(f.SegmentCount, 1 + 3 + c.diagonals + 3 + 1 + 1 + leaders);
        EXPECT_EQ(SegmentsOfStyle(4), c.diagonals);
        EXPECT_EQ(SegmentsOfStyle(3), 1);
        long labels = 0;
        for (const char* l : {"①", "②", "③"})
            labels += static_cast<long>(Texts(l).size());
        EXPECT_EQ(labels, c.labels);
        // P1 is point 3, P4 point 6.
        const FigArrowEntry* top = ArrowAt(3);
        const FigArrowEntry* bottom = ArrowAt(6);
        EXPECT_EQ(top != nullptr, c.arrowTop);
        EXPECT_EQ(bottom != nullptr, c.arrowBottom);
        if (top) {
            EXPECT_EQ(top->Kind, kArrowLeft);
        }
        if (bottom) {
            EXPECT_EQ(bottom->Kind, kArrowLeft);
        }
        // Top value, bottom value, thickness, two elevations, the labels.
        EXPECT_EQ(f.TextCount, 5 + c.labels);
        EXPECT_EQ(f.SubFigCount, 1);
    }
    // Every drawing wrote one more figure file.
    EXPECT_EQ(FigureFileCount(), static_cast<long>(std::size(cases)));
}

TEST_F(PressureDiagramTest, GeometryOfOneLayer)
{
    // Trapezoid 10 to 20 kN/m² from elevation 4 down to 0, ps 2, ls 10.
    const LayerTable t = Table({{4, 0, 4, 10, 20}});
    DrawPressureBunpu(t, {20, false}, 60, 2, 10);
    const DrawingBuffers& f = Figs();
    const double expected[][2] = {{0, 40}, {0, 0}, {0, 40}, {20, 40}, {40, 0}, {0, 0}};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_NEAR(f.PointTable[i].X, expected[i - 1][0], kTol) << i;
        EXPECT_NEAR(f.PointTable[i].Y, expected[i - 1][1], kTol) << i;
    }
    const double t2 = T();
    // Values: the top one right of the top corner and hanging below it (off the
    // sloping side, which would cross it there), the bottom one right of the bottom
    // corner (the layer is tall).
    ExpectMovedClear("10.00", 21.0, 40.0 - t2);
    ASSERT_EQ(Texts("20.00").size(), 1u);
    EXPECT_NEAR(Texts("20.00")[0].X, 41.0, kTol);
    EXPECT_NEAR(Texts("20.00")[0].Y, 0.0, kTol);
    // The thickness on the level-1 line DimOffset left of the wall face.
    ASSERT_EQ(Texts("4.000").size(), 1u);
    EXPECT_EQ(Texts("4.000")[0].Direction, kTextVertical);
    EXPECT_NEAR(f.PointTable[8].X, -10.0, kTol);
    // Elevation ticks from 70 to 90, texts right-aligned in the column.
    EXPECT_NEAR(f.PointTable[13].X, 70.0, kTol);
    EXPECT_NEAR(f.PointTable[14].X, 90.0, kTol);
    EXPECT_NEAR(f.PointTable[14].Y, 40.0, kTol);
    EXPECT_NEAR(f.PointTable[16].Y, 0.0, kTol);
    ASSERT_EQ(Texts("+4.000").size(), 1u);
    EXPECT_NEAR(Texts("+4.000")[0].X, 90.0 - W("+4.000") - 1.0, kTol);
    ASSERT_EQ(Texts("+0.000").size(), 1u);
    EXPECT_NEAR(Texts("+0.000")[0].X, 90.0 - W("+0.000") - 1.0, kTol);
    // Labels centred on the triangles' centroids: upper (10/3, 8/3), lower (10, 4/3).
    ASSERT_EQ(Texts("①").size(), 1u);
    ASSERT_EQ(Texts("②").size(), 1u);
    EXPECT_NEAR(Texts("①")[0].X, 2 * 10.0 / 3.0 - W("①") / 2, kTol);
    EXPECT_NEAR(Texts("①")[0].Y, 10 * 8.0 / 3.0 - t2 / 2, kTol);
    EXPECT_NEAR(Texts("②")[0].X, 2 * 10.0 - W("②") / 2, kTol);
    EXPECT_NEAR(Texts("②")[0].Y, 10 * 4.0 / 3.0 - t2 / 2, kTol);
    for (long i = 1; i <= f.TextCount; ++i) {
        EXPECT_EQ(f.TextTable[static_cast<int>(i)].TextStyle, 2);
        if (f.TextTable[static_cast<int>(i)].Text != "4.000") {
            EXPECT_EQ(f.TextTable[static_cast<int>(i)].Direction, kTextHorizontal);
        }
    }

    // The figure file carries the pressure figures' headers and the drawing.
    const auto lines = test::ReadCrLfLines(f.SubFigTable[1].Path);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "土圧の計算");
    EXPECT_EQ(lines[1], "土圧分布図");
    EXPECT_EQ(lines[3], "座標情報");
    EXPECT_EQ(lines[4], "1, 0.000000, 40.000000");
}

TEST_F(PressureDiagramTest, ContinuousValueIsWrittenOnce)
{
    struct Case {
        double secondPU;
        std::size_t topTexts; // texts of the second layer's top value
    };
    const Case cases[] = {{10.0, 0}, {10.004, 0}, {10.02, 1}, {9.98, 1}};
    for (const Case& c : cases) {
        const LayerTable t = Table({{4, 2, 2, 0, 10}, {2, 0, 2, c.secondPU, 30}});
        DrawPressureBunpu(t, {20, false}, 60, 1, 10);
        const std::string text = PressureText(c.secondPU);
        const std::size_t expected = (text == "10.00" ? 1 : 0) + c.topTexts;
        EXPECT_EQ(Texts(text).size(), expected) << c.secondPU;
        // The first layer always shows its top value.
        EXPECT_EQ(Texts("0.00").size(), 1u);
    }
}

TEST_F(PressureDiagramTest, ThinLayerMovesItsTextsAside)
{
    const double t = T();
    // Layer 1 drawn less than 2t tall, layer 2 tall; layer 1 40 mm wide, so that its
    // label stands clear of the bottom value.
    const double ls = 10.0;
    const double thin = 1.9 * t / ls;
    const LayerTable table = Table({{5, 5 - thin, thin, 10, 10}, {5 - thin, 0, 5 - thin, 10, 20}});
    DrawPressureBunpu(table, {20, false}, 60, 4, ls);
    const DrawingBuffers& f = Figs();
    // Bottom value of the thin layer drawn left of its corner (P3 = point 5), where the
    // sloping line of layer 2 comes too near it: it stands right of the corner.
    const auto tens = Texts("10.00");
    ASSERT_EQ(tens.size(), 2u); // top of layer 1, bottom of layer 1; layer 2's top repeats it
    EXPECT_GT(tens[1].X, f.PointTable[5].X);
    EXPECT_LT(tens[1].X, f.PointTable[5].X + 2.0);
    // First top elevation right-aligned, the next one left-aligned in the column.
    const auto top = Texts(ElevationText(5));
    ASSERT_EQ(top.size(), 1u);
    EXPECT_NEAR(top[0].X, 90.0 - W(ElevationText(5)) - 1.0, kTol);
    const auto second = Texts(ElevationText(5 - thin));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(second[0].X, 71.0, kTol);
    // The tall layer puts its bottom value right of the corner, the bottom elevation
    // stays right-aligned.
    const auto twenty = Texts("20.00");
    ASSERT_EQ(twenty.size(), 1u);
    EXPECT_NEAR(twenty[0].X, 80.0 + 1.0, kTol);
    // Standing on its tick, the bottom elevation moves the least that keeps the
    // line's clearance.
    EXPECT_NEAR(Texts("+0.000")[0].X, 90.0 - W("+0.000") - 1.0 + 0.5, kTol);
}

TEST_F(PressureDiagramTest, MirroredDiagramForThePassiveSide)
{
    const LayerTable t = Table({{2, 0, 2, 5, 15}});
    DrawPressureBunpu(t, {20, true}, 60, 2, 10);
    const DrawingBuffers& f = Figs();
    EXPECT_NEAR(f.PointTable[4].X, -10.0, kTol); // P2
    EXPECT_NEAR(f.PointTable[5].X, -30.0, kTol); // P3
    ASSERT_NE(ArrowAt(3), nullptr);
    ASSERT_NE(ArrowAt(6), nullptr);
    EXPECT_EQ(ArrowAt(3)->Kind, kArrowRight);
    EXPECT_EQ(ArrowAt(6)->Kind, kArrowRight);
    // Thickness right of the wall face, DimOffset2 out.
    EXPECT_NEAR(f.PointTable[8].X, 15.0, kTol);
    EXPECT_NEAR(f.PointTable[11].X, 15.0, kTol);
    // Elevation column from -90 to -70, texts right-aligned at its right end.
    EXPECT_NEAR(f.PointTable[13].X, -90.0, kTol);
    EXPECT_NEAR(f.PointTable[14].X, -70.0, kTol);
    EXPECT_NEAR(Texts("+2.000")[0].X, -70.0 - W("+2.000") - 1.0, kTol);
    EXPECT_NEAR(Texts("+0.000")[0].X, -70.0 - W("+0.000") - 1.0, kTol);
    // Values left of the corners, the top one off the sloping side.
    ExpectMovedClear("5.00", -10.0 - W("5.00") - 1.0, 20.0 - T());
    EXPECT_NEAR(Texts("15.00")[0].X, -30.0 - W("15.00") - 1.0, kTol);
    // Labels mirrored: upper triangle centroid 5/3, lower (5 + 15) / 3.
    EXPECT_NEAR(Texts("①")[0].X, -2 * 5.0 / 3.0 - W("①") / 2, kTol);
    EXPECT_NEAR(Texts("②")[0].X, -2 * 20.0 / 3.0 - W("②") / 2, kTol);
    EXPECT_EQ(SegmentsOfStyle(4), 1);

    // A thin mirrored layer puts its bottom value on the corner, without a gap, and
    // off the sloping side.
    const LayerTable thin = Table({{0.4, 0, 0.4, 5, 15}});
    DrawPressureBunpu(thin, {20, true}, 60, 2, 10);
    ExpectMovedClear("15.00", -30.0, 0.0);
}

TEST_F(PressureDiagramTest, PieceWithoutAreaIsLabelledAtTheOrigin)
{
    // Lower triangle of 0 to 0.02 over 0.05 m: area 0.0005. Its label belongs at the
    // origin, where the wall face crosses it: it stands beside, led to the origin.
    const LayerTable t = Table({{0.05, 0, 0.05, 0, 0.02}});
    DrawPressureBunpu(t, {20, false}, 60, 100, 10);
    ASSERT_EQ(Texts("①").size(), 1u);
    const FigTextEntry label = Texts("①")[0];
    EXPECT_TRUE(label.Led);
    EXPECT_EQ(label.LeadX, 0.0);
    EXPECT_EQ(label.LeadY, 0.0);
    // Its box keeps the lines' clearance, and stands within a few millimetres.
    EXPECT_LE(std::hypot(label.X + W("①") / 2, label.Y + T() / 2), 5.0);
}

TEST_F(PressureDiagramTest, LabelListLimitsThePieces)
{
    // Rows of two triangles each.
    auto rows = [](int count) {
        std::vector<LayerRow> r;
        for (int i = 0; i < count; ++i)
            r.push_back({30.0 - i, 29.0 - i, 1.0, 1.0, 2.0});
        return r;
    };
    // Twenty labels: ten split rows fit, eleven do not.
    DrawPressureBunpu(Table(rows(10)), {20, false}, 60, 1, 1);
    EXPECT_EQ(Texts("⑳").size(), 1u);
    EXPECT_THROW(DrawPressureBunpu(Table(rows(11)), {20, false}, 60, 1, 1), FigureError);
    // Fifty entries: pieces 21 to 50 carry an empty label; a 51st fails.
    DrawPressureBunpu(Table(rows(25), 30), {50, false}, 60, 1, 1);
    EXPECT_EQ(Texts("⑳").size(), 1u);
    EXPECT_EQ(Texts("").size(), 30u);
    EXPECT_THROW(DrawPressureBunpu(Table(rows(26), 30), {50, false}, 60, 1, 1), FigureError);
}

TEST(PressureLayerTable, RowsOutsideTheTableFail)
{
    LayerTable t(20);
    EXPECT_EQ(t.Rows(), 20);
    EXPECT_NO_THROW(t.Row(20));
    EXPECT_THROW(t.Row(21), FigureError);
    EXPECT_THROW(t.Row(0), FigureError);
}

// A last layer thinner than one text height: the bottom elevation stands below its
// tick, clear of the layer top's elevation, and the whole diagram lies in its frame.
TEST_F(PressureDiagramTest, ThinLastLayerKeepsItsTextsApartAndInsideTheFrame)
{
    const LayerTable t = Table({{3.0, 0.05, 2.95, 2, 30}, {0.05, 0, 0.05, 30, 31}});
    const DiagramScales s = ApplyScaleRule(t, 90);
    DrawPressureBunpuInFrame(t, {20, false}, s, 125, 90);
    const FigureExtents e = ComputeFigureExtents();
    EXPECT_LE(e.W, 125.0);
    EXPECT_LE(e.H, 90.0);
    ASSERT_EQ(Texts("+0.050").size(), 1u);
    ASSERT_EQ(Texts("+0.000").size(), 1u);
    const FigTextEntry top = Texts("+0.050")[0];
    const FigTextEntry bottom = Texts("+0.000")[0];
    // The bottom tick lies at elevation 0; its text hangs below it, the top's text
    // stands above the top's tick.
    // It hangs the clearance below, on the search's 0.25 mm steps.
    EXPECT_LE(bottom.Y + T(), -kLineClearance);
    EXPECT_GE(bottom.Y + T(), -kLineClearance - 0.25);
    EXPECT_GT(top.Y, 0.0);
    EXPECT_TRUE(bottom.Y + T() <= top.Y || bottom.X + W("+0.000") <= top.X ||
                top.X + W("+0.050") <= bottom.X);
}

} // namespace
} // namespace kelpo
