/*
 * Checks MakeZuKeijyo by reading back the files it writes. SetShape puts a wall into the global
 * input groups; BuildFigure then draws it, reads the layout file and follows the path in it to the
 * figure file, keeping the raw lines and the parsed data in a Drawn. ExpectTexts compares the
 * dimension texts of that result with the expected ones. Input groups, file names and file count
 * are global, so the shape has to be set before the figure is built. Shapes are in metres, drawn
 * positions in millimetres on paper.
 */
#include "report/figures/figure_extents.h"
#include "report/figures/zu_keijyo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include "model/globals.h"
#include "model/input_groups.h"
#include "preview/core/figure_files.h"
#include "report/figures/text_overlaps.h"
#include "report/report_state.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo {
namespace {

using ZuKeijyoTest = test::FigureTest;

// Text style 2 of the installed style file is 160 twips high; a single-byte
// character is half as wide as the text is high.
const double kTextHeight = 160.0 / 1440.0 * 25.4;

// The input of one case, lengths in metres. The cases fill it by position, so the order of the
// fields matters. The last four go to InpTokki, the others to InpKeijyo.
struct Shape {
    double H1, H2, B1, B2, B3, B4;
    long IsTokki;
    double X, B, h;
};

void SetShape(const Shape& v)
{
    // Both groups are dereferenced below, so a failed reset must end here. The reset also brings
    // back a group that a test has dropped. ASSERT leaves only this function, not the calling
    // test.
    ASSERT_TRUE(ResetInputData());
    CInpKeijyo& k = *Globals().InpKeijyo;
    k.H1 = v.H1;
    k.H2 = v.H2;
    k.B1 = v.B1;
    k.B2 = v.B2;
    k.B3 = v.B3;
    k.B4 = v.B4;
    CInpTokki& t = *Globals().InpTokki;
    t.IsTokki = v.IsTokki;
    t.X = v.X;
    t.B = v.B;
    t.h = v.h;
}

// The records of a section of the figure file: the lines after its name line up
// to its "END".
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& name)
{
    std::vector<std::string> records;
    std::size_t i = 0;
    while (i < lines.size() && lines[i] != name)
        ++i;
    // The first step moves past the name line itself. If the name was not found, the index is
    // already at the end and the result is empty.
    for (++i; i < lines.size() && lines[i] != "END"; ++i)
        records.push_back(lines[i]);
    return records;
}

// A dimension text: its text, its direction, the position of its dimension line
// and the two measured coordinates along the line.
struct DimText {
    std::string text;
    // 3 is a horizontal text; 1, a vertical one, has its line at an x position.
    int direction;
    double line;
    // Already scaled to paper: x values for a horizontal text, y values for a vertical one.
    double from, to;
};

// What is read back from one drawing. When BuildFigure gives up early the later members stay
// empty, so tests check sizes before they index.
struct Drawn {
    std::string layoutPath;
    std::vector<std::string> lines; // the figure file
    preview::FigureData figure;
    std::vector<preview::FigPoint> points;
    preview::LayoutData layout;
};

// Draws the current global input in a 120 by 100 frame. ASSERT cannot be used in a function that
// returns a value, hence EXPECT followed by an explicit return.
Drawn BuildFigure()
{
    Drawn d;
    // Counting from here lets several figures be built in one test without resetting the count.
    const long before = FigureFileCount();
    d.layoutPath = MakeZuKeijyo(120.0, 100.0, test::InstalledStyleFolder());
    EXPECT_FALSE(d.layoutPath.empty());
    if (d.layoutPath.empty())
        return d;
    // One file for the figure and one for the layout.
    EXPECT_EQ(FigureFileCount(), before + 2);
    d.layout = preview::ReadLayoutFile(d.layoutPath);
    EXPECT_TRUE(d.layout.ok) << d.layout.error;
    EXPECT_EQ(d.layout.entries.size(), 1u);
    if (d.layout.entries.size() != 1u)
        return d;
    const std::string figurePath = d.layout.entries[0].path;
    // File names are numbered from 1 and the figure takes its file before the layout does: with no
    // files before, the figure is number 1 and the layout number 2.
    EXPECT_EQ(figurePath, Globals().FigureFileNames[static_cast<int>(before + 1)]);
    d.lines = test::ReadCrLfLines(figurePath);
    d.figure = preview::ReadFigureFile(figurePath, d.points);
    EXPECT_TRUE(d.figure.ok) << d.figure.error;
    return d;
}

