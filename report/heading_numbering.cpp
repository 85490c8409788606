/*
 * Turns heading levels into number texts, using counters kept in Report(). LoadRenbanSettings has
 * to run first, since it puts the method and styles there and zeroes the counters. MakeRenbanText
 * then advances the counter of its level, has FormatRenban format each level's part and joins
 * parts by the method. The counters live on between calls, so a text depends on the headings
 * numbered before it.
 */
#include "report/heading_numbering.h"

#include <array>

#include "model/private_profile.h"
#include "report/report_failure.h"
#include "report/report_state.h"

namespace kelpo {

namespace {

// Section of Kelpo.INI with the numbering settings.
constexpr const char* kChapterSection = "Chapter";

// The largest counter each style shows before it starts again at 1.
constexpr long kDecimalWrap = 99;
constexpr long kLetterWrap = 26;
constexpr long kRomanWrap = 10;
constexpr long kCircledWrap = 20;

// The sizes of these two tables must match kRomanWrap and kCircledWrap, because FormatRenban
// indexes them with the wrapped counter less 1.
constexpr std::array<const char*, 10> kRoman = {"i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x"};
constexpr std::array<const char*, 20> kCircled = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                                  "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};
// The half-width middle dot of style 9 (one byte in cp932).
constexpr const char* kMiddleDot = "･";

// Writes the restart back through the reference, so the stored counter itself begins again: with
// wrap 26, counter 26 stays and gives "z", while 27 becomes 1 and gives "a".
long Wrapped(long& counter, long wrap)
{
    if (counter > wrap)
        counter = 1;
    return counter;
}

} // namespace

RenbanSettings ReadRenbanSettings(const std::string& iniPath)
{
    auto value = [&iniPath](const std::string& key) {
        return CPrivateProfile::GetValueLong(iniPath, kChapterSection, key);
    };
    // A value outside the dialog's range is that of no settings at all: 0.
    auto within = [](long v, long max) { return v >= 0 && v <= max ? v : 0; };
    RenbanSettings s;
    s.Method = within(value("Method"), kMaxRenbanMethod);
    s.Init = within(value("Init"), kMaxRenbanInit);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        s.Style[i] = within(value("Style" + n), kMaxRenbanStyle);
        s.Margin[i] = within(value("Margin" + n), kMaxRenbanMargin);
    }
    return s;
}

void LoadRenbanSettings(const std::string& iniPath)
{
    ReportState& r = Report();
    const RenbanSettings s = ReadRenbanSettings(iniPath);
    r.RenbanMethod = s.Method;
    // The settings cover four levels, so level 5 gets style 0 and its number part is empty. The
    // report's arrays count from 1, those of the settings from 0.
    for (int i = 1; i <= 5; ++i) {
        r.RenbanStyle[i] = i <= 4 ? s.Style[static_cast<std::size_t>(i - 1)] : 0;
        r.RenbanMargin[i] = i <= 4 ? s.Margin[static_cast<std::size_t>(i - 1)] : 0;
        r.RenbanCount[i] = 0;
    }
    r.HeadingLevel = 1;
}

std::string FormatRenban(long style, long& counter)
{
    // A level not yet counted, or reset by a higher heading, gives no text; this also keeps the
    // table indexes below from going negative.
    if (counter <= 0)
        return "";
    switch (style) {
    case 1:
        return std::to_string(Wrapped(counter, kDecimalWrap));
    case 2:
        return "(" + std::to_string(Wrapped(counter, kDecimalWrap)) + ")";
    case 3:
        return std::to_string(Wrapped(counter, kDecimalWrap)) + ")";
    case 4:
        return std::string("(") + static_cast<char>('a' + Wrapped(counter, kLetterWrap) - 1) + ")";
    case 5:
        return std::string(1, static_cast<char>('a' + Wrapped(counter, kLetterWrap) - 1)) + ")";
    case 6:
        return std::string("(") + kRoman[static_cast<std::size_t>(Wrapped(counter, kRomanWrap) - 1)] + ")";
    case 7:
        return std::string(kRoman[static_cast<std::size_t>(Wrapped(counter, kRomanWrap) - 1)]) + ")";
    case 8:
        return kCircled[static_cast<std::size_t>(Wrapped(counter, kCircledWrap) - 1)];
    case 9:
        return kMiddleDot;
    default:
        return "";
    }
}

std::string MakeRenbanText(long level)
{
    if (level < 1 || level > 5)
        throw ReportFailure("見出しの階層 " + std::to_string(level) + " が 1～5 の外です。");
    ReportState& r = Report();
    const int L = static_cast<int>(level);
    r.HeadingLevel = level;
    ++r.RenbanCount[L];
    // A new heading restarts the levels below it: after counts 2, 3, 1 a level 1 heading leaves 3,
    // 0, 0.
    for (int i = L + 1; i <= 5; ++i)
        r.RenbanCount[i] = 0;
    std::array<std::string, 6> part;
    for (int i = 1; i <= 5; ++i)
        part[static_cast<std::size_t>(i)] = FormatRenban(r.RenbanStyle[i], r.RenbanCount[i]);

    std::string text;
    if (r.RenbanMethod == 1) {
        text = part[static_cast<std::size_t>(L)];
    } else {
        // Only level 2 carries its parent's number. With style 1 on both levels and counts 2 and
        // 3, method 2 gives "2-3" and method 3 gives "2.3"; level 1 gives "2." and deeper levels
        // show their own part alone.
        const char* separator = r.RenbanMethod == 2 ? "-" : ".";
        if (L == 1)
            text = part[1] + ".";
        else if (L == 2)
            text = part[1] + separator + part[2];
        else
            text = part[static_cast<std::size_t>(L)];
    }
    return text + " ";
}

} // namespace kelpo
