/*
 * Turns page content streams, parsed by qpdf, into text boxes and stroked lines in millimetres,
 * and marks the arrow heads among strokes. ReadPdfPages gives each page its own PageReader, which
 * collects operands until an operator arrives and then updates the graphics state, the path or the
 * text matrices. Path points go through the current matrix as they are added and become
 * millimetres when stroked. A text run starts at BT, grows glyph by glyph and is stored at ET.
 * StrokesWithHeads needs no parser: it compares strokes in pairs.
 */
#include "tests/report/figures/pdf_figures.h"

// Has to come before the first qpdf header, which looks at it while being included.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace kelpo::test {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
// The glyph space of a font: a thousand units to the em.
constexpr double kGlyphUnits = 1000.0;

// [a b 0; c d 0; e f 1], points map as row vectors: p' = p * M.
struct Matrix {
    // The defaults are the identity, which BT relies on to reset the text matrices.
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    FigPointEntry Map(double x, double y) const { return {x * a + y * c + e, x * b + y * d + f}; }
    // This matrix, then `m`.
    Matrix Then(const Matrix& m) const
    {
        // The order matters: a shift by 10 and then a scaling by 2 takes x = 0 to 20, the other
        // way round to 10.
        return {a * m.a + b * m.c,       a * m.b + b * m.d,       c * m.a + d * m.c,
                c * m.b + d * m.d,       e * m.a + f * m.c + m.e, e * m.b + f * m.d + m.f};
    }
    // The root of the area's scaling: exact for turns, flips and even scaling, a mean otherwise
    // (factors 2 and 8 give 4).
    double Scale() const { return std::sqrt(std::fabs(a * d - b * c)); }
};

// The metrics of a composite font with two-byte codes: advances and the vertical extent.
struct FontMetrics {
    std::map<int, double> Widths;
    double DefaultWidth = kGlyphUnits;
    double Ascent = 0.0;
    double Descent = 0.0; // negative below the baseline

    // The code from the string is itself the key into /W; no character map is consulted, so codes
    // and glyph ids have to be the same.
    double Width(int code) const
    {
        const auto it = Widths.find(code);
        return it == Widths.end() ? DefaultWidth : it->second;
    }
};

FontMetrics ReadFont(QPDFObjectHandle font)
{
    if (!font.isDictionary() || font.getKey("/Subtype").getName() != "/Type0")
        throw std::runtime_error("a font that is not a composite font");
    // A composite font keeps its widths and descriptor in its descendant, not in its own
    // dictionary.
    QPDFObjectHandle cid = font.getKey("/DescendantFonts").getArrayItem(0);
    FontMetrics m;
    if (cid.getKey("/DW").isNumber())
        m.DefaultWidth = cid.getKey("/DW").getNumericValue();
    QPDFObjectHandle w = cid.getKey("/W");
    if (w.isArray()) {
        const int n = w.getArrayNItems();
        // Entries come in two forms, so the step is taken inside the loop: "10 [500 600]" gives 10
        // and 11 their own widths and uses two items, "20 22 1000" gives 20 to 22 one width and
        // uses three.
        for (int i = 0; i < n;) {
            const int first = w.getArrayItem(i).getIntValueAsInt();
            QPDFObjectHandle next = w.getArrayItem(i + 1);
            if (next.isArray()) {
                for (int k = 0; k < next.getArrayNItems(); ++k)
                    m.Widths[first + k] = next.getArrayItem(k).getNumericValue();
                i += 2;
            } else {
                const int last = next.getIntValueAsInt();
                const double width = w.getArrayItem(i + 2).getNumericValue();
                for (int code = first; code <= last; ++code)
                    m.Widths[code] = width;
                i += 3;
            }
        }
    }
    QPDFObjectHandle descriptor = cid.getKey("/FontDescriptor");
    m.Ascent = descriptor.getKey("/Ascent").getNumericValue();
    m.Descent = descriptor.getKey("/Descent").getNumericValue();
    return m;
}

