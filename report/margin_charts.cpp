/*
 * Builds the margin charts of the result window from the result objects in Globals(). Each chart
 * function pairs labels with readers that turn a case number into a Point, and Chart runs these
 * readers over the cases to fill values, labels and fail flags. ResultTabs picks the tabs from the
 * input conditions, then builds each tab's chart through ChartOfTab to learn whether a check
 * fails. Nothing is cached, so each call reflects the results as they stand.
 */
#include "report/margin_charts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "calc/stability/antei.h"
#include "calc/stability/stem.h"
#include "calc/stability/stress.h"
#include "calc/stability/tokki.h"
#include "model/globals.h"
#include "report/print_driver.h"

namespace kelpo {

namespace {

// Series colours by series number, the same in every chart: light blue, light
// green, light cyan, light magenta.
constexpr ChartColour kSeriesColours[4] = {{0, 0, 255}, {0, 255, 0}, {0, 255, 255}, {255, 0, 255}};

constexpr const char* kSliding = "滑動に対する裕度";
constexpr const char* kCompression = "σcに対する裕度";
constexpr const char* kTension = "σctに対する裕度";
constexpr const char* kShear = "τcに対する裕度";

// Caps upwards only; a negative margin such as -2.5 keeps its value.
double Capped(double v)
{
    return v > kMarginCap ? kMarginCap : v;
}

// One bar: the margin as the chart counts it (not yet capped) and the check's verdict.
// A point without a margin has no bar; its verdict still counts.
struct Point {
    std::optional<double> Margin;
    // True by default, so a missing result object adds no failure to its chart.
    bool Passes = true;
};

using PointReader = std::function<Point(long)>;

// The case count, kept within the entries the result arrays have.
long Cases(long count, long max)
{
    return std::clamp(count, 0L, max);
}

// The load-case titles of ResAntei, 1 to AnteiCount.
std::vector<std::string> AnteiTitles()
{
    const ProgramRecord& g = Globals();
    std::vector<std::string> titles;
    // A missing result keeps its place with an empty title, so that title i still belongs to case
    // i in the readers.
    for (long i = 1; i <= Cases(g.AnteiCount, 4); ++i) {
        const auto& a = g.ResAntei[static_cast<int>(i)];
        titles.push_back(a ? a->Title : std::string());
    }
    return titles;
}

// A chart whose series are read per case from one result entry; a reader answers
// no margin when the entry is missing.
MarginChart Chart(const std::string& header, std::vector<std::string> titles,
                  const std::vector<std::pair<const char*, PointReader>>& series)
{
    // The number of titles sets the number of cases, and the three lists of a series grow
    // together, one entry per case. The colour is taken by position from a table of four, so a
    // chart with a fifth series would need a longer table.
    MarginChart chart;
    chart.Header = header;
    chart.CaseTitles = std::move(titles);
    for (size_t s = 0; s < series.size(); ++s) {
        MarginSeries out;
        out.Label = series[s].first;
        out.Colour = kSeriesColours[s];
        for (long i = 1; i <= static_cast<long>(chart.CaseTitles.size()); ++i) {
            const Point p = series[s].second(i);
            // The hole value must bypass Capped, which would turn 999.0 into a bar of 5.0. A
            // margin of 7.256 is drawn as 5.0 but labelled "7.26".
            out.Values.push_back(p.Margin ? Capped(*p.Margin) : kMarginHole);
            out.ValueLabels.push_back(p.Margin ? MarginLabel(*p.Margin) : std::string());
            out.Fails.push_back(!p.Passes);
        }
        chart.Series.push_back(std::move(out));
    }
    return chart;
}

// The three stress checks of a section, margins unchanged in sign.
PointReader StressPoint(std::function<const CStress*(long)> stress, double CStress::*margin,
                        bool CStress::*verdict)
{
    // The reader keeps its own copy of the accessor and fetches the stress object anew for each
    // case. A null object gives a point without a bar that counts as passing.
    return [stress = std::move(stress), margin, verdict](long i) {
        const CStress* s = stress(i);
        return s ? Point{s->*margin, s->*verdict} : Point{};
    };
}

// The order here decides the colours: compression takes the first, tension the second and shear
// the third, unless the caller puts a series in front.
std::vector<std::pair<const char*, PointReader>> StressSeries(const std::function<const CStress*(long)>& stress)
{
    return {{kCompression, StressPoint(stress, &CStress::Fsc, &CStress::HanteiSc)},
            {kTension, StressPoint(stress, &CStress::Fsct, &CStress::HanteiSct)},
            {kShear, StressPoint(stress, &CStress::Ftc, &CStress::HanteiTc)}};
}

} // namespace

// std::to_chars ignores the locale, so the decimal point is always ".". A number too long for the
// 32 bytes, such as 1e40, gives an empty label.
std::string MarginLabel(double margin)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, margin, std::chars_format::fixed, 2);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}

