// Reads the printed formulas of a report the way a checking engineer redoes them:
// every line holding "＝" (or "=") with an operator between printed numbers is a
// formula line, and each of its equations is redone from the printed operands.
//
// What the reader understands:
// - numbers, the operators + ＋ - − － × ・ * / ／ ^ ±, parentheses ( （ { ｛ and
//   their closers, ｜…｜ as an absolute value, sin, cos and tan of degrees, √, the
//   degree sign, and the superscript control code "?SU…?S0" as a power; a control
//   code takes no column, as on the page;
// - a fraction bar (a run of "─" on a line with "＝"): its numerator and denominator
//   are the words of the lines above and below within the bar's columns (cp932
//   widths); a denominator goes on over the next line when that line starts with an
//   operator within the bar's columns;
// - a chain A ＝ B ＝ … ＝ result: every segment that is an expression of printed
//   numbers must give the last plain number of the chain; a segment with a symbol
//   (Pv, θk, …) is read as words and not redone; a line that starts with "＝" goes on
//   with the chain of the line before it;
// - a "±" formula without a printed result takes its two results, first for "+",
//   then for "−", from the next two lines that begin with a labelled value
//   ("σc ＝ 0.207", "p1 = 99.47"); the lines of the fraction itself count first;
// - text, units, verdicts and comparison signs end an expression.
//
// Numbers that are only small whole constants of a formula written in symbols
// (the 2/3 of "δ ＝ 2/3・φ", the 1/2 of a legend) do not make a formula line.
#pragma once

#include <string>
#include <vector>

namespace kelpo::test {

// One equation of a printed formula, redone from its printed operands.
struct RedoneEquation {
    long Line = 0;            // report line (0-based) holding the expression
    std::string Expression;   // the expression as read: numbers, operators, fractions
    double Redone = 0;        // its value from the printed operands
    double Printed = 0;       // the printed result
    double Unit = 0;          // one unit of the printed result's last digit
    double OperandRounding = 0; // what half a unit of every operand's last digit may move it by
    bool Holds() const;       // |Redone - Printed| within one unit of the last digit
};

// A line found to hold a formula, with the number of equations redone from it.
struct FormulaLine {
    long Line = 0;
    std::string Text;
    long Equations = 0;
};

struct ReportFormulas {
    std::vector<FormulaLine> Lines;
    std::vector<RedoneEquation> Equations;
};

// Reads the formulas of report lines (UTF-8, without line ends, control codes kept).
ReportFormulas ReadFormulas(const std::vector<std::string>& lines);

} // namespace kelpo::test
