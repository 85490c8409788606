/*
 * Redoes the arithmetic printed in a text report and pairs each result with the number printed for
 * it. ReadFormulas places the glyphs of all lines, lifts the words around fraction bars into a
 * fraction table, then strings the remaining tokens into one stream. Reader cuts that stream into
 * runs and chains of segments around "＝", Parser turns segments into trees in a shared Ast, and
 * Eval computes them. Fractions must be found before the stream is built, because words they took
 * are left out of it and a bar token carries only an index into the table.
 */
#include "tests/report/formulas/formula_check.h"
#include "tests/report/formulas/printed_tokens.h"

#include <cmath>
#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <utility>

namespace kelpo::test {
namespace {

constexpr double kPi = 3.14159265358979323846;
// A "±" formula takes its results from the labelled values of this many lines after it.
constexpr long kPlusMinusReach = 8;

// The two parts stay as tokens here; they are parsed anew each time a parser meets the Frac token
// that points at them.
struct Fraction {
    std::vector<Token> Numerator;
    std::vector<Token> Denominator;
};

// ---------------------------------------------------------------- expressions

struct Node {
    enum Type { Number, Symbol, Invalid, Unary, Binary, Call, AbsValue } T = Invalid;
    OpKind Op = OpKind::Add;
    std::string Func;
    int A = -1;
    int B = -1;
    double Value = 0;
    int Decimals = 0;
};

// Nodes are named by index because push_back may move them, so a Node reference must not be held
// across Add. Attempts that the reader gives up leave their nodes behind; they do no more than
// take room, since every walk starts from the root of a segment.
struct Ast {
    std::vector<Node> Nodes;
    int Add(Node n)
    {
        Nodes.push_back(std::move(n));
        return static_cast<int>(Nodes.size()) - 1;
    }
    int Add(Node::Type type, OpKind op = OpKind::Add, int a = -1, int b = -1)
    {
        Node n;
        n.T = type;
        n.Op = op;
        n.A = a;
        n.B = b;
        return Add(std::move(n));
    }
};

// Recursive descent over a token slice; every Parse* answers the position after what
// it read, or nothing when no expression starts at pos.
class Parser {
public:
    // The references must outlive the parser. Tokens from end on are not looked at, which lets a
    // caller parse up to the next "＝" of a longer stream.
    Parser(const std::vector<Token>& t, std::size_t end, const std::vector<Fraction>& fractions, Ast& ast)
        : t_(t), end_(end), fractions_(fractions), ast_(ast)
    {
    }

    // The loosest level: sums of terms, terms of signed factors, factors of powers. root has a
    // meaning only when a position is returned, as a failed attempt may already have written to
    // it.
    std::optional<std::size_t> Expr(std::size_t pos, int& root)
    {
        return Chain(pos, root, {OpKind::Add, OpKind::Sub, OpKind::PlusMinus}, &Parser::Term);
    }

private:
    using Rule = std::optional<std::size_t> (Parser::*)(std::size_t, int&);

    // operand { operator operand } for the given operators, left to right; an operator
    // without an operand after it is left unread.
    std::optional<std::size_t> Chain(std::size_t pos, int& root, std::initializer_list<OpKind> ops, Rule operand)
    {
        // Each turn makes the tree so far the left child, so 8 − 3 − 2 becomes (8 − 3) − 2 = 3 and
        // not 8 − (3 − 2) = 7.
        auto p = (this->*operand)(pos, root);
        if (!p)
            return std::nullopt;
        while (*p < end_ && IsOp(*p, ops)) {
            int rhs = -1;
            auto q = (this->*operand)(*p + 1, rhs);
            // Keeps root and p from before the operator, so in "2 × 3 ×" the expression ends after
            // the 3 and the caller sees that something is left over.
            if (!q)
                break;
            root = ast_.Add(Node::Binary, t_[*p].Op, root, rhs);
            p = q;
        }
        return p;
    }

    bool IsOp(std::size_t p, std::initializer_list<OpKind> ops) const
    {
        if (t_[p].K != Kind::Op)
            return false;
        for (OpKind o : ops)
            if (t_[p].Op == o)
                return true;
        return false;
    }

