// The lines of a section's stress check that the stem, toe-slab and shear-key
// chapters share: the two edge stresses, each with the check that reads it, and the
// shear stress compared by its magnitude.
#pragma once

#include "report/chapters/stress_row.h"
#include "report/print_writer.h"

namespace kelpo {

// The template lines that can print one edge of the section: its stress against σca
// (the more compressed edge), against σcat (the more stretched edge, by its
// magnitude), or with the sentence that the section has no compressed or no
// stretched edge. A member whose edges cannot take a role (a section without axial
// force always has one edge of each) passes 0 for it, and the comparison line
// serves instead.
struct EdgeLines {
    long Compression = 0;
    long Tension = 0;
    long NoCompression = 0;
    long NoTension = 0;
};

// The plus edge (N/A + M/Z), `gap` blank lines, then the minus edge: the order of
// the "±" formula printed above them. Then the note line when a check passes by the
// calculation's tolerance ("≒").
void WriteEdgeStresses(SectionWriter& w, const StressRow& s, const EdgeLines& plus, const EdgeLines& minus,
                       long gap, long noteLine);
// The lines WriteEdgeStresses prints.
long EdgeStressLines(const StressRow& s, long gap);

// The shear check under its fraction τc = S × 10³ / (1000 × h): a positive τc is
// compared on the fraction's line; a negative one ends the fraction, and a line of its
// own after the denominator compares its magnitude. Then the note line of a pass by
// the tolerance.
struct ShearLines {
    long Numerator = 0;    // 1 value: S
    long WithCheck = 0;    // τc, τca; sign, verdict
    long WithoutCheck = 0; // τc
    long Denominator = 0;  // 1 value: h (mm)
    long Magnitude = 0;    // τc, |τc|, τca; sign, verdict
};
void WriteShearCheck(SectionWriter& w, const StressRow& s, const ShearLines& lines, double force, double depth,
                     long noteLine);
long ShearCheckLines(const StressRow& s);

} // namespace kelpo
