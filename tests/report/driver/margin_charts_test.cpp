/*
 * Fills the program-wide record with results, by hand or by calculating an example wall, and
 * checks the margin charts and result tabs read from it. The chart functions take no arguments, so
 * a test must set the case counts and the result slots, which count from 1, before it asks for a
 * chart. Bar heights are capped at 5, value labels are not, and the failure marks come from the
 * verdict flags in the results, not from the bar heights. A tab's key leads through ChartOfTab to
 * its chart, and the two must agree on whether a check fails.
 */
#include "report/margin_charts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "calc/stability/antei.h"
#include "calc/stability/stem.h"
#include "calc/stability/stress.h"
#include "calc/stability/tokki.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "tests/report/report_test_support.h"

namespace kelpo {
namespace {

// The record outlives a test, so it is reset on both sides: counts or results left in it would
// show up as extra cases in the next chart.
class MarginChartsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        ResetInputData();
    }
    void TearDown() override { ResetGlobals(); }

    // Sets the numbers and leaves the verdict flags as constructed, so a test about failure marks
    // must set those itself. p1 and p2 decide whether yp1 or yp2 is charted. The default pa of 200
    // gives a bearing bar; a test passes 0.0009 to have none.
    static std::shared_ptr<clsAntei> Antei(const char* title, double ft, double fk, double p1, double p2,
                                           double yp1, double yp2, double pa = 200)
    {
        auto a = std::make_shared<clsAntei>();
        a->Title = title;
        a->YudoFt = ft;
        a->YudoFk = fk;
        a->p1 = p1;
        a->p2 = p2;
        a->YudoP1 = yp1;
        a->YudoP2 = yp2;
        a->Pa = pa;
        return a;
    }
    // The arguments stand in the order of the chart series: σc, σct, τc. The verdict flags are
    // left as constructed here too.
    static std::shared_ptr<CStress> Stress(double fsc, double fsct, double ftc)
    {
        auto s = std::make_shared<CStress>();
        s->Fsc = fsc;
        s->Fsct = fsct;
        s->Ftc = ftc;
        return s;
    }
};

// Keeps the order of the series, so comparing the result checks their sequence as well as their
// wording.
std::vector<std::string> Labels(const MarginChart& c)
{
    std::vector<std::string> out;
    for (const auto& s : c.Series)
        out.push_back(s.Label);
    return out;
}

std::vector<ChartColour> Colours(const MarginChart& c)
{
    std::vector<ChartColour> out;
    for (const auto& s : c.Series)
        out.push_back(s.Colour);
    return out;
}

// Colours go by position in the chart, not by the kind of check: σc is green in the key chart,
// where sliding comes first, and blue in the stem chart. Magenta is needed just for the fourth
// series of the key chart.
const ChartColour kBlue{0, 0, 255}, kGreen{0, 255, 0}, kCyan{0, 255, 255}, kMagenta{255, 0, 255};

