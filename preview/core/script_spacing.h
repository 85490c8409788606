// Where a word processor sets Japanese text apart from Latin text: between a Japanese
// letter (kanji, kana, full-width letters and digits) and a Latin, Greek or Cyrillic
// letter or an ASCII digit standing next to it, in either order. Punctuation, symbols,
// box drawing and blanks are never set apart.
#pragma once

#include <string_view>

namespace preview {

// The space the word processor here adds at such a place, as a share of the size of
// the text. The Word export sets the Japanese character of the two that much
// narrower, so that the text after it keeps the columns of Preview's grid.
inline constexpr double kScriptSpacingEm = 0.2;

// True when the word processor sets the two characters (UTF-8, one each) apart.
bool SetApartByScript(std::string_view left, std::string_view right);

// True for a Japanese letter: kanji, kana, full-width letters and digits.
bool IsJapaneseLetter(std::string_view c);

} // namespace preview
