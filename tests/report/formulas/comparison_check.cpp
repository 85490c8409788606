/*
 * Turns report lines into tokens and picks out the printed comparisons, magnitudes and doubtful
 * lines for the caller to judge. For each comparison sign, ReadComparisons looks left for a
 * number, then right for a number or a symbol's value, then onward for the verdict. A sign with no
 * number on its left is dropped as a definition; one with a left number but no readable right side
 * is noted as unread. The helpers share only the token vector of one line, so nothing carries over
 * from line to line.
 */
#include "tests/report/formulas/comparison_check.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "tests/report/formulas/printed_tokens.h"

namespace kelpo::test {
namespace {

bool IsVerdict(const Token& t) { return t.K == Kind::Sym && (t.Text == "OK" || t.Text == "OUT"); }

bool IsUnitWord(const Token& t)
{
    return t.K == Kind::Sym && (t.Text == "m" || t.Text == "mm" || t.Text == "kN" || t.Text == "N");
}

// The digit raised in a unit power: "?SU2?S0" reads as ^ ( 2 ).
bool IsPowerDigit(const std::vector<Token>& t, std::size_t i)
{
    return t[i].K == Kind::Num && i >= 2 && t[i - 1].K == Kind::LPar && t[i - 2].K == Kind::Op &&
           t[i - 2].Op == OpKind::Pow;
}

// A token of a printed unit: "N/mm²", "(kN/m²)", "kN・m/m", "(m)".
bool IsUnitToken(const std::vector<Token>& t, std::size_t i)
{
    // Parentheses and the operators / * ^ count as unit parts, so a walk back from the sign in
    // "130.53 (kN/m²) ≦" passes the whole unit and stops at 130.53.
    const Token& k = t[i];
    if (IsUnitWord(k) || k.K == Kind::LPar || k.K == Kind::RPar || IsPowerDigit(t, i))
        return true;
    return k.K == Kind::Op && (k.Op == OpKind::Div || k.Op == OpKind::Mul || k.Op == OpKind::Pow);
}

// The number at i with the minus sign printed before it: a "-" that follows no
// operand is the number's sign.
double SignedValue(const std::vector<Token>& t, std::size_t i)
{
    if (i >= 1 && t[i - 1].K == Kind::Op && t[i - 1].Op == OpKind::Sub) {
        // After "=", a comparison, text, "(" or "｜", or at the start of the line, the "-" is a
        // sign: "＝ -0.352" gives -0.352. After a symbol or a number it is a subtraction, and the
        // number stays positive.
        const bool unary = i == 1 || t[i - 2].K == Kind::Eq || t[i - 2].K == Kind::Cmp ||
                           t[i - 2].K == Kind::Other || t[i - 2].K == Kind::LPar || t[i - 2].K == Kind::Abs;
        if (unary)
            return -t[i].Value;
    }
    return t[i].Value;
}

// The number at i, or after a minus sign at i: its index.
std::optional<std::size_t> NumberAt(const std::vector<Token>& t, std::size_t i)
{
    if (i < t.size() && t[i].K == Kind::Num)
        return i;
    if (i + 1 < t.size() && t[i].K == Kind::Op && t[i].Op == OpKind::Sub && t[i + 1].K == Kind::Num)
        return i + 1;
    return std::nullopt;
}

// Steps back over the unit to the number before it. In "｜e｜ ≦" the walk stops at the bar, so there
// is no operand and the sign counts as a definition.
std::optional<double> LeftOperand(const std::vector<Token>& t, std::size_t sign)
{
    std::size_t j = sign;
    while (j > 0 && IsUnitToken(t, j - 1))
        --j;
    if (j == 0 || t[j - 1].K != Kind::Num || IsPowerDigit(t, j - 1))
        return std::nullopt;
    return SignedValue(t, j - 1);
}

// The last number of the chain from i on ("B / 6.0 = 0.583 (m)"), up to the verdict,
// a comparison or text.
std::optional<double> ChainValue(const std::vector<Token>& t, std::size_t i)
{
    std::optional<double> last;
    for (; i < t.size(); ++i) {
        const Token& k = t[i];
        if (IsVerdict(k) || k.K == Kind::Cmp || k.K == Kind::Other)
            break;
        // Each number replaces the one before: "B / 6.0 = 0.583 (m)" holds 6.0, then 0.583. The 2
        // of "N/mm²" is skipped, or it would become the value.
        if (k.K == Kind::Num && !IsPowerDigit(t, i))
            last = SignedValue(t, i);
    }
    return last;
}

// The value of symbol text where the line prints it straight before a number.
std::optional<double> SymbolValue(const std::vector<Token>& t, const std::string& symbol)
{
    // An occurrence with no number after it is passed over. In "99.47≦qa, 58.35＞qa 60" the first
    // qa is followed by a comma and the second by 60, so both comparisons get 60.
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i].K == Kind::Sym && t[i].Text == symbol)
            if (auto n = NumberAt(t, i + 1))
                return SignedValue(t, *n);
    return std::nullopt;
}

