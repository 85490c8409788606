/*
 * Checks the drawing of a wall with the ground surface behind it, its surcharge arrows and its
 * dimensions. SetInput fills the global wall and embankment data, which must happen before
 * BuildFigure, since MakeZuMorido takes its geometry from there. BuildFigure returns the written
 * drawing both as raw lines, for exact records, and as parsed operations, for positions within a
 * tolerance. The expected coordinates are metres times a scale worked out by hand from the 120 by
 * 100 mm frame. The last test covers inputs that give no drawing.
 */
#include "report/figures/figure_extents.h"
#include "report/figures/zu_morido.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/globals.h"
#include "model/input_groups.h"
#include "preview/core/figure_files.h"
#include "report/report_state.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo {
namespace {

using ZuMoridoTest = test::FigureTest;

// Text style 2 of the installed style file is 160 twips high; a single-byte
// character is half as wide as the text is high.
const double kTextHeight = 160.0 / 1440.0 * 25.4;

// Metres: H1 is the thickness of the base slab and H2 the height above it. Across, B1 is the toe,
// B2 the run of the sloping front face, B3 the crest and B4 the heel, so the crest's back corner
// is at X = B1 + B2 + B3, Y = H1 + H2.
struct Wall {
    double H1, H2, B1, B2, B3, B4;
};

// Morido selects the form: 1 is level, 2 a constant slope and other values a trapezoid. N is the
// slope's run per unit of rise, negative when it falls away. X1, X2 and Ho are the trapezoid's
// berm width, slope width and rise, with Q1, Q2 and Q3 the loads on berm, slope and top.
struct Embankment {
    long Morido;
    double N, X1, X2, Ho, Q1, Q2, Q3;
};

// ResetInputData comes first because it provides the groups that are written below, even after a
// test has removed one. The level form's own load Q is not set here, so a test that needs it
// assigns it afterwards.
void SetInput(const Wall& w, const Embankment& e)
{
    ASSERT_TRUE(ResetInputData());
    CInpKeijyo& k = *Globals().InpKeijyo;
    k.H1 = w.H1;
    k.H2 = w.H2;
    k.B1 = w.B1;
    k.B2 = w.B2;
    k.B3 = w.B3;
    k.B4 = w.B4;
    CInpMorido& m = *Globals().InpMorido;
    m.Morido = e.Morido;
    m.N = e.N;
    m.X1 = e.X1;
    m.X2 = e.X2;
    m.Ho = e.Ho;
    m.Q1 = e.Q1;
    m.Q2 = e.Q2;
    m.Q3 = e.Q3;
}

// Returns the records between a heading and its END. A missing heading gives an empty list, the
// same as a section without records, so HasSection is needed to tell the two apart.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& name)
{
    std::vector<std::string> records;
    std::size_t i = 0;
    while (i < lines.size() && lines[i] != name)
        ++i;
    for (++i; i < lines.size() && lines[i] != "END"; ++i)
        records.push_back(lines[i]);
    return records;
}

bool HasSection(const std::vector<std::string>& lines, const std::string& name)
{
    for (const std::string& line : lines) {
        if (line == name)
            return true;
    }
    return false;
}

// Keeps the raw text beside the parsed data: the text shows record numbers and line styles exactly
// as written, while points and operations are easier to compare as numbers.
struct Drawn {
    std::string layoutPath;
    std::vector<std::string> lines;
    preview::FigureData figure;
    std::vector<preview::FigPoint> points;
    preview::LayoutData layout;
};

// Returns a value, so it cannot use the ASSERT macros, which need a void function. It records
// failures with EXPECT and returns early where going on would index an empty list; callers must
// check sizes before they index.
Drawn BuildFigure()
{
    Drawn d;
    const long before = FigureFileCount();
    d.layoutPath = MakeZuMorido(120.0, 100.0, test::InstalledStyleFolder());
    EXPECT_FALSE(d.layoutPath.empty());
    if (d.layoutPath.empty())
        return d;
    // One drawing and one layout are added, in that order, which is why the drawing is looked up
    // at before + 1.
    EXPECT_EQ(FigureFileCount(), before + 2);
    d.layout = preview::ReadLayoutFile(d.layoutPath);
    EXPECT_TRUE(d.layout.ok) << d.layout.error;
    EXPECT_EQ(d.layout.entries.size(), 1u);
    if (d.layout.entries.size() != 1u)
        return d;
    const std::string figurePath = d.layout.entries[0].path;
    EXPECT_EQ(figurePath, Globals().FigureFileNames[static_cast<int>(before + 1)]);
    d.lines = test::ReadCrLfLines(figurePath);
    d.figure = preview::ReadFigureFile(figurePath, d.points);
    EXPECT_TRUE(d.figure.ok) << d.figure.error;
    return d;
}

// A row of surcharge arrows: from x0 over the length, the tips on the surface
// through (x0, y0) of slope tan.
struct Row {
    // In drawing millimetres. Arrows stand every 2 mm from x0 while the distance is less than
    // length, so none stands at the row's end; one at distance x has its tip at y0 + x * tan.
    double x0, y0, length, tan;
    // Whether the row's first arrow is left out: its head would cross the head of the
    // last arrow of the row before.
    bool firstLeftOut = false;
};

// Line is where the dimension line lies: a Y for direction 3, which runs across, and an X for
// direction 1, which runs upwards. From and to are its ends along the other axis. The text is in
// millimetres of the real wall, so 1 m reads "1000".
struct DimText {
    std::string text;
    int direction;
    double line;
    double from, to;
};

// The surface runs back from the crest by the base width, here 2.5 m or 50 mm. Its load line and
// arrows are expected although Q is 0.
TEST_F(ZuMoridoTest, HorizontalSurfaceAlwaysCarriesItsLoad)
{
    // Surcharges of 0 and the fields of the other forms are not looked at.
    SetInput({0.5, 4.0, 0.5, 0.5, 0.5, 1.0}, {1, 0.0, 0, 0, 0, 0, 0, 0});
    Globals().InpMorido->Q = 0;
    const Drawn d = BuildFigure();
    ASSERT_GE(d.lines.size(), 3u);
    EXPECT_EQ(d.lines[0], "Kelpo");
    EXPECT_EQ(d.lines[1], "形状図");
    // D = 1.5 + 2.5 = 4, V = 4.5: s = min(120 / 4, 90 / 4.5) = 20.
    const std::vector<std::string> points = Section(d.lines, "座標情報");
    const std::vector<std::string> expectedPoints = {
        "1, 0.000000, 0.000000",   "2, 0.000000, 10.000000",  "3, 10.000000, 10.000000",
        "4, 20.000000, 90.000000", "5, 30.000000, 90.000000", "6, 50.000000, 10.000000",
        "7, 50.000000, 0.000000",  "8, 30.000000, 90.000000", "9, 80.000000, 90.000000",
        "10, 30.000000, 95.000000", "11, 80.000000, 95.000000", "12, 30.000000, 95.000000",
        "13, 30.000000, 90.000000", "14, 32.000000, 95.000000", "15, 32.000000, 90.000000",
    };
    // The load line over 50 mm and an arrow every 2 mm from 30 to 78, none at 80.
    ASSERT_EQ(points.size(), 11u + 2u * 25u);
    EXPECT_EQ(std::vector<std::string>(points.begin(), points.begin() + 15), expectedPoints);
    EXPECT_EQ(points.back(), "61, 78.000000, 90.000000");
    // A record is number, start point, end point, style. Seven wall lines and one surface line
    // have style 2; the load line and the 25 arrow shafts have style 1.
    const std::vector<std::string> segments = Section(d.lines, "線分情報");
    const std::vector<std::string> expectedSegments = {
        "1, 1, 2, 2", "2, 2, 3, 2", "3, 3, 4, 2",   "4, 4, 5, 2",    "5, 5, 6, 2",
        "6, 6, 7, 2", "7, 7, 1, 2", "8, 8, 9, 2",   "9, 10, 11, 1", "10, 12, 13, 1",
    };
    ASSERT_EQ(segments.size(), 8u + 1u + 25u);
    EXPECT_EQ(std::vector<std::string>(segments.begin(), segments.begin() + 10), expectedSegments);
    const std::vector<std::string> arrows = Section(d.lines, "矢印(1)");
    // A head record is number, tip point, kind, style. The tips are the odd points from 13 to 61,
    // the second of the two points of a shaft.
    ASSERT_EQ(arrows.size(), 25u);
    EXPECT_EQ(arrows.front(), "1, 13, 5, 1");
    EXPECT_EQ(arrows.back(), "25, 61, 5, 1");
    EXPECT_FALSE(HasSection(d.lines, "文字情報"));
}

TEST_F(ZuMoridoTest, FormsDrawTheirSurfaceLoadsAndDimensions)
{
    const Wall wall{0.5, 4.5, 0.6, 0.5, 0.5, 1.4};
    const double s3 = 85.0 / 6.0;     // trapezoid X1 1, X2 2, Ho 1: min(120 / 6.6, 85 / 6)
    const double s2 = 90.0 / 6.5;     // N = 2: V = 5 + 3 / 2
    struct Case {
        // One form of embankment and what it should draw. Surface, rows and texts are given at
        // scale, the one calculated from the frame before any shrinking.
        const char* name;
        Embankment embankment;
        double scale;
        std::vector<preview::FigPoint> surface; // points 8 on
        std::vector<Row> rows;
        std::vector<DimText> texts;
        // The wall stands above the drawn height V: the figure is drawn smaller than
        // at its scale, to fit its frame.
        bool shrunk = false;
    };
    const Case cases[] = {
        {"constant slope: no arrows whatever the surcharge, trapezoid fields not read",
         {2, 2.0, 1, 0, 1, 10, 10, 10},
         s2,
         {{1.6 * s2, 5 * s2}, {4.6 * s2, 6.5 * s2}},
         {},
         {}},
        {"slope falling away",
         {2, -3.0, 0, 0, 0, 0, 0, 0},
         90.0 / 4.0,
         {{1.6 * 22.5, 5 * 22.5}, {4.6 * 22.5, 4 * 22.5}},
         {},
         {},
         true},
        {"trapezoid loaded on the slope and on top",
         {3, 0.0, 1, 2, 1, 0, 10, 10},
         s3,
         {{1.6 * s3, 5 * s3}, {2.6 * s3, 5 * s3}, {4.6 * s3, 6 * s3}, {6.6 * s3, 6 * s3}},
         // The slope's last arrow stands 0.33 mm before the top's first.
         {{2.6 * s3, 5 * s3, 2 * s3, 0.5}, {4.6 * s3, 6 * s3, 2 * s3, 0, true}},
         {{"1000", 3, 6 * s3 + 10, 1.6 * s3, 2.6 * s3},
          {"2000", 3, 6 * s3 + 10, 2.6 * s3, 4.6 * s3},
          {"1000", 1, 4.6 * s3 + 10, 5 * s3, 6 * s3}}},
        {"any other form is the trapezoid, loaded on the berm",
         {7, 0.0, 1, 2, 1, 10, 0, 0},
         s3,
         {{1.6 * s3, 5 * s3}, {2.6 * s3, 5 * s3}, {4.6 * s3, 6 * s3}, {6.6 * s3, 6 * s3}},
         {{1.6 * s3, 5 * s3, s3, 0}},
         {{"1000", 3, 6 * s3 + 10, 1.6 * s3, 2.6 * s3},
          {"2000", 3, 6 * s3 + 10, 2.6 * s3, 4.6 * s3},
          {"1000", 1, 4.6 * s3 + 10, 5 * s3, 6 * s3}}},
        {"trapezoid without berm: its dimension and load left out",
         {3, 0.0, 0, 2, 1, 10, 0, 0},
         s3,
         {{1.6 * s3, 5 * s3}, {1.6 * s3, 5 * s3}, {3.6 * s3, 6 * s3}, {5.6 * s3, 6 * s3}},
         {},
         {{"2000", 3, 6 * s3 + 10, 1.6 * s3, 3.6 * s3}, {"1000", 1, 3.6 * s3 + 10, 5 * s3, 6 * s3}}},
        {"trapezoid without height",
         {3, 0.0, 1, 2, 0, 0, 0, 0},
         17.0,
         {{1.6 * 17, 5 * 17}, {2.6 * 17, 5 * 17}, {4.6 * 17, 5 * 17}, {6.6 * 17, 5 * 17}},
         {},
         {{"1000", 3, 5 * 17 + 10, 1.6 * 17, 2.6 * 17}, {"2000", 3, 5 * 17 + 10, 2.6 * 17, 4.6 * 17}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetInput(wall, c.embankment);
        const Drawn d = BuildFigure();

        // The wall at its scale, then the surface from the crest's back corner.
        std::size_t arrowCount = 0;
        // Shafts are counted from distance 0 even for a row whose first head is left out. On the
        // slope, 2 * s3 = 28.33 mm holds 15 of them, from 0 to 28.
        for (const Row& r : c.rows) {
            for (double x = 0.0; x < r.length; x += 2.0)
                ++arrowCount;
        }
        const std::size_t surfacePoints = 7 + c.surface.size();
        // Seven wall points and the surface, two for a row's load line, two for a shaft and six
        // for a dimension. The trapezoid loaded on slope and top has 7 + 4 + 4 + 60 + 18 = 93.
        ASSERT_EQ(d.points.size(), surfacePoints + 2 * c.rows.size() + 2 * arrowCount + 6 * c.texts.size());
        double scale = c.scale;
        // At 22.5 the 5 m wall would be 112.5 mm high in a 100 mm frame. The reduced scale is
        // taken from the crest's back corner, and the surface is then expected to shrink by the
        // same ratio in both directions.
        if (c.shrunk) {
            scale = d.points[4].y / 5.0;
            EXPECT_LT(scale, c.scale);
            EXPECT_LE(d.figure.extents.h, 100.0);
        }
        EXPECT_NEAR(d.points[4].x, 1.6 * scale, 1e-5);
        EXPECT_NEAR(d.points[4].y, 5.0 * scale, 1e-5);
        EXPECT_NEAR(d.points[6].x, 3.0 * scale, 1e-5);
        for (std::size_t i = 0; i < c.surface.size(); ++i) {
            EXPECT_NEAR(d.points[7 + i].x, c.surface[i].x * scale / c.scale, 1e-5) << "point " << 8 + i;
            EXPECT_NEAR(d.points[7 + i].y, c.surface[i].y * scale / c.scale, 1e-5) << "point " << 8 + i;
        }
        const std::vector<std::string> segments = Section(d.lines, "線分情報");
        ASSERT_GE(segments.size(), 6u + c.surface.size());
        // Seven wall lines plus one line fewer than the surface has points. The last field is the
        // style, so the suffix comparison checks that wall and surface share style 2.
        for (std::size_t i = 0; i < 6 + c.surface.size(); ++i)
            EXPECT_EQ(segments[i].substr(segments[i].rfind(", ")), ", 2") << segments[i];

        // The dimension arrows, then those of the rows in order: tips on the
        // surface, pointing down.
        std::vector<preview::FigPoint> tips;
        // Leaving out the first head shifts the start to 2 mm but keeps the spacing, so the
        // remaining tips stay where they would have been.
        for (const Row& r : c.rows) {
            for (double x = r.firstLeftOut ? 2.0 : 0.0; x < r.length; x += 2.0)
                tips.push_back({r.x0 + x, r.y0 + x * r.tan});
        }
        std::vector<const preview::FigureOp*> arrows;
        std::vector<const preview::FigureOp*> texts;
        for (const preview::FigureOp& op : d.figure.ops) {
            if (op.kind == preview::FigureOpKind::Arrow)
                arrows.push_back(&op);
            if (op.kind == preview::FigureOpKind::Text)
                texts.push_back(&op);
        }
        ASSERT_EQ(arrows.size(), tips.size() + 2 * c.texts.size());
        // A dimension has two heads, and these precede the load arrows in the drawing, so three
        // dimensions put the first load arrow at index 6.
        const std::size_t first = 2 * c.texts.size();
        for (std::size_t i = 0; i < tips.size(); ++i) {
            const preview::FigureOp& a = *arrows[first + i];
            EXPECT_EQ(a.arrow_kind, 5);
            EXPECT_EQ(a.style, 1);
            EXPECT_NEAR(a.p1.x, tips[i].x, 1e-5) << "arrow " << first + i + 1;
            EXPECT_NEAR(a.p1.y, tips[i].y, 1e-5) << "arrow " << first + i + 1;
        }

        ASSERT_EQ(texts.size(), c.texts.size());
        EXPECT_EQ(HasSection(d.lines, "文字情報"), !c.texts.empty());
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            const DimText& e = c.texts[i];
            const preview::FigureOp& t = *texts[i];
            SCOPED_TRACE("text " + e.text);
            EXPECT_EQ(t.text, e.text);
            EXPECT_EQ(t.direction, e.direction);
            // A character is half the text height wide and half of the whole text is wanted, hence
            // the 4: "1000" gives 4 * 2.82 / 4 = 2.82 mm. Added to the anchor, this must reach the
            // middle of the dimension.
            const double halfWidth = static_cast<double>(e.text.size()) * kTextHeight / 4.0;
            const double centre = (e.from + e.to) / 2.0;
            // Text running across stands 1 mm above its line and text running upwards 1 mm to the
            // left of it, so the gap and the centring swap axes.
            if (e.direction == 3) {
                EXPECT_NEAR(t.p1.y, e.line + 1.0, 1e-5);
                EXPECT_NEAR(t.p1.x + halfWidth, centre, 1e-5);
            } else {
                EXPECT_NEAR(t.p1.x, e.line - 1.0, 1e-5);
                EXPECT_NEAR(t.p1.y + halfWidth, centre, 1e-5);
            }
        }
    }
}

TEST_F(ZuMoridoTest, FigureIsCentredInItsFrame)
{
    SetInput({0.5, 4.5, 0.6, 0.5, 0.5, 1.4}, {3, 0.0, 1, 2, 1, 10, 10, 10});
    const Drawn d = BuildFigure();
    ASSERT_EQ(d.layout.entries.size(), 1u);
    const std::vector<std::string> layoutLines = test::ReadCrLfLines(d.layoutPath);
    ASSERT_FALSE(layoutLines.empty());
    EXPECT_EQ(layoutLines[0], "形状図");
    EXPECT_DOUBLE_EQ(d.layout.width, 120.0);
    EXPECT_DOUBLE_EQ(d.layout.height, 100.0);
    const preview::FigureExtents& e = d.figure.extents;
    EXPECT_GT(e.w, 0.0);
    // Half of the space left over goes to each side. Subtracting xmin is needed because the
    // drawing's own coordinates need not start at its left edge; the height is treated likewise.
    EXPECT_NEAR(d.layout.entries[0].x, (120.0 - e.w) / 2.0 - e.xmin, 1e-9);
    EXPECT_NEAR(d.layout.entries[0].y, (100.0 - e.h) / 2.0 - e.ymin, 1e-9);
}

TEST_F(ZuMoridoTest, FailuresGiveAnEmptyPath)
{
    const Wall wall{0.5, 4.5, 0.6, 0.5, 0.5, 1.4};
    struct Case {
        const char* name;
        Wall wall;
        Embankment embankment;
    };
    // The first two rows have no run to divide the rise by. The other two leave the drawing
    // without width or without height, so no scale can be formed from the frame.
    const Case cases[] = {
        {"slope 1 : 0", wall, {2, 0.0, 1, 2, 1, 0, 0, 0}},
        {"trapezoid slope without run", wall, {3, 2.0, 1, 0, 1, 0, 0, 0}},
        {"nothing across", {0.5, 4.5, 0, 0, 0, 0}, {1, 2.0, 0, 0, 0, 0, 0, 0}},
        {"nothing up", {0, 0, 0.6, 0.5, 0.5, 1.4}, {1, 2.0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetInput(c.wall, c.embankment);
        const long before = FigureFileCount();
        EXPECT_EQ(MakeZuMorido(120.0, 100.0, test::InstalledStyleFolder()), "");
        // A failure must also leave the count alone, so that no number is used up by a drawing
        // that was not made.
        EXPECT_EQ(FigureFileCount(), before);
    }

    const Embankment level{1, 2.0, 0, 0, 0, 0, 0, 0};
    SetInput(wall, level);
    Globals().InpKeijyo.reset();
    EXPECT_EQ(MakeZuMorido(120.0, 100.0, test::InstalledStyleFolder()), "");
    // Filling the input again restores the wall group removed above, so the next call lacks just
    // the embankment group.
    SetInput(wall, level);
    Globals().InpMorido.reset();
    EXPECT_EQ(MakeZuMorido(120.0, 100.0, test::InstalledStyleFolder()), "");

    SetInput(wall, level);
    // The input is valid here and the folder has no style file. The call after it repeats the same
    // input with the installed styles and succeeds, so the missing styles alone cause the empty
    // path.
    test::ScratchFolder noStyles;
    EXPECT_EQ(MakeZuMorido(120.0, 100.0, noStyles.str()), "");
    EXPECT_FALSE(MakeZuMorido(120.0, 100.0, test::InstalledStyleFolder()).empty());
}

} // namespace
} // namespace kelpo
