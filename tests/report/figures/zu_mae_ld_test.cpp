#include "report/figures/arrow_heads.h"
#include "report/figures/figure_extents.h"
#include "report/figures/zu_mae_ld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "calc/stability/calc_main.h"
#include "model/calc_ld.h"
#include "model/globals.h"
#include "model/input_file.h"
#include "model/input_groups.h"
#include "model/units.h"
#include "preview/core/figure_files.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/text_overlaps.h"
#include "report/report_state.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo {
namespace {

struct Q {
    double B, QL, QR;
};
struct Layer {
    std::string key;
    std::vector<Q> segs;
};

const double kT = TwipToMm(160); // height of text style 2 in the installed styles
constexpr double kTol = 2e-6;    // six decimals in the figure file

class ZuMaeLdTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        ResetFigureFileCount();
        ASSERT_TRUE(ResetInputData());
        CInpKeijyo& k = *Globals().InpKeijyo;
        k.H1 = 0.6;
        k.H2 = 3.0;
        k.B1 = 1.0;
        k.B2 = 0.4;
        k.B3 = 0.5;
        k.B4 = 0.6;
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
    void Restart()
    {
        TearDown();
        SetUp();
    }
    // Puts the layers into the toe-slab loads of the case and superposes them.
    void SetLayers(int caseNo, const std::vector<Layer>& layers)
    {
        auto ld = std::make_shared<clsCalcLd>();
        for (const Layer& l : layers) {
            auto layer = ld->Qi()->Add(l.key);
            ASSERT_TRUE(layer);
            for (const Q& q : l.segs)
                layer->Add(q.B, q.QL, q.QR);
        }
        ld->Calc();
        ASSERT_EQ(ld->Error(), 0);
        Globals().ResMaeLd[caseNo] = ld;
    }
    std::string Build(long caseNo, double W = 120, double H = 200)
    {
        return MakeZuMaeLd(caseNo, W, H, test::InstalledStyleFolder());
    }
    preview::FigureData Figure(int n)
    {
        std::vector<preview::FigPoint> points;
        return preview::ReadFigureFile(Globals().FigureFileNames[n], points);
    }
};

std::vector<std::string> Values(const preview::FigureData& f)
{
    std::vector<std::string> out;
    for (const auto& op : f.ops)
        if (op.kind == preview::FigureOpKind::Text && op.direction == kTextVertical)
            out.push_back(op.text);
    return out;
}

std::vector<std::tuple<double, double, int>> LoadArrows(const preview::FigureData& f)
{
    std::vector<std::tuple<double, double, int>> out;
    for (const auto& op : f.ops)
        if (op.kind == preview::FigureOpKind::Arrow && (op.arrow_kind == 1 || op.arrow_kind == 5))
            out.emplace_back(op.p1.x, op.p1.y, op.arrow_kind);
    return out;
}

const preview::FigureOp* Title(const preview::FigureData& f)
{
    const preview::FigureOp* last = nullptr;
    for (const auto& op : f.ops)
        if (op.kind == preview::FigureOpKind::Text && op.direction == kTextHorizontal)
            last = &op;
    return last;
}

// A toe slab with its own weight and a trapezoid reaction over the whole base:
// base 2.5 m, wall 3.6 m, scale min(90 / 2.5, 150 / 3.6) = 36 mm per m; loads
// from -14.4 to 100, load scale 20 / 100.
const std::vector<Layer> kTwoLayers = {{"躯体自重", {{1.0, -14.4, -14.4}}}, {"地盤反力", {{2.5, 100.0, 50.0}}}};

