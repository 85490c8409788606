// Format sections of Kelpo.FMT: the named blocks of numbered template lines that
// every report section prints, and the filling of their numeric and string fields.
// Positions and widths are counted in cp932 bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/array1.h"

namespace kelpo {

inline constexpr long kMaxTemplateLines = 50;
inline constexpr long kMaxFieldsPerLine = 20;

// One loaded section: level and UTF-8 text of template lines 1 to 50; a line the
// section does not define reads level 0 and "".
struct FormatSection {
    std::string Key;
    Array1<long, 50> Levels{};
    Array1<std::string, 50> Texts{};
    Array1<bool, 50> Defined{};
    long Count = 0;
};

// Reads the section `key` of the format file at path into section and gives the
// number of template lines read. ReportFailure when the file cannot be read, the
// key or its "End" is missing, a line number lies outside 1 to 50, or a line
// cannot be decoded. The file's sections are kept in a cache that BeginReportRun
// empties.
long LoadFormatSection(const std::string& path, const std::string& key, FormatSection& section);

// A template field found on a line: 1-based start byte, width in bytes, picture.
struct TemplateField {
    long Start = 0;
    long Width = 0;
    std::string Picture;
};

// The numeric fields of a cp932 template line, left to right. A "#" or "\" that is
// the second byte of a double-byte character starts no field.
std::vector<TemplateField> FindNumericFields(std::string_view cp932Line);

// The string fields ("&...&", "&>...&", a lone "!" after the last "&" field).
std::vector<TemplateField> FindStringFields(std::string_view cp932Line);

// The value formatted by a numeric picture ("#,##0.00", "+#0.0", "\#,##0"), right
// aligned to the picture's width, as cp932 bytes. A value that does not fit the
// picture's width drops decimal places (rounding to fewer) until it fits; one that
// does not fit without decimals gives as many "*" as the picture is wide.
std::string FormatNumberField(double value, std::string_view picture);

// UTF-8 text aligned in a string field's picture ("!@@@" left, "@@@" right), as
// cp932 bytes; a longer text is given whole. The text is made printable first
// (PrintableText): it is the input's, and no part of it may act as a control code.
std::string FormatStringField(std::string_view utf8Text, std::string_view picture);

// Fills a template line (UTF-8) with values and texts: numeric field k takes
// values[k-1], string field k texts[k-1] (missing entries: 0 and ""). Gives the
// cp932 line. ReportFailure on more than 20 fields of a kind or text cp932 cannot
// hold. A double-byte character that a field's end would cut in two becomes a
// blank; a text cut by the field's end is made printable again at its new end. overflow, when given, is set when a value did not fit its picture.
std::string FillTemplateLine(std::string_view utf8Template, const std::vector<double>& values,
                             const std::vector<std::string>& texts, bool* overflow = nullptr);

} // namespace kelpo
