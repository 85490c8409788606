/*
 * Turns the pieces of a calculated pressure diagram into plain rows and prints a row on the
 * template line its kind selects. Missing and surplus pieces are refused while copying, so
 * printing works from the copied values alone.
 */
#include "report/chapters/pressure_piece_rows.h"

#include <cmath>

#include "report/report_failure.h"

namespace kelpo {

std::vector<PieceRow> CopyPieceRows(const clsPressure& pressure, long maxRows)
{
    std::vector<PieceRow> rows;
    const auto& detail = pressure.Detail();
    // A diagram without detail gives an empty list, not a failure.
    if (!detail)
        return rows;
    if (detail->Count() > maxRows)
        throw ReportFailure("圧力分布の区間が " + std::to_string(detail->Count()) + " あり、表の " + std::to_string(maxRows) +
                            " を超えています。");
    for (long i = 1; i <= detail->Count(); ++i) {
        const auto item = detail->Item(i);
        if (!item)
            throw ReportFailure("圧力分布の区間がありません。");
        rows.push_back(PieceRow{static_cast<double>(item->Section), item->h, item->p, item->Pi, item->y, item->h,
                                item->Yi, item->Mi});
    }
    return rows;
}

void PrintPieceRow(SectionWriter& writer, const PieceRow& row, long k, long firstRowLine)
{
    // Section is held as a double, so it is rounded before it serves as a line offset.
    const long kind = static_cast<long>(std::nearbyint(row.Section));
    if (kind < 0 || kind > 2)
        return;
    writer.Filled(firstRowLine + kind, {row.h, row.p, row.Pi, row.y, row.h2, row.Yi, row.Mi}, {RowLabel(k)});
}

} // namespace kelpo