// Keeps a reference to the page it fills, so the page has to outlive the parsing.
class PageReader : public QPDFObjectHandle::ParserCallbacks {
public:
    PageReader(QPDFObjectHandle fonts, PdfPage& page) : fonts_(fonts), page_(page) {}

    void handleObject(QPDFObjectHandle object) override
    {
        if (!object.isOperator()) {
            operands_.push_back(object);
            return;
        }
        Operator(object.getOperatorValue());
        // Cleared after unhandled operators too, or their operands would shift the indexes Num()
        // uses for the next one.
        operands_.clear();
    }

    void handleEOF() override {}

private:
    // What q saves and Q restores. The width stays in user units because the matrix in force at
    // the stroke decides its size on paper.
    struct State {
        Matrix Ctm;
        double LineWidth = 1.0;
    };

    double Num(std::size_t k) { return operands_.at(k).getNumericValue(); }

    Matrix MatrixOperands() { return {Num(0), Num(1), Num(2), Num(3), Num(4), Num(5)}; }

    void Operator(const std::string& op)
    {
        if (op == "q") {
            stack_.push_back(state_);
        } else if (op == "Q") {
            // A Q without its q is ignored; back() on an empty stack would be undefined.
            if (!stack_.empty()) {
                state_ = stack_.back();
                stack_.pop_back();
            }
        } else if (op == "cm") {
            // The new matrix acts first, the old one after it: under a scaling by 2, a cm shifting
            // by 10 moves things by 20.
            state_.Ctm = MatrixOperands().Then(state_.Ctm);
        } else if (op == "w") {
            state_.LineWidth = Num(0);
        } else if (op == "m") {
            // Mapped now, so that a later cm cannot move points already in the path.
            path_.push_back({state_.Ctm.Map(Num(0), Num(1))});
        } else if (op == "l") {
            if (path_.empty())
                path_.emplace_back();
            path_.back().push_back(state_.Ctm.Map(Num(0), Num(1)));
        } else if (op == "h") {
            if (!path_.empty() && !path_.back().empty())
                path_.back().push_back(path_.back().front());
        } else if (op == "re") {
            const double x = Num(0), y = Num(1), w = Num(2), h = Num(3);
            // The first corner is repeated at the end, so that Stroke() gets four sides from five
            // points.
            path_.push_back({state_.Ctm.Map(x, y), state_.Ctm.Map(x + w, y), state_.Ctm.Map(x + w, y + h),
                             state_.Ctm.Map(x, y + h), state_.Ctm.Map(x, y)});
        } else if (op == "S" || op == "s") {
            Stroke();
        } else if (op == "n" || op == "f" || op == "F" || op == "f*" || op == "B" || op == "B*" || op == "b" ||
                   op == "b*") {
            // The path still has to go, or its points would be drawn by the next S.
            path_.clear(); // fills are no lines of a figure
        } else if (op == "BT") {
            tm_ = tlm_ = Matrix{};
            run_ = PdfTextRun{};
            // Taken before any Tm or Td, so the origin follows the page matrix alone.
            run_.Origin = Mm(state_.Ctm.Map(0, 0));
        } else if (op == "ET") {
            // A run without glyphs has no box to report.
            if (run_.Glyphs > 0)
                page_.Texts.push_back(run_);
        } else if (op == "Tf") {
            // The pointer stays good while more fonts are read, since a std::map does not move its
            // elements.
            font_ = &Font(operands_.at(0).getName());
            size_ = Num(1);
        } else if (op == "Tm") {
            tm_ = tlm_ = MatrixOperands();
        } else if (op == "Td") {
            // Td counts from the start of the line, not from where the last glyph ended; that is
            // why Show() advances tm_ and leaves tlm_ alone.
            tlm_ = Matrix{1, 0, 0, 1, Num(0), Num(1)}.Then(tlm_);
            tm_ = tlm_;
        } else if (op == "Tj") {
            Show(operands_.at(0).getStringValue());
        } else if (op == "TJ") {
            // Numbers between the strings are thousandths of the font size and move backwards: 250
            // at size 8 shifts the next glyph by -2.
            QPDFObjectHandle items = operands_.at(0);
            for (int k = 0; k < items.getArrayNItems(); ++k) {
                QPDFObjectHandle item = items.getArrayItem(k);
                if (item.isString())
                    Show(item.getStringValue());
                else
                    tm_ = Matrix{1, 0, 0, 1, -item.getNumericValue() / kGlyphUnits * size_, 0}.Then(tm_);
            }
        }
    }

