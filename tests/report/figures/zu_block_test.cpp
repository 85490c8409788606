#include "report/figures/zu_block.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/stability/weights.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "preview/core/figure_files.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_extents.h"
#include "report/figures/text_measure.h"
#include "report/figures/text_overlaps.h"
#include "report/report_state.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo {
namespace {

constexpr double kTol = 1e-9;
// Text style 2 of the installed style file is 160 twips high; a label of three
// single-byte characters is one and a half sizes wide.
constexpr double kStyle2Size = 160.0 / 1440.0 * 25.4;

double LabelWidth(const std::string& label)
{
    return static_cast<double>(label.size()) * kStyle2Size / 2.0;
}

struct Shape {
    double H1 = 0.5, H2 = 4.5, B1 = 0.6, B2 = 0.5, B3 = 0.5, B4 = 1.4;
    double Hs = 0.0, Hwf = 0.0, Hwfe = 0.0;
};

class ZuBlockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        ResetFigureFileCount();
        ASSERT_TRUE(ResetInputData());
    }
    void TearDown() override
    {
        for (const std::string& path : Globals().FigureFileNames) {
            if (!path.empty())
                KillFile(path);
        }
        ResetGlobals();
        ResetFigureFileCount();
    }
    // Deletes the files of the case before and starts afresh.
    void Fresh()
    {
        TearDown();
        SetUp();
    }
    static void SetShape(const Shape& sh)
    {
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
    static std::string Make(long condition)
    {
        return MakeZuBlock(condition, 120, 100, test::InstalledStyleFolder());
    }
};

// The block labels of the figure in the buffers, in text order.
std::vector<FigTextEntry> Labels(char first)
{
    std::vector<FigTextEntry> out;
    const DrawingBuffers& f = Figs();
    for (long i = 1; i <= f.TextCount; ++i) {
        const FigTextEntry& t = f.TextTable[static_cast<int>(i)];
        if (t.Text.size() >= 3 && t.Text[0] == '(' && (first == 0 || (t.Text[1] >= '0' && t.Text[1] <= '9') == (first == '1')))
            out.push_back(t);
    }
    return out;
}

std::vector<std::string> DimensionTexts()
{
    std::vector<std::string> out;
    const DrawingBuffers& f = Figs();
    for (long i = 1; i <= f.TextCount; ++i) {
        const std::string& t = f.TextTable[static_cast<int>(i)].Text;
        if (!t.empty() && t[0] != '(')
            out.push_back(t);
    }
    return out;
}

const FigTextEntry* FindText(const std::string& text)
{
    const DrawingBuffers& f = Figs();
    for (long i = 1; i <= f.TextCount; ++i) {
        if (f.TextTable[static_cast<int>(i)].Text == text)
            return &f.TextTable[static_cast<int>(i)];
    }
    return nullptr;
}

// A segment between the two positions (either way round) in the given style.
bool HasSegment(double xa, double ya, double xb, double yb, long style)
{
    const DrawingBuffers& f = Figs();
    auto near = [](const FigPointEntry& p, double x, double y) {
        return std::fabs(p.X - x) < 1e-6 && std::fabs(p.Y - y) < 1e-6;
    };
    for (long i = 1; i <= f.SegmentCount; ++i) {
        const FigSegmentEntry& s = f.SegmentTable[static_cast<int>(i)];
        const FigPointEntry& a = f.PointTable[static_cast<int>(s.P1)];
        const FigPointEntry& b = f.PointTable[static_cast<int>(s.P2)];
        if (s.LineStyle == style && ((near(a, xa, ya) && near(b, xb, yb)) || (near(a, xb, yb) && near(b, xa, ya))))
            return true;
    }
    return false;
}

// The titles of the part rows of a weight table (the two total rows left out).
std::vector<std::string> PartTitles(const WeightTable& t)
{
    std::vector<std::string> out;
    for (const auto& row : t.Weight) {
        if (row->SectType != 0)
            out.push_back(row->Title);
    }
    return out;
}