    std::optional<std::size_t> Term(std::size_t pos, int& root)
    {
        return Chain(pos, root, {OpKind::Mul, OpKind::Div}, &Parser::Unary);
    }

    // Signs may be stacked and may follow another operator, as in 2 × -3. The operand is read
    // through Power, so a sign binds looser than "^": -2^2 is -(2^2) = -4.
    std::optional<std::size_t> Unary(std::size_t pos, int& root)
    {
        if (pos < end_ && IsOp(pos, {OpKind::Add, OpKind::Sub, OpKind::PlusMinus})) {
            int operand = -1;
            auto p = Unary(pos + 1, operand);
            if (!p)
                return std::nullopt;
            root = ast_.Add(Node::Unary, t_[pos].Op, operand);
            return p;
        }
        return Power(pos, root);
    }

    std::optional<std::size_t> Power(std::size_t pos, int& root)
    {
        auto p = Primary(pos, root);
        if (!p)
            return std::nullopt;
        if (*p < end_ && IsOp(*p, {OpKind::Pow})) {
            int exponent = -1;
            // The exponent goes through Unary, which admits 10^-3 and groups to the right: 2^3^2
            // is 2^(3^2) = 512. If no exponent can be read, the "^" is left unread and the base
            // alone is the answer.
            if (auto q = Unary(*p + 1, exponent)) {
                root = ast_.Add(Node::Binary, OpKind::Pow, root, exponent);
                return q;
            }
        }
        return p;
    }

    std::optional<std::size_t> Primary(std::size_t pos, int& root)
    {
        if (pos >= end_)
            return std::nullopt;
        const Token& k = t_[pos];
        switch (k.K) {
        case Kind::Num: {
            Node n;
            n.T = Node::Number;
            n.Value = k.Value;
            n.Decimals = k.Decimals;
            root = ast_.Add(n);
            return pos + 1;
        }
        case Kind::Sym:
            root = ast_.Add(Node::Symbol);
            return pos + 1;
        // The whole fraction is one token here, so it moves the position by one whatever its parts
        // hold. A part that cannot be read gives an Invalid node instead of a failed parse; the
        // expression around it is still delimited, and Eval then finds no value for it.
        case Kind::Frac: {
            const Fraction& f = fractions_[static_cast<std::size_t>(k.Fraction)];
            const int num = Whole(f.Numerator);
            const int den = Whole(f.Denominator);
            root = num < 0 || den < 0 ? ast_.Add(Node::Invalid) : ast_.Add(Node::Binary, OpKind::Div, num, den);
            return pos + 1;
        }
        // The parentheses leave no node, since the shape of the tree already keeps the grouping. A
        // missing closer fails the whole primary, so a half-open group is never taken as a value.
        case Kind::LPar: {
            auto p = Expr(pos + 1, root);
            if (!p || *p >= end_ || t_[*p].K != Kind::RPar)
                return std::nullopt;
            return *p + 1;
        }
        // Opening and closing bars are the same token. Position tells them apart: where an operand
        // is due a bar opens, and after a complete operand it stops Expr and closes.
        case Kind::Abs: {
            int inner = -1;
            auto p = Expr(pos + 1, inner);
            if (!p || *p >= end_ || t_[*p].K != Kind::Abs)
                return std::nullopt;
            root = ast_.Add(Node::AbsValue, OpKind::Add, inner);
            return *p + 1;
        }
        case Kind::Func: {
            std::size_t p = pos + 1;
            int exponent = -1;
            // A power between name and argument belongs to the result: sin^2 30 is (sin 30)^2 =
            // 0.25. It is kept aside until the Call node exists to be its base.
            if (p < end_ && IsOp(p, {OpKind::Pow})) {
                auto q = Primary(p + 1, exponent);
                if (!q)
                    return std::nullopt;
                p = *q;
            }
            int argument = -1;
            // Reading the argument with Power ends it before "×" or "+", so cos 30 × 2 is (cos 30)
            // × 2. It also refuses a sign without parentheses, so a name followed directly by a
            // minus operator has no argument.
            auto q = Power(p, argument);
            if (!q)
                return std::nullopt;
            Node call;
            call.T = Node::Call;
            call.Func = k.Text;
            call.A = argument;
            root = ast_.Add(call);
            if (exponent >= 0)
                root = ast_.Add(Node::Binary, OpKind::Pow, root, exponent);
            return q;
        }
        default:
            return std::nullopt;
        }
    }