TEST_F(MarginChartsTest, StabilityTakesAbsoluteValuesCapsAtFiveAndPicksTheLargerReaction)
{
    ProgramRecord& g = Globals();
    g.AnteiCount = 4;
    // p1 > p2: YudoP1; equal: YudoP2; p1 < p2: YudoP2; no allowable capacity: no bar.
    g.ResAntei[1] = Antei("常時･浮力無視", -2.5, 99.99, 120, 80, 1.67, 2.5);
    g.ResAntei[2] = Antei("常時･浮力考慮", -7.0, 5.0, 100, 100, 2.0, 3.0);
    g.ResAntei[3] = Antei("地震時･浮力無視", 5.01, 4.99, 50, 150, 6.0, -1.33);
    g.ResAntei[4] = Antei("地震時･浮力考慮", 1.2, 1.1, 90, 60, 2.0, 3.0, 0.0009);
    const MarginChart c = AnteiChart();
    EXPECT_EQ(c.Header, "安定計算　裕度表");
    EXPECT_EQ(c.CaseTitles,
              (std::vector<std::string>{"常時･浮力無視", "常時･浮力考慮", "地震時･浮力無視", "地震時･浮力考慮"}));
    EXPECT_EQ(Labels(c), (std::vector<std::string>{"転倒に対する裕度", "滑動に対する裕度", "許容支持力に対する裕度"}));
    EXPECT_EQ(Colours(c), (std::vector<ChartColour>{kBlue, kGreen, kCyan}));
    ASSERT_EQ(c.Series.size(), 3u);
    // The sign is dropped before the cap: -2.5 gives 2.5, -7.0 becomes 7.0 and is cut to 5.0, 5.01
    // is cut to 5.0, and 1.2 stays.
    EXPECT_EQ(c.Series[0].Values, (std::vector<double>{2.5, 5.0, 5.0, 1.2}));
    EXPECT_EQ(c.Series[1].Values, (std::vector<double>{5.0, 5.0, 4.99, 1.1}));
    // The reactions choose the margin, not the smaller margin: with p1 = p2 = 100 the second case
    // takes 3.0 although 2.0 is smaller. In the third case 150 > 50 picks -1.33, shown as 1.33.
    EXPECT_EQ(c.Series[2].Values, (std::vector<double>{1.67, 3.0, 1.33, kMarginHole}));
}

// The count bounds the chart, not which slots are filled: slot 2 holds a result, but AnteiCount is
// 1.
TEST_F(MarginChartsTest, OnlyTheCasesOfTheLastRunAreRead)
{
    ProgramRecord& g = Globals();
    g.AnteiCount = 1;
    g.ResAntei[1] = Antei("常時", 1.5, 1.2, 100, 50, 2.0, 4.0);
    g.ResAntei[2] = Antei("地震時", 9, 9, 9, 9, 9, 9); // left over from an earlier run
    const MarginChart c = AnteiChart();
    EXPECT_EQ(c.CaseTitles, std::vector<std::string>{"常時"});
    for (const auto& s : c.Series)
        EXPECT_EQ(s.Values.size(), 1u);
}