std::vector<std::string> TextsOf(const std::vector<FigTextEntry>& labels)
{
    std::vector<std::string> out;
    for (const auto& l : labels)
        out.push_back(l.Text);
    return out;
}

struct Vertex {
    double x, y; // m
};

// The label of a block whose centroid is the mean of its vertices (triangles and
// rectangles), drawn at s mm per m: anchored at the centroid less half its width
// in both directions, or, for a block too small to hold it there with the lines'
// clearance, elsewhere in the block or outside it, led into the block by a line
// that ends on its box.
void ExpectLabelOn(const FigTextEntry& label, const std::vector<Vertex>& block, double s, bool led = false)
{
    std::vector<FigPointEntry> polygon;
    for (const Vertex& v : block)
        polygon.push_back({v.x * s, v.y * s});
    double mx = 0.0, my = 0.0;
    for (const Vertex& v : block) {
        mx += v.x;
        my += v.y;
    }
    mx = mx / static_cast<double>(block.size()) * s;
    my = my / static_cast<double>(block.size()) * s;
    const double w = LabelWidth(label.Text);
    EXPECT_EQ(label.TextStyle, 2);
    EXPECT_EQ(label.Direction, kTextHorizontal);
    const double h = GetTextHeight(2);
    if (!led) {
        // At its place, or, where a line of the block comes nearer than the lines'
        // clearance, elsewhere inside the block clear of its lines, or outside it led
        // back (below).
        if (std::fabs(label.X - (mx - w / 2.0)) < 1e-6 && std::fabs(label.Y - (my - w / 2.0)) < 1e-6)
            return;
        const double cx = label.X + w / 2.0;
        const double cy = label.Y + h / 2.0;
        if (BoxMeetsPolygon({cx - 0.1, cy - 0.1, cx + 0.1, cy + 0.1}, polygon)) {
            const TextBox box = Widened({label.X, label.Y, label.X + w, label.Y + h}, kLineClearance);
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const FigPointEntry& a = polygon[i];
                const FigPointEntry& b = polygon[(i + 1) % polygon.size()];
                EXPECT_FALSE(LineCrossesBox(a.X, a.Y, b.X, b.Y, box, 0.0)) << label.Text;
            }
            return;
        }
    }
    auto onBox = [&](const FigPointEntry& p) {
        const bool inX = p.X >= label.X - 1e-9 && p.X <= label.X + w + 1e-9;
        const bool inY = p.Y >= label.Y - 1e-9 && p.Y <= label.Y + h + 1e-9;
        return inX && inY &&
               (std::fabs(p.X - label.X) < 1e-9 || std::fabs(p.X - label.X - w) < 1e-9 ||
                std::fabs(p.Y - label.Y) < 1e-9 || std::fabs(p.Y - label.Y - h) < 1e-9);
    };
    bool leader = false;
    const DrawingBuffers& f = Figs();
    for (long i = 1; i <= f.SegmentCount && !leader; ++i) {
        const FigSegmentEntry& seg = f.SegmentTable[static_cast<int>(i)];
        const FigPointEntry& a = f.PointTable[static_cast<int>(seg.P1)];
        const FigPointEntry& b = f.PointTable[static_cast<int>(seg.P2)];
        leader = seg.LineStyle == 1 && BoxInsidePolygon({a.X, a.Y, a.X, a.Y}, polygon) && onBox(b);
    }
    EXPECT_TRUE(leader) << label.Text << " has no leader from its block";
}