    // A whole token list (a numerator or a denominator) as one expression; -1 when it
    // is empty or does not read as one.
    int Whole(const std::vector<Token>& tokens)
    {
        if (tokens.empty())
            return -1;
        // The inner parser walks another token list but adds to the same Ast, so the returned
        // index can be used directly as a child in the outer tree.
        Parser inner(tokens, tokens.size(), fractions_, ast_);
        int root = -1;
        auto p = inner.Expr(0, root);
        // Demands that all tokens were used; a part like "2 3" must not pass as 2.
        return p && *p == tokens.size() ? root : -1;
    }

    const std::vector<Token>& t_;
    std::size_t end_;
    const std::vector<Fraction>& fractions_;
    Ast& ast_;
};

// The value of node n, "±" taken as pm (+1 or -1); a number node `bump` moved by delta.
std::optional<double> Eval(const Ast& ast, int n, double pm, int bump = -1, double delta = 0)
{
    // No nodes are added during evaluation, so this reference stays valid through the recursion.
    // Whether a value comes back depends on the node types alone: one Symbol or Invalid anywhere
    // below gives nullopt, while a division by zero or the root of a negative number gives an
    // infinity or NaN as the value.
    const Node& node = ast.Nodes[static_cast<std::size_t>(n)];
    switch (node.T) {
    // bump is a node index, and its default of -1 matches no node. Moving one number this way
    // leaves the tree itself unchanged.
    case Node::Number: return node.Value + (n == bump ? delta : 0.0);
    case Node::Symbol:
    case Node::Invalid: return std::nullopt;
    case Node::Unary: {
        auto a = Eval(ast, node.A, pm, bump, delta);
        if (!a)
            return std::nullopt;
        return node.Op == OpKind::Sub ? -*a : node.Op == OpKind::PlusMinus ? pm * *a : *a;
    }
    case Node::AbsValue: {
        auto a = Eval(ast, node.A, pm, bump, delta);
        return a ? std::optional<double>(std::fabs(*a)) : std::nullopt;
    }
    case Node::Call: {
        auto a = Eval(ast, node.A, pm, bump, delta);
        if (!a)
            return std::nullopt;
        // The root is taken of the plain argument; for the angle functions it is converted from
        // degrees first. A name other than "sqrt", "sin" and "cos" is computed as a tangent, so a
        // new function needs its own branch here.
        if (node.Func == "sqrt")
            return std::sqrt(*a);
        const double rad = *a * kPi / 180;
        return node.Func == "sin" ? std::sin(rad) : node.Func == "cos" ? std::cos(rad) : std::tan(rad);
    }
    case Node::Binary: {
        auto a = Eval(ast, node.A, pm, bump, delta);
        auto b = Eval(ast, node.B, pm, bump, delta);
        if (!a || !b)
            return std::nullopt;
        switch (node.Op) {
        case OpKind::Add: return *a + *b;
        case OpKind::Sub: return *a - *b;
        case OpKind::PlusMinus: return *a + pm * *b;
        case OpKind::Mul: return *a * *b;
        case OpKind::Div: return *a / *b;
        case OpKind::Pow: return std::pow(*a, *b);
        }
    }
    }
    return std::nullopt;
}

bool HasPlusMinus(const Ast& ast, int n)
{
    const Node& node = ast.Nodes[static_cast<std::size_t>(n)];
    if ((node.T == Node::Unary || node.T == Node::Binary) && node.Op == OpKind::PlusMinus)
        return true;
    return (node.A >= 0 && HasPlusMinus(ast, node.A)) || (node.B >= 0 && HasPlusMinus(ast, node.B));
}

void NumberNodes(const Ast& ast, int n, std::vector<int>& out)
{
    const Node& node = ast.Nodes[static_cast<std::size_t>(n)];
    if (node.T == Node::Number)
        out.push_back(n);
    if (node.A >= 0)
        NumberNodes(ast, node.A, out);
    if (node.B >= 0)
        NumberNodes(ast, node.B, out);
}

// How far half a unit of the last digit of every printed operand with decimals may
// move the value (whole numbers are the formula's constants or exact).
double OperandRounding(const Ast& ast, int root, double pm)
{
    // Adds up the worst shift of each operand on its own. For 65.76 × 3.095 that is 0.005 × 3.095
    // + 0.0005 × 65.76, about 0.0484. The sum is information for the caller; Holds does not use
    // it.
    const auto base = Eval(ast, root, pm);
    if (!base)
        return 0;
    std::vector<int> numbers;
    NumberNodes(ast, root, numbers);
    double sum = 0;
    for (int k : numbers) {
        const int decimals = ast.Nodes[static_cast<std::size_t>(k)].Decimals;
        if (decimals == 0)
            continue;
        const double half = 0.5 * std::pow(10.0, -decimals);
        double worst = 0;
        // Both directions are tried because the value need not react evenly: in a quotient, a
        // smaller denominator moves it further than a larger one does.
        for (double d : {half, -half})
            if (auto v = Eval(ast, root, pm, k, d))
                worst = std::max(worst, std::fabs(*v - *base));
        sum += worst;
    }
    return sum;
}

// ---------------------------------------------------------------- segments and chains

enum class SegmentKind { Empty, Symbolic, Number, Expression };

// Tokens [Begin, End) between two equal signs. Root is an index into the reader's Ast, or -1 when
// nothing was read. LoneSymbol marks a single symbol token, the form of a label before a value.
struct Segment {
    std::size_t Begin = 0;
    std::size_t End = 0;
    SegmentKind Kind = SegmentKind::Empty;
    int Root = -1;
    double Value = 0; // a Number
    int Decimals = 0; // a Number
    bool LoneSymbol = false;
};

// A "±" formula waiting for its two printed results.
struct PendingPlusMinus {
    RedoneEquation Equations[2]; // "+", then "−"
    int Got = 0;
};

// Run is meant for one pass: the Ast, the waiting "±" formulas and the line counts all build up
// over the stream. The stream and fraction table are held by reference and must outlive the
// reader.
class Reader {
public:
    Reader(const std::vector<Token>& stream, const std::vector<Fraction>& fractions, ReportFormulas& out)
        : s_(stream), fractions_(fractions), out_(out)
    {
    }

