// The margin charts of the result window: for each designed part of the wall the
// margins ("裕度") of its checks per case, capped at 5, with the labels, colours
// and texts the chart shows, the true margin of every bar, the limit line at 1.0 and
// which checks fail. Only the values here; the window draws them.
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

// The margin at which a check just passes: the chart draws a line there.
inline constexpr double kMarginLimit = 1.0;
inline constexpr const char* kMarginLimitLabel = "許容値 1.0";
// Put after the caption of a tab one of whose checks fails, in the words of the
// report's verdicts.
inline constexpr const char* kFailMark = "（OUT）";

struct ChartColour {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    bool operator==(const ChartColour&) const = default;
};

struct MarginSeries {
    std::string Label;
    ChartColour Colour;
    std::vector<double> Values;           // one per case; kMarginHole for no bar
    std::vector<std::string> ValueLabels; // one per case: the margin uncapped, "" for no bar
    std::vector<bool> Fails;              // one per case: the check's verdict is "OUT"
};

struct MarginChart {
    std::string Header;
    std::vector<std::string> CaseTitles; // point labels, one per case
    std::vector<MarginSeries> Series;

    // Some check of the chart fails.
    bool AnyFails() const;
};

// A margin as its bar's label: two decimals, "5.00", "99.99", "-2.50".
std::string MarginLabel(double margin);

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
    bool Fails = false; // some check of its chart fails

    // The caption, followed by kFailMark when a check fails.
    std::string Title() const;
};
// The tabs of the parts present in the current input, in order: "Antei" always,
// then "Tokki", "Tate", "Mae" by the part conditions of the report, each with
// whether its chart has a failing check.
std::vector<ResultTab> ResultTabs();
// The chart of a tab key; a chart without series for an unknown key.
MarginChart ChartOfTab(const std::string& key);

} // namespace kelpo
