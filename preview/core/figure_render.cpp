/*
 * Draws one layout onto a PageSurface: operations in millimetres with Y upward are turned into
 * page twips and issued as lines, ellipses and text. DrawLayout reads the layout and the style
 * tables first, then lets a single FigureDrawer run through the entries, changing only the offsets
 * between them, so pen, font and text direction carry over from one figure file to the next. A
 * figure file that fails takes back the items of the whole layout. The font, pen and position the
 * surface had before are put back at the end.
 */
#include "preview/core/figure_render.h"

#include <cmath>

#include "preview/core/figure_files.h"
#include "preview/core/path_tools.h"

namespace preview {

int FigureTransform::ToPageX(double x) const
{
    return MmToTwips(frame_x + offset_x + x);
}

int FigureTransform::ToPageY(double y) const
{
    // Figure Y is measured up from the frame's bottom edge, page Y down from the top: with frame_y
    // 20, frame_height 50, offset_y 5 and y 10 the point lies 55 mm below the top of the paper.
    return MmToTwips(frame_y + frame_height - (y + offset_y));
}

// Works in figure millimetres, Y upward: kind 1 with the tip at (10, 20) gives (9.5, 18.5) and
// (10.5, 18.5). For an unknown kind the corners are not written.
bool ArrowHeadCorners(int kind, FigPoint tip, FigPoint& corner1, FigPoint& corner2)
{
    constexpr double l = 1.5; // length of the head
    constexpr double w = 0.5; // half its width
    const double x = tip.x;
    const double y = tip.y;
    switch (kind) {
    case 1:
        corner1 = {x - w, y - l};
        corner2 = {x + w, y - l};
        return true;
    case 3:
        corner1 = {x - l, y - w};
        corner2 = {x - l, y + w};
        return true;
    case 5:
        corner1 = {x - w, y + l};
        corner2 = {x + w, y + l};
        return true;
    case 7:
        corner1 = {x + l, y - w};
        corner2 = {x + l, y + w};
        return true;
    default:
        return false;
    }
}

// Places of the tables that the style file did not fill read as zeros.
Pen FigurePen(const LineStyleTable& lines, int n)
{
    LineStyle style;
    if (n >= 1 && n <= static_cast<int>(lines.styles.size()))
        style = lines.styles[static_cast<std::size_t>(n - 1)];
    Pen pen;
    pen.width_mm = style.width_code == 2 ? 0.2 : style.width_code == 3 ? 0.3 : 0.0;
    // A dash code of 2 or 3 overrides the width: width code 3 with dash code 2 gives 0.0, not 0.3.
    // The code is cast as it is, so the values of PenStyle must keep matching the codes of the
    // file.
    if (style.dash_code == 2 || style.dash_code == 3) {
        pen.width_mm = 0.0;
        pen.style = static_cast<PenStyle>(style.dash_code);
    }
    return pen;
}

FontSpec FigureFont(const TextStyleTable& texts, int n)
{
    TextStyle style;
    if (n <= static_cast<int>(texts.styles.size()))
        style = texts.styles[static_cast<std::size_t>(n - 1)];
    FontSpec font;
    font.name = style.font_name;
    // Twips to points: 210 gives 10.5.
    font.size = style.size_twips / 20.0;
    font.bold = style.bold == 1;
    font.italic = style.italic == 1;
    font.underline = style.underline == 1;
    return font;
}

namespace {

constexpr int kArcChords = 100;

class FigureDrawer {
public:
    FigureDrawer(PageSurface& surface, const LineStyleTable& lines, const TextStyleTable& texts)
        : surface_(surface), lines_(lines), texts_(texts)
    {
    }

    FigureTransform t;

    void Start()
    {
        // Style numbers begin at 1, so 0 makes the following call set the pen instead of returning
        // early; the same goes for the font below.
        last_line_style_ = 0;
        SetLineStyle(1);
        last_text_style_ = 0;
        SetTextStyle(1);
        last_direction_ = 3;
        surface_.text_angle = 0;
    }

    void Draw(const FigureOp& op)
    {
        switch (op.kind) {
        case FigureOpKind::Line:
            SetLineStyle(op.style);
            Line(op.p1.x, op.p1.y, op.p2.x, op.p2.y);
            break;
        case FigureOpKind::Rect:
            SetLineStyle(op.style);
            Line(op.p1.x, op.p1.y, op.p1.x, op.p2.y);
            Line(op.p1.x, op.p2.y, op.p2.x, op.p2.y);
            Line(op.p2.x, op.p2.y, op.p2.x, op.p1.y);
            Line(op.p2.x, op.p1.y, op.p1.x, op.p1.y);
            break;
        case FigureOpKind::Circle:
            SetLineStyle(op.style);
            // The box around the circle; adding the radius to Y gives its top edge, since ToPageY
            // turns Y over.
            surface_.DrawEllipse(t.ToPageX(op.p1.x - op.radius), t.ToPageY(op.p1.y + op.radius),
                                 t.ToPageX(op.p1.x + op.radius), t.ToPageY(op.p1.y - op.radius));
            break;
        case FigureOpKind::Arc:
            Arc(op);
            break;
        case FigureOpKind::Arrow:
            Arrow(op);
            break;
        case FigureOpKind::Text:
            Text(op);
            break;
        }
    }

private:
    void Line(double x1, double y1, double x2, double y2)
    {
        surface_.DrawLine(t.ToPageX(x1), t.ToPageY(y1), t.ToPageX(x2), t.ToPageY(y2));
    }

