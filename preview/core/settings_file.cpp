/*
 * Reads and writes the keys of Preview.ini, with kDefaultSettings as the fallback for the page
 * settings. Stored numbers are parsed and range-checked first; a missing or rejected one is then
 * replaced by the table's value, key by key, so one damaged entry leaves its neighbours untouched.
 * LoadSettings gathers the results into a PageSettings, turning millimetres into twips. The window
 * geometry goes straight to the profile functions, since the table holds no such keys.
 */
#include "preview/core/settings_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "model/ini_file.h"
#include "model/private_profile.h"
#include "preview/core/number_text.h"

namespace preview {

namespace {

using kelpo::CPrivateProfile;

// What a fresh Preview.ini holds for the key; "" for a key it does not hold.
std::string_view FreshValue(std::string_view section, std::string_view key)
{
    // The comparison is exact, case included: a reader has to spell its key as the table does
    // ("FontUnderLine"), or it loses its fallback.
    for (const DefaultSetting& s : kDefaultSettings)
        if (s.section == section && s.key == key)
            return s.value;
    return {};
}

// The number a key's text starts with, or the fresh file's when the key cannot be read.
double Number(const std::string& path, const char* section, const char* key, double lowest, double highest)
{
    // The range applies to the stored number only; the fallback is taken from the table unchecked,
    // so the table's own values must lie within the ranges used here.
    return StoredSettingNumber(path, section, key, lowest, highest)
        .value_or(LeadingSettingNumber(FreshValue(section, key)).value_or(0.0));
}


// A flag: on for 1, off for 0, the fresh file's for anything else.
bool Flag(const std::string& path, const char* section, const char* key)
{
    // The text is cut to its whole part before the test, so "1.9" is on and "0.5" off, while "2"
    // falls back to the fresh value.
    return SettingWhole(path, section, key, 0, 1) == 1;
}

double FontSize(const std::string& path, const char* section, const char* key)
{
    return Number(path, section, key, kSmallestSettingFontSize, kLargestSettingFontSize);
}

HeaderFooterSettings ReadSlot(const std::string& path, const char* section)
{
    HeaderFooterSettings slot;
    slot.on = Flag(path, section, "flg");
    // The range is tested in millimetres, before the conversion: the fresh 15 becomes about 850
    // twips.
    slot.distance = MmToTwips(Number(path, section, "Margin(mm)", 0.0, kLargestHeaderDistanceMm));
    // Left, centre, right: part_text below uses the same order, so that an index means the same
    // part in both.
    slot.part_on = {Flag(path, section, "flgL"), Flag(path, section, "flgC"), Flag(path, section, "flgR")};
    slot.part_text = {SettingText(path, section, "strL"), SettingText(path, section, "strC"), SettingText(path, section, "strR")};
    slot.font_name = SettingText(path, section, "FontName");
    slot.font_size = FontSize(path, section, "FontSize");
    slot.bold = Flag(path, section, "FontBold");
    slot.italic = Flag(path, section, "FontItalic");
    slot.underline = Flag(path, section, "FontUnderLine");
    return slot;
}

std::string Decimal(long value)
{
    // A 64-bit long takes at most 20 characters with its sign, so the conversion always fits.
    // to_chars writes no terminator, hence the string is built up to res.ptr.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

} // namespace

std::string SettingText(const std::string& path, const char* section, const char* key)
{
    return kelpo::IniReadValue(path, section, key).value_or(std::string(FreshValue(section, key)));
}

long SettingWhole(const std::string& path, const char* section, const char* key, long lowest, long highest)
{
    return StoredSettingWhole(path, section, key, lowest, highest)
        .value_or(static_cast<long>(LeadingSettingNumber(FreshValue(section, key)).value_or(0.0)));
}

std::optional<double> StoredSettingNumber(const std::string& path, const char* section, const char* key,
                                          double lowest, double highest)
{
    const std::optional<std::string> stored = kelpo::IniReadValue(path, section, key);
    const std::optional<double> value = stored ? LeadingSettingNumber(*stored) : std::nullopt;
    // Both bounds are inclusive. Missing, unparsable and out of range all come back as nullopt,
    // which leaves the choice of a fallback to the caller.
    if (!value || *value < lowest || *value > highest)
        return std::nullopt;
    return value;
}

std::optional<long> StoredSettingWhole(const std::string& path, const char* section, const char* key, long lowest,
                                       long highest)
{
    // Infinite bounds put off the range test until the fraction is gone: with a highest of 9999,
    // "9999.7" is accepted as 9999 instead of being refused.
    const double all = std::numeric_limits<double>::infinity();
    const std::optional<double> value = StoredSettingNumber(path, section, key, -all, all);
    // The test is made on doubles ahead of the cast, because converting a double that long cannot
    // hold is undefined; "1e308" stops here.
    if (!value || std::trunc(*value) < static_cast<double>(lowest) || std::trunc(*value) > static_cast<double>(highest))
        return std::nullopt;
    return static_cast<long>(std::trunc(*value));
}

void CreateINIFile(const std::string& path)
{
    for (const DefaultSetting& s : kDefaultSettings)
        CPrivateProfile::SetValueString(path, std::string(s.section), std::string(s.key),
                                        std::string(s.value));
}

int PaperCodeOf(std::string_view text)
{
    if (text == "A3")
        return 8;
    if (text == "A5")
        return 11;
    if (text == "B4")
        return 12;
    if (text == "B5")
        return 13;
    if (text == "User")
        return 256;
    // "A4" arrives here too. The matches above are exact, so "a5" also gives 9.
    return 9;
}

PageSettings LoadSettings(const std::string& path)
{
    PageSettings s;
    s.printer_device = SettingText(path, "Printer", "Device");
    s.std_font_name = SettingText(path, "StdFont", "Name");
    s.size0 = FontSize(path, "StdFont", "Size0");
    s.size1 = FontSize(path, "StdFont", "Size1");
    s.paper_code = PaperCodeOf(SettingText(path, "Page", "PaperSize"));
    // Only an exact "Y" means landscape; the fresh "T" and any other text mean portrait.
    s.orientation = SettingText(path, "Page", "Orientation") == "Y" ? Orientation::Landscape : Orientation::Portrait;
    // A margin lies between 0 and half the paper's shorter side, so that opposite
    // margins never cross whichever way the paper lies.
    const PaperSize paper = PaperSizeTwips(s.paper_code);
    // The limit depends on the paper code, which therefore has to be read before the margins. A4
    // is 210 mm on its shorter side, so a margin of up to 105 mm is kept and a larger one becomes
    // the fresh 25.
    const double largest = TwipsToMm(std::min(paper.width, paper.height) / 2);
    const auto margin = [&path, largest](const char* key) { return MmToTwips(Number(path, "Page", key, 0.0, largest)); };
    s.margins.top = margin("Top(mm)");
    s.margins.bottom = margin("Bottom(mm)");
    s.margins.left = margin("Left(mm)");
    s.margins.right = margin("Right(mm)");
    // The counter is stored one below the first page number: a PageInit of 1 gives 0.
    s.page_counter = static_cast<int>(SettingWhole(path, "Page", "PageInit", -kLargestFirstPage, kLargestFirstPage)) - 1;
    s.header = ReadSlot(path, "Header");
    s.footer = ReadSlot(path, "Footer");
    return s;
}

WindowGeometry ReadViewerGeometry(const std::string& path)
{
    WindowGeometry g;
    // These values are in twips already and are taken as stored, without a range check or
    // conversion.
    g.top = CPrivateProfile::GetValueLong(path, "Preview", "Top");
    g.left = CPrivateProfile::GetValueLong(path, "Preview", "Left");
    g.width = CPrivateProfile::GetValueLong(path, "Preview", "Width");
    g.height = CPrivateProfile::GetValueLong(path, "Preview", "Height");
    return g;
}

void WriteViewerGeometry(const std::string& path, const WindowGeometry& g)
{
    // The section and key names must match those in ReadViewerGeometry, which reads these decimal
    // texts back.
    CPrivateProfile::SetValueString(path, "Preview", "Top", Decimal(g.top));
    CPrivateProfile::SetValueString(path, "Preview", "Left", Decimal(g.left));
    CPrivateProfile::SetValueString(path, "Preview", "Width", Decimal(g.width));
    CPrivateProfile::SetValueString(path, "Preview", "Height", Decimal(g.height));
}

void WritePrinterDevice(const std::string& path, const std::string& device)
{
    CPrivateProfile::SetValueString(path, "Printer", "Device", device);
}

} // namespace preview
