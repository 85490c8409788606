/*
 * Copies the load items of a case into plain rows and prints them as a table with its sums, then
 * the resultant's position. The copy can throw, so it belongs before any writing.
 */
#include "report/chapters/load_summary.h"

#include "report/report_failure.h"

namespace kelpo {

std::vector<LoadItemRow> CopyLoadItems(const colAnteiKajyu& items)
{
    if (items.Count() > kMaxLoadItems)
        throw ReportFailure("荷重の項目が " + std::to_string(kMaxLoadItems) + " を超えています。");
    std::vector<LoadItemRow> rows;
    for (long j = 1; j <= items.Count(); ++j) {
        const auto item = items.Item(j);
        if (!item)
            throw ReportFailure("荷重の項目がありません。");
        rows.push_back({item->Title, item->V, item->h, item->Mx, item->My});
    }
    return rows;
}

// c counts from 1: only the first case prints the heading, and a case title appears only when
// there are several.
void WriteLoadSummary(const std::string& key, long caseCount, const LoadSummaryCase& cs, long c)
{
    SectionWriter w(key);
    w.Begin(PageStart::NewPage);
    if (c == 1) {
        w.Fixed(1);
        w.Blank(1);
    }
    if (caseCount > 1)
        w.Filled(2, {}, {cs.Title});
    for (long k = 3; k <= 7; ++k)
        w.Fixed(k);
    const long n = static_cast<long>(cs.Items.size());
    for (long j = 1; j <= n; ++j) {
        const LoadItemRow& item = cs.Items[static_cast<std::size_t>(j - 1)];
        w.Filled(8, {item.V, item.h, item.Mx, item.My}, {item.Title});
        if (j < n)
            w.Fixed(9);
    }
    w.Fixed(10);
    // The sums are taken from cs as given, not added up from the rows.
    w.Filled(11, {cs.V, cs.h, cs.Mx, cs.My});
    w.Fixed(12);
}

// Writes into a section the caller has already begun. The seven template lines must be
// consecutive: first = 20 uses 20 to 26.
void WriteResultantPosition(SectionWriter& w, long first, double B, double X, double E, const LoadSummaryCase& sums)
{
    w.Fixed(first);
    w.Blank(1);
    w.Filled(first + 1, {B});
    w.Filled(first + 2, {X, E});
    w.Fixed(first + 3);
    w.Blank(1);
    w.Filled(first + 4, {sums.Mx, sums.My});
    w.Filled(first + 5, {X});
    w.Filled(first + 6, {sums.V});
}

} // namespace kelpo