// Compares by position in the list, so the order in which the texts are drawn is checked too.
void ExpectTexts(const Drawn& d, const std::vector<DimText>& expected)
{
    std::vector<const preview::FigureOp*> texts;
    for (const preview::FigureOp& op : d.figure.ops) {
        if (op.kind == preview::FigureOpKind::Text)
            texts.push_back(&op);
    }
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DimText& e = expected[i];
        const preview::FigureOp& t = *texts[i];
        SCOPED_TRACE("text " + std::to_string(i + 1) + " " + e.text);
        EXPECT_EQ(t.text, e.text);
        EXPECT_EQ(t.style, 2);
        EXPECT_EQ(t.direction, e.direction);
        // Texts stand above a horizontal line and left of a vertical one, 1 mm off,
        // centred between the measured points; a text too wide to keep the lines'
        // clearance from both extension lines stands 1 mm beyond one of them.
        const double halfWidth = static_cast<double>(e.text.size()) * kTextHeight / 4.0;
        // Example: "500" is 3 * 2.822 / 2 = 4.233 mm wide. Measured from 0 to 7 it starts at 3.5 -
        // 2.117 = 1.383 if it fits; otherwise it starts at 8, or at -5.233 so that it ends at -1.
        const double centre = (e.from + e.to) / 2.0;
        const double low = std::min(e.from, e.to);
        const double high = std::max(e.from, e.to);
        const bool fits = high - low >= 2.0 * (halfWidth + kLineClearance);
        // Across is the distance coordinate from the dimension line; along is where the text
        // starts in its reading direction.
        const double across = e.direction == 3 ? t.p1.y : t.p1.x;
        const double along = e.direction == 3 ? t.p1.x : t.p1.y;
        EXPECT_NEAR(across, e.direction == 3 ? e.line + 1.0 : e.line - 1.0, 1e-5);
        if (fits) {
            EXPECT_NEAR(along + halfWidth, centre, 1e-5);
        } else {
            const bool beyondHigh = std::fabs(along - (high + 1.0)) < 1e-5;
            // The start plus the full width is the end of the text, which has to lie 1 mm before
            // the lower point.
            const bool beyondLow = std::fabs(along + 2.0 * halfWidth - (low - 1.0)) < 1e-5;
            EXPECT_TRUE(beyondHigh || beyondLow) << along;
        }
    }
}