TEST_F(ZuMaeLdTest, OutlineAndRowsAreStackedUnderTheToe)
{
    SetLayers(2, kTwoLayers);
    double W = 120;
    double H = 200;
    const std::string layout = MakeZuMaeLd(2, W, H, test::InstalledStyleFolder());
    ASSERT_FALSE(layout.empty());
    EXPECT_EQ(W, 120);
    EXPECT_EQ(H, 200);
    // Body, three rows, layout.
    EXPECT_EQ(FigureFileCount(), 5);
    EXPECT_EQ(Globals().FigureFileNames[5], layout);

    const std::vector<std::string> body = test::ReadCrLfLines(Globals().FigureFileNames[1]);
    const std::vector<std::string> expected = {
        "座標情報",
        "1, 0.000000, 0.000000",
        "2, 0.000000, 21.600000",
        "3, 36.000000, 21.600000",
        "4, 50.400000, 129.600000",
        "5, 68.400000, 129.600000",
        "6, 90.000000, 21.600000",
        "7, 90.000000, 0.000000",
        "8, 50.400000, 21.600000",
        "9, 68.400000, 21.600000",
        "10, -20.000000, 0.000000",
        "END",
        "線分情報",
        "1, 1, 2, 4",
        "2, 2, 3, 4",
        "3, 3, 4, 4",
        "4, 4, 5, 4",
        "5, 5, 6, 4",
        "6, 6, 7, 4",
        "7, 7, 1, 4",
        "END",
    };
    ASSERT_EQ(body.size(), 3 + expected.size());
    EXPECT_EQ(body[1], "躯体形状");
    EXPECT_FALSE(body[0].empty());
    EXPECT_EQ(body[2], "110.00, 129.60, -20.00,     0.00, 90.00, 129.60");
    EXPECT_EQ(std::vector<std::string>(body.begin() + 3, body.end()), expected);

    const std::vector<std::string> titles = {"躯体自重", "地盤反力", "設計荷重"};
    for (int r = 0; r < 3; ++r) {
        const preview::FigureData f = Figure(2 + r);
        ASSERT_TRUE(f.ok) << f.error;
        EXPECT_EQ(f.header1, "土圧の計算");
        EXPECT_EQ(f.header2, "土圧分布図");
        const auto* title = Title(f);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text, titles[static_cast<std::size_t>(r)]);
        EXPECT_NEAR(title->p1.x, -20.0, kTol);
        EXPECT_NEAR(f.extents.xmin, -20.0, 0.006);
    }

    const preview::LayoutData l = preview::ReadLayoutFile(layout);
    ASSERT_TRUE(l.ok) << l.error;
    EXPECT_EQ(test::ReadCrLfLines(layout).at(0), "ﾌﾞﾛｯｸ割図");
    ASSERT_EQ(l.entries.size(), 4u);
    std::vector<preview::FigureExtents> ext;
    for (int n = 1; n <= 4; ++n)
        ext.push_back(Figure(n).extents);
    EXPECT_NEAR(l.entries[0].x, 20.0, 1e-9);
    EXPECT_NEAR(l.entries[0].y, 200 - ext[0].h - ext[0].ymin, 1e-9);
    for (std::size_t k = 1; k < 4; ++k) {
        EXPECT_NEAR(l.entries[k].x, l.entries[0].x, 1e-9);
        EXPECT_NEAR(l.entries[k].y, l.entries[k - 1].y + ext[k - 1].ymin - ext[k].h - 5 - ext[k].ymin, 1e-6);
    }
}

