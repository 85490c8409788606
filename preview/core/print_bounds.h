// The bounds of the work a print file may ask of the viewer and its exports. A whole
// report of a large wall has some hundred pages, some hundred thousand characters in
// lines of some hundred, and a few dozen figures; a file past any bound is refused
// before anything is laid out, so that it costs a scan of its bytes instead of minutes
// and gigabytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace preview {

// The most pages a print file may make (form feeds + 1).
inline constexpr std::size_t kMaxPrintPages = 2000;
// The most characters in one line of a print file (a line of many headings is long).
inline constexpr std::size_t kMaxPrintLineChars = 1000000;
// The most lines in a print file.
inline constexpr std::size_t kMaxPrintLines = 200000;
// The most characters in a print file, all lines together.
inline constexpr std::size_t kMaxPrintChars = 4000000;
// The most figure and picture lines in a print file, together.
inline constexpr std::size_t kMaxPrintPictures = 2000;

// The largest print file read; a whole report of a large wall is some hundreds of kB.
inline constexpr std::size_t kMaxPrintFileBytes = 64u << 20;

// Why a print file larger than kMaxPrintFileBytes is refused, in Japanese.
std::string PrintFileTooLarge();

// Why the print file's bytes (cp932, lines as SplitPrintLines reads them) pass a bound,
// in Japanese; empty when the file keeps within every bound. Reads the bytes once and
// builds nothing.
std::string PrintFileOverBounds(std::string_view bytes);

} // namespace preview