// Unlike the stability chart, these three cap at the top alone: 999.99 becomes 5.0, while -2.5 and
// -7.0 keep their sign and go uncut.
TEST_F(MarginChartsTest, KeyStemAndToeSlabKeepTheSignAndCap)
{
    ProgramRecord& g = Globals();
    // The key and toe slab charts take their number of cases from the stability count, and the key
    // chart takes its titles from the stability results as well, since none is set on the key
    // results below.
    g.AnteiCount = 2;
    g.ResAntei[1] = Antei("常時", 1, 1, 1, 1, 1, 1);
    g.ResAntei[2] = Antei("地震時", 1, 1, 1, 1, 1, 1);
    // The key's stresses are copied into the object its result already owns, while the toe slab
    // slot holds the stress object itself.
    for (int i = 1; i <= 2; ++i) {
        g.ResTokki[i] = std::make_shared<CTokki>();
        g.ResTokki[i]->YudoFk = i == 1 ? 99.99 : -2.5;
        *g.ResTokki[i]->Stress() = *Stress(999.99, -2.5, 4.99);
        g.ResMaeStress[i] = Stress(5.0, 5.01, -7.0);
    }
    // The stem has a count and titles of its own, so its chart has one case here while the others
    // have two.
    g.TateCount = 1;
    g.ResTate[1] = std::make_shared<CTate>();
    g.ResTate[1]->Title = "常時";
    *g.ResTate[1]->Stress() = *Stress(-2.5, 999.99, 1.25);

    const MarginChart key = TokkiChart();
    EXPECT_EQ(key.Header, "突起の照査　裕度表");
    EXPECT_EQ(key.CaseTitles, (std::vector<std::string>{"常時", "地震時"}));
    EXPECT_EQ(Labels(key), (std::vector<std::string>{"滑動に対する裕度", "σcに対する裕度", "σctに対する裕度", "τcに対する裕度"}));
    EXPECT_EQ(Colours(key), (std::vector<ChartColour>{kBlue, kGreen, kCyan, kMagenta}));
    EXPECT_EQ(key.Series[0].Values, (std::vector<double>{5.0, -2.5}));
    EXPECT_EQ(key.Series[1].Values, (std::vector<double>{5.0, 5.0}));
    EXPECT_EQ(key.Series[2].Values, (std::vector<double>{-2.5, -2.5}));
    EXPECT_EQ(key.Series[3].Values, (std::vector<double>{4.99, 4.99}));

    const MarginChart stem = TateChart();
    EXPECT_EQ(stem.Header, "たて壁の設計　裕度表");
    EXPECT_EQ(stem.CaseTitles, std::vector<std::string>{"常時"});
    EXPECT_EQ(Labels(stem), (std::vector<std::string>{"σcに対する裕度", "σctに対する裕度", "τcに対する裕度"}));
    EXPECT_EQ(Colours(stem), (std::vector<ChartColour>{kBlue, kGreen, kCyan}));
    EXPECT_EQ(stem.Series[0].Values, std::vector<double>{-2.5});
    EXPECT_EQ(stem.Series[1].Values, std::vector<double>{5.0});
    EXPECT_EQ(stem.Series[2].Values, std::vector<double>{1.25});

    const MarginChart toe = MaeChart();
    EXPECT_EQ(toe.Header, "つま先版の設計　裕度表");
    // The toe slab and the stem share the same three stress checks, so their labels must be
    // identical.
    EXPECT_EQ(Labels(toe), Labels(stem));
    EXPECT_EQ(toe.Series[0].Values, (std::vector<double>{5.0, 5.0}));
    EXPECT_EQ(toe.Series[1].Values, (std::vector<double>{5.0, 5.0}));
    EXPECT_EQ(toe.Series[2].Values, (std::vector<double>{-7.0, -7.0}));
}

// The slots for the toe slab and the key are left empty. Their charts must still have one entry
// for the one stability case, holding the hole value, so that bars and case titles stay aligned.
TEST_F(MarginChartsTest, AMissingResultHasNoBar)
{
    ProgramRecord& g = Globals();
    g.AnteiCount = 1;
    g.ResAntei[1] = Antei("常時", 1, 1, 1, 1, 1, 1);
    const MarginChart toe = MaeChart();
    for (const auto& s : toe.Series)
        EXPECT_EQ(s.Values, std::vector<double>{kMarginHole});
    // The sliding margin is read from the key result itself, not from its stresses, so the missing
    // result has to be caught there too.
    EXPECT_EQ(TokkiChart().Series[0].Values, std::vector<double>{kMarginHole});
}

TEST_F(MarginChartsTest, EachBarIsLabelledWithItsMarginUncapped)
{
    ProgramRecord& g = Globals();
    g.AnteiCount = 2;
    g.ResAntei[1] = Antei("常時", -2.5, 99.99, 120, 80, 0.91, 2.5);
    g.ResAntei[2] = Antei("地震時", 5.0, 1.09, 90, 60, 2.0, 3.0, 0.0009);
    g.ResMaeStress[1] = Stress(999.99, 0.85, -7.0);
    g.ResMaeStress[2] = Stress(5.01, 4.99, 1.0);
    const MarginChart stability = AnteiChart();
    // The label follows the chart's own rule for signs and skips the cap: -2.5 reads "2.50" here,
    // while -7.0 in the toe slab chart reads "-7.00". Labels have two decimals.
    EXPECT_EQ(stability.Series[0].ValueLabels, (std::vector<std::string>{"2.50", "5.00"}));
    EXPECT_EQ(stability.Series[1].ValueLabels, (std::vector<std::string>{"99.99", "1.09"}));
    // No allowable bearing capacity: no bar, no label.
    EXPECT_EQ(stability.Series[2].ValueLabels, (std::vector<std::string>{"0.91", ""}));
    const MarginChart toe = MaeChart();
    EXPECT_EQ(toe.Series[0].ValueLabels, (std::vector<std::string>{"999.99", "5.01"}));
    EXPECT_EQ(toe.Series[1].ValueLabels, (std::vector<std::string>{"0.85", "4.99"}));
    EXPECT_EQ(toe.Series[2].ValueLabels, (std::vector<std::string>{"-7.00", "1.00"}));
    // The bars stay capped.
    EXPECT_EQ(toe.Series[0].Values, (std::vector<double>{5.0, 5.0}));
}

