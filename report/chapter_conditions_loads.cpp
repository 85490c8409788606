/*
 * Turns the external loads of the input into print-ready rows, or throws, so that a caller gets
 * the whole table or nothing.
 */
#include "report/chapter_conditions_loads.h"

#include "model/text_tools.h"
#include "report/report_failure.h"

namespace kelpo {

std::string OtherLoadApplication(long tekiyou)
{
    switch (tekiyou) {
    case 0:
        return "  常    時";
    case 1:
        return "  地 震 時";
    case 2:
        return "常時･地震時";
    default:
        return "";
    }
}

std::vector<OtherLoadRow> OtherLoadRows(const colInpSonota& loads)
{
    // Exactly kMaxOtherLoads rows still pass; the eleventh load fails the chapter rather than
    // being dropped from the table.
    if (loads.Count() > kMaxOtherLoads)
        throw ReportFailure("その他の外力が 10 を超えています。");
    std::vector<OtherLoadRow> rows;
    // The collection counts from 1 up to and including Count().
    for (long r = 1; r <= loads.Count(); ++r) {
        const auto item = loads.Item(r);
        if (!item)
            throw ReportFailure("その他の外力の行がありません。");
        rows.push_back({CenterPad(item->Name, LoadLabelTemplate), item->Pv, item->Ph, item->X, item->y,
                        OtherLoadApplication(item->Tekiyou)});
    }
    return rows;
}

} // namespace kelpo
