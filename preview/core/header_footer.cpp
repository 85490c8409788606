/*
 * Builds a page's header or footer line by copying the switched-on parts of its settings and
 * replacing the macros in each copy, which leaves the settings fit for the next page. File name,
 * date and time arrive ready-made in MacroValues, while the page counter is passed with each call.
 * CurrentMacroValues reads the clock once, so date and time belong to the same instant.
 */
#include "preview/core/header_footer.h"

#include <charconv>
#include <ctime>

#include "preview/core/path_tools.h"

namespace preview {

namespace {

std::string Number(long value)
{
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string TwoDigits(int value)
{
    std::string s = Number(value);
    return s.size() < 2 ? "0" + s : s;
}

// Position of the first lower-case form, else of the first upper-case form.
std::size_t FindMacro(const std::string& text, char lower)
{
    const char lo[3] = {'%', lower, '\0'};
    const char up[3] = {'%', static_cast<char>(lower - 'a' + 'A'), '\0'};
    // The upper-case form counts only when no lower-case one stands anywhere: in "%P %p" the
    // second is found.
    std::size_t pos = text.find(lo);
    if (pos == std::string::npos)
        pos = text.find(up);
    return pos;
}

void ReplaceFirst(std::string& text, char lower, const std::string& value)
{
    const std::size_t pos = FindMacro(text, lower);
    if (pos != std::string::npos)
        text.replace(pos, 2, value);
}

} // namespace

void ExpandMacros(std::string& part, int page_counter, const MacroValues& values)
{
    const std::size_t page_pos = FindMacro(part, 'p');
    if (page_pos != std::string::npos) {
        // Clearing drops the other text of the part too, so the steps below find nothing to
        // replace.
        if (page_counter <= 0)
            part.clear();
        else
            part.replace(page_pos, 2, Number(page_counter));
    }
    // The order matters: a file name holding "%d" brings in a macro that the next step replaces.
    ReplaceFirst(part, 'f', values.file_name);
    ReplaceFirst(part, 'd', values.date);
    ReplaceFirst(part, 't', values.time);
}

HeaderFooter MakeHeaderFooter(const HeaderFooterSettings& slot, int page_counter, const MacroValues& values)
{
    HeaderFooter line;
    line.enabled = slot.on;
    line.distance = slot.distance;
    line.font = FontSpec{slot.font_name, slot.font_size, slot.bold, slot.italic, slot.underline};
    // A slot that is off keeps its distance and font but has three empty parts.
    if (!slot.on)
        return line;
    std::array<std::string, 3> parts;
    for (std::size_t k = 0; k < 3; ++k) {
        if (slot.part_on[k]) {
            parts[k] = slot.part_text[k];
            ExpandMacros(parts[k], page_counter, values);
        }
    }
    line.left = std::move(parts[0]);
    line.centre = std::move(parts[1]);
    line.right = std::move(parts[2]);
    return line;
}

std::string LongDateText(int year, int month, int day)
{
    return Number(year) + "年" + Number(month) + "月" + Number(day) + "日";
}

std::string TimeText(int hour, int minute, int second)
{
    return Number(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second);
}

MacroValues CurrentMacroValues(std::string_view shown_file)
{
    MacroValues values;
    values.file_name = GetFileName(shown_file);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // If the conversion fails, date and time stay empty and their macros vanish from the text.
    if (localtime_r(&now, &local) != nullptr) {
        // tm_year counts from 1900 and tm_mon from 0: 126 and 11 give 2026 and 12.
        values.date = LongDateText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
        values.time = TimeText(local.tm_hour, local.tm_min, local.tm_sec);
    }
    return values;
}

} // namespace preview
