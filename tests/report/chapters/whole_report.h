// The whole report of the wall in the program-wide record, as the print dialog writes
// it: every chapter entry that applies, in the driver's order, and the summary, each
// into a print file of its own; and the walls the report tests run over (the example
// walls and generated ones).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/globals.h"
#include "model/input_groups.h"
#include "report/chapter_entries.h"
#include "report/report_state.h"
#include "tests/report/chapters/entry_run.h"
#include "tests/report/report_test_support.h"
#include "tests/walls/generated_walls.h"

namespace kelpo::test {

struct ChapterText {
    std::string Entry;
    bool Answer = false;
    std::string Text; // UTF-8, CR LF kept, figure paths replaced
};

// Runs inside a report run of the caller's.
inline std::vector<ChapterText> WriteWholeReport()
{
    const auto& k = *Globals().InpKeijyo;
    const auto& m = *Globals().InpSpMethod;
    auto earth = [&](bool flag) {
        if (m.Method == 1)
            return m.Bunpu > 2 ? WriteAntSpTryX(flag) : WriteAntSpTry(flag);
        return WriteAntSpInp(flag);
    };
    std::vector<std::pair<std::string, std::function<bool()>>> entries = {
        {"WriteJyoken1", WriteJyoken1}, {"WriteJyoken2", WriteJyoken2}, {"WriteAntWeight", WriteAntWeight},
        {"earth(true)", [&] { return earth(true); }}, {"WriteAntWp(true)", [] { return WriteAntWp(true); }},
        {"WriteAntUp", WriteAntUp}};
    if (Globals().InpJyoken->IsPp == 2)
        entries.push_back({"WriteAntSpp", WriteAntSpp});
    entries.push_back({"WriteAntAntei", WriteAntAntei});
    if (Globals().InpTokki->IsTokki == 1)
        entries.push_back({"WriteTokki", WriteTokki});
    entries.push_back({"WriteTateWeight", WriteTateWeight});
    entries.push_back({"earth(false)", [&] { return earth(false); }});
    entries.push_back({"WriteAntWp(false)", [] { return WriteAntWp(false); }});
    entries.push_back({"WriteTateStress", WriteTateStress});
    if (k.B1 > 0.001 && k.H1 > 0.001)
        entries.push_back({"WriteMae", WriteMae});
    entries.push_back({"WriteIchiran", WriteIchiran});
    std::vector<ChapterText> out;
    for (const auto& [name, entry] : entries) {
        ChapterText c;
        c.Entry = name;
        c.Text = RunEntry(entry, c.Answer);
        out.push_back(std::move(c));
    }
    return out;
}

// The example walls, then the first `generated` generated walls: each is put into the
// program-wide record and calculated, then visit runs with the wall's name.
inline void ForEachWall(int generated, const std::function<void(const std::string&)>& visit)
{
    for (const char* wall : {"key_toe_water_seismic", "non_linear_pressure", "given_pressure_loads"}) {
        LoadAndCalculate(wall);
        visit(wall);
    }
    for (std::uint32_t seed : test_walls::CalculatedWallSeeds(generated)) {
        ASSERT_TRUE(test_walls::MakeAndCalculate(seed)) << test_walls::WallName(seed);
        Globals().FormatFilePath = BuiltFormatFile();
        visit(test_walls::WallName(seed));
    }
}

inline std::string Trimmed(const std::string& s)
{
    const std::size_t a = s.find_first_not_of(' ');
    const std::size_t b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// One unit of the last digit of a printed number ("0.3646" gives 0.0001).
inline double UnitOfLastDigit(const std::string& number)
{
    const std::size_t point = number.find('.');
    return point == std::string::npos ? 1.0 : std::pow(10.0, -static_cast<double>(number.size() - point - 1));
}

} // namespace kelpo::test
