// The settings of the design program's windows in Kelpo.INI (path IniFilePath of the
// program-wide record): whole numbers and texts by section and key, a missing file or
// key reading as 0 or the empty text. Window positions are in twips; the screen has
// 15 twips to a pixel.
#pragma once

#include <string>

#include "model/window_place.h"

class QWidget;

namespace kelpo {

inline constexpr int TwipsPerPixel = 15;

long IniGetLong(const std::string& section, const std::string& key);
std::string IniGetString(const std::string& section, const std::string& key);
// Write one setting; true when it was written. When the settings file itself cannot be
// read or written the user is told so (once, until a write succeeds again). A value
// the file cannot hold (IniValueStorable) is refused without a message: the caller
// decides what to say.
bool IniSetString(const std::string& section, const std::string& key, const std::string& value);
bool IniSetLong(const std::string& section, const std::string& key, long value);
// Forgets that a failed write was reported, so the next failure is reported again.
void ResetSettingsWriteReport();

// Screen size in twips.
long ScreenWidthTwips();
long ScreenHeightTwips();

} // namespace kelpo