TEST_F(ZuMaeLdTest, RowsShowTheirValuesArrowsAndTitles)
{
    SetLayers(1, kTwoLayers);
    ASSERT_FALSE(Build(1).empty());
    const double wide = 6 * kT / 2; // "100.00"
    struct Row {
        int file;
        std::vector<std::string> values;
        std::vector<std::tuple<double, double, int>> arrows;
        double titleY;
        int dimensions; // texts of the width chain
        int baseLines;
    };
    const Row rows[] = {
        // Weight: above the line over the toe slab, flat beyond it.
        {2, {"-14.40", "-14.40"}, {{0, 0, 5}, {36, 0, 5}}, -14.4 * 0.2 / 2, 2, 2},
        // Reaction cut at the stem face; 80 at the joint written once.
        {3, {"100.00", "80.00", "50.00"}, {{0, 0, 1}, {36, 0, 1}, {36, 0, 1}, {90, 0, 1}}, -100 * 0.2 / 2, 0, 2},
        // Design row: flat beyond the stem face.
        {4, {"85.60", "65.60"}, {{0, 0, 1}, {36, 0, 1}}, -85.6 * 0.2 / 2, 0, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        const preview::FigureData f = Figure(r.file);
        ASSERT_TRUE(f.ok) << f.error;
        EXPECT_EQ(Values(f), r.values);
        const auto arrows = LoadArrows(f);
        ASSERT_EQ(arrows.size(), r.arrows.size());
        for (std::size_t i = 0; i < arrows.size(); ++i) {
            EXPECT_NEAR(std::get<0>(arrows[i]), std::get<0>(r.arrows[i]), kTol);
            EXPECT_NEAR(std::get<1>(arrows[i]), std::get<1>(r.arrows[i]), kTol);
            EXPECT_EQ(std::get<2>(arrows[i]), std::get<2>(r.arrows[i]));
        }
        EXPECT_NEAR(Title(f)->p1.y, r.titleY, kTol);
        int dims = 0;
        int bases = 0;
        for (const auto& op : f.ops) {
            if (op.kind == preview::FigureOpKind::Text && (op.text == "1.000" || op.text == "1.500"))
                ++dims;
            if (op.kind == preview::FigureOpKind::Line && op.style == 2)
                ++bases;
        }
        EXPECT_EQ(dims, r.dimensions);
        EXPECT_EQ(bases, r.baseLines);
    }
    // Value anchors: a downward load's value stands above the line, an upward one hangs
    // below it, inside the piece against its edge and clear of the arrow's head; a
    // weight drawn lower than its value is long stands above the diagram's top.
    const preview::FigureData weight = Figure(2);
    const preview::FigureData reaction = Figure(3);
    std::vector<const preview::FigureOp*> w, q;
    for (const auto& op : weight.ops)
        if (op.kind == preview::FigureOpKind::Text && op.direction == kTextVertical)
            w.push_back(&op);
    for (const auto& op : reaction.ops)
        if (op.kind == preview::FigureOpKind::Text && op.direction == kTextVertical)
            q.push_back(&op);
    ASSERT_EQ(w.size(), 2u);
    ASSERT_EQ(q.size(), 3u);
    // Clear of the head by the lines' clearance; the weight's values give way by less
    // than half a millimetre to the width chain's arrow heads above them, keeping the
    // clearance from their ordinates.
    const double head = kArrowHeadHalfWidth + kLineClearance;
    constexpr double kNudge = 0.5;
    EXPECT_GE(w[0]->p1.x, kT + kLineClearance);
    EXPECT_NEAR(w[0]->p1.x, kT + head, kNudge);
    EXPECT_NEAR(w[0]->p1.y, 14.4 * 0.2 + 1.0, kNudge);
    EXPECT_LE(w[1]->p1.x, 36.0 - kLineClearance);
    EXPECT_NEAR(w[1]->p1.x, 36.0 - head, kNudge);
    EXPECT_NEAR(w[1]->p1.y, 14.4 * 0.2 + 1.0, kNudge);
    EXPECT_GE(q[0]->p1.x, kT + head);
    EXPECT_NEAR(q[0]->p1.x, kT + head, kNudge);
    EXPECT_NEAR(q[0]->p1.y, -wide - 1.0, kTol);
    // The width chain stands DimOffset above the weight diagram's top.
    int chain = 0;
    for (const auto& op : weight.ops) {
        if (op.kind == preview::FigureOpKind::Text && op.text == "1.000") {
            ++chain;
            EXPECT_NEAR(op.p1.y, 14.4 * 0.2 + 10.0 + 1.0, kTol);
        }
    }
    EXPECT_EQ(chain, 1);
}

TEST_F(ZuMaeLdTest, EndValueThresholds)
{
    // A small value: written at both ends, arrowed only at the left end. The loads are
    // all small, so that its ordinates are long enough for a head.
    SetLayers(1, {{"躯体自重", {{1.0, -0.05, -0.05}}}, {"地盤反力", {{2.5, 0.04, 0.04}}}});
    ASSERT_FALSE(Build(1).empty());
    const preview::FigureData f = Figure(2);
    ASSERT_TRUE(f.ok) << f.error;
    EXPECT_EQ(Values(f), (std::vector<std::string>{"-0.05", "-0.05"}));
    const auto arrows = LoadArrows(f);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_NEAR(std::get<0>(arrows[0]), 0.0, kTol);
    EXPECT_EQ(std::get<2>(arrows[0]), 5);
}

TEST_F(ZuMaeLdTest, OrdinatesShorterThanAHeadHaveNoneAndKeepTheirValues)
{
    // Loads of 100 set the scale at 0.2 mm per kN/m²: the own weight's band of 5 is 1 mm
    // thin, thinner than a head, and has none; its values stay beside its ordinates.
    SetLayers(1, {{"躯体自重", {{1.0, -5.0, -5.0}}}, {"地盤反力", {{2.5, 100.0, 50.0}}}});
    ASSERT_FALSE(Build(1).empty());
    const preview::FigureData thin = Figure(2);
    ASSERT_TRUE(thin.ok) << thin.error;
    EXPECT_EQ(Values(thin), (std::vector<std::string>{"-5.00", "-5.00"}));
    EXPECT_TRUE(LoadArrows(thin).empty());
    // The reaction's ordinates, 10 to 20 mm long, keep theirs.
    const preview::FigureData tall = Figure(3);
    ASSERT_TRUE(tall.ok) << tall.error;
    EXPECT_FALSE(LoadArrows(tall).empty());
}

TEST_F(ZuMaeLdTest, FailuresGiveAnEmptyPath)
{
    struct Case {
        const char* name;
        long caseNo;
        std::vector<Layer> layers;
        double B1, B2, B3, B4, H1, H2;
    };
    const std::vector<Layer> five = {{"a", {{1, 1, 1}}}, {"b", {{1, 1, 1}}}, {"c", {{1, 1, 1}}},
                                     {"d", {{1, 1, 1}}}, {"e", {{1, 1, 1}}}};
    std::vector<Q> many;
    for (int i = 0; i < 21; ++i)
        many.push_back({0.1, 1.0, 1.0});
    const Case cases[] = {
        {"case 0", 0, kTwoLayers, 1.0, 0.4, 0.5, 0.6, 0.6, 3.0},
        {"case 5", 5, kTwoLayers, 1.0, 0.4, 0.5, 0.6, 0.6, 3.0},
        {"five layers", 1, five, 1.0, 0.4, 0.5, 0.6, 0.6, 3.0},
        {"21 segments", 1, {{"a", many}}, 1.0, 0.4, 0.5, 0.6, 0.6, 3.0},
        {"no base width", 1, kTwoLayers, 0, 0, 0, 0, 0.6, 3.0},
        {"no wall height", 1, kTwoLayers, 1.0, 0.4, 0.5, 0.6, 0, 0},
        {"all loads zero", 1, {{"a", {{1.0, 0, 0}}}}, 1.0, 0.4, 0.5, 0.6, 0.6, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        CInpKeijyo& k = *Globals().InpKeijyo;
        k.B1 = c.B1;
        k.B2 = c.B2;
        k.B3 = c.B3;
        k.B4 = c.B4;
        k.H1 = c.H1;
        k.H2 = c.H2;
        SetLayers(1, c.layers);
        EXPECT_EQ(Build(c.caseNo), "");
    }
    Restart();
    EXPECT_EQ(Build(1), ""); // no loads for the case
    Restart();
    SetLayers(1, {{"a", std::vector<Q>(20, Q{0.1, 1.0, 1.0})}});
    EXPECT_FALSE(Build(1).empty());
}

TEST_F(ZuMaeLdTest, ExampleWallGivesOneRowPerLayerAndTheSum)
{
    long err = 0;
    ASSERT_TRUE(LoadInputFile(std::string(KELPO_SOURCE_DIR) + "/examples/key_toe_water_seismic.klp", err)) << err;
    ASSERT_TRUE(CalcMain());
    ASSERT_GE(Globals().AnteiCount, 1);
    bool sawBuoyancy = false;
    for (long c = 1; c <= Globals().AnteiCount; ++c) {
        SCOPED_TRACE(c);
        for (const std::string& path : Globals().FigureFileNames)
            if (!path.empty())
                KillFile(path);
        ResetFigureFileCount();
        const std::string layout = Build(c);
        ASSERT_FALSE(layout.empty());
        const ccolCalcLdQ& qi = *Globals().ResMaeLd[static_cast<int>(c)]->Qi();
        const preview::LayoutData l = preview::ReadLayoutFile(layout);
        ASSERT_TRUE(l.ok) << l.error;
        ASSERT_EQ(l.entries.size(), static_cast<std::size_t>(qi.Count() + 2));
        for (long r = 1; r <= qi.Count() + 1; ++r) {
            const preview::FigureData f = Figure(static_cast<int>(r + 1));
            ASSERT_TRUE(f.ok) << f.error;
            const std::string name = r <= qi.Count() ? qi.Qi(r)->Key : std::string("設計荷重");
            if (name == "浮\u3000\u3000力")
                sawBuoyancy = true;
            ASSERT_NE(Title(f), nullptr);
            EXPECT_EQ(Title(f)->text, name);
        }
    }
    EXPECT_TRUE(sawBuoyancy);
}

} // namespace
} // namespace kelpo
