// The other-loads table of the design conditions: one row per external load, as
// the table of 設計条件_その他外力 prints it.
#pragma once

#include <string>
#include <vector>

#include "model/input_rows.h"

namespace kelpo {

// The most external loads the table holds (the external-loads dialog's limit).
inline constexpr long kMaxOtherLoads = 10;

struct OtherLoadRow {
    std::string Name;        // centred in the width of a load label
    double Pv = 0;
    double Ph = 0;
    double X = 0;
    double y = 0;
    std::string Application; // the conditions it acts in; blank for an unknown Tekiyou
};

// The text of the conditions an external load acts in, by its Tekiyou (0 normal,
// 1 seismic, 2 both); "" for any other value.
std::string OtherLoadApplication(long tekiyou);

// The rows of the table, in the collection's order. ReportFailure for more than
// kMaxOtherLoads rows or a missing row.
std::vector<OtherLoadRow> OtherLoadRows(const colInpSonota& loads);

} // namespace kelpo