// The order matters: a number straight after the sign wins, then the "＝" chain of a symbol, and
// only a symbol without "＝" is looked up across the line.
std::optional<double> RightOperand(const std::vector<Token>& t, std::size_t sign)
{
    const std::size_t k = sign + 1;
    if (auto n = NumberAt(t, k))
        return SignedValue(t, *n);
    if (k >= t.size() || t[k].K != Kind::Sym)
        return std::nullopt;
    if (k + 1 < t.size() && t[k + 1].K == Kind::Eq)
        return ChainValue(t, k + 2);
    return SymbolValue(t, t[k].Text);
}

// A line that compares something with σcat and states a positive σct ("σct ＝ 0.068").
bool ComparesCompressionWithTension(const std::vector<Token>& t)
{
    bool withAllowable = false;
    bool compression = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].K != Kind::Sym)
            continue;
        withAllowable = withAllowable || t[i].Text == "σcat";
        // Only "σct ＝" matches. In "｜σct｜ ＝ 0.076" a bar follows the symbol, so the magnitude of a
        // negative σct is not taken for a compression.
        if (t[i].Text == "σct" && i + 1 < t.size() && t[i + 1].K == Kind::Eq)
            if (auto n = NumberAt(t, i + 2))
                compression = compression || SignedValue(t, *n) > 0;
    }
    return withAllowable && compression;
}

void ReadMagnitudes(const std::vector<Token>& t, long line, ReportComparisons& out)
{
    // ｜ X ｜ ＝ value, with X ＝ value before it.
    for (std::size_t i = 0; i + 4 < t.size(); ++i) {
        if (t[i].K != Kind::Abs || t[i + 1].K != Kind::Sym || t[i + 2].K != Kind::Abs || t[i + 3].K != Kind::Eq)
            continue;
        const auto magnitude = NumberAt(t, i + 4);
        if (!magnitude)
            continue;
        // Looks only at tokens before the bars and takes the first "X ＝ number" it meets. Without
        // one, the magnitude is not recorded.
        for (std::size_t j = 0; j + 2 < i; ++j) {
            if (t[j].K == Kind::Sym && t[j].Text == t[i + 1].Text && t[j + 1].K == Kind::Eq) {
                if (auto value = NumberAt(t, j + 2)) {
                    out.Magnitudes.push_back(
                        {line, t[i + 1].Text, SignedValue(t, *value), SignedValue(t, *magnitude)});
                    break;
                }
            }
        }
    }
}

} // namespace

bool PrintedComparison::Holds() const
{
    if (Sign == "≒") {
        // Works on magnitudes. For 0.701 against 0.70 the excess is 0.001 and the allowance
        // max(0.001, 0.0035) + 0.001 = 0.0045, so it holds; 0.712 is 0.012 past and does not. A
        // value below its limit gives a negative excess and fails too. The 1e-9 absorbs binary
        // rounding at the edge.
        const double beyond = std::fabs(Left) - std::fabs(Right);
        return beyond >= 0 && beyond <= std::max(0.001, 0.005 * std::fabs(Right)) + 0.001 + 1e-9;
    }
    if (Sign == "≦" || Sign == "≤")
        return Left <= Right;
    if (Sign == "≧" || Sign == "≥")
        return Left >= Right;
    if (Sign == "＜" || Sign == "<")
        return Left < Right;
    // Reached by "＞" and ">", and by any sign not named above. Signed values are compared, so
    // -0.352 ＞ 0.30 is false.
    return Left > Right;
}

// Looks at the sign alone; neither the numbers nor the verdict matter.
bool PrintedComparison::Passes() const
{
    return Sign == "≦" || Sign == "≧" || Sign == "≤" || Sign == "≥" || Sign == "≒";
}

ReportComparisons ReadComparisons(const std::vector<std::string>& lines)
{
    ReportComparisons out;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const long line = static_cast<long>(l);
        const std::vector<Token> t = LineTokens(lines[l], line);
        const std::size_t before = out.Comparisons.size();
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i].K != Kind::Cmp)
                continue;
            const auto left = LeftOperand(t, i);
            if (!left)
                continue;
            const auto right = RightOperand(t, i);
            if (!right) {
                // Added once per sign, so a line with two unreadable signs appears twice.
                out.Unread.push_back(line);
                continue;
            }
            PrintedComparison c;
            c.Line = line;
            c.Sign = t[i].Text;
            c.Left = *left;
            c.Right = *right;
            // Signs with no verdict between them stop at the same token, which gives them the same
            // VerdictToken.
            for (std::size_t v = i + 1; v < t.size(); ++v) {
                if (IsVerdict(t[v])) {
                    c.Verdict = t[v].Text;
                    c.VerdictToken = static_cast<int>(v);
                    break;
                }
            }
            out.Comparisons.push_back(c);
        }
        // The size check confines this to lines that gave at least one comparison.
        if (out.Comparisons.size() > before && ComparesCompressionWithTension(t))
            out.CompressionAgainstTension.push_back(line);
        ReadMagnitudes(t, line, out);
    }
    return out;
}

} // namespace kelpo::test
