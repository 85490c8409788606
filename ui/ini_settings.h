// The settings of the design program's windows in Kelpo.INI (path IniFilePath of the
// program-wide record): whole numbers and texts by section and key, a missing file or
// key reading as 0 or the empty text. Window positions are in twips; the screen has
// 15 twips to a pixel.
#pragma once

#include <string>

class QWidget;

namespace kelpo {

inline constexpr int TwipsPerPixel = 15;

long IniGetLong(const std::string& section, const std::string& key);
std::string IniGetString(const std::string& section, const std::string& key);
void IniSetString(const std::string& section, const std::string& key, const std::string& value);
void IniSetLong(const std::string& section, const std::string& key, long value);

// The start position, in twips, of a window on one axis: a stored value below 1 centres
// the window ((screen - window) / 2 with the fraction dropped, 0 when negative).
long CentredOrStored(long stored, long screenTwips, long windowTwips);

// Screen size in twips.
long ScreenWidthTwips();
long ScreenHeightTwips();

} // namespace kelpo