TEST_F(ZuBlockTest, PlainWallOutlineDimensionsAndBodyBlocks)
{
    SetShape(Shape{});
    const std::string layout = Make(1);
    ASSERT_FALSE(layout.empty());
    const DrawingBuffers& f = Figs();

    // B 3 m, H 5 m, no soil: s = min(105 / 3, 70 / 5) = 14.
    const double pts[9][2] = {{0, 0}, {0, 7}, {8.4, 7}, {15.4, 70}, {22.4, 70}, {42, 7}, {42, 0}, {15.4, 7}, {22.4, 7}};
    for (int i = 1; i <= 9; ++i) {
        EXPECT_NEAR(f.PointTable[i].X, pts[i - 1][0], kTol) << "point " << i;
        EXPECT_NEAR(f.PointTable[i].Y, pts[i - 1][1], kTol) << "point " << i;
    }
    const long segs[10][3] = {{1, 2, 2}, {2, 3, 2}, {3, 4, 2}, {4, 5, 2}, {5, 6, 2},
                              {6, 7, 2}, {7, 1, 2}, {3, 6, 4}, {4, 8, 4}, {5, 9, 4}};
    for (int i = 1; i <= 10; ++i) {
        const FigSegmentEntry& s = f.SegmentTable[i];
        EXPECT_EQ(s.P1, segs[i - 1][0]) << "segment " << i;
        EXPECT_EQ(s.P2, segs[i - 1][1]) << "segment " << i;
        EXPECT_EQ(s.LineStyle, segs[i - 1][2]) << "segment " << i;
    }
    EXPECT_EQ(DimensionTexts(), (std::vector<std::string>{"500", "4500", "600", "500", "500", "1400", "3000"}));
    // Heights on the line at x = -10 (text left of it), widths 10 mm above the crest,
    // the total 10 mm below the base.
    ASSERT_NE(FindText("4500"), nullptr);
    EXPECT_NEAR(FindText("4500")->X, -11.0, kTol);
    EXPECT_NEAR(FindText("1400")->Y, 81.0, kTol);
    EXPECT_NEAR(FindText("3000")->Y, -9.0, kTol);
    // No line of style 1 other than dimension lines: no water line, no ground line.
    EXPECT_FALSE(HasSegment(-1, 7, 8.4, 7, 1));

    const auto labels = Labels(0);
    ASSERT_EQ(TextsOf(labels), (std::vector<std::string>{"(1)", "(2)", "(3)", "(4)"}));
    const double s = 14.0;
    ExpectLabelOn(labels[0], {{0.6, 0.5}, {1.1, 5.0}, {1.1, 0.5}}, s);
    ExpectLabelOn(labels[1], {{1.1, 0.5}, {1.1, 5.0}, {1.6, 5.0}, {1.6, 0.5}}, s);
    ExpectLabelOn(labels[2], {{1.6, 0.5}, {1.6, 5.0}, {3.0, 0.5}}, s);
    ExpectLabelOn(labels[3], {{0, 0}, {0, 0.5}, {3.0, 0.5}, {3.0, 0}}, s);
}

TEST_F(ZuBlockTest, WritesOneFigureFileAndACentredLayout)
{
    SetShape(Shape{});
    const std::string layout = Make(1);
    ASSERT_FALSE(layout.empty());
    EXPECT_EQ(FigureFileCount(), 2);
    EXPECT_EQ(Globals().FigureFileNames[2], layout);
    const std::string figure = Globals().FigureFileNames[1];

    const auto lines = test::ReadCrLfLines(layout);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "ﾌﾞﾛｯｸ割図");
    EXPECT_EQ(lines[1], " 120           100 ");
    EXPECT_EQ(lines[2], figure);
    EXPECT_EQ(lines[4], "END");

    const auto fig = test::ReadCrLfLines(figure);
    ASSERT_GE(fig.size(), 8u);
    EXPECT_EQ(fig[0], "Kelpo");
    EXPECT_EQ(fig[1], "ﾌﾞﾛｯｸ割図");
    EXPECT_EQ(fig[3], "座標情報");
    EXPECT_EQ(fig[4], "1, 0.000000, 0.000000");
    EXPECT_EQ(fig[7], "4, 15.400000, 70.000000");

    std::vector<preview::FigPoint> points;
    const preview::FigureData data = preview::ReadFigureFile(figure, points);
    ASSERT_TRUE(data.ok) << data.error;
    const preview::LayoutData read = preview::ReadLayoutFile(layout);
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_NEAR(read.entries[0].x, (120 - data.extents.w) / 2 - data.extents.xmin, 1e-9);
    EXPECT_NEAR(read.entries[0].y, (100 - data.extents.h) / 2 - data.extents.ymin, 1e-9);
}

