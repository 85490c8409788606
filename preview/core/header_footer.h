// Header and footer texts of a page: the macros %p, %f, %d and %t.
#pragma once

#include <string>
#include <string_view>

#include "preview/core/page_model.h"
#include "preview/core/page_settings.h"

namespace preview {

// What the macros are replaced by, apart from the page number.
struct MacroValues {
    std::string file_name; // the shown file's name (GetFileName of its path)
    std::string date;      // today's long date
    std::string time;      // the current time
};

// Replaces, in this order, the first "%p" (else "%P") by the page counter (the
// whole part becomes empty when the counter is 0 or less), the first "%f" (else
// "%F") by the file name, the first "%d" (else "%D") by the date and the first
// "%t" (else "%T") by the time. Each step works on what the step before left.
void ExpandMacros(std::string& part, int page_counter, const MacroValues& values);

// The header or footer line of one page from its settings.
HeaderFooter MakeHeaderFooter(const HeaderFooterSettings& slot, int page_counter, const MacroValues& values);

// Long date and time texts as the program shows them: "2026年12月17日" and "9:05:07".
std::string LongDateText(int year, int month, int day);
std::string TimeText(int hour, int minute, int second);

// The macro values for a file shown now (local time).
MacroValues CurrentMacroValues(std::string_view shown_file);

} // namespace preview