    static FigPointEntry Mm(FigPointEntry p) { return {p.X * kMmPerPoint, p.Y * kMmPerPoint}; }

    void Stroke()
    {
        // A width of 1 under a scaling by 0.5 is half a point, about 0.176 mm.
        const double width = state_.LineWidth * state_.Ctm.Scale() * kMmPerPoint;
        for (const std::vector<FigPointEntry>& sub : path_) {
            // Starting at 1 pairs each point with the one before; a subpath of a single point
            // draws nothing.
            for (std::size_t k = 1; k < sub.size(); ++k)
                page_.Lines.push_back({Mm(sub[k - 1]), Mm(sub[k]), width});
        }
        path_.clear();
    }

    const FontMetrics& Font(const std::string& name)
    {
        // A font is parsed at its first use on the page and served from the map afterwards.
        auto it = metrics_.find(name);
        if (it == metrics_.end())
            it = metrics_.emplace(name, ReadFont(fonts_.getKey(name))).first;
        return it->second;
    }

    // Two-byte codes; each glyph boxed from its descent to its ascent, as wide as its
    // advance.
    void Show(const std::string& codes)
    {
        if (font_ == nullptr)
            throw std::runtime_error("text shown before a font was set");
        // A lone last byte is dropped. The casts keep bytes from 0x80 up from turning negative
        // where char is signed.
        for (std::size_t k = 0; k + 1 < codes.size(); k += 2) {
            const int code = (static_cast<unsigned char>(codes[k]) << 8) | static_cast<unsigned char>(codes[k + 1]);
            const double advance = font_->Width(code) / kGlyphUnits * size_;
            const Matrix toPage = tm_.Then(state_.Ctm);
            const double low = font_->Descent / kGlyphUnits * size_;
            const double high = font_->Ascent / kGlyphUnits * size_;
            // The first corner of the run's first glyph seeds the box; otherwise the box would
            // always reach to the zeros it starts with.
            bool first = run_.Glyphs == 0;
            // All four corners are needed, because on turned text any of them may be the
            // outermost.
            for (FigPointEntry corner :
                 {toPage.Map(0, low), toPage.Map(advance, low), toPage.Map(0, high), toPage.Map(advance, high)}) {
                const FigPointEntry p = Mm(corner);
                if (first)
                    run_.Box = {p.X, p.Y, p.X, p.Y};
                first = false;
                run_.Box.Left = std::min(run_.Box.Left, p.X);
                run_.Box.Right = std::max(run_.Box.Right, p.X);
                run_.Box.Bottom = std::min(run_.Box.Bottom, p.Y);
                run_.Box.Top = std::max(run_.Box.Top, p.Y);
            }
            ++run_.Glyphs;
            // The shift goes in front of tm_, so it runs along the text's own baseline: up the
            // page for text turned a quarter left.
            tm_ = Matrix{1, 0, 0, 1, advance, 0}.Then(tm_);
        }
    }

    QPDFObjectHandle fonts_;
    PdfPage& page_;
    std::vector<QPDFObjectHandle> operands_;
    State state_;
    std::vector<State> stack_;
    std::vector<std::vector<FigPointEntry>> path_;
    std::map<std::string, FontMetrics> metrics_;
    const FontMetrics* font_ = nullptr;
    double size_ = 0.0;
    Matrix tm_;
    Matrix tlm_;
    PdfTextRun run_;
};

} // namespace

