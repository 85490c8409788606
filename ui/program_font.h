// The face of every window of the design program.
#pragma once

#include <QFont>

namespace kelpo {

// IPAGothic, a fixed-pitch Japanese face: captions line up their ditto marks and
// half-width kana take exactly half the width of full-width characters. Characters it
// lacks (Hangul, kanji beyond JIS such as 𠮷) come from Noto Sans CJK JP, not as boxes.
QFont ProgramFont(const QFont& base);

} // namespace kelpo
