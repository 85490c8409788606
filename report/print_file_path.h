// Paths that a print file or a layout file names. Preview reads those files as cp932
// and ends a line at CR or LF (a form feed starts a page), so a path stands in them
// absolute, in cp932 as the rest of its line, and only when it reads back as itself.
#pragma once

#include <optional>
#include <string>

namespace kelpo {

// The absolute form of path as cp932 bytes for a print or layout file; nullopt when
// it cannot stand there: a character without a cp932 form or one that reads back as
// another, invalid UTF-8, a line end or a form feed, or no path at all.
std::optional<std::string> PrintFilePath(const std::string& path);

// A path (cp932 bytes) as a line of a layout file holds it: Preview's reader ends an
// item at a comma unless the item stands in double quotes, so a path with a comma is
// quoted; nullopt when it also holds a double quote and so cannot stand there.
std::optional<std::string> LayoutLineItem(const std::string& bytes);

// Why the files of a folder cannot be named in a print file or a layout file, naming
// the folder as `what` (e.g. "一時ﾌｫﾙﾀﾞ") and its absolute path; "" when they can.
std::string UnprintableFolderReason(const std::string& what, const std::string& folder);

// The folder Kelpo makes its print, figure and layout files in.
inline constexpr const char* kTemporaryFolderWhat = "一時ﾌｫﾙﾀﾞ";

} // namespace kelpo
