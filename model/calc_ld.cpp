/*
 * Adds up load layers of differing lengths and segment boundaries into one layer. Calc pads the
 * shorter layers, collects the inner boundaries, cuts each layer there and then adds the end
 * intensities of segments with the same number. The order matters: padding turns the old end of a
 * short layer into an inner boundary, and the summing relies on all layers having been cut alike.
 * The input layers are changed in place.
 */
#include "model/calc_ld.h"

#include "model/calc_fault.h"
#include "model/object_pool.h"

#include <cmath>

namespace kelpo {

namespace {

using calc_fault::CalcFault;
constexpr auto Checked = calc_fault::Finite;

using calc_fault::Present;

double TotalWidth(const colCalcLdQ& layer)
{
    double w = 0.0;
    for (const auto& seg : layer)
        w = Checked(w + seg->B);
    return w;
}

} // namespace

clsCalcLd::clsCalcLd()
    : qi_(MakeShared<ccolCalcLdQ>()),
      qd_(MakeShared<colCalcLdQ>()),
      divX_(MakeShared<colCalcLdDivX>())
{
}

void clsCalcLd::Calc()
{
    error_ = 0;
    try {
        // The longest layer sets the common length.
        double w = 0.0;
        for (const auto& layer : *qi_) {
            const double lw = TotalWidth(*layer);
            if (lw > w)
                w = lw;
        }
        // Shorter layers are extended by a zero segment.
        for (const auto& layer : *qi_) {
            // Differences of up to 0.001 count as equal length, which keeps rounding noise from
            // adding sliver segments.
            const double d = Checked(w - TotalWidth(*layer));
            if (d > 0.001)
                Present(layer->Add(d, 0.0, 0.0), ErrorListOperation);
        }
        // Every interior boundary of every layer is a breakpoint.
        for (const auto& layer : *qi_) {
            double x = 0.0;
            // The last segment is left out because its end is the common end of the layers, where
            // no cut is needed.
            for (long j = 1; j <= layer->Count() - 1; ++j) {
                x = Checked(x + layer->Q(j)->B);
                AddDivX(x);
            }
        }
        // Cut every layer at every breakpoint, in the order the breakpoints came in.
        for (const auto& div : *divX_) {
            for (long i = 1; i <= qi_->Count(); ++i)
                SplitAtX(div->X, i);
        }
        // Sum segment by segment over the widths of the first layer.
        const auto first = Present(qi_->Qi(1L), ErrorMissingItem);
        const long n = first->Count();
        for (long j = 1; j <= n; ++j) {
            double ql = 0.0;
            double qr = 0.0;
            for (const auto& layer : *qi_) {
                const auto seg = Present(layer->Q(j), ErrorMissingItem);
                ql = Checked(ql + seg->QL);
                qr = Checked(qr + seg->QR);
            }
            Present(qd_->Add(first->Q(j)->B, ql, qr), ErrorListOperation);
        }
    } catch (const CalcFault& fault) {
        error_ = fault.code;
    }
}

void clsCalcLd::AddDivX(double x)
{
    for (const auto& div : *divX_) {
        // Boundaries closer than 0.001 share one breakpoint, the one that came first.
        if (std::fabs(div->X - x) < 0.001)
            return;
    }
    Present(divX_->Add(x), ErrorListOperation);
}

void clsCalcLd::SplitAtX(double X, long layerIndex)
{
    const auto layer = Present(qi_->Qi(layerIndex), ErrorMissingItem);
    double x0 = 0.0;
    for (long j = 1; j <= layer->Count(); ++j) {
        const auto seg = layer->Q(j);
        const double x1 = Checked(x0 + seg->B);
        // A breakpoint at or within 0.001 of an existing boundary cuts nothing, so a layer that
        // already has it stays as it is.
        if (std::fabs(X - x1) >= 0.001 && std::fabs(X - x0) >= 0.001 && x0 < X && X < x1) {
            const double wL = X - x0;
            const double wR = x1 - X;
            // Linear interpolation at the cut: a segment 4 wide rising from 0 to 8 and cut at 1
            // gives 2, leaving a part 1 wide from 0 to 2 and one 3 wide from 2 to 8.
            const double qx = Checked(seg->QL + Checked((seg->QR - seg->QL) / seg->B) * wL);
            // Saved before the segment is shortened to its left part, since the right part still
            // ends at this intensity.
            const double oldQR = seg->QR;
            seg->B = wL;
            seg->QR = qx;
            Present(layer->Add(wR, qx, oldQR, j, false), ErrorListOperation);
            return;
        }
        x0 = x1;
    }
}

} // namespace kelpo
