#include "tests/report/figures/figure_check.h"

#include <charconv>

#include "preview/core/cp932_chars.h"
#include "preview/core/figure_files.h"
#include "preview/core/figure_render.h"
#include "preview/core/page_model.h"

namespace kelpo::test {

namespace {

struct PlacedText {
    std::string Text;
    TextBox Where;
};

struct PlacedLine {
    preview::FigPoint A;
    preview::FigPoint B;
    std::string What;
};

std::string Mm(double v)
{
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
    return std::string(buffer, r.ptr);
}

std::string PointText(preview::FigPoint p)
{
    return "(" + Mm(p.x) + ", " + Mm(p.y) + ")";
}

double TextWidth(const std::string& text, double size)
{
    double w = 0.0;
    for (const std::string& c : preview::SplitUtf8(text))
        w += preview::IsDbcsChar(c) ? size : size / 2.0;
    return w;
}

// Everything one layout draws, in frame millimetres.
struct Drawing {
    std::vector<PlacedText> Texts;
    std::vector<PlacedLine> Lines; // segments and rectangles
    std::vector<PlacedLine> Heads; // arrow heads
    std::vector<std::string> Faults;
};

Drawing ReadDrawing(const std::string& layoutPath, const std::string& styleFolder)
{
    Drawing d;
    const preview::LayoutData layout = preview::ReadLayoutFile(layoutPath);
    if (!layout.ok) {
        d.Faults.push_back("layout file not read: " + layout.error);
        return d;
    }
    const preview::TextStyleTable styles =
        preview::LoadTextStyles(styleFolder + "/" + std::string(preview::kTextStyleFileName));
    if (!styles.ok) {
        d.Faults.push_back("text styles not read: " + styles.error);
        return d;
    }
    std::vector<preview::FigPoint> points;
    for (const preview::LayoutEntry& entry : layout.entries) {
        const preview::FigureData figure = preview::ReadFigureFile(entry.path, points);
        if (!figure.ok)
            d.Faults.push_back("figure file not read: " + figure.error);
        auto at = [&entry](preview::FigPoint p) { return preview::FigPoint{entry.x + p.x, entry.y + p.y}; };
        auto line = [&](preview::FigPoint a, preview::FigPoint b, const std::string& what) {
            d.Lines.push_back({at(a), at(b), what});
        };
        auto head = [&](preview::FigPoint a, preview::FigPoint b) {
            d.Heads.push_back({at(a), at(b), "arrow head"});
        };
        for (const preview::FigureOp& op : figure.ops) {
            switch (op.kind) {
            case preview::FigureOpKind::Line:
                line(op.p1, op.p2, "line");
                break;
            case preview::FigureOpKind::Rect:
                line(op.p1, {op.p1.x, op.p2.y}, "rectangle");
                line({op.p1.x, op.p2.y}, op.p2, "rectangle");
                line(op.p2, {op.p2.x, op.p1.y}, "rectangle");
                line({op.p2.x, op.p1.y}, op.p1, "rectangle");
                break;
            case preview::FigureOpKind::Arrow: {
                preview::FigPoint c1;
                preview::FigPoint c2;
                if (preview::ArrowHeadCorners(op.arrow_kind, op.p1, c1, c2)) {
                    head(op.p1, c1);
                    head(op.p1, c2);
                }
                break;
            }
            case preview::FigureOpKind::Text: {
                if (op.text.empty() || (op.direction != 1 && op.direction != 3))
                    break; // Preview draws nothing
                if (op.style < 1 || op.style > static_cast<int>(styles.styles.size())) {
                    d.Faults.push_back("text \"" + op.text + "\" in a text style the style file lacks");
                    break;
                }
                const double h =
                    preview::TwipsToMm(styles.styles[static_cast<std::size_t>(op.style - 1)].size_twips);
                const double w = TextWidth(op.text, h);
                const preview::FigPoint p = at(op.p1);
                const TextBox box = op.direction == 1 ? TextBox{p.x - h, p.y, p.x, p.y + w}
                                                      : TextBox{p.x, p.y, p.x + w, p.y + h};
                d.Texts.push_back({op.text, box});
                break;
            }
            case preview::FigureOpKind::Circle:
            case preview::FigureOpKind::Arc:
                d.Faults.push_back("a circle or arc, which this check does not measure");
                break;
            }
        }
    }
    // The frame.
    auto outside = [&layout](double x, double y) {
        return x < -kFrameTolerance || x > layout.width + kFrameTolerance || y < -kFrameTolerance ||
               y > layout.height + kFrameTolerance;
    };
    for (const PlacedText& t : d.Texts) {
        if (outside(t.Where.Left, t.Where.Bottom) || outside(t.Where.Right, t.Where.Top))
            d.Faults.push_back("text \"" + t.Text + "\" reaches outside the frame");
    }
    for (const PlacedLine& l : d.Lines) {
        if (outside(l.A.x, l.A.y) || outside(l.B.x, l.B.y))
            d.Faults.push_back(l.What + " " + PointText(l.A) + "-" + PointText(l.B) +
                               " reaches outside the frame");
    }
    return d;
}

} // namespace

std::vector<std::string> FigureFaults(const std::string& layoutPath, const std::string& styleFolder)
{
    Drawing d = ReadDrawing(layoutPath, styleFolder);
    std::vector<std::string>& faults = d.Faults;
    for (std::size_t i = 0; i < d.Texts.size(); ++i) {
        for (std::size_t j = i + 1; j < d.Texts.size(); ++j) {
            const double gap = BoxDistance(d.Texts[i].Where, d.Texts[j].Where);
            if (gap < kLeastTextGap - 1e-6)
                faults.push_back("texts \"" + d.Texts[i].Text + "\" and \"" + d.Texts[j].Text + "\" stand " +
                                 Mm(gap) + " mm apart");
        }
    }
    for (const PlacedText& t : d.Texts) {
        for (const std::vector<PlacedLine>* lines : {&d.Lines, &d.Heads}) {
            for (const PlacedLine& l : *lines) {
                if (LineCrossesBox(l.A.x, l.A.y, l.B.x, l.B.y, t.Where, kLineTouch))
                    faults.push_back(l.What + " " + PointText(l.A) + "-" + PointText(l.B) +
                                     " crosses text \"" + t.Text + "\"");
            }
        }
    }
    return faults;
}

} // namespace kelpo::test