    void Run()
    {
        std::size_t b = 0;
        // Goes one step past the end so that the last run is closed like the others. A run may
        // span several lines, as nothing separates a line starting with "＝" from the one before
        // it.
        for (std::size_t i = 0; i <= s_.size(); ++i) {
            if (i == s_.size() || s_[i].K == Kind::Break || s_[i].K == Kind::Other || s_[i].K == Kind::Cmp) {
                if (i > b)
                    ReadRun(b, i);
                b = i + 1;
            }
        }
    }

    // Equations redone from each line.
    std::map<long, long> EquationsByLine;

private:
    Segment Classify(std::size_t b, std::size_t e, int root)
    {
        Segment seg;
        seg.Begin = b;
        seg.End = e;
        seg.Root = root;
        if (root < 0) {
            seg.Kind = b == e ? SegmentKind::Empty : SegmentKind::Symbolic;
            return seg;
        }
        const Node& r = ast_.Nodes[static_cast<std::size_t>(root)];
        // Evaluated here to learn whether the segment is numeric at all; +1 for "±" is enough for
        // that, as the sign does not decide whether a value exists.
        const auto value = Eval(ast_, root, 1);
        if (!value) {
            seg.Kind = SegmentKind::Symbolic;
            seg.LoneSymbol = r.T == Node::Symbol && e == b + 1;
            return seg;
        }
        // A single plus or minus still counts as part of a printed number, so "-0.207" is a Number
        // of -0.207 with 3 decimals. "± 5" is an Expression, because it stands for two values.
        const Node* number = &r;
        if (r.T == Node::Unary && r.Op != OpKind::PlusMinus)
            number = &ast_.Nodes[static_cast<std::size_t>(r.A)];
        if (number->T == Node::Number) {
            seg.Kind = SegmentKind::Number;
            seg.Value = *value;
            seg.Decimals = number->Decimals;
        } else {
            seg.Kind = SegmentKind::Expression;
        }
        return seg;
    }

