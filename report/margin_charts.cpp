#include "report/margin_charts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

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

double Capped(double v)
{
    return v > kMarginCap ? kMarginCap : v;
}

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
    for (long i = 1; i <= Cases(g.AnteiCount, 4); ++i) {
        const auto& a = g.ResAntei[static_cast<int>(i)];
        titles.push_back(a ? a->Title : std::string());
    }
    return titles;
}

// A chart whose series are read per case from one result entry; a reader answers
// the hole value when the entry is missing.
MarginChart Chart(const std::string& header, std::vector<std::string> titles,
                  const std::vector<std::pair<const char*, std::function<double(long)>>>& series)
{
    MarginChart chart;
    chart.Header = header;
    chart.CaseTitles = std::move(titles);
    for (size_t s = 0; s < series.size(); ++s) {
        MarginSeries out;
        out.Label = series[s].first;
        out.Colour = kSeriesColours[s];
        for (long i = 1; i <= static_cast<long>(chart.CaseTitles.size()); ++i)
            out.Values.push_back(series[s].second(i));
        chart.Series.push_back(std::move(out));
    }
    return chart;
}

// The three stress margins of a section, unchanged in sign and capped.
double StressMargin(const CStress* s, double CStress::*member)
{
    return s ? Capped(s->*member) : kMarginHole;
}

} // namespace

MarginChart AnteiChart()
{
    auto antei = [](long i) { return Globals().ResAntei[static_cast<int>(i)].get(); };
    auto margin = [antei](double clsAntei::*member) {
        return [antei, member](long i) {
            const clsAntei* a = antei(i);
            return a ? Capped(std::fabs(a->*member)) : kMarginHole;
        };
    };
    auto bearing = [antei](long i) {
        const clsAntei* a = antei(i);
        if (!a || a->Pa < 0.001)
            return kMarginHole;
        // The margin of the larger reaction, which is the smaller margin.
        const double governing = a->p1 > a->p2 ? a->YudoP1 : a->YudoP2;
        return Capped(std::fabs(governing));
    };
    return Chart("安定計算　裕度表", AnteiTitles(),
                 {{"転倒に対する裕度", margin(&clsAntei::YudoFt)},
                  {kSliding, margin(&clsAntei::YudoFk)},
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
        return t ? Capped(t->YudoFk) : kMarginHole;
    };
    return Chart("突起の照査　裕度表", AnteiTitles(),
                 {{kSliding, sliding},
                  {kCompression, [stress](long i) { return StressMargin(stress(i), &CStress::Fsc); }},
                  {kTension, [stress](long i) { return StressMargin(stress(i), &CStress::Fsct); }},
                  {kShear, [stress](long i) { return StressMargin(stress(i), &CStress::Ftc); }}});
}

MarginChart TateChart()
{
    const ProgramRecord& g = Globals();
    std::vector<std::string> titles;
    for (long i = 1; i <= Cases(g.TateCount, 2); ++i) {
        const auto& t = g.ResTate[static_cast<int>(i)];
        titles.push_back(t ? t->Title : std::string());
    }
    auto stress = [](long i) -> const CStress* {
        const auto& t = Globals().ResTate[static_cast<int>(i)];
        return t ? t->StressIfMade().get() : nullptr;
    };
    return Chart("たて壁の設計　裕度表", std::move(titles),
                 {{kCompression, [stress](long i) { return StressMargin(stress(i), &CStress::Fsc); }},
                  {kTension, [stress](long i) { return StressMargin(stress(i), &CStress::Fsct); }},
                  {kShear, [stress](long i) { return StressMargin(stress(i), &CStress::Ftc); }}});
}

MarginChart MaeChart()
{
    auto stress = [](long i) -> const CStress* { return Globals().ResMaeStress[static_cast<int>(i)].get(); };
    return Chart("つま先版の設計　裕度表", AnteiTitles(),
                 {{kCompression, [stress](long i) { return StressMargin(stress(i), &CStress::Fsc); }},
                  {kTension, [stress](long i) { return StressMargin(stress(i), &CStress::Fsct); }},
                  {kShear, [stress](long i) { return StressMargin(stress(i), &CStress::Ftc); }}});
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
