// Reads the printed comparisons of a report the way a checking engineer reads them:
// a comparison sign (≦ ≧ ＜ ＞ < >, or ≒ for a pass by a check's tolerance) with a
// printed number before it (a unit between them is passed over) is a comparison;
// what it compares against is
// - a number straight after the sign ("0.152≦ 0.583 OK"),
// - a symbol with its value: the last number of the "＝" chain after it
//   ("≦ ea = B / 6.0 = 0.583 (m)"), or a number straight after it ("qa  300"),
// - a bare symbol, valued where the line prints it beside its number ("58.35≦qa,
//   40.0≦qa  300 OK");
// and its verdict is the first "OK" or "OUT" after the sign on the line. A sign
// between symbols ("σc ≦ σca", "｜e｜ ≧ B / 2") is a definition, not a comparison.
//
// It also reads every magnitude printed beside its signed value ("σct ＝ -0.570
// N/mm²　｜σct｜ ＝ 0.570"), and every line that compares a positive σct (a
// compression) with the allowable tensile stress σcat.
#pragma once

#include <string>
#include <vector>

namespace kelpo::test {

struct PrintedComparison {
    long Line = 0;        // report line (0-based)
    std::string Sign;     // as printed
    double Left = 0;      // the printed numbers compared
    double Right = 0;
    std::string Verdict;  // "OK", "OUT", or empty when the line prints none after the sign
    int VerdictToken = -1; // the verdict's place on its line: comparisons sharing it share a verdict
    // The sign is true of the printed numbers. "≒" marks a value past its limit that
    // the check passes by its tolerance: it holds when the value lies at or beyond the
    // limit by no more than the larger tolerance of the checks (0.001 on a stress;
    // half a percent of ea, the margin ea / e rounded to 1.00), with a unit of the
    // last printed digit for the rounding.
    bool Holds() const;
    bool Passes() const;  // the sign is one of a passed check: ≦, ≧ or ≒
};

struct PrintedMagnitude {
    long Line = 0;
    std::string Symbol;
    double Signed = 0;    // "X ＝ value" printed before it on the line
    double Magnitude = 0; // "｜X｜ ＝ value"
};

struct ReportComparisons {
    std::vector<PrintedComparison> Comparisons;
    std::vector<PrintedMagnitude> Magnitudes;
    std::vector<long> Unread; // lines with a sign after a number whose other side was not read
    std::vector<long> CompressionAgainstTension; // lines comparing a positive σct with σcat
};

// Reads the comparisons of report lines (UTF-8, without line ends, control codes kept).
ReportComparisons ReadComparisons(const std::vector<std::string>& lines);

} // namespace kelpo::test
