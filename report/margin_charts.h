// The margin charts of the result window: for each designed part of the wall the
// margins ("裕度") of its checks per case, capped at 5, with the labels, colours
// and texts the chart shows. Only the values here; the window draws them.
#pragma once

#include <string>
#include <vector>

namespace kelpo {

// A margin above this is drawn as this.
inline constexpr double kMarginCap = 5.0;
// A point holding this value is drawn without a bar.
inline constexpr double kMarginHole = 999.0;

inline constexpr const char* kMarginFooter = "※ 裕度５以上は５とした";
inline constexpr const char* kMarginAxisTitle = "裕度";

struct ChartColour {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    bool operator==(const ChartColour&) const = default;
};

struct MarginSeries {
    std::string Label;
    ChartColour Colour;
    std::vector<double> Values; // one per case; kMarginHole for no bar
};

struct MarginChart {
    std::string Header;
    std::vector<std::string> CaseTitles; // point labels, one per case
    std::vector<MarginSeries> Series;
};

// The four charts from the result store. A result object that is missing gives
// its points the hole value.
MarginChart AnteiChart();
MarginChart TokkiChart();
MarginChart TateChart();
MarginChart MaeChart();

// The result window's tabs.
struct ResultTab {
    std::string Key;
    std::string Caption;
};
// The tabs of the parts present in the current input, in order: "Antei" always,
// then "Tokki", "Tate", "Mae" by the part conditions of the report.
std::vector<ResultTab> ResultTabs();
// The chart of a tab key; a chart without series for an unknown key.
MarginChart ChartOfTab(const std::string& key);

} // namespace kelpo