    // The longest expression from b, as a segment (empty when none starts there).
    Segment Prefix(std::size_t b, std::size_t e)
    {
        Parser p(s_, e, fractions_, ast_);
        int root = -1;
        const auto end = p.Expr(b, root);
        if (!end)
            return Classify(b, b, -1);
        return Classify(b, *end, root);
    }

    // The longest expression that ends at e.
    Segment Suffix(std::size_t b, std::size_t e)
    {
        // Tries starts from the left and takes the first parse that reaches e exactly, hence the
        // longest. Words before the formula are skipped this way.
        for (std::size_t s = b; s < e; ++s) {
            Parser p(s_, e, fractions_, ast_);
            int root = -1;
            const auto end = p.Expr(s, root);
            if (end && *end == e)
                return Classify(s, e, root);
        }
        return Classify(e, e, -1);
    }

    void ReadRun(std::size_t b, std::size_t e)
    {
        std::vector<std::size_t> eq;
        for (std::size_t i = b; i < e; ++i)
            if (s_[i].K == Kind::Eq)
                eq.push_back(i);
        if (eq.empty())
            return;
        std::vector<Segment> chain{Suffix(b, eq[0])};
        for (std::size_t k = 0; k < eq.size(); ++k) {
            const std::size_t from = eq[k] + 1;
            const std::size_t to = k + 1 < eq.size() ? eq[k + 1] : e;
            Segment seg = Prefix(from, to);
            chain.push_back(seg);
            // Tokens left over before the next "＝" mean that a second formula begins there. In
            // "a×b ＝ 4.74  2.000＋c ＝ 3.733" the chain ends at 4.74, and the next one starts with
            // the expression that ends at the second "＝".
            if (seg.End < to) {
                FinishChain(chain);
                chain = {Suffix(seg.End, to)};
            }
        }
        FinishChain(chain);
    }

    std::string Text(const std::vector<Token>& t, std::size_t b, std::size_t e) const
    {
        std::string out;
        for (std::size_t i = b; i < e; ++i) {
            // Spells a fraction as "(383.99)/(195.50)". The text is for the reader of a result and
            // is not parsed again.
            if (t[i].K == Kind::Frac) {
                const Fraction& f = fractions_[static_cast<std::size_t>(t[i].Fraction)];
                out += "(" + Text(f.Numerator, 0, f.Numerator.size()) + ")/(" +
                       Text(f.Denominator, 0, f.Denominator.size()) + ")";
            } else {
                out += t[i].Text;
            }
        }
        return out;
    }

    RedoneEquation Redo(const Segment& expr, double pm) const
    {
        RedoneEquation q;
        // The line of the first token is the one the equation is counted under, even if its result
        // stands on a later line. Tokens of a fraction do not matter here, as the bar's own token
        // stands in the stream.
        q.Line = s_[expr.Begin].Line;
        q.Expression = Text(s_, expr.Begin, expr.End);
        q.Redone = Eval(ast_, expr.Root, pm).value_or(NAN);
        q.OperandRounding = OperandRounding(ast_, expr.Root, pm);
        return q;
    }

    void Record(RedoneEquation q, const Segment& result)
    {
        q.Printed = result.Value;
        // The last printed digit sets the unit: 203.52 gives 0.01, 477 gives 1.
        q.Unit = std::pow(10.0, -result.Decimals);
        ++EquationsByLine[q.Line];
        out_.Equations.push_back(std::move(q));
    }

