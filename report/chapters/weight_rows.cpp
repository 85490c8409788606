/*
 * Copies a weight list into plain rows and totals, then prints them on template lines the caller
 * numbers. The copying functions throw ReportFailure on a list they cannot use, so a caller that
 * copies first fails before it prints. The seismic choice arrives twice, as WithY for the table
 * and as kh for the resultant, and the two must agree.
 */
#include "report/chapters/weight_rows.h"

#include <cmath>

#include "report/report_failure.h"

namespace kelpo {

namespace {
constexpr const char* kTotalTitle = "単位幅当り";
constexpr long kTotalItems = 2; // "合計" and "単位幅当り" end every weight list
} // namespace

std::vector<WeightRow> CopyWeightRows(const colWeightItem& items)
{
    // The totals are cut off by position: 7 items give 5 rows. With two items or fewer the loop
    // does not run and the result is empty.
    const long n = items.Count() - kTotalItems;
    // The limit excludes the totals, so a list of 22 items passes and one of 23 throws.
    if (n > kMaxWeightRows)
        throw ReportFailure("重量の部材が " + std::to_string(kMaxWeightRows) + " を超えています。");
    std::vector<WeightRow> rows;
    for (long i = 1; i <= n; ++i) {
        const auto item = items.Item(i);
        if (!item)
            throw ReportFailure("重量の部材がありません。");
        WeightRow r;
        r.SectType = item->SectType;
        r.Title = item->Title;
        r.Size1 = item->Size1;
        r.Size2 = item->Size2;
        r.Vol = item->Vol;
        // Only the unit weight loses its sign; Weight and the moments keep theirs.
        r.AbsG = std::fabs(item->G);
        r.Weight = item->Weight;
        r.X = item->X;
        r.y = item->y;
        r.Mx = item->Mx;
        r.My = item->My;
        rows.push_back(r);
    }
    return rows;
}

WeightTotal CopyWeightTotal(const colWeightItem& items)
{
    // Found by title, unlike the cut in CopyWeightRows, which relies on the totals standing last.
    const auto item = items.Item(kTotalTitle);
    if (!item)
        throw ReportFailure(std::string("重量の「") + kTotalTitle + "」がありません。");
    WeightTotal t;
    t.Vol = item->Vol;
    t.Weight = item->Weight;
    t.Mx = item->Mx;
    t.My = item->My;
    t.X = item->X;
    t.y = item->y;
    return t;
}

void PrintWeightTable(SectionWriter& w, const std::vector<WeightRow>& rows, const WeightTotal& total,
                      const WeightTableLines& lines)
{
    PagedTable table;
    table.HeaderFirst = lines.HeaderFirst;
    table.HeaderLast = lines.HeaderLast;
    table.Separator = lines.Separator;
    table.Closing = lines.Closing;
    table.EndLine = lines.EndLine;
    table.PageByCheckPageBreak = true;
    table.HeaderWhenEmpty = true;
    table.PrintRow = [&](long k) {
        const WeightRow& r = rows[static_cast<std::size_t>(k - 1)];
        const long line = r.SectType == 1 ? lines.RowRect : lines.RowRect + 1;
        if (lines.WithY)
            w.Filled(line, {r.Size1, r.Size2, r.Vol, r.AbsG, r.Weight, r.X, r.y, r.Mx, r.My}, {r.Title});
        else
            w.Filled(line, {r.Size1, r.Size2, r.Vol, r.AbsG, r.Weight, r.X, r.Mx}, {r.Title});
    };
    table.PrintTotals = [&] {
        if (lines.WithY)
            w.Filled(lines.Totals, {total.Vol, total.Weight, total.Mx, total.My});
        else
            w.Filled(lines.Totals, {total.Vol, total.Weight, total.Mx});
    };
    PrintPagedTable(w, static_cast<long>(rows.size()), table);
}

void PrintWeightResultant(SectionWriter& w, long first, const WeightTotal& total, const double* kh)
{
    // Lines are taken consecutively, so the template must hold them in this order. From 15 without
    // kh they are 15 to 18; from 16 with kh they are 16 to 23, the inertia force on 17.
    long k = first;
    w.Blank(1);
    w.Filled(k++, {total.Weight});
    if (kh) {
        w.Blank(1);
        w.Filled(k++, {total.Weight, *kh, total.He});
    }
    w.Blank(1);
    w.Filled(k++, {total.Mx});
    w.Filled(k++, {total.X});
    w.Filled(k++, {total.Weight});
    if (kh) {
        w.Blank(1);
        w.Filled(k++, {total.My});
        w.Filled(k++, {total.y});
        w.Filled(k++, {total.Weight});
    }
}

} // namespace kelpo
