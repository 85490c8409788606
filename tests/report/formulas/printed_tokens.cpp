/*
 * Reads a UTF-8 report line in two passes: bytes become glyphs with page columns, then
 * neighbouring glyphs are grouped into numbers, symbols, operators and other tokens. Columns are
 * fixed before the grouping, so each token takes its extent from its first and last glyph. A
 * caller with a two-dimensional layout places the glyphs itself, marks those to pass over and
 * supplies the fraction bars by column; LineTokens runs both passes on one line with neither. No
 * state is kept between calls.
 */
#include "tests/report/formulas/printed_tokens.h"

#include <charconv>
#include <cstddef>

namespace kelpo::test {
namespace {

// Width follows cp932, not UTF-8: ASCII and half-width katakana (U+FF61 to U+FF9F) take one
// column, everything else two. "σ" and "─" therefore each count as 2.
int Cp932Bytes(char32_t c)
{
    return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2;
}

std::vector<Glyph> Decode(const std::string& s)
{
    std::vector<Glyph> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length. For "σ", bytes CF 83: CF is below E0, so n is
        // 2, and (0x0F << 6) | 0x03 gives U+03C3.
        int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        // The size test keeps a sequence cut off at the end of the line from reading past it;
        // substr below clamps in the same way.
        for (int k = 1; k < n && i + static_cast<std::size_t>(k) < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back({c, 0, Cp932Bytes(c), s.substr(i, static_cast<std::size_t>(n))});
        i += static_cast<std::size_t>(n);
    }
    return out;
}

} // namespace

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0x391 && c <= 0x3A9) ||
           (c >= 0x3B1 && c <= 0x3C9) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
}
// What may follow the first letter of a symbol: letters, digits, primes.
bool IsSymbolTail(char32_t c)
{
    // Full-width digits count only here, as part of a name; IsDigit leaves them out, so they never
    // start a number.
    return IsLetter(c) || IsDigit(c) || (c >= 0xFF10 && c <= 0xFF19) || c == U'\'' || c == U'′';
}
bool IsControlCodeChar(char32_t c) { return (c >= U'A' && c <= U'Z') || IsDigit(c) || c == U'!'; }
// A control code of the print file ("?SU", "?S0", "?FG" ...) starts at glyph i.
bool IsControlCodeAt(const std::vector<Glyph>& g, std::size_t i)
{
    return g[i].C == U'?' && i + 2 < g.size() && IsControlCodeChar(g[i + 1].C) && IsControlCodeChar(g[i + 2].C);
}

} // namespace

// The glyphs of a line at the columns they take on the page. A control code takes
// none: the superscript pair "?SU2?S0" raises its 2 in one column, so that a unit
// power after a number, or a power in a denominator, leaves the words behind it under
// the bar they belong to.
std::vector<Glyph> PlacedGlyphs(const std::string& line)
{
    std::vector<Glyph> g = Decode(line);
    int col = 0;
    for (std::size_t i = 0; i < g.size(); ++i) {
        if (IsControlCodeAt(g, i)) {
            // The three glyphs stay in the list with width 0, so joining every Utf8 still gives
            // the line back and byte offsets can be matched to columns. In "m?SU2?S0", m is at
            // column 0, the 2 at column 1, and what follows starts at column 2.
            for (std::size_t k = i; k < i + 3; ++k) {
                g[k].Col = col;
                g[k].Width = 0;
            }
            i += 2;
            continue;
        }
        g[i].Col = col;
        col += g[i].Width;
    }
    return g;
}

std::optional<OpKind> OperatorOf(char32_t c)
{
    switch (c) {
    case U'+': case U'＋': return OpKind::Add;
    case U'-': case U'−': case U'－': return OpKind::Sub;
    case U'×': case U'・': case U'*': return OpKind::Mul;
    case U'/': case U'／': return OpKind::Div;
    case U'^': return OpKind::Pow;
    case U'±': return OpKind::PlusMinus;
    default: return std::nullopt;
    }
}

namespace {

bool IsOpen(char32_t c) { return c == U'(' || c == U'（' || c == U'{' || c == U'｛' || c == U'['; }
bool IsClose(char32_t c) { return c == U')' || c == U'）' || c == U'}' || c == U'｝' || c == U']'; }
bool IsComparison(char32_t c)
{
    return c == U'≦' || c == U'≧' || c == U'＜' || c == U'＞' || c == U'<' || c == U'>' || c == U'≤' || c == U'≥' ||
           c == U'≒';
}
bool IsEquals(char32_t c) { return c == U'=' || c == U'＝'; }
constexpr char32_t kBar = U'─';

} // namespace

