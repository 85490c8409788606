/*
 * Prints the edge-stress and shear checks of one StressRow on template lines the caller chooses.
 * The sign and order of the stresses decide which line each value goes to. EdgeStressLines and
 * ShearCheckLines repeat that branching as a count, so a change to what is printed must be made in
 * both places.
 */
#include "report/chapters/stress_check_lines.h"

#include <cmath>

namespace kelpo {
namespace {

void WriteEdge(SectionWriter& w, const StressRow& s, const EdgeLines& lines, bool compressed)
{
    if (compressed) {
        // A stress of exactly 0 still gets the compression comparison, because NoCompression tests
        // below 0, while NoTension accepts 0.
        if (s.NoCompression() && lines.NoCompression > 0)
            w.Filled(lines.NoCompression, {s.Sc()}, {s.ScMark.Word});
        else
            w.Filled(lines.Compression, {s.Sc(), s.Sca}, {s.ScMark.Sign, s.ScMark.Word});
    } else {
        if (s.NoTension() && lines.NoTension > 0)
            w.Filled(lines.NoTension, {s.Sct()}, {s.SctMark.Word});
        else
            w.Filled(lines.Tension, {s.Sct(), std::fabs(s.Sct()), s.Scat}, {s.SctMark.Sign, s.SctMark.Word});
    }
}

bool EdgeNote(const StressRow& s) { return s.ScMark.ByTolerance() || s.SctMark.ByTolerance(); }

} // namespace

void WriteEdgeStresses(SectionWriter& w, const StressRow& s, const EdgeLines& plus, const EdgeLines& minus,
                       long gap, long noteLine)
{
    // The two calls get opposite flags, so one edge takes each role even on a tie. With Plus -0.2
    // and Minus 0.5, the plus edge prints as tension with magnitude 0.2.
    WriteEdge(w, s, plus, s.PlusIsCompressed());
    w.Blank(gap);
    WriteEdge(w, s, minus, !s.PlusIsCompressed());
    if (EdgeNote(s))
        w.Fixed(noteLine);
}

long EdgeStressLines(const StressRow& s, long gap) { return 2 + gap + (EdgeNote(s) ? 1 : 0); }

void WriteShearCheck(SectionWriter& w, const StressRow& s, const ShearLines& lines, double force, double depth,
                     long noteLine)
{
    w.Filled(lines.Numerator, {force});
    if (s.Tc >= 0) {
        w.Filled(lines.WithCheck, {s.Tc, s.Tca}, {s.TcMark.Sign, s.TcMark.Word});
        w.Filled(lines.Denominator, {depth});
    } else {
        w.Filled(lines.WithoutCheck, {s.Tc});
        w.Filled(lines.Denominator, {depth});
        w.Blank(1);
        w.Filled(lines.Magnitude, {s.Tc, std::fabs(s.Tc), s.Tca}, {s.TcMark.Sign, s.TcMark.Word});
    }
    if (s.TcMark.ByTolerance())
        w.Fixed(noteLine);
}

// A negative Tc that passes by tolerance counts 3 + 2 + 1 = 6, the 2 being the blank and the
// magnitude line.
long ShearCheckLines(const StressRow& s) { return 3 + (s.Tc >= 0 ? 0 : 2) + (s.TcMark.ByTolerance() ? 1 : 0); }

} // namespace kelpo