std::vector<PdfPage> ReadPdfPages(const std::string& path, std::string& error)
{
    std::vector<PdfPage> pages;
    try {
        QPDF pdf;
        pdf.processFile(path.c_str());
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
            PdfPage out;
            QPDFObjectHandle box = page.getMediaBox();
            // Items 2 and 3 are the upper right corner, which is the page's size as long as the
            // box starts at 0 0: 595 points give 209.9 mm.
            out.Width = box.getArrayItem(2).getNumericValue() * kMmPerPoint;
            out.Height = box.getArrayItem(3).getNumericValue() * kMmPerPoint;
            // getAttribute also finds resources inherited from the page tree. The reader writes
            // into `out`, which is therefore moved only after parsing.
            PageReader reader(page.getAttribute("/Resources", false).getKey("/Font"), out);
            page.parsePageContents(&reader);
            pages.push_back(std::move(out));
        }
    } catch (const std::exception& e) {
        error = e.what();
        // Pages read before the failure are dropped, so a caller never gets part of a document.
        pages.clear();
    }
    return pages;
}

// The result has one line per stroke in the same order. Each stroke is tested against the others
// in its own turn, so both strokes of a head get marked, each with its tip.
std::vector<DrawnLine> StrokesWithHeads(const std::vector<PdfStroke>& strokes)
{
    constexpr double kLongestHeadStroke = 3.0; // mm
    constexpr double kSameEnd = 0.01;          // mm
    constexpr double kLengthsAlike = 0.05;     // of the longer
    constexpr double kNarrowest = 20.0;        // degrees between the two strokes
    constexpr double kWidest = 60.0;
    std::vector<DrawnLine> lines;
    for (const PdfStroke& s : strokes)
        lines.push_back({s.A, s.B, s.Width, false, {}, s.Dashed});
    auto length = [](const DrawnLine& l) { return std::hypot(l.B.X - l.A.X, l.B.Y - l.A.Y); };
    auto same = [](FigPointEntry p, FigPointEntry q) { return std::hypot(p.X - q.X, p.Y - q.Y) <= kSameEnd; };
    // Where several heads share a tip any two of their strokes may look like one head:
    // a stroke is a head's when it makes a head with any other stroke.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (std::size_t j = 0; j < lines.size() && !lines[i].Head; ++j) {
            const DrawnLine& s = lines[i];
            const DrawnLine& t = lines[j];
            const double ls = length(s);
            const double lt = length(t);
            // Zero lengths must go here, as the cosine below divides by both. The lengths may
            // differ by 5 % of the longer: 1.5 and 1.45 pass.
            if (i == j || ls > kLongestHeadStroke || lt > kLongestHeadStroke || ls <= 0 || lt <= 0 ||
                std::fabs(ls - lt) > kLengthsAlike * std::max(ls, lt))
                continue;
            for (FigPointEntry tip : {s.A, s.B}) {
                if (!same(tip, t.A) && !same(tip, t.B))
                    continue;
                // The far ends of both strokes, seen from the shared tip.
                const FigPointEntry so = same(tip, s.A) ? s.B : s.A;
                const FigPointEntry to = same(tip, t.A) ? t.B : t.A;
                // Strokes from (0, 0) to (1.5, 0.5) and (1.5, -0.5) give 2 / 2.5 = 0.8, an angle
                // of 36.9 degrees: a head. A stroke drawn twice gives 0 degrees and is passed
                // over.
                const double cosine = ((so.X - tip.X) * (to.X - tip.X) + (so.Y - tip.Y) * (to.Y - tip.Y)) / (ls * lt);
                // Rounding can push the cosine just past 1; acos would then give NaN, which fails
                // both comparisons below and would count as a head.
                const double angle = std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / std::numbers::pi;
                if (angle < kNarrowest || angle > kWidest)
                    continue;
                lines[i].Head = true;
                lines[i].Tip = tip;
                break;
            }
        }
    }
    return lines;
}

} // namespace kelpo::test