    void FinishChain(const std::vector<Segment>& chain)
    {
        // A labelled value ("σc ＝ 0.207") answers a waiting "±" formula, once a line.
        if (chain.size() == 2 && chain[0].LoneSymbol && chain[1].Kind == SegmentKind::Number) {
            const long line = s_[chain[1].Begin].Line;
            // Drops formulas whose results did not come in time, so that a later unrelated value
            // cannot answer them. The difference may be negative, since the line above a fraction
            // is read after the fraction's own line.
            while (!pending_.empty() && line - pending_.front().Equations[0].Line > kPlusMinusReach)
                pending_.pop_front();
            // In "σc ＝ 0.207 ≦ σca ＝ 5.50" the comparison splits the line into two labelled
            // values; the second is the limit and must not be taken as the "−" result.
            if (!pending_.empty() && line != lastLabelledLine_) {
                lastLabelledLine_ = line;
                PendingPlusMinus& p = pending_.front();
                p.Equations[p.Got].Printed = chain[1].Value;
                p.Equations[p.Got].Unit = std::pow(10.0, -chain[1].Decimals);
                // The pair goes out only when both results are there. A formula with one result
                // stays in the queue and adds no equation.
                if (++p.Got == 2) {
                    for (RedoneEquation& q : p.Equations) {
                        ++EquationsByLine[q.Line];
                        out_.Equations.push_back(std::move(q));
                    }
                    pending_.pop_front();
                }
            }
            return;
        }
        for (std::size_t k = 0; k < chain.size(); ++k) {
            const Segment& seg = chain[k];
            if (seg.Kind != SegmentKind::Expression)
                continue;
            // The result of an expression is the next plain number of its chain.
            const Segment* result = nullptr;
            // Symbolic segments and further expressions are passed over, so in "2 × 3 ＝ 12 / 2 ＝
            // 6" both expressions are compared with the 6. Without a number to the right, nothing
            // is recorded.
            for (std::size_t r = k + 1; r < chain.size() && !result; ++r)
                if (chain[r].Kind == SegmentKind::Number)
                    result = &chain[r];
            if (HasPlusMinus(ast_, seg.Root)) {
                PendingPlusMinus p;
                p.Equations[0] = Redo(seg, 1);
                p.Equations[1] = Redo(seg, -1);
                p.Equations[0].Expression += "  (+)";
                p.Equations[1].Expression += "  (-)";
                pending_.push_back(std::move(p));
            } else if (result) {
                Record(Redo(seg, 1), *result);
            }
        }
    }

    const std::vector<Token>& s_;
    const std::vector<Fraction>& fractions_;
    ReportFormulas& out_;
    Ast ast_;
    std::deque<PendingPlusMinus> pending_;
    long lastLabelledLine_ = -1;
};

// ---------------------------------------------------------------- layout

bool IsSmallWhole(const Token& t) { return t.K == Kind::Num && t.Decimals == 0 && t.Text.size() == 1; }

// "Binary" by kind only: a sign has the same token kind, so the caller must check that a number
// stands before it. Powers are left out so that 10^6 alone does not count as an operation.
bool IsBinary(const Token& t)
{
    return t.K == Kind::Op && t.Op != OpKind::Pow;
}

// A fraction of printed numbers: both parts hold numbers and no symbol.
bool NumericFraction(const Fraction& f)
{
    // Any symbol rules the part out, and at least one number is required, so an empty part fails
    // too.
    auto numeric = [](const std::vector<Token>& part) {
        bool number = false;
        for (const Token& t : part) {
            if (t.K == Kind::Sym)
                return false;
            number = number || t.K == Kind::Num;
        }
        return number;
    };
    if (!numeric(f.Numerator) || !numeric(f.Denominator))
        return false;
    // A bar fraction such as 1 over 3 is a constant of the rule, while 383.99 over 195.50 is a
    // division of printed values and makes an operation by itself.
    const bool smallConstant = f.Numerator.size() == 1 && f.Denominator.size() == 1 &&
                               IsSmallWhole(f.Numerator[0]) && IsSmallWhole(f.Denominator[0]);
    return !smallConstant;
}

// An operator between printed numbers (not two one-digit constants) in tokens or in
// the parts of their fractions.
bool HasOperation(const std::vector<Token>& t, const std::vector<Fraction>& fractions)
{
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].K == Kind::Frac) {
            const Fraction& f = fractions[static_cast<std::size_t>(t[i].Fraction)];
            if (NumericFraction(f) || HasOperation(f.Numerator, fractions) || HasOperation(f.Denominator, fractions))
                return true;
        }
        // A number, a binary operator, then (after functions and parentheses) a number.
        const bool afterPower = i > 0 && t[i - 1].K == Kind::Op && t[i - 1].Op == OpKind::Pow;
        if (t[i].K != Kind::Num || afterPower || i + 1 >= t.size() || !IsBinary(t[i + 1]))
            continue;
        // Steps over openers to reach the next number: from 80.37 in 80.37×tan(20.00 it lands on
        // 20.00. For 3.65/2 the pair counts, as 3.65 is no one-digit whole; for 2/3 it does not.
        std::size_t j = i + 2;
        while (j < t.size() && (t[j].K == Kind::Func || t[j].K == Kind::LPar))
            ++j;
        if (j < t.size() && t[j].K == Kind::Num && !(IsSmallWhole(t[i]) && IsSmallWhole(t[j])))
            return true;
    }
    return false;
}

