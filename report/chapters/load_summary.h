// The load summary of a stability or stem case: one row per load item with its
// vertical and horizontal force and their moments, and the sums of the case.
// Written under "安定計算_外力集計" in the stability chapter and under
// "たて壁_応力度(1)" in the stem chapter.
#pragma once

#include <string>
#include <vector>

#include "calc/stability/load_items.h"
#include "report/print_writer.h"

namespace kelpo {

// The most load items a case holds in the report tables.
inline constexpr long kMaxLoadItems = 20;

struct LoadItemRow {
    std::string Title;
    double V = 0;
    double h = 0;
    double Mx = 0;
    double My = 0;
};

// The summary part of a case's row in a module result table.
struct LoadSummaryCase {
    std::string Title;
    std::vector<LoadItemRow> Items;
    double V = 0; // sums of the items (stem: Vo, Ho, Mx, My)
    double h = 0;
    double Mx = 0;
    double My = 0;
};

// The items of a case; ReportFailure when there are more than kMaxLoadItems or one
// is missing.
std::vector<LoadItemRow> CopyLoadItems(const colAnteiKajyu& items);

// Section writer of the load summary of case c (1-based) of caseCount: a page start,
// the heading in case 1, the case title when there are several cases, the item rows
// and the sums.
void WriteLoadSummary(const std::string& key, long caseCount, const LoadSummaryCase& cs, long c);

// The eccentricity and the resultant position of a case, from template line first
// on: the caption, e = B/2 − X over three lines (B; X and e; the fixed "2"), and
// X = (ΣMx − ΣMy) / ΣV over three lines (ΣMx and ΣMy; X; ΣV).
void WriteResultantPosition(SectionWriter& w, long first, double B, double X, double E, const LoadSummaryCase& sums);
// The lines WriteResultantPosition prints, blank lines included.
inline constexpr long kResultantPositionLines = 9;

} // namespace kelpo
