// The program's version information: product name, version and legal notice, shown in
// the caption, the About box and the status bar.
#pragma once

#include <QString>

namespace preview {

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

// The program title.
QString ProductTitle();
// "Version 1.0.000": major and minor as plain numbers, the revision in three digits.
QString VersionText();
// The legal notice.
QString LegalNotice();

} // namespace preview