// A line with "＝" and an operator between printed numbers.
bool IsFormulaLine(const std::vector<Token>& t, const std::vector<Fraction>& fractions)
{
    bool equals = false;
    for (const Token& k : t)
        equals = equals || k.K == Kind::Eq;
    return equals && HasOperation(t, fractions);
}

// Glyphs, Taken, BarFractions and TookFromAbove are indexed by report line, and Taken[j] runs
// parallel to Glyphs[j]. Each glyph taken for a fraction is marked so that it is not read a second
// time in its own line.
struct Layout {
    std::vector<std::vector<Glyph>> Glyphs;
    std::vector<std::vector<bool>> Taken;
    std::vector<std::map<int, int>> BarFractions; // per line: first column of a bar -> fraction
    std::vector<bool> TookFromAbove;
    std::vector<Fraction> Fractions;
};

// The words of line j (runs of glyphs without blanks) that reach into columns
// [c0, c1), marked taken, as glyphs with one blank between words.
std::vector<Glyph> TakeWords(Layout& L, std::size_t j, int c0, int c1, bool firstMustBeOperator)
{
    std::vector<Glyph> out;
    const auto& g = L.Glyphs[j];
    auto& taken = L.Taken[j];
    bool first = true;
    for (std::size_t i = 0; i < g.size();) {
        if (taken[i] || IsSpace(g[i].C)) {
            ++i;
            continue;
        }
        std::size_t k = i;
        while (k < g.size() && !taken[k] && !IsSpace(g[k].C))
            ++k;
        const int w0 = g[i].Col;
        const int w1 = g[k - 1].Col + g[k - 1].Width;
        // Decides on the first free word of the line, wherever it stands. If it is no operator
        // within the bar's columns, the line does not go on with the denominator and nothing is
        // marked.
        if (first && firstMustBeOperator && (!OperatorOf(g[i].C) || w0 >= c1 || w1 <= c0))
            return out;
        first = false;
        // Overlap of half-open ranges; one shared column is enough and the word is then taken
        // whole. A word over [4, 10) belongs to a bar over [8, 20), although it starts left of it.
        if (w0 < c1 && w1 > c0) {
            // Keeps neighbouring words apart, so that two numbers do not run together when the
            // glyphs are tokenized.
            if (!out.empty())
                out.push_back({U' ', 0, 1, " "});
            for (std::size_t m = i; m < k; ++m) {
                out.push_back(g[m]);
                taken[m] = true;
            }
        }
        i = k;
    }
    return out;
}

std::vector<Token> TokensOf(const std::vector<Glyph>& g, long line)
{
    return Tokenize(g, std::vector<bool>(g.size(), false), line, nullptr);
}

