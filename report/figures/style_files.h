// The two style files installed beside the programs: LINE_PRN.DEF (line styles:
// width code, dash code, name) and STR_PRN.DEF (text styles: number, font name,
// size in twips, bold, italic, underline, name). cp932 text; line 1 is skipped;
// records follow, each beginning with a key item, until the key "END". Items are
// separated by commas or line ends, blanks around them are dropped, a text item
// may stand in double quotes and then hold commas. A style's number is the
// position of its record in the file.
#pragma once

#include <string>

namespace kelpo {

inline constexpr const char* kLineStyleFileName = "LINE_PRN.DEF";
inline constexpr const char* kTextStyleFileName = "STR_PRN.DEF";

// Read the file at path into LineStyleTable / TextStyleTable of the drawing
// buffers and set the count to the number of records. A missing or unreadable
// file, the end of the file before "END", a record beyond the table's size or a
// number item that is not a number raises FigureError.
void LoadLinePrnDef(const std::string& path);
void LoadStrPrnDef(const std::string& path);

} // namespace kelpo
