// The weight tables of the stability and stem chapters: the parts of a weight list
// with their dimensions, volume, unit weight, weight, lever arms and moments, the
// totals per metre of wall, and their printing as a paged table.
#pragma once

#include <string>
#include <vector>

#include "calc/stability/weights.h"
#include "report/print_writer.h"

namespace kelpo {

// The most parts a weight table holds.
inline constexpr long kMaxWeightRows = 20;

// One part: the cells of a row as the weight list holds them, the unit weight as
// its absolute value.
struct WeightRow {
    long SectType = 0;
    std::string Title;
    double Size1 = 0;
    double Size2 = 0;
    double Vol = 0;
    double AbsG = 0;
    double Weight = 0;
    double X = 0;
    double y = 0;
    double Mx = 0;
    double My = 0;
};

// The item "単位幅当り" of a weight list, with the inertia force of the body.
struct WeightTotal {
    double Vol = 0;
    double Weight = 0;
    double Mx = 0;
    double My = 0;
    double X = 0;
    double y = 0;
    double He = 0;
};

// Every item of the list but the two totals at its end. ReportFailure when more
// than kMaxWeightRows parts or a missing item.
std::vector<WeightRow> CopyWeightRows(const colWeightItem& items);

// The totals of the list (He left 0). ReportFailure when the list has no item
// "単位幅当り".
WeightTotal CopyWeightTotal(const colWeightItem& items);

// Template lines of a weight table: header range, the row for SectType 1 (the next
// line for any other type), separator, end line, totals and closing line.
struct WeightTableLines {
    long HeaderFirst = 0;
    long HeaderLast = 0;
    long RowRect = 0;
    long Separator = 0;
    long EndLine = 0;
    long Totals = 0;
    long Closing = 0;
    bool WithY = false; // the seismic form: rows with y and My, totals with My
};

// Prints the header and the rows as a paged table (continuation pages begun by
// CheckPageBreak), then the end line, the totals and the closing line.
void PrintWeightTable(SectionWriter& w, const std::vector<WeightRow>& rows, const WeightTotal& total,
                      const WeightTableLines& lines);

// The resultant lines after a weight table, from template line first on: the
// weight; in the seismic form (kh given) the inertia force W × kh = He; then the
// moment sum, lever arm and weight about each axis (only x without kh), each group
// after one blank line.
void PrintWeightResultant(SectionWriter& w, long first, const WeightTotal& total, const double* kh);

} // namespace kelpo
