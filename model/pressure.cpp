/*
 * Turns sloping load segments into a resultant, its moment and its elevation. Calc runs three
 * steps in a fixed order, each reading what the one before stored: the input is copied and cut to
 * the range WU to WL, the copies are split into rectangles and triangles, and the pieces are
 * summed. A CalcFault thrown in a step ends the run and leaves its code in error_.
 */
#include "model/pressure.h"

#include "model/rounding.h"

#include "model/calc_fault.h"
#include "model/object_pool.h"

#include <cmath>

namespace kelpo {

namespace {

using calc_fault::CalcFault;
constexpr auto Checked = calc_fault::Finite;

double R2(double v) { return Checked(RoundHalfUp(Checked(v), 2)); }
double R3(double v) { return Checked(RoundHalfUp(Checked(v), 3)); }

template <class P>
P Stored(P item)
{
    return calc_fault::Present(item, clsPressure::ErrorListOperation);
}

// A value counts as non-zero from 0.001 on.
bool NonZero(double v) { return std::fabs(v) >= 0.001; }

} // namespace

clsPressure::clsPressure()
    : qdi_(MakeShared<colPressureLoad>()),
      qdo_(MakeShared<colPressureLoad>()),
      detail_(MakeShared<colPressureDetail>())
{
}

void clsPressure::Calc()
{
    error_ = 0;
    try {
        ClipLoads();
        AddPieces();
        SumPieces();
    } catch (const CalcFault& fault) {
        error_ = fault.code;
    }
}

// Cuts work on fresh copies, so the input segments stay as given and Calc can run again with
// another range.
void clsPressure::ClipLoads()
{
    colPressureLoad& out = *qdo_;
    out.Clear();
    for (const auto& seg : *qdi_) {
        // Segments that merely touch the range are dropped, and so are very thin ones, which keeps
        // h away from zero in the divisions below.
        if (seg->EL < WU && seg->EU > WL && seg->h > 0.001)
            Stored(out.Add(seg->EU, seg->h, seg->PU, seg->PL));
    }

    // Top cut.
    if (out.Count() > 0) {
        const auto first = out.Item(1);
        if (first->EU > WU) {
            const double hc = R3(WU - first->EL);
            // Interpolates from the bottom end. With EU 5, EL 3, PU 0, PL 20 and WU 4, hc is 1 and
            // pu is 20 + (0 - 20) / 2 * 1 = 10.
            const double pu = R2(first->PL + Checked(Checked((first->PU - first->PL) / first->h) * hc));
            if (hc > 0.001) {
                first->EU = WU;
                first->h = hc;
                first->PU = pu;
            } else {
                out.Remove(1);
            }
        }
    }

    // Bottom cut, on what the top cut left.
    if (out.Count() > 0) {
        // May be the segment just cut at the top; its h and PU are already the reduced ones, so
        // the slope still holds.
        const auto last = out.Item(out.Count());
        if (last->EL < WL) {
            const double hc = R3(last->EU - WL);
            const double pl = R2(last->PU + Checked(Checked((last->PL - last->PU) / last->h) * hc));
            if (hc > 0.001) {
                last->EL = WL;
                last->h = hc;
                last->PL = pl;
            } else {
                out.Remove(out.Count());
            }
        }
    }

    // Zero segments at the ends; gaps between segments stay open.
    if (out.Count() > 0) {
        const auto first = out.Item(1);
        if (first->EU < WU && WU - first->EU > 0.001)
            Stored(out.Add(WU, Checked(WU - first->EU), 0.0, 0.0, 1, true));
        const auto last = out.Item(out.Count());
        if (last->EL > WL && last->EL - WL > 0.001)
            Stored(out.Add(last->EL, Checked(last->EL - WL), 0.0, 0.0));
    } else {
        Stored(out.Add(WU, Checked(WU - WL), 0.0, 0.0));
    }
}

long clsPressure::GetSectionType(double dblPU, double dblPL)
{
    if (!NonZero(dblPU) && !NonZero(dblPL))
        return 0;
    // Comes after the zero test, so two equal but negligible intensities give no piece.
    if (std::fabs(dblPU - dblPL) < 0.001)
        return 2;
    if (!NonZero(dblPU))
        return 3;
    if (!NonZero(dblPL))
        return 4;
    // Also reached with opposite signs, where the two signed triangles still add up correctly.
    return 1;
}

// With y0 1, h 3, PU 10 and PL 20, the top triangle gives Pi 15, Yi 3, Mi 45 and the bottom one Pi
// 30, Yi 2, Mi 60.
void clsPressure::AddPieces()
{
    colPressureDetail& out = *detail_;
    out.Clear();
    for (const auto& seg : *qdo_) {
        const double y0 = R3(seg->EL - WL);
        const double h = seg->h;
        const auto addPiece = [&](long section, double p, double pi, double yi) {
            Stored(out.Add(section, p, y0, h, pi, yi, R2(pi * yi)));
        };
        const auto rectangle = [&] { addPiece(0, seg->PU, R2(h * seg->PU), R3(y0 + h / 2.0)); };
        const auto topTriangle = [&] {
            addPiece(1, seg->PU, R2(h / 2.0 * seg->PU), R3(2.0 * h / 3.0 + y0));
        };
        const auto bottomTriangle = [&] {
            addPiece(2, seg->PL, R2(h / 2.0 * seg->PL), R3(h / 3.0 + y0));
        };
        switch (GetSectionType(seg->PU, seg->PL)) {
        case 1:
            topTriangle();
            bottomTriangle();
            break;
        case 2:
            rectangle();
            break;
        case 3:
            bottomTriangle();
            break;
        case 4:
            topTriangle();
            break;
        default:
            break;
        }
    }
}

void clsPressure::SumPieces()
{
    double sumP = 0.0;
    double sumM = 0.0;
    for (const auto& piece : *detail_) {
        sumP = Checked(sumP + piece->Pi);
        sumM = Checked(sumM + piece->Mi);
    }
    p_ = sumP;
    m_ = sumM;
    // Loads that cancel out leave no meaningful arm, so it becomes 0 and the elevation falls to
    // WL, though m_ may be non-zero.
    y_ = std::fabs(p_) > 0.001 ? R3(m_ / p_) : 0.0;
    ely_ = R3(WL + y_);
}

} // namespace kelpo
