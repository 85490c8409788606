/*
 * Draws a wall whose stem is cut into numbered blocks and checks the points, lines, dimension
 * values, labels and written files that come out. Input, file names and drawing buffers are all
 * reached through global accessors, so order matters: the input is reset, a shape is set, the
 * figure is drawn, and the results are read after that. The tables that loop over several shapes
 * start each case from a clean state, while the soil and water test draws twice in one state to
 * compare the two files.
 */
#include "report/figures/zu_block_tate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/stability/stem.h"
#include "calc/stability/weights.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/text_geometry.h"
#include "report/report_state.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo {
namespace {

// Text style 2 of the installed style file is 160 twips high; a label of three
// single-byte characters is one and a half sizes wide.
constexpr double kLabelWidth = 3 * (160.0 / 1440.0 * 25.4) / 2.0;

// Lengths in metres; the figure prints them in millimetres, 0.5 as "500". The defaults add up to a
// wall 3 m wide (B1 to B4) and 5 m high (H1 + H2). The cases fill this by position, so reordering
// the members would silently change their shapes.
struct Shape {
    double H1 = 0.5, H2 = 4.5, B1 = 0.6, B2 = 0.5, B3 = 0.5, B4 = 1.4;
    double Hs = 0.0, Hwf = 0.0, Hwfe = 0.0;
};

class ZuBlockTateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        ResetFigureFileCount();
        ASSERT_TRUE(ResetInputData());
    }
    void TearDown() override
    {
        // The paths are held in the globals, so the files have to be deleted before the globals
        // are reset.
        for (const std::string& path : Globals().FigureFileNames) {
            if (!path.empty())
                KillFile(path);
        }
        ResetGlobals();
        ResetFigureFileCount();
    }
    // Lets a loop inside one test start each case as a separate test would, with file numbering
    // begun again and the previous case's files gone.
    void Fresh()
    {
        TearDown();
        SetUp();
    }
    static void SetShape(const Shape& sh)
    {
        // Writes through the input object that ResetInputData provides, so it must run after SetUp
        // and before the figure or the weights are computed.
        CInpKeijyo& k = *Globals().InpKeijyo;
        k.H1 = sh.H1;
        k.H2 = sh.H2;
        k.B1 = sh.B1;
        k.B2 = sh.B2;
        k.B3 = sh.B3;
        k.B4 = sh.B4;
        k.Hs = sh.Hs;
        k.Hwf = sh.Hwf;
        k.Hwfe = sh.Hwfe;
    }
    static std::string Make() { return MakeZuBlockTate(120, 100, test::InstalledStyleFolder()); }
};

// Splits the texts by their first character: "(" marks a block number, anything else is a
// dimension value, and empty texts fall in neither group. Table order is kept, so comparing the
// result also checks the order in which the texts were added.
std::vector<std::string> Texts(bool labels)
{
    std::vector<std::string> out;
    const DrawingBuffers& f = Figs();
    for (long i = 1; i <= f.TextCount; ++i) {
        const std::string& t = f.TextTable[static_cast<int>(i)].Text;
        if (!t.empty() && (t[0] == '(') == labels)
            out.push_back(t);
    }
    return out;
}

// Gives the first match, so a value that occurs more than once, such as "500", cannot be told
// apart this way; the tests look up values that are unique in their figure. Null if there is none.
const FigTextEntry* FindText(const std::string& text)
{
    const DrawingBuffers& f = Figs();
    for (long i = 1; i <= f.TextCount; ++i) {
        if (f.TextTable[static_cast<int>(i)].Text == text)
            return &f.TextTable[static_cast<int>(i)];
    }
    return nullptr;
}