TEST_F(ZuBlockTest, ScaleAndHeightChainFollowTheSoilOverTheToe)
{
    struct Case {
        const char* name;
        Shape shape;
        double scale;    // mm per m
        double leftLine; // x of the height chain
        bool groundDims; // B1 and B2 measured from the ground
        // At its scale the figure with its texts would be wider than the frame (the
        // height chain's text reaches 21.3 mm left of the toe, 20 mm being kept for
        // it): it is drawn smaller, to fit.
        bool shrunk = false;
    };
    const Case cases[] = {
        {"tall, no soil", Shape{}, 14.0, -10.0, false},
        {"wide, no soil", {0.5, 1.5, 2.0, 1.0, 1.0, 6.0}, 10.5, -10.0, false},
        {"wide, soil over the toe", {0.5, 1.5, 2.0, 1.0, 1.0, 6.0, 1.0}, 10.0, -17.5, true, true},
        {"wide, soil but no toe", {0.5, 1.5, 0.0, 1.0, 1.0, 8.0, 1.0}, 10.5, -10.0, false},
        {"soil exactly 0.001 deep", {0.0, 2.0, 2.0, 1.0, 1.0, 6.0, 0.001}, 10.0, -17.5, true, true},
        {"ground below the base top", {0.5, 1.5, 2.0, 1.0, 1.0, 6.0, 0.4}, 10.5, -10.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        SetShape(c.shape);
        ASSERT_FALSE(Make(1).empty());
        const DrawingBuffers& f = Figs();
        const double B = c.shape.B1 + c.shape.B2 + c.shape.B3 + c.shape.B4;
        double scale = c.scale;
        if (c.shrunk) {
            scale = f.PointTable[7].X / B;
            EXPECT_LT(scale, c.scale);
            EXPECT_LE(ComputeFigureExtents().W, 120.0);
        }
        EXPECT_NEAR(f.PointTable[7].X, B * scale, 1e-9);
        EXPECT_NEAR(f.PointTable[4].Y, (c.shape.H1 + c.shape.H2) * scale, 1e-9);
        // The stem height's text stands 1 mm left of its line.
        const FigTextEntry* h2 = FindText(zu_block::DimensionText(c.shape.H2));
        ASSERT_NE(h2, nullptr);
        EXPECT_NEAR(h2->X, c.leftLine - 1.0, 1e-9);
        const double ground = c.shape.Hs * scale;
        const double x3 = c.shape.B1 * scale;
        const double topLine = (c.shape.H1 + c.shape.H2) * scale + 10.0;
        // Extension line at the foot of the front face, from 1 mm above its foot to
        // 1 mm beyond the dimension line.
        const double foot = c.groundDims ? ground : c.shape.H1 * c.scale;
        if (c.shape.B1 > 0.001) {
            EXPECT_TRUE(HasSegment(x3, foot + 1.0, x3, topLine + 1.0, 1));
        }
    }
}

TEST_F(ZuBlockTest, SoilBlocksFollowTheWaterLevelOfTheCondition)
{
    // Front batter 0.5 over 4.5: a layer t thick has a soil triangle t / 9 wide.
    // B 3 m and H 5 m: s = 14 with or without soil.
    struct Block {
        const char* label;
        std::vector<Vertex> vertices;
        bool led = false; // too narrow for its label
    };
    struct Case {
        const char* name;
        Shape shape;
        long condition;
        std::vector<std::string> soilDims;
        double groundEnd; // m from the toe: the front face at the ground
        double waterLine; // m above the base bottom, < 0 for none
        double waterEnd;  // m from the toe: the front face at the water level
        std::vector<Block> blocks;
    };
    const Shape base{};
    auto with = [&](double hs, double hwf, double hwfe, double b2 = 0.5, double b3 = 0.5) {
        Shape s = base;
        s.Hs = hs;
        s.Hwf = hwf;
        s.Hwfe = hwfe;
        s.B2 = b2;
        s.B3 = b3;
        return s;
    };
    const std::vector<Block> oneLayer = {{"(a)", {{0.6, 0.5}, {0.6, 1.4}, {0.7, 1.4}}, true},
                                         {"(b)", {{0, 0.5}, {0, 1.4}, {0.6, 1.4}, {0.6, 0.5}}}};
    const Case cases[] = {
        {"dry over wet, normal",
         with(1.4, 0.8, 0.0),
         1,
         {"600", "300", "633", "67", "33"},
         0.7,
         0.8,
         0.633,
         {{"(a)", {{0.633, 0.8}, {0.633, 1.4}, {0.7, 1.4}}, true},
          {"(b)", {{0, 0.8}, {0, 1.4}, {0.633, 1.4}, {0.633, 0.8}}},
          {"(c)", {{0.6, 0.5}, {0.6, 0.8}, {0.633, 0.8}}, true},
          {"(d)", {{0, 0.5}, {0, 0.8}, {0.6, 0.8}, {0.6, 0.5}}}}},
        {"same input, seismic water below the base",
         with(1.4, 0.8, 0.0),
         2,
         {"900", "600", "100"},
         0.7,
         -1,
         0,
         oneLayer},
        {"water above the ground", with(1.4, 2.0, 0.0), 1, {"900", "600", "100"}, 0.7, -1, 0, oneLayer},
        {"water a hair above the base",
         with(1.4, 0.5008, 0.0),
         1,
         {"899", "600", "100"},
         0.7,
         -1,
         0,
         oneLayer},
        {"vertical front face",
         with(1.4, 0.8, 0.0, 0.0, 1.0),
         1,
         {"600", "300", "600"},
         0.6,
         0.8,
         0.6,
         {{"(a)", {{0, 0.8}, {0, 1.4}, {0.6, 1.4}, {0.6, 0.8}}},
          {"(b)", {{0, 0.5}, {0, 0.8}, {0.6, 0.8}, {0.6, 0.5}}}}},
        // Triangles of 0.001 and 0 m after rounding are left out and the letters close up.
        {"soil triangles too narrow",
         with(1.4, 0.8, 0.0, 0.005, 0.995),
         1,
         {"600", "300", "600"},
         0.601,
         0.8,
         0.6,
         {{"(a)", {{0, 0.8}, {0, 1.4}, {0.6, 1.4}, {0.6, 0.8}}},
          {"(b)", {{0, 0.5}, {0, 0.8}, {0.6, 0.8}, {0.6, 0.5}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        SetShape(c.shape);
        ASSERT_FALSE(Make(c.condition).empty());
        const double s = 14.0;
        ASSERT_NEAR(Figs().PointTable[4].Y, 70.0, 1e-9);

        // Ground line from 1 mm in front of the toe, in the outline style.
        const double ground = c.shape.Hs * s;
        const auto letters = Labels('a');
        ASSERT_EQ(letters.size(), c.blocks.size());
        for (std::size_t i = 0; i < c.blocks.size(); ++i) {
            EXPECT_EQ(letters[i].Text, c.blocks[i].label);
            ExpectLabelOn(letters[i], c.blocks[i].vertices, s, c.blocks[i].led);
        }
        const auto dims = DimensionTexts();
        // The soil dimensions follow the wall's own.
        ASSERT_GE(dims.size(), c.soilDims.size());
        EXPECT_EQ(std::vector<std::string>(dims.begin() + static_cast<long>(dims.size() - c.soilDims.size()), dims.end()),
                  c.soilDims);
        EXPECT_TRUE(HasSegment(-1.0, ground, c.groundEnd * s, ground, 2));
        long waterLines = 0;
        const DrawingBuffers& f = Figs();
        for (long i = 1; i <= f.SegmentCount; ++i) {
            const FigSegmentEntry& seg = f.SegmentTable[static_cast<int>(i)];
            const FigPointEntry& a = f.PointTable[static_cast<int>(seg.P1)];
            const FigPointEntry& b = f.PointTable[static_cast<int>(seg.P2)];
            if (seg.LineStyle == 1 && std::fabs(a.X + 1.0) < 1e-9 && std::fabs(a.Y - b.Y) < 1e-9 && b.X > 0.0)
                ++waterLines;
        }
        if (c.waterLine >= 0) {
            EXPECT_EQ(waterLines, 1);
            EXPECT_TRUE(HasSegment(-1.0, c.waterLine * s, c.waterEnd * s, c.waterLine * s, 1));
        } else {
            EXPECT_EQ(waterLines, 0);
        }
    }
}

// For any input, the figure's labels are the titles of the weight table of the
// same condition, in the same order.
TEST_F(ZuBlockTest, LabelsAreTheTitlesOfTheWeightItems)
{
    const Shape shapes[] = {
        {},
        {0.5, 4.5, 0.6, 0.5, 0.5, 1.4, 1.4, 0.8, 0.0},
        {0.5, 4.5, 0.6, 0.5, 0.5, 1.4, 1.4, 2.0, 1.0},
        {0.5, 4.5, 0.6, 0.0, 1.0, 1.4, 1.4, 0.8, 0.8},
        {0.5, 4.5, 0.6, 0.005, 0.995, 1.4, 1.4, 0.8, 0.9},
        {0.0, 3.0, 0.6, 0.3, 0.5, 0.0, 1.0, 0.5, 0.0},
        {0.6, 3.0, 0.0, 0.3, 0.5, 0.8, 1.5, 0.5, 0.0},
        {0.5, 3.0, 0.8, 0.4, 0.0, 0.0, 0.7, 0.9, 0.6},
    };
    for (const Shape& sh : shapes) {
        Fresh();
        SetShape(sh);
        CalcWc();
        CalcWsf();
        for (long condition = 1; condition <= 2; ++condition) {
            SCOPED_TRACE(testing::Message() << "B2 " << sh.B2 << " Hs " << sh.Hs << " condition " << condition);
            ASSERT_FALSE(Make(condition).empty());
            EXPECT_EQ(TextsOf(Labels('1')), PartTitles(*Globals().ResWc[static_cast<int>(condition)]));
            EXPECT_EQ(TextsOf(Labels('a')), PartTitles(*Globals().ResWsf[static_cast<int>(condition)]));
        }
    }
}

TEST_F(ZuBlockTest, FailuresGiveAnEmptyPath)
{
    struct Case {
        const char* name;
        Shape shape;
        bool dropInput;
        std::string styleFolder;
    };
    const std::string styles = test::InstalledStyleFolder();
    const Case cases[] = {
        {"no width", {0.5, 4.5, 0, 0, 0, 0}, false, styles},
        {"no height", {0, 0, 0.6, 0.5, 0.5, 1.4}, false, styles},
        {"no stem height under soil over the toe", {1.0, 0.0, 0.6, 0.5, 0.5, 1.4, 1.5}, false, styles},
        {"no shape input", {}, true, styles},
        {"no style files", {}, false, "/nonexistent-style-folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        SetShape(c.shape);
        if (c.dropInput)
            Globals().InpKeijyo.reset();
        EXPECT_EQ(MakeZuBlock(1, 120, 100, c.styleFolder), "");
    }
}

TEST_F(ZuBlockTest, NoTemporaryFileLeftForTheLayout)
{
    SetShape(Shape{});
    while (FigureFileCount() < kMaxFigureFiles - 1)
        ASSERT_FALSE(NewFigureFile().empty());
    EXPECT_EQ(Make(1), "");
    EXPECT_EQ(FigureFileCount(), kMaxFigureFiles);
}

TEST_F(ZuBlockTest, LabelListsEndWhereTheyEnd)
{
    EXPECT_EQ(zu_block::NumberLabel(1), "(1)");
    EXPECT_EQ(zu_block::NumberLabel(20), "(20)");
    EXPECT_EQ(zu_block::LetterLabel(10), "(j)");
    EXPECT_THROW(zu_block::NumberLabel(21), std::exception);
    EXPECT_THROW(zu_block::LetterLabel(11), std::exception);
    EXPECT_THROW(zu_block::NumberLabel(0), std::exception);
}

} // namespace
} // namespace kelpo