TEST_F(ZuKeijyoTest, WallWithoutKeyIsDrawnAtItsScale)
{
    SetShape({0.5, 4.5, 0.6, 0.5, 0.5, 1.4, 0, 0, 0, 0});
    const Drawn d = BuildFigure();
    ASSERT_GE(d.lines.size(), 3u);
    EXPECT_EQ(d.lines[0], "Kelpo");
    EXPECT_EQ(d.lines[1], "形状図");
    // Scale min(100 / 3, 70 / 5) = 14: the wall spans 42 mm across and 70 mm up.
    const std::vector<std::string> points = Section(d.lines, "座標情報");
    ASSERT_GE(points.size(), 11u);
    // Points 8 to 11 belong to the key. Without one they all fall on the origin but keep their
    // numbers, so the dimension points still begin at 12.
    const std::vector<std::string> outline = {
        "1, 0.000000, 0.000000",   "2, 0.000000, 7.000000",   "3, 8.400000, 7.000000",
        "4, 15.400000, 70.000000", "5, 22.400000, 70.000000", "6, 42.000000, 7.000000",
        "7, 42.000000, 0.000000",  "8, 0.000000, 0.000000",   "9, 0.000000, 0.000000",
        "10, 0.000000, 0.000000",  "11, 0.000000, 0.000000",
    };
    EXPECT_EQ(std::vector<std::string>(points.begin(), points.begin() + 11), outline);
    const std::vector<std::string> segments = Section(d.lines, "線分情報");
    ASSERT_GE(segments.size(), 11u);
    // Each record is number, first point, second point, line style. The underside runs 1, 8, 9,
    // 10, 11, 7; without a key, segments 7 to 10 have no length and segment 11 draws the whole of
    // it.
    const std::vector<std::string> outlineSegments = {
        "1, 1, 2, 2", "2, 2, 3, 2", "3, 3, 4, 2", "4, 4, 5, 2",   "5, 5, 6, 2",  "6, 6, 7, 2",
        "7, 1, 8, 2", "8, 8, 9, 2", "9, 9, 10, 2", "10, 10, 11, 2", "11, 11, 7, 2",
    };
    EXPECT_EQ(std::vector<std::string>(segments.begin(), segments.begin() + 11), outlineSegments);
    // The dimensions draw their lines in line style 1 and have arrows.
    for (std::size_t i = 11; i < segments.size(); ++i)
        EXPECT_EQ(segments[i].substr(segments[i].rfind(", ")), ", 1") << segments[i];
    EXPECT_FALSE(Section(d.lines, "矢印(1)").empty());
}