TEST_F(ZuBlockTateTest, WallWithBaseLabelsOnlyTheStem)
{
    SetShape(Shape{});
    const std::string layout = Make();
    ASSERT_FALSE(layout.empty());
    const DrawingBuffers& f = Figs();

    // B 3 m, H 5 m: s = min(105 / 3, 70 / 5) = 14.
    const double pts[9][2] = {{0, 0}, {0, 7}, {8.4, 7}, {15.4, 70}, {22.4, 70}, {42, 7}, {42, 0}, {15.4, 7}, {22.4, 7}};
    // The tables count from 1, the expected values from 0. Point 4, for example, is the front of
    // the crest: x = (0.6 + 0.5) * 14 = 15.4 and y = 5 * 14 = 70.
    for (int i = 1; i <= 9; ++i) {
        EXPECT_NEAR(f.PointTable[i].X, pts[i - 1][0], 1e-9) << "point " << i;
        EXPECT_NEAR(f.PointTable[i].Y, pts[i - 1][1], 1e-9) << "point " << i;
    }
    // The stem's outline in style 2, the base and the division lines in style 4.
    const long segs[10][3] = {{1, 2, 4}, {2, 3, 4}, {3, 4, 2}, {4, 5, 2}, {5, 6, 2},
                              {6, 7, 4}, {7, 1, 4}, {3, 6, 2}, {4, 8, 4}, {5, 9, 4}};
    for (int i = 1; i <= 10; ++i) {
        const FigSegmentEntry& s = f.SegmentTable[i];
        EXPECT_EQ(s.P1, segs[i - 1][0]) << "segment " << i;
        EXPECT_EQ(s.P2, segs[i - 1][1]) << "segment " << i;
        EXPECT_EQ(s.LineStyle, segs[i - 1][2]) << "segment " << i;
    }
    EXPECT_EQ(Texts(false), (std::vector<std::string>{"500", "4500", "600", "500", "500", "1400", "3000"}));
    // These offsets are distances on paper and do not scale with the wall: the heights stand at
    // -11 here at scale 14 and also on the wide wall at 10.5. The upper row lies 11 above the
    // crest, 70 + 11 = 81.
    EXPECT_NEAR(FindText("4500")->X, -11.0, 1e-9);
    EXPECT_NEAR(FindText("1400")->Y, 81.0, 1e-9);
    EXPECT_NEAR(FindText("3000")->Y, -9.0, 1e-9);

    ASSERT_EQ(Texts(true), (std::vector<std::string>{"(1)", "(2)", "(3)"}));
    // Centroids: front triangle, crest rectangle, back triangle.
    const double centroids[3][2] = {{(8.4 + 15.4 + 15.4) / 3, (7 + 70 + 7) / 3.0},
                                    {(15.4 + 22.4) / 2, (7 + 70) / 2.0},
                                    {(22.4 + 22.4 + 42) / 3, (7 + 70 + 7) / 3.0}};
    for (int i = 0; i < 3; ++i) {
        const FigTextEntry* t = FindText("(" + std::to_string(i + 1) + ")");
        ASSERT_NE(t, nullptr);
        // The front triangle is too narrow at its centroid for its label to keep the
        // lines' clearance: the label stands lower in it, where it is wider.
        if (i == 0) {
            // At the centroid's place the label's top would be at about y = 28.7, where the
            // triangle is some 4.59 mm wide: for a label of 4.23 mm that leaves under 0.2 mm on
            // each side.
            EXPECT_LT(t->Y, centroids[i][1] - kLabelWidth / 2);
            // The upper left corner is the tightest one, since the face leans inwards going up, 7
            // mm over a height of 63. The label's top is its Y plus the text height of 2.822.
            EXPECT_GT(t->X, 8.4 + (t->Y + 2.822 - 7.0) * 7.0 / 63.0);
            EXPECT_LT(t->X + kLabelWidth, 15.4);
        } else {
            EXPECT_NEAR(t->X, centroids[i][0] - kLabelWidth / 2, 1e-9);
            // Half the label's width, not half its height, is taken off in y as well, so the text
            // stands slightly below a true vertical centring.
            EXPECT_NEAR(t->Y, centroids[i][1] - kLabelWidth / 2, 1e-9);
        }
        EXPECT_EQ(t->TextStyle, 2);
        EXPECT_EQ(t->Direction, kTextHorizontal);
    }

    const auto lines = test::ReadCrLfLines(layout);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "ﾌﾞﾛｯｸ割図");
    EXPECT_EQ(lines[2], Globals().FigureFileNames[1]);
    const auto fig = test::ReadCrLfLines(Globals().FigureFileNames[1]);
    ASSERT_GE(fig.size(), 2u);
    EXPECT_EQ(fig[0], "Kelpo");
    EXPECT_EQ(fig[1], "ﾌﾞﾛｯｸ割図");
}

// Water levels and the ground in front of the wall leave the figure as it is.
TEST_F(ZuBlockTateTest, TheStemsNumbersKeepOutOfTheBase)
{
    // A stem whose front triangle is a sliver of 60 mm: its number stands outside it,
    // led into it, never in the base below the stem, which the figure claims.
    Shape sh;
    // At scale 14 the triangle is 0.06 * 14 = 0.84 mm wide at its foot, far less than the 4.23 mm
    // of a label, so no place inside can hold it.
    sh.B2 = 0.06;
    SetShape(sh);
    ASSERT_FALSE(Make().empty());
    const DrawingBuffers& f = Figs();
    ASSERT_EQ(f.ClaimedPieces.size(), 1u);
    const std::vector<FigPointEntry>& base = f.ClaimedPieces[0];
    ASSERT_EQ(base.size(), 4u);
    // The third vertex of the claimed piece must be the base's upper right corner, point 6, which
    // ties the claim to the base as drawn.
    EXPECT_NEAR(base[2].X, f.PointTable[6].X, 1e-9);
    EXPECT_NEAR(base[2].Y, f.PointTable[6].Y, 1e-9);
    for (const char* label : {"(1)", "(2)", "(3)"}) {
        const FigTextEntry* t = FindText(label);
        ASSERT_NE(t, nullptr) << label;
        const double w = kLabelWidth;
        // Sharing an edge does not count as meeting, so a label may rest on the base's top line
        // but not reach below it.
        EXPECT_FALSE(BoxMeetsPolygon({t->X, t->Y, t->X + w, t->Y + 2.822}, base)) << label;
    }
}