bool MarginChart::AnyFails() const
{
    // Looks at the stored verdicts and not at the margins, so a failing point without a bar counts
    // too.
    return std::any_of(Series.begin(), Series.end(), [](const MarginSeries& s) {
        return std::find(s.Fails.begin(), s.Fails.end(), true) != s.Fails.end();
    });
}

std::string ResultTab::Title() const
{
    return Fails ? Caption + kFailMark : Caption;
}

MarginChart AnteiChart()
{
    auto antei = [](long i) { return Globals().ResAntei[static_cast<int>(i)].get(); };
    // Makes a reader for one pair of margin and verdict members. The margin loses its sign here,
    // so a stored -1.2 is drawn as 1.2, while the verdict is taken as stored.
    auto check = [antei](double clsAntei::*margin, bool clsAntei::*verdict) {
        return [antei, margin, verdict](long i) {
            const clsAntei* a = antei(i);
            return a ? Point{std::fabs(a->*margin), a->*verdict} : Point{};
        };
    };
    auto bearing = [antei](long i) {
        const clsAntei* a = antei(i);
        if (!a)
            return Point{};
        // Both reactions must pass, even though the bar shows the margin of just one of them. With
        // Pa below 0.001 there is no bar, but the verdict is still handed on.
        const bool passes = a->HanteiP1 && a->HanteiP2;
        if (a->Pa < 0.001)
            return Point{std::nullopt, passes};
        // The margin of the larger reaction, which is the smaller margin.
        const double governing = a->p1 > a->p2 ? a->YudoP1 : a->YudoP2;
        return Point{std::fabs(governing), passes};
    };
    return Chart("安定計算　裕度表", AnteiTitles(),
                 {{"転倒に対する裕度", check(&clsAntei::YudoFt, &clsAntei::HanteiFt)},
                  {kSliding, check(&clsAntei::YudoFk, &clsAntei::HanteiFk)},
                  {"許容支持力に対する裕度", bearing}});
}

MarginChart TokkiChart()
{
    auto stress = [](long i) -> const CStress* {
        const auto& t = Globals().ResTokki[static_cast<int>(i)];
        return t ? t->StressIfMade().get() : nullptr;
    };
    auto sliding = [](long i) {
        const auto& t = Globals().ResTokki[static_cast<int>(i)];
        return t ? Point{t->YudoFk, t->HanteiFk} : Point{};
    };
    auto series = StressSeries(stress);
    // Sliding goes in front and so takes the first colour, which moves the three stress series on
    // by one. Unlike in AnteiChart, its margin keeps its sign.
    series.insert(series.begin(), {kSliding, sliding});
    return Chart("突起の照査　裕度表", AnteiTitles(), series);
}

MarginChart TateChart()
{
    const ProgramRecord& g = Globals();
    std::vector<std::string> titles;
    // This chart has its own case count, at most 2, and its own titles; the other charts follow
    // the cases of ResAntei.
    for (long i = 1; i <= Cases(g.TateCount, 2); ++i) {
        const auto& t = g.ResTate[static_cast<int>(i)];
        titles.push_back(t ? t->Title : std::string());
    }
    auto stress = [](long i) -> const CStress* {
        const auto& t = Globals().ResTate[static_cast<int>(i)];
        return t ? t->StressIfMade().get() : nullptr;
    };
    return Chart("たて壁の設計　裕度表", std::move(titles), StressSeries(stress));
}

MarginChart MaeChart()
{
    // The stress objects are held directly by case here, without a result object around them.
    auto stress = [](long i) -> const CStress* { return Globals().ResMaeStress[static_cast<int>(i)].get(); };
    return Chart("つま先版の設計　裕度表", AnteiTitles(), StressSeries(stress));
}

std::vector<ResultTab> ResultTabs()
{
    std::vector<ResultTab> tabs = {{"Antei", "安定計算"}};
    if (HasTokki())
        tabs.push_back({"Tokki", "突起の照査"});
    if (HasTate())
        tabs.push_back({"Tate", "たて壁の設計"});
    if (HasMae())
        tabs.push_back({"Mae", "つま先の設計"});
    // The keys set above must be ones ChartOfTab knows, as an unknown key gives a chart without
    // series, which never fails.
    for (ResultTab& tab : tabs)
        tab.Fails = ChartOfTab(tab.Key).AnyFails();
    return tabs;
}

MarginChart ChartOfTab(const std::string& key)
{
    if (key == "Antei")
        return AnteiChart();
    if (key == "Tokki")
        return TokkiChart();
    if (key == "Tate")
        return TateChart();
    if (key == "Mae")
        return MaeChart();
    return {};
}

} // namespace kelpo