// Which check of a result store fails, and which tabs are marked.
struct FailCase {
    const char* name;
    // Runs on a record in which every check passes, so a mark in the titles can come from nothing
    // but this change.
    std::function<void(ProgramRecord&)> spoil;
    // The expected tab titles in tab order, with the mark on those that fail.
    std::vector<std::string> titles;
};

TEST_F(MarginChartsTest, ATabIsMarkedWhenACheckOfItsChartFails)
{
    const std::vector<std::string> allPass = {"安定計算", "突起の照査", "たて壁の設計", "つま先の設計"};
    const FailCase cases[] = {
        {"every check passes", [](ProgramRecord&) {}, allPass},
        {"overturning", [](ProgramRecord& g) { g.ResAntei[2]->HanteiFt = false; },
         {"安定計算（OUT）", "突起の照査", "たて壁の設計", "つま先の設計"}},
        {"sliding", [](ProgramRecord& g) { g.ResAntei[1]->HanteiFk = false; },
         {"安定計算（OUT）", "突起の照査", "たて壁の設計", "つま先の設計"}},
        {"bearing at the heel", [](ProgramRecord& g) { g.ResAntei[1]->HanteiP2 = false; },
         {"安定計算（OUT）", "突起の照査", "たて壁の設計", "つま先の設計"}},
        {"bearing without an allowable capacity has no bar but fails",
         [](ProgramRecord& g) {
             // Without an allowable capacity the bar is a hole, so a mark worked out from the bars
             // would miss this failure. The flag alone has to mark the tab.
             g.ResAntei[2]->Pa = 0;
             g.ResAntei[2]->HanteiP1 = false;
         },
         {"安定計算（OUT）", "突起の照査", "たて壁の設計", "つま先の設計"}},
        {"sliding with the key", [](ProgramRecord& g) { g.ResTokki[2]->HanteiFk = false; },
         {"安定計算", "突起の照査（OUT）", "たて壁の設計", "つま先の設計"}},
        {"tension in the key", [](ProgramRecord& g) { g.ResTokki[1]->Stress()->HanteiSct = false; },
         {"安定計算", "突起の照査（OUT）", "たて壁の設計", "つま先の設計"}},
        {"shear in the stem", [](ProgramRecord& g) { g.ResTate[1]->Stress()->HanteiTc = false; },
         {"安定計算", "突起の照査", "たて壁の設計（OUT）", "つま先の設計"}},
        {"compression and tension in the toe slab",
         [](ProgramRecord& g) {
             // Two checks fail in two different cases, yet the title carries the mark once.
             g.ResMaeStress[2]->HanteiSc = false;
             g.ResMaeStress[1]->HanteiSct = false;
         },
         {"安定計算", "突起の照査", "たて壁の設計", "つま先の設計（OUT）"}},
        {"stability and toe slab",
         [](ProgramRecord& g) {
             g.ResAntei[1]->HanteiFk = false;
             g.ResMaeStress[1]->HanteiSct = false;
         },
         {"安定計算（OUT）", "突起の照査", "たて壁の設計", "つま先の設計（OUT）"}},
        {"a failing stem case beyond the count is of an earlier run",
         [](ProgramRecord& g) {
             // TateCount stays 1, so this second slot lies outside the run and its failed check
             // must not count.
             g.ResTate[2] = std::make_shared<CTate>();
             g.ResTate[2]->Stress()->HanteiSc = false;
         },
         allPass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case spoiled the record, so it is rebuilt from nothing; this also clears
        // the inputs, which are set again below.
        ResetGlobals();
        ResetInputData();
        ProgramRecord& g = Globals();
        // These three inputs bring up the key, stem and toe slab tabs. With any of them missing
        // the title list would be shorter than the expected four.
        g.InpTokki->IsTokki = 1;
        g.InpKeijyo->H1 = 0.5;
        g.InpKeijyo->B1 = 0.5;
        g.AnteiCount = 2;
        g.TateCount = 1;
        // Margins of 2.0 do not set the verdicts, so the three flags are set by hand. Each call
        // makes a new object, which keeps the two toe slab cases from sharing one that a spoiler
        // then changes for both.
        auto passing = [] {
            auto s = Stress(2.0, 2.0, 2.0);
            s->HanteiSc = s->HanteiSct = s->HanteiTc = true;
            return s;
        };
        for (int i = 1; i <= 2; ++i) {
            g.ResAntei[i] = Antei(i == 1 ? "常時" : "地震時", 1.5, 1.5, 100, 80, 2.0, 2.5);
            g.ResAntei[i]->HanteiFt = g.ResAntei[i]->HanteiFk = true;
            g.ResAntei[i]->HanteiP1 = g.ResAntei[i]->HanteiP2 = true;
            g.ResTokki[i] = std::make_shared<CTokki>();
            g.ResTokki[i]->YudoFk = 1.5;
            g.ResTokki[i]->HanteiFk = true;
            *g.ResTokki[i]->Stress() = *passing();
            g.ResMaeStress[i] = passing();
        }
        g.ResTate[1] = std::make_shared<CTate>();
        g.ResTate[1]->Title = "常時";
        *g.ResTate[1]->Stress() = *passing();
        c.spoil(g);

        std::vector<std::string> titles;
        for (const ResultTab& t : ResultTabs()) {
            titles.push_back(t.Title());
            // The tab and its chart must give the same answer, or a marked tab could open a chart
            // without a failing bar.
            EXPECT_EQ(t.Fails, ChartOfTab(t.Key).AnyFails()) << t.Key;
        }
        EXPECT_EQ(titles, c.titles);
    }
}

// The example walls as calculated: which checks fail.
struct ExampleCase {
    const char* wall;
    std::vector<std::string> titles;
};

// The walls differ in their parts as well: the second has no key, and the third has neither key
// nor toe slab, so their lists are shorter.
TEST_F(MarginChartsTest, TheExampleWallsMarkTheirFailingTabs)
{
    const ExampleCase cases[] = {
        // Sliding of the last seismic case, sliding with the key, and the tension of the
        // toe slab in every case.
        {"key_toe_water_seismic", {"安定計算（OUT）", "突起の照査（OUT）", "たて壁の設計", "つま先の設計（OUT）"}},
        {"non_linear_pressure", {"安定計算", "たて壁の設計", "つま先の設計"}},
        // Overturning in the normal case, sliding in the seismic one.
        {"given_pressure_loads", {"安定計算（OUT）", "たて壁の設計"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wall);
        test::LoadAndCalculate(c.wall);
        std::vector<std::string> titles;
        for (const ResultTab& t : ResultTabs())
            titles.push_back(t.Title());
        EXPECT_EQ(titles, c.titles);
    }

    // The failing bars are the checks the summary calls "OUT".
    test::LoadAndCalculate("key_toe_water_seismic");
    const MarginChart stability = AnteiChart();
    // Sliding fails in the last of four cases. The vectors count from 0 and the result slots from
    // 1, so index 3 below belongs to ResAntei[4].
    EXPECT_EQ(stability.Series[1].Fails, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(stability.Series[1].ValueLabels[3], MarginLabel(Globals().ResAntei[4]->YudoFk));
    EXPECT_LT(Globals().ResAntei[4]->YudoFk, kMarginLimit);
    EXPECT_EQ(stability.Series[0].Fails, (std::vector<bool>(4, false)));
    const MarginChart toe = MaeChart();
    EXPECT_EQ(toe.Series[1].Fails, (std::vector<bool>(4, true)));
    for (long i = 1; i <= 4; ++i)
        EXPECT_LT(Globals().ResMaeStress[static_cast<int>(i)]->Fsct, kMarginLimit) << i;
}

struct TabCase {
    const char* name;
    long IsTokki;
    double H1;
    double B1;
    // Captions are the bare names; Title() is what adds the failure mark, so the unset verdicts do
    // not matter here.
    std::vector<std::string> captions;
};

TEST_F(MarginChartsTest, TabsFollowThePartsPresent)
{
    // The limits are exclusive: H1 at 0.001 gives no stem, 0.0011 gives one. The second case also
    // shows that the toe slab needs a stem: B1 is 1.0, yet neither tab appears.
    const TabCase cases[] = {
        {"plain wall", 0, 0, 0, {"安定計算"}},
        {"H1 0.001 is no stem", 0, 0.001, 1.0, {"安定計算"}},
        {"B1 0.001 is no toe slab", 0, 0.0011, 0.001, {"安定計算", "たて壁の設計"}},
        {"key flag 2 is no key", 2, 0, 0, {"安定計算"}},
        {"everything", 1, 0.5, 0.5, {"安定計算", "突起の照査", "たて壁の設計", "つま先の設計"}},
    };
    // No reset is needed between cases, as each one sets all three inputs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Globals().InpTokki->IsTokki = c.IsTokki;
        Globals().InpKeijyo->H1 = c.H1;
        Globals().InpKeijyo->B1 = c.B1;
        std::vector<std::string> captions;
        for (const auto& t : ResultTabs())
            captions.push_back(t.Caption);
        EXPECT_EQ(captions, c.captions);
    }
    EXPECT_EQ(ResultTabs().front().Key, "Antei");
    // Keys are matched with their case, and an unknown key gives a chart without series rather
    // than an error.
    EXPECT_TRUE(ChartOfTab("antei").Series.empty());
}

TEST_F(MarginChartsTest, AnExampleWallChartsItsResultStore)
{
    test::LoadAndCalculate("key_toe_water_seismic");
    const ProgramRecord& g = Globals();
    std::vector<std::string> keys;
    for (const auto& t : ResultTabs())
        keys.push_back(t.Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Antei", "Tokki", "Tate", "Mae"}));
    const MarginChart c = ChartOfTab("Antei");
    // Stops the test on a wrong number of cases, since the loop below indexes the chart by the
    // count in the record.
    ASSERT_EQ(static_cast<long>(c.CaseTitles.size()), g.AnteiCount);
    for (long i = 1; i <= g.AnteiCount; ++i) {
        const clsAntei& a = *g.ResAntei[static_cast<int>(i)];
        EXPECT_EQ(c.CaseTitles[static_cast<size_t>(i - 1)], a.Title);
        // Sliding drops the sign before the cap; the stem margin further down is capped without
        // dropping it.
        EXPECT_EQ(c.Series[1].Values[static_cast<size_t>(i - 1)], std::min(std::fabs(a.YudoFk), kMarginCap));
    }
    const MarginChart stem = ChartOfTab("Tate");
    EXPECT_EQ(static_cast<long>(stem.CaseTitles.size()), g.TateCount);
    EXPECT_EQ(stem.Series[0].Values[0], std::min(g.ResTate[1]->StressIfMade()->Fsc, kMarginCap));
}

} // namespace
} // namespace kelpo
