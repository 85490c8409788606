// Small hand-written figures for the tests of the reading check: a figure file and a
// layout that places it, and the faults the check finds in them. The texts are drawn in
// IPAMincho, whose digits are half an em wide and whose ascent and descent make one em;
// the page places every point on a whole twip, so distances are kept a few hundredths
// of a millimetre clear of the limits.
#pragma once

#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "tests/report/figures/figure_check.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo::test {

// Text style 2 of the installed style file: 160 twips.
inline constexpr double kSize = 160.0 / 1440.0 * 25.4;

struct Text {
    std::string text;
    double x, y;
    int direction = 3;
};

struct Figure {
    Figure(std::vector<std::pair<double, double>> p, std::vector<std::pair<int, int>> s,
           std::vector<std::pair<int, int>> a, std::vector<Text> t, std::vector<std::string> e = {})
        : points(std::move(p)), segments(std::move(s)), arrows(std::move(a)), texts(std::move(t)),
          extra(std::move(e))
    {
    }
    std::vector<std::pair<double, double>> points;
    std::vector<std::pair<int, int>> segments; // point numbers
    std::vector<std::pair<int, int>> arrows;   // point number, kind
    std::vector<Text> texts;
    std::vector<std::string> extra; // further sections, whole lines
    int lineStyle = 1;              // of the segments: 1 thinnest, 2 0.2 mm, 3 0.3 mm
};

inline std::string Number(double v)
{
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 6);
    return std::string(buffer, r.ptr);
}

// Writes the figure file and a layout that places it at (10, 10) in a 100 by 60 frame;
// gives the layout's path.
inline std::string Write(const ScratchFolder& dir, const Figure& f)
{
    std::string fig = "Kelpo\r\n形状図\r\n0.00, 0.00, 0.00,             0.00, 0.00, 0.00\r\n座標情報\r\n";
    for (std::size_t i = 0; i < f.points.size(); ++i)
        fig += std::to_string(i + 1) + ", " + Number(f.points[i].first) + ", " + Number(f.points[i].second) +
               "\r\n";
    fig += "END\r\n";
    // A section of numbered records.
    auto section = [&fig](const char* name, const std::vector<std::string>& records) {
        if (records.empty())
            return;
        fig += std::string(name) + "\r\n";
        for (std::size_t i = 0; i < records.size(); ++i)
            fig += std::to_string(i + 1) + ", " + records[i] + "\r\n";
        fig += "END\r\n";
    };
    std::vector<std::string> records;
    for (const auto& [a, b] : f.segments)
        records.push_back(std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(f.lineStyle));
    section("線分情報", records);
    records.clear();
    for (const auto& [point, kind] : f.arrows)
        records.push_back(std::to_string(point) + ", " + std::to_string(kind) + ", 1");
    section("矢印(1)", records);
    if (!f.texts.empty()) {
        fig += "文字情報\r\n";
        for (const Text& t : f.texts)
            fig += t.text + "\r\n" + Number(t.x) + ", " + Number(t.y) + ", 2, " +
                   std::to_string(t.direction) + "\r\n";
        fig += "END\r\n";
    }
    for (const std::string& line : f.extra)
        fig += line + "\r\n";
    const std::string figPath = dir.File("fig.tmp");
    WriteCp932(figPath, fig);
    const std::string layoutPath = dir.File("layout.tmp");
    WriteCp932(layoutPath,
               "形状図\r\n 100           60 \r\n" + figPath + "\r\n 10            10 \r\nEND\r\n");
    return layoutPath;
}

inline std::vector<std::string> Faults(const Figure& f)
{
    ScratchFolder dir;
    return FigureFaults(Write(dir, f), InstalledStyleFolder());
}

// The faults of one rule, with the texts' lead points where given (in the texts' order)
// and the pieces the file claims without a number.
inline std::vector<FigureFault> RuleFaults(const Figure& f, FigureRule rule,
                                           const std::vector<TextLead>& leads = {},
                                           const std::vector<std::vector<FigPointEntry>>& claimed = {})
{
    ScratchFolder dir;
    const std::string layout = Write(dir, f);
    FigureLeads recorded;
    recorded[dir.File("fig.tmp")] = {leads, claimed};
    std::vector<FigureFault> faults;
    for (FigureFault& fault :
         CheckFigure(layout, InstalledStyleFolder(), leads.empty() ? nullptr : &recorded)) {
        if (fault.Rule == rule || fault.Rule == FigureRule::Unread)
            faults.push_back(std::move(fault));
    }
    return faults;
}

} // namespace kelpo::test