    void Arc(const FigureOp& op)
    {
        SetLineStyle(op.style);
        // From 0 to 1.571 radians each of the 100 chords spans about 0.0157. Each starts where the
        // one before it ended, so the outline has no gaps.
        const double step = std::fabs(op.angle1 - op.angle0) / kArcChords;
        double px = op.p1.x + op.radius * std::cos(op.angle0);
        double py = op.p1.y + op.radius * std::sin(op.angle0);
        for (int k = 1; k <= kArcChords; ++k) {
            const double a = op.angle0 + step * k;
            const double qx = op.p1.x + op.radius * std::cos(a);
            const double qy = op.p1.y + op.radius * std::sin(a);
            Line(px, py, qx, qy);
            px = qx;
            py = qy;
        }
    }

    void Arrow(const FigureOp& op)
    {
        SetLineStyle(op.style);
        FigPoint a;
        FigPoint b;
        if (!ArrowHeadCorners(op.arrow_kind, op.p1, a, b))
            return;
        Line(op.p1.x, op.p1.y, a.x, a.y);
        Line(op.p1.x, op.p1.y, b.x, b.y);
    }

    void Text(const FigureOp& op)
    {
        // The font has to be set before Measure, because h is the height of the text in that font.
        SetTextStyle(op.style);
        if (op.direction != last_direction_) {
            last_direction_ = op.direction;
            surface_.text_angle = op.direction == 1 ? 900 : 0;
        }
        const int h = RoundHalfEvenToInt(surface_.Measure(op.text).height);
        if (op.direction == 1) {
            // Direction 1 moves the start left by h and direction 3 moves it up by h; another
            // direction writes nothing, though style and angle have been set by then.
            surface_.current_x = t.ToPageX(op.p1.x) - h;
            surface_.current_y = t.ToPageY(op.p1.y);
        } else if (op.direction == 3) {
            surface_.current_x = t.ToPageX(op.p1.x);
            surface_.current_y = t.ToPageY(op.p1.y) - h;
        } else {
            return;
        }
        surface_.WriteText(op.text);
    }

    void SetLineStyle(int n)
    {
        if (n == last_line_style_)
            return;
        last_line_style_ = n;
        surface_.pen = FigurePen(lines_, n);
    }

    void SetTextStyle(int n)
    {
        if (n == last_text_style_)
            return;
        last_text_style_ = n;
        surface_.SetFont(FigureFont(texts_, n));
    }

    PageSurface& surface_;
    const LineStyleTable& lines_;
    const TextStyleTable& texts_;
    int last_line_style_ = 0;
    int last_text_style_ = 0;
    int last_direction_ = 3;
};

} // namespace

FigureResult DrawLayout(PageSurface& surface, double x_mm, double y_mm, const std::string& layout_path,
                        const std::string& style_folder)
{
    FigureResult result;
    const LayoutData layout = ReadLayoutFile(layout_path);
    if (!layout.ok) {
        result.error = layout.error;
        return result;
    }
    // isfinite is needed next to the limit, because a comparison with NaN is false and would let
    // it pass. Failing here leaves placed false, so no room is kept for the frame.
    if (!std::isfinite(x_mm) || !std::isfinite(y_mm) || std::fabs(x_mm) > kFigureCoordinateLimit ||
        std::fabs(y_mm) > kFigureCoordinateLimit) {
        result.error = "図の位置が範囲外です";
        return result;
    }
    // The frame is the figure's place whether or not the figure can be drawn: the
    // text after it never moves up into it.
    result.placed = true;
    result.frame_height = layout.height;
    const LineStyleTable lines = LoadLineStyles(JoinPath(style_folder, kLineStyleFileName));
    const TextStyleTable texts = LoadTextStyles(JoinPath(style_folder, kTextStyleFileName));
    if (!lines.ok || !texts.ok) {
        result.error = !lines.ok ? lines.error : texts.error;
        return result;
    }

    // Kept only now, as the returns above leave before the surface is touched.
    const FontSpec kept_font = surface.Font();
    const int kept_x = surface.current_x;
    const int kept_y = surface.current_y;
    const Pen kept_pen = surface.pen;

    // A figure that cannot be read whole draws nothing: what was drawn of it is taken
    // back, so that no figure is ever shown in part, on the page as in the Word export.
    const std::size_t items_before = surface.ItemCount();
    FigureDrawer drawer(surface, lines, texts);
    drawer.t.frame_x = x_mm;
    drawer.t.frame_y = y_mm;
    drawer.t.frame_height = layout.height;
    drawer.Start();

    // One table for all entries: a figure file may use points that an earlier one of the layout
    // defined.
    std::vector<FigPoint> points;
    result.complete = true;
    for (const LayoutEntry& entry : layout.entries) {
        drawer.t.offset_x = entry.x;
        drawer.t.offset_y = entry.y;
        const FigureData figure = ReadFigureFile(entry.path, points);
        // Drawn before ok is looked at, so the operations ahead of a bad record reach the surface
        // too and are removed below.
        for (const FigureOp& op : figure.ops)
            drawer.Draw(op);
        if (!figure.ok) {
            result.complete = false;
            result.error = figure.error;
            break;
        }
    }

    // This also removes what earlier, complete figure files of the layout drew.
    if (!result.complete)
        surface.TakeBackItemsFrom(items_before);
    surface.SetFont(kept_font);
    surface.text_angle = 0;
    surface.current_x = kept_x;
    surface.current_y = kept_y;
    surface.pen = kept_pen;
    return result;
}

} // namespace preview