void FindFractions(Layout& L)
{
    const std::size_t n = L.Glyphs.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Without a fraction map the bars come out as Other tokens, which the test below looks
        // for. Lines are handled from the top, so words already taken as a denominator of the bar
        // above are missing here.
        const auto tokens = Tokenize(L.Glyphs[i], L.Taken[i], static_cast<long>(i), nullptr);
        bool equals = false;
        for (const Token& t : tokens)
            equals = equals || t.K == Kind::Eq;
        // Without "＝" a run of "─" is not treated as a fraction bar, and the lines around it keep
        // their words.
        if (!equals)
            continue;
        for (const Token& t : tokens) {
            if (t.K != Kind::Other || t.Text.rfind("─", 0) != 0)
                continue;
            Fraction f;
            if (i > 0) {
                const auto above = TakeWords(L, i - 1, t.Col0, t.Col1, false);
                L.TookFromAbove[i] = L.TookFromAbove[i] || !above.empty();
                // The tokens get the bar's line number instead of the line they were printed on,
                // as they are part of the formula standing there.
                f.Numerator = TokensOf(above, static_cast<long>(i));
            }
            if (i + 1 < n) {
                f.Denominator = TokensOf(TakeWords(L, i + 1, t.Col0, t.Col1, false), static_cast<long>(i));
                // Goes down while lines start with an operator under the bar. An empty denominator
                // stops it at once, so a bar with a blank line below does not collect words from
                // further down.
                for (std::size_t j = i + 2; j < n && !f.Denominator.empty(); ++j) {
                    const auto more = TakeWords(L, j, t.Col0, t.Col1, true);
                    if (more.empty())
                        break;
                    const auto tokens2 = TokensOf(more, static_cast<long>(i));
                    f.Denominator.insert(f.Denominator.end(), tokens2.begin(), tokens2.end());
                }
            }
            L.BarFractions[i][t.Col0] = static_cast<int>(L.Fractions.size());
            L.Fractions.push_back(std::move(f));
        }
    }
}

} // namespace

bool RedoneEquation::Holds() const
{
    // The small slack, relative for values above 1, lets a difference of exactly one unit pass
    // despite floating-point error. An infinity or NaN on either side fails.
    const double slack = 1e-9 * std::max(1.0, std::fabs(Printed));
    return std::isfinite(Redone) && std::isfinite(Printed) && std::fabs(Redone - Printed) <= Unit + slack;
}

ReportFormulas ReadFormulas(const std::vector<std::string>& lines)
{
    Layout L;
    const std::size_t n = lines.size();
    for (const std::string& line : lines) {
        L.Glyphs.push_back(PlacedGlyphs(line));
        L.Taken.emplace_back(L.Glyphs.back().size(), false);
    }
    L.BarFractions.resize(n);
    L.TookFromAbove.assign(n, false);
    FindFractions(L);

    // Lines in reading order: a fraction's own line before what is left of the line
    // above it (the results printed beside a numerator belong after the formula).
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 1 < n && L.TookFromAbove[i + 1]) {
            order.push_back(i + 1);
            order.push_back(i);
            ++i;
        } else {
            order.push_back(i);
        }
    }

    ReportFormulas out;
    std::vector<Token> stream;
    for (std::size_t i : order) {
        const auto tokens = Tokenize(L.Glyphs[i], L.Taken[i], static_cast<long>(i), &L.BarFractions[i]);
        // Blank lines, and lines whose words all went into fractions, leave no Break, so "＝
        // 0.4711" after a blank line still continues the chain above it.
        if (tokens.empty())
            continue;
        // Lines are listed in reading order, so a line above a fraction can come after the
        // fraction's own line.
        if (IsFormulaLine(tokens, L.Fractions))
            out.Lines.push_back({static_cast<long>(i), lines[i], 0});
        if (!stream.empty() && tokens.front().K != Kind::Eq) {
            Token brk;
            brk.K = Kind::Break;
            stream.push_back(brk);
        }
        stream.insert(stream.end(), tokens.begin(), tokens.end());
    }

    Reader reader(stream, L.Fractions, out);
    reader.Run();
    // Can be filled only after Run. A formula line from which nothing was redone has no entry, and
    // operator[] then gives 0.
    for (FormulaLine& f : out.Lines)
        f.Equations = reader.EquationsByLine[f.Line];
    return out;
}

} // namespace kelpo::test
