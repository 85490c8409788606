// Heading numbers of the report: counters per level that run on through all
// chapters of one run, in the method, styles and margins of [Chapter] in Kelpo.INI.
#pragma once

#include <array>
#include <string>

namespace kelpo {

// The ranges of the numbering settings, as the numbering dialog offers them: method
// 0 (none) to 3, styles 1 to 9 (0 none), left margins 0 to 10 half-width characters,
// the chapter's start value 0 to 99.
inline constexpr long kMaxRenbanMethod = 3;
inline constexpr long kMaxRenbanStyle = 9;
inline constexpr long kMaxRenbanMargin = 10;
inline constexpr long kMaxRenbanInit = 99;

// The numbering settings of [Chapter] in a settings file, each within its range: a
// margin or start value outside it is taken as the nearer end, a method or style
// outside it as 0 (none), as the dialog shows it. Missing keys read 0.
struct RenbanSettings {
    long Method = 0;
    long Init = 0;
    std::array<long, 4> Style{};  // levels 1 to 4
    std::array<long, 4> Margin{}; // levels 1 to 4
};
RenbanSettings ReadRenbanSettings(const std::string& iniPath);

// Reads the numbering settings (ReadRenbanSettings) of iniPath into Report(), sets
// the counters of levels 1 to 5 to 0 and HeadingLevel to 1.
void LoadRenbanSettings(const std::string& iniPath);

// One level's number part for the counter in a style 1 to 9 (other styles give "");
// the counter is set back to 1 where the style wraps.
std::string FormatRenban(long style, long& counter);

// The number text of a heading of level 1 to 5, followed by one blank; advances the
// counters and sets HeadingLevel. ReportFailure for another level.
std::string MakeRenbanText(long level);

} // namespace kelpo
