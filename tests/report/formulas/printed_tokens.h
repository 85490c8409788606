// The words of a printed report line as a checking engineer reads them: numbers,
// symbols, operators, parentheses, "＝", comparison signs, fraction bars and other
// text, each at the page columns it takes. A control code of the print file takes no
// column; the superscript pair "?SU…?S0" reads as a power.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kelpo::test {

struct Glyph {
    char32_t C = 0;
    int Col = 0;       // first column on the page, counted as Width from the start of the line
    int Width = 1;     // cp932 bytes, none for the characters of a control code
    std::string Utf8;  // the character as the line holds it
};

enum class Kind { Num, Sym, Func, Op, LPar, RPar, Abs, Eq, Cmp, Frac, Other, Break };
enum class OpKind { Add, Sub, Mul, Div, Pow, PlusMinus };

struct Token {
    Kind K = Kind::Other;
    OpKind Op = OpKind::Add;
    std::string Text;
    double Value = 0;
    int Decimals = 0;
    int Col0 = 0; // columns [Col0, Col1) on the line
    int Col1 = 0;
    long Line = 0;
    int Fraction = -1; // Frac: index into the fraction table
};

bool IsSpace(char32_t c);
std::optional<OpKind> OperatorOf(char32_t c);

// The glyphs of a line at the columns they take on the page.
std::vector<Glyph> PlacedGlyphs(const std::string& line);

// The glyphs of a line as tokens. Glyphs marked in `skip` are passed over. Each run
// of bars becomes a fraction token through barFraction (its first column), when given.
std::vector<Token> Tokenize(const std::vector<Glyph>& g, const std::vector<bool>& skip, long line,
                            const std::map<int, int>* barFraction);

// Every token of one report line (UTF-8, control codes kept), bars as plain text.
std::vector<Token> LineTokens(const std::string& line, long lineIndex = 0);

} // namespace kelpo::test
