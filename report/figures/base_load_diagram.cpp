#include "report/figures/base_load_diagram.h"

#include <cmath>

#include "model/pressure.h"
#include "report/figures/figure_error.h"

namespace kelpo {

using namespace base_load;

void FillBaseLoadTable(const colPressureLoad& qdo, double W, BaseLoadTable& table, BaseLoadScale& d,
                       const std::string& figure)
{
    if (qdo.Count() < 1)
        throw FigureError(figure + ": no segment");
    if (qdo.Count() > kMaxRows)
        throw FigureError(figure + ": more than 20 segments");

    table = BaseLoadTable{};
    d = BaseLoadScale{};
    d.RangeStart = 0.0;
    d.RangeEnd = qdo.Item(1)->EU;
    d.RowCount = qdo.Count();
    for (long i = 1; i <= d.RowCount; ++i) {
        const clsPressureLoad& s = *qdo.Item(i);
        Array1<double, 5>& row = table[static_cast<int>(i)];
        row[kEU] = s.EU;
        row[kEL] = s.EL;
        row[kH] = s.h;
        row[kPU] = s.PU;
        row[kPL] = s.PL;
        for (int c : {kPU, kPL}) {
            if (row[c] > d.PressureMax)
                d.PressureMax = row[c];
            if (row[c] < d.PressureMin)
                d.PressureMin = row[c];
        }
    }
    const double range = std::abs(d.RangeStart - d.RangeEnd);
    if (!(range != 0.0))
        throw FigureError(figure + ": empty range");
    if (!(d.PressureMax - d.PressureMin != 0.0))
        throw FigureError(figure + ": all intensities are zero");
    d.DrawLength = W - 2.0 * kMargin;
    d.LengthScale = d.DrawLength / range;
    d.PressureScale = kDiagramHeight / (d.PressureMax - d.PressureMin);
    if (!std::isfinite(d.LengthScale) || !std::isfinite(d.PressureScale))
        throw FigureError(figure + ": scale is not a number");
}

} // namespace kelpo
