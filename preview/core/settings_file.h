// Preview.ini: the default file, the page settings every build starts from, and
// the viewer's own keys (printer, window geometry).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "preview/core/page_settings.h"

namespace preview {

struct DefaultSetting {
    std::string_view section;
    std::string_view key;
    std::string_view value;
};

// The 46 keys of a fresh Preview.ini, in the order they are written.
inline constexpr DefaultSetting kDefaultSettings[] = {
    {"Printer", "Device", ""},
    {"StdFont", "Name", "ＭＳ 明朝"},
    {"StdFont", "Size0", "10.0"},
    {"StdFont", "Size1", "8.0"},
    {"StdFont", "Color", "0"},
    {"Font1", "Name", "ＭＳ 明朝"},
    {"Font1", "Size", "10"},
    {"Font1", "Color", "0"},
    {"Font1", "Bold", "0"},
    {"Font1", "Italic", "0"},
    {"Font1", "UnderLine", "0"},
    {"Page", "PaperSize", "A4"},
    {"Page", "Orientation", "T"},
    {"Page", "Top(mm)", "25"},
    {"Page", "Bottom(mm)", "25"},
    {"Page", "Left(mm)", "25"},
    {"Page", "Right(mm)", "25"},
    {"Page", "PageInit", "1"},
    {"Header", "flg", "1"},
    {"Header", "Margin(mm)", "15"},
    {"Header", "flgL", "1"},
    {"Header", "flgC", "0"},
    {"Header", "flgR", "1"},
    {"Header", "strL", "(日付)%d (時間)%t"},
    {"Header", "strC", ""},
    {"Header", "strR", "(ﾌｧｲﾙ名)%f"},
    {"Header", "FontName", "ＭＳ 明朝"},
    {"Header", "FontSize", "8.0"},
    {"Header", "FontColor", "0"},
    {"Header", "FontBold", "0"},
    {"Header", "FontItalic", "0"},
    {"Header", "FontUnderLine", "0"},
    {"Footer", "flg", "1"},
    {"Footer", "Margin(mm)", "15"},
    {"Footer", "flgL", "0"},
    {"Footer", "flgC", "1"},
    {"Footer", "flgR", "0"},
    {"Footer", "strL", ""},
    {"Footer", "strC", "- %p -"},
    {"Footer", "strR", ""},
    {"Footer", "FontName", "Courier New"},
    {"Footer", "FontSize", "8.0"},
    {"Footer", "FontColor", "0"},
    {"Footer", "FontBold", "0"},
    {"Footer", "FontItalic", "0"},
    {"Footer", "FontUnderLine", "0"},
};

// The number a key's value starts with, in any notation ("1e3" is 1000); nothing when
// the key cannot be read (the file, section or key missing, the file past its bound),
// or its value starts with no number, one that is not finite or one outside
// [lowest, highest].
std::optional<double> StoredSettingNumber(const std::string& path, const char* section, const char* key,
                                          double lowest, double highest);
// The same taken to its whole part ("10.9" reads 10, "1e308" lies outside any range).
std::optional<long> StoredSettingWhole(const std::string& path, const char* section, const char* key, long lowest,
                                       long highest);

// The stored text of the key, or the fresh file's (kDefaultSettings) when the key
// cannot be read: the file, its section or the key missing, or the file past its bound.
std::string SettingText(const std::string& path, const char* section, const char* key);
// The whole number a key's text starts with when it lies in [lowest, highest], else the
// fresh file's: the page-setup dialog opens on the values the viewer uses.
long SettingWhole(const std::string& path, const char* section, const char* key, long lowest, long highest);

// Writes the 46 default keys to the file at path, key by key; failures are
// passed over (a missing folder leaves no file).
void CreateINIFile(const std::string& path);

// The ranges of the numbers of the page settings, which the page-setup dialog keeps to.
inline constexpr double kSmallestSettingFontSize = 1.0; // points
inline constexpr double kLargestSettingFontSize = 1638.0;
inline constexpr long kLargestHeaderDistanceMm = 999;
inline constexpr long kLargestFirstPage = 9999; // the first page number, either sign

// Reads the page settings from the file. A value that cannot be read (the file,
// section or key missing, the file past its bound, a number that is none, not finite
// or outside its range, a flag other than 0 or 1) takes the value of the fresh file
// (kDefaultSettings): a damaged file gives the fresh page, never one without margins.
// Margins lie between 0 and half the paper's shorter side, font sizes between the two
// sizes above, header and footer distances between 0 and kLargestHeaderDistanceMm.
PageSettings LoadSettings(const std::string& path);

// Paper code of a paper-size text: "A3" 8, "A4" 9, "A5" 11, "B4" 12, "B5" 13,
// "User" 256; any other text 9.
int PaperCodeOf(std::string_view text);

// The viewer window's geometry in section "Preview" (twips); missing keys read 0.
struct WindowGeometry {
    long top = 0;
    long left = 0;
    long width = 0;
    long height = 0;
};
WindowGeometry ReadViewerGeometry(const std::string& path);
void WriteViewerGeometry(const std::string& path, const WindowGeometry& geometry);
void WritePrinterDevice(const std::string& path, const std::string& device);

} // namespace preview
