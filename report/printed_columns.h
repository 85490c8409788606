// How wide a template line prints on Preview's grid, in half-width columns.
#pragma once

#include <string_view>

namespace kelpo {

// The columns a template line (UTF-8) takes: a single-byte character one, a
// double-byte one two, a control code ("?R1", "?SU", "?!1" ...) none, fields as wide
// as their pictures. A line with enlarged text ("?EX", "?E2") counts twice as wide.
long PrintedColumns(std::string_view utf8Line);

} // namespace kelpo
