// The text of a message box as the box lays it out.
#pragma once

#include <QString>

namespace kelpo {

// text with every short part in full-width brackets kept on one line with its brackets,
// such as "（ｴﾗｰｺｰﾄﾞ ： 1,003）", which the box would otherwise break after the colon: its
// blanks become no-break spaces and word joiners stand between its characters. A part
// that holds a line break or is longer than fits a box in any case is left as it is.
QString UnbrokenBrackets(const QString& text);

} // namespace kelpo