TEST_F(ZuKeijyoTest, DimensionChainsFollowTheShapeAndTheKey)
{
    // The key's 0.4 m adds to the height of 5 m and 65 mm is available instead of 70, giving about
    // 12.04 mm per metre.
    const double sk = 65.0 / 5.4; // with the key: min(100 / 3, 65 / 5.4)
    struct Case {
        const char* name;
        Shape shape;
        std::vector<preview::FigPoint> keyPoints; // points 8 to 11
        std::vector<DimText> texts;
    };
    // A part of zero length gets no text: a key at the toe leaves two bottom parts, 500 and 2500,
    // instead of three. With a key, the bottom chain stands 10 mm below the key's underside and
    // the total 7.5 mm further down; without one, the total takes the 10 mm place. In the last
    // case 0.3125 and 0.5625 m are exact in binary, so 312.5 and 562.5 are true halves; rounding
    // to even would give 312 and 562, not 313 and 563.
    const Case cases[] = {
        {"no key",
         {0.5, 4.5, 0.6, 0.5, 0.5, 1.4, 0, 0, 0, 0},
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
         {{"H = 5000", 1, -17.5, 0, 70},
          {"500", 1, -10, 0, 7},
          {"4500", 1, -10, 7, 70},
          {"600", 3, 80, 0, 8.4},
          {"500", 3, 80, 8.4, 15.4},
          {"500", 3, 80, 15.4, 22.4},
          {"1400", 3, 80, 22.4, 42},
          {"B = 3000", 3, -10, 0, 42}}},
        {"key switched off: its sizes are not read",
         {0.5, 4.5, 0.6, 0.5, 0.5, 1.4, 0, 1.0, 0.5, 0.4},
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
         {{"H = 5000", 1, -17.5, 0, 70},
          {"500", 1, -10, 0, 7},
          {"4500", 1, -10, 7, 70},
          {"600", 3, 80, 0, 8.4},
          {"500", 3, 80, 8.4, 15.4},
          {"500", 3, 80, 15.4, 22.4},
          {"1400", 3, 80, 22.4, 42},
          {"B = 3000", 3, -10, 0, 42}}},
        {"key",
         {0.5, 4.5, 0.6, 0.5, 0.5, 1.4, 1, 1.0, 0.5, 0.4},
         {{sk, 0}, {sk, -0.4 * sk}, {1.5 * sk, -0.4 * sk}, {1.5 * sk, 0}},
         {{"H = 5000", 1, -17.5, 0, 5 * sk},
          {"500", 1, -10, 0, 0.5 * sk},
          {"4500", 1, -10, 0.5 * sk, 5 * sk},
          {"400", 1, -10, -0.4 * sk, 0},
          {"600", 3, 5 * sk + 10, 0, 0.6 * sk},
          {"500", 3, 5 * sk + 10, 0.6 * sk, 1.1 * sk},
          {"500", 3, 5 * sk + 10, 1.1 * sk, 1.6 * sk},
          {"1400", 3, 5 * sk + 10, 1.6 * sk, 3 * sk},
          {"B = 3000", 3, -0.4 * sk - 17.5, 0, 3 * sk},
          {"1000", 3, -0.4 * sk - 10, 0, sk},
          {"500", 3, -0.4 * sk - 10, sk, 1.5 * sk},
          {"1500", 3, -0.4 * sk - 10, 1.5 * sk, 3 * sk}}},
        {"key at the toe",
         {0.5, 4.5, 0.6, 0.5, 0.5, 1.4, 1, 0.0, 0.5, 0.4},
         {{0, 0}, {0, -0.4 * sk}, {0.5 * sk, -0.4 * sk}, {0.5 * sk, 0}},
         {{"H = 5000", 1, -17.5, 0, 5 * sk},
          {"500", 1, -10, 0, 0.5 * sk},
          {"4500", 1, -10, 0.5 * sk, 5 * sk},
          {"400", 1, -10, -0.4 * sk, 0},
          {"600", 3, 5 * sk + 10, 0, 0.6 * sk},
          {"500", 3, 5 * sk + 10, 0.6 * sk, 1.1 * sk},
          {"500", 3, 5 * sk + 10, 1.1 * sk, 1.6 * sk},
          {"1400", 3, 5 * sk + 10, 1.6 * sk, 3 * sk},
          {"B = 3000", 3, -0.4 * sk - 17.5, 0, 3 * sk},
          {"500", 3, -0.4 * sk - 10, 0, 0.5 * sk},
          {"2500", 3, -0.4 * sk - 10, 0.5 * sk, 3 * sk}}},
        {"no base slab: one total height without its prefix",
         {0.0, 5.0, 0.6, 0.5, 0.5, 1.4, 0, 0, 0, 0},
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
         {{"5000", 1, -10, 0, 70},
          {"600", 3, 80, 0, 8.4},
          {"500", 3, 80, 8.4, 15.4},
          {"500", 3, 80, 15.4, 22.4},
          {"1400", 3, 80, 22.4, 42},
          {"B = 3000", 3, -10, 0, 42}}},
        {"no crest width",
         {0.5, 4.5, 0.6, 0.5, 0.0, 1.4, 0, 0, 0, 0},
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
         {{"H = 5000", 1, -17.5, 0, 70},
          {"500", 1, -10, 0, 7},
          {"4500", 1, -10, 7, 70},
          {"600", 3, 80, 0, 8.4},
          {"500", 3, 80, 8.4, 15.4},
          {"1400", 3, 80, 15.4, 35},
          {"B = 2500", 3, -10, 0, 35}}},
        {"lengths in whole millimetres, halves away from zero",
         {0.3125, 4.6875, 0.5625, 0.4375, 0.5, 1.5, 0, 0, 0, 0},
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
         {{"H = 5000", 1, -17.5, 0, 70},
          {"313", 1, -10, 0, 4.375},
          {"4688", 1, -10, 4.375, 70},
          {"563", 3, 80, 0, 7.875},
          {"438", 3, 80, 7.875, 14},
          {"500", 3, 80, 14, 21},
          {"1500", 3, 80, 21, 42},
          {"B = 3000", 3, -10, 0, 42}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetShape(c.shape);
        const Drawn d = BuildFigure();
        ASSERT_GE(d.points.size(), 11u);
        for (std::size_t i = 0; i < 4; ++i) {
            // The vector counts from 0, so index 7 is point 8. The tolerance covers the six
            // decimals kept in the file.
            EXPECT_NEAR(d.points[7 + i].x, c.keyPoints[i].x, 1e-5) << "point " << 8 + i;
            EXPECT_NEAR(d.points[7 + i].y, c.keyPoints[i].y, 1e-5) << "point " << 8 + i;
        }
        ExpectTexts(d, c.texts);
    }
}

TEST_F(ZuKeijyoTest, FigureIsCentredInItsFrame)
{
    SetShape({0.5, 4.5, 0.6, 0.5, 0.5, 1.4, 1, 1.0, 0.5, 0.4});
    const Drawn d = BuildFigure();
    ASSERT_EQ(d.layout.entries.size(), 1u);
    const std::vector<std::string> layoutLines = test::ReadCrLfLines(d.layoutPath);
    ASSERT_FALSE(layoutLines.empty());
    EXPECT_EQ(layoutLines[0], "形状図");
    EXPECT_DOUBLE_EQ(d.layout.width, 120.0);
    EXPECT_DOUBLE_EQ(d.layout.height, 100.0);
    const preview::FigureExtents& e = d.figure.extents;
    EXPECT_GT(e.w, 0.0);
    // The entry is an offset, not the figure's left edge: adding xmin back gives a left margin of
    // (120 - w) / 2, equal to the right one.
    EXPECT_NEAR(d.layout.entries[0].x, (120.0 - e.w) / 2.0 - e.xmin, 1e-9);
    EXPECT_NEAR(d.layout.entries[0].y, (100.0 - e.h) / 2.0 - e.ymin, 1e-9);
    // The height chain's texts reach furthest left, the bottom chain furthest down.
    EXPECT_NEAR(e.xmin, -18.5 - kTextHeight, 0.006);
}

TEST_F(ZuKeijyoTest, FailuresGiveAnEmptyPath)
{
    struct Case {
        const char* name;
        Shape shape;
    };
    // In the last case the key's -5.0 brings the total of 0.5 + 4.5 to zero, leaving no height to
    // scale by.
    const Case cases[] = {
        {"no width", {0.5, 4.5, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"no height", {0, 0, 0.6, 0.5, 0.5, 1.4, 0, 0, 0, 0}},
        {"key cancels the height", {0.5, 4.5, 0.6, 0.5, 0.5, 1.4, 1, 1.0, 0.5, -5.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetShape(c.shape);
        const long before = FigureFileCount();
        EXPECT_EQ(MakeZuKeijyo(120.0, 100.0, test::InstalledStyleFolder()), "");
        // These failures come before any file is taken.
        EXPECT_EQ(FigureFileCount(), before);
    }

    const Shape good{0.5, 4.5, 0.6, 0.5, 0.5, 1.4, 0, 0, 0, 0};
    SetShape(good);
    Globals().InpKeijyo.reset();
    EXPECT_EQ(MakeZuKeijyo(120.0, 100.0, test::InstalledStyleFolder()), "");
    // Sets up the dropped group again, so that only the other one is missing next.
    SetShape(good);
    Globals().InpTokki.reset();
    EXPECT_EQ(MakeZuKeijyo(120.0, 100.0, test::InstalledStyleFolder()), "");

    SetShape(good);
    test::ScratchFolder noStyles;
    EXPECT_EQ(MakeZuKeijyo(120.0, 100.0, noStyles.str()), "");
    // The same input succeeds with the installed styles, so the failure above is due to the style
    // folder alone.
    EXPECT_FALSE(MakeZuKeijyo(120.0, 100.0, test::InstalledStyleFolder()).empty());
}

TEST_F(ZuKeijyoTest, NoTemporaryFileForTheLayoutFailsTheFigure)
{
    SetShape({0.5, 4.5, 0.6, 0.5, 0.5, 1.4, 0, 0, 0, 0});
    // Leaves exactly one file free. The ASSERT also ends the loop if no file is given, when the
    // count might no longer rise.
    while (FigureFileCount() < kMaxFigureFiles - 1) {
        ASSERT_FALSE(NewFigureFile().empty());
    }
    // The figure file takes the last one; none is left for the layout.
    EXPECT_EQ(MakeZuKeijyo(120.0, 100.0, test::InstalledStyleFolder()), "");
    // The figure's file stays counted although the call failed.
    EXPECT_EQ(FigureFileCount(), kMaxFigureFiles);
}

} // namespace
} // namespace kelpo