TEST_F(ZuBlockTateTest, SoilAndWaterDoNotChangeTheFigure)
{
    // By position: H1, H2, then B1 to B4, giving a wall 10 m wide and 2 m high; the levels Hs, Hwf
    // and Hwfe stay 0.
    const Shape wide{0.5, 1.5, 2.0, 1.0, 1.0, 6.0};
    Shape wet = wide;
    wet.Hs = 1.5;
    wet.Hwf = 1.0;
    wet.Hwfe = 1.2;
    SetShape(wide);
    ASSERT_FALSE(Make().empty());
    // Margin 15 on a wide wall: s = min(105 / 10, 70 / 2) = 10.5.
    EXPECT_NEAR(Figs().PointTable[7].X, 105.0, 1e-9);
    EXPECT_NEAR(FindText("1500")->X, -11.0, 1e-9);
    const std::string dry = test::ReadBytes(Globals().FigureFileNames[1]);
    SetShape(wet);
    ASSERT_FALSE(Make().empty());
    // There is no reset between the two drawings, so numbering runs on and the second figure's
    // file is entry 3, where the first was entry 1. Comparing bytes catches any difference in the
    // file, not just moved points.
    EXPECT_EQ(test::ReadBytes(Globals().FigureFileNames[3]), dry);
}

TEST_F(ZuBlockTateTest, LabelsAreTheTitlesOfTheStemWeightItems)
{
    struct Case {
        Shape shape;
        std::vector<std::string> dims;
    };
    // A part of zero size loses its dimension and its block, and the later blocks must be numbered
    // as the weight calculation numbers them. With B2 = 0 the value for B2 is missing while the
    // total stays 0.6 + 1.0 + 1.4 = 3 m.
    const Case cases[] = {
        {{}, {"500", "4500", "600", "500", "500", "1400", "3000"}},
        {{0.5, 4.5, 0.6, 0.0, 1.0, 1.4}, {"500", "4500", "600", "1000", "1400", "3000"}},
        {{0.5, 4.5, 0.6, 0.5, 0.0, 1.4}, {"500", "4500", "600", "500", "1400", "2500"}},
        {{0.5, 4.5, 0.6, 0.5, 1.0, 0.0}, {"500", "4500", "600", "500", "1000", "2100"}},
        {{0.0, 3.0, 0.0, 0.3, 0.5, 0.8}, {"3000", "300", "500", "800", "1600"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "B2 " << c.shape.B2 << " B3 " << c.shape.B3 << " B4 " << c.shape.B4);
        Fresh();
        SetShape(c.shape);
        // Needed for the expected titles alone; other tests draw the figure without it. It reads
        // the shape, so it has to follow SetShape.
        CalcTateWc();
        ASSERT_FALSE(Make().empty());
        std::vector<std::string> titles;
        for (const auto& row : Globals().ResTateWc->Weight) {
            // Rows of section type 0 are left out of the comparison; the titles of the others must
            // match the labels in order as well as in text.
            if (row->SectType != 0)
                titles.push_back(row->Title);
        }
        EXPECT_EQ(Texts(true), titles);
        EXPECT_EQ(Texts(false), c.dims);
    }
}

TEST_F(ZuBlockTateTest, FailuresGiveAnEmptyPath)
{
    struct Case {
        const char* name;
        Shape shape;
        bool dropInput;
        std::string styleFolder;
    };
    const std::string styles = test::InstalledStyleFolder();
    // Single parts may be 0, as the table of the test before shows, but a total width or height of
    // 0 must give no figure.
    const Case cases[] = {
        {"no width", {0.5, 4.5, 0, 0, 0, 0}, false, styles},
        {"no height", {0, 0, 0.6, 0.5, 0.5, 1.4}, false, styles},
        {"no shape input", {}, true, styles},
        {"no style files", {}, false, "/nonexistent-style-folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        SetShape(c.shape);
        // Dropped after SetShape, which writes through this pointer; the next case gets a new
        // object from Fresh.
        if (c.dropInput)
            Globals().InpKeijyo.reset();
        EXPECT_EQ(MakeZuBlockTate(120, 100, c.styleFolder), "");
    }
}

} // namespace
} // namespace kelpo