// The glyphs of a line as tokens. Glyphs marked in `skip` are passed over. Each run
// of bars becomes a fraction token through barFraction (its first column), when given.
std::vector<Token> Tokenize(const std::vector<Glyph>& g, const std::vector<bool>& skip, long line,
                            const std::map<int, int>* barFraction)
{
    std::vector<Token> out;
    const std::size_t n = g.size();
    // Needs at least one glyph in [from, to). The returned pointer goes into `out`, so it must be
    // used before the next push, which may move the tokens.
    auto push = [&](Kind k, std::size_t from, std::size_t to) {
        Token t;
        t.K = k;
        for (std::size_t j = from; j < to; ++j)
            t.Text += g[j].Utf8;
        t.Col0 = g[from].Col;
        t.Col1 = g[to - 1].Col + g[to - 1].Width;
        t.Line = line;
        out.push_back(t);
        return &out.back();
    };
    std::size_t i = 0;
    while (i < n) {
        // The degree sign yields no token, so "30°" reads as the plain number 30.
        if (skip[i] || IsSpace(g[i].C) || g[i].C == U'°') {
            ++i;
            continue;
        }
        const char32_t c = g[i].C;
        // Must come before the letter and digit branches, which would otherwise read the "SU" of
        // "?SU" as a symbol.
        if (IsControlCodeAt(g, i)) {
            const char a = static_cast<char>(g[i + 1].C);
            const char b = static_cast<char>(g[i + 2].C);
            if (a == 'S' && b == 'U') {
                Token* pow = push(Kind::Op, i, i + 3);
                pow->Op = OpKind::Pow;
                pow->Text = "^";
                // The parentheses keep a raised expression together: "m?SU2?S0" becomes m ^ ( 2 ),
                // and these added tokens have no width.
                push(Kind::LPar, i, i + 3)->Text = "(";
            } else if (a == 'S' && b == '0') {
                push(Kind::RPar, i, i + 3)->Text = ")";
            } else if (a == 'F' && b == 'G') {
                break; // a figure line: a path follows
            }
            i += 3;
            continue;
        }
        // Numbers carry no sign: "-5" gives a Sub operator and then 5. "1.25" gets 2 decimals,
        // ".5" gets 1, and a point with no digit behind it stays outside the number.
        if (IsDigit(c) || (c == U'.' && i + 1 < n && IsDigit(g[i + 1].C))) {
            std::size_t j = i;
            while (j < n && IsDigit(g[j].C))
                ++j;
            int decimals = 0;
            if (j + 1 < n && g[j].C == U'.' && IsDigit(g[j + 1].C)) {
                ++j;
                while (j < n && IsDigit(g[j].C)) {
                    ++j;
                    ++decimals;
                }
            }
            Token* t = push(Kind::Num, i, j);
            t->Decimals = decimals;
            std::from_chars(t->Text.data(), t->Text.data() + t->Text.size(), t->Value);
            i = j;
            continue;
        }
        // Digits after a letter belong to the name, so "B1" is one symbol while "2B" is the number
        // 2 and the symbol B.
        if (IsLetter(c)) {
            std::size_t j = i + 1;
            while (j < n && !skip[j] && IsSymbolTail(g[j].C))
                ++j;
            Token* t = push(Kind::Sym, i, j);
            // The whole run is compared: "sin(" stops at the parenthesis and gives a function, but
            // "sin2" stays a symbol.
            if (t->Text == "sin" || t->Text == "cos" || t->Text == "tan")
                t->K = Kind::Func;
            i = j;
            continue;
        }
        if (c == kBar) {
            std::size_t j = i;
            while (j < n && !skip[j] && g[j].C == kBar)
                ++j;
            Token* t = push(Kind::Other, i, j);
            // The key is the page column of the run's first bar, not its glyph index. A run
            // without an entry stays Other with Fraction at -1.
            if (barFraction) {
                if (auto f = barFraction->find(g[i].Col); f != barFraction->end()) {
                    t->K = Kind::Frac;
                    t->Fraction = f->second;
                }
            }
            i = j;
            continue;
        }
        if (c == U'√') {
            push(Kind::Func, i, i + 1)->Text = "sqrt";
        } else if (auto op = OperatorOf(c)) {
            push(Kind::Op, i, i + 1)->Op = *op;
        } else if (IsOpen(c)) {
            push(Kind::LPar, i, i + 1);
        } else if (IsClose(c)) {
            push(Kind::RPar, i, i + 1);
        } else if (c == U'｜') {
            // Opening and closing bars give the same kind, so pairing them is left to the reader
            // of the tokens.
            push(Kind::Abs, i, i + 1);
        } else if (IsEquals(c)) {
            push(Kind::Eq, i, i + 1);
        } else if (IsComparison(c)) {
            push(Kind::Cmp, i, i + 1);
        } else {
            push(Kind::Other, i, i + 1);
        }
        ++i;
    }
    return out;
}

std::vector<Token> LineTokens(const std::string& line, long lineIndex)
{
    const std::vector<Glyph> g = PlacedGlyphs(line);
    // Tokenize indexes `skip` by glyph, so it needs one entry per glyph, not per byte.
    return Tokenize(g, std::vector<bool>(g.size(), false), lineIndex, nullptr);
}

} // namespace kelpo::test
