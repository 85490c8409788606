/*
 * Paints small cross sections of walls, soil, water and loads. paintEvent sets up and scales the
 * painter, then calls the one draw function that belongs to the Sketch value; these functions
 * compose their picture from the shared helpers for arrows, dimensions, labels, polygons and wall
 * outlines. Coordinates are fixed canvas units with y pointing down. Later shapes cover earlier
 * ones, so the order of the calls is part of each picture. The helpers restore the pen and brush
 * they change, while a draw function may leave its own pen set.
 */
#include "ui/sketches.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace kelpo {

namespace {

const QColor kSoil(222, 200, 160);
const QColor kConcrete(200, 200, 200);
const QColor kWater(170, 210, 250);
const QColor kNatural(190, 170, 130);

// The head is a triangle with its tip at "to" and two sides of length 6, each turned 0.45 rad
// (about 26 degrees) from the shaft. An arrow straight down to (135, 58) has its other corners
// near (132.4, 52.6) and (137.6, 52.6).
void arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double len = 6, wing = 0.45;
    QPolygonF head;
    head << to << QPointF(to.x() - len * std::cos(a - wing), to.y() - len * std::sin(a - wing))
         << QPointF(to.x() - len * std::cos(a + wing), to.y() - len * std::sin(a + wing));
    p.save();
    // Filling with the pen's colour makes the head match the shaft, as with the red load arrows.
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.restore();
}

// A dimension between two points with ticks and a label beside its middle.
void dim(QPainter& p, QPointF a, QPointF b, const QString& label, QPointF labelOffset = {0, -3})
{
    p.save();
    p.setPen(QPen(QColor(0, 0, 160), 1));
    p.drawLine(a, b);
    // The larger extent decides the direction, which selects both the tick direction and the
    // label's place.
    bool horizontal = std::abs(a.y() - b.y()) < std::abs(a.x() - b.x());
    for (QPointF q : {a, b}) {
        if (horizontal)
            p.drawLine(QPointF(q.x(), q.y() - 3), QPointF(q.x(), q.y() + 3));
        else
            p.drawLine(QPointF(q.x() - 3, q.y()), QPointF(q.x() + 3, q.y()));
    }
    // The offset moves the middle before the label box is laid out. "B1" from (80, 20) to (105,
    // 20) has its middle at (92.5, 17) and its box from y 5 to 17, above the line. "H1" at x 72
    // with offset -24 has its box from x 50 to 90, so its text starts left of the line.
    QPointF mid = (a + b) / 2 + labelOffset;
    QRectF r(mid.x() - 30, mid.y() - 12, 60, 12);
    if (!horizontal)
        r = QRectF(mid.x() + 2, mid.y() - 6, 40, 12);
    p.drawText(r, horizontal ? Qt::AlignHCenter | Qt::AlignBottom : Qt::AlignLeft | Qt::AlignVCenter, label);
    p.restore();
}

// The point is the centre of the label, not its baseline or left end.
void text(QPainter& p, QPointF at, const QString& s)
{
    p.drawText(QRectF(at.x() - 40, at.y() - 7, 80, 14), Qt::AlignCenter, s);
}

void polygon(QPainter& p, const QPolygonF& poly, QColor fill)
{
    p.save();
    p.setBrush(fill);
    p.drawPolygon(poly);
    p.restore();
}

// A gravity wall: base from (x0, yb) of width w and height hb, stem on top.
QPolygonF wall(double x0, double yb, double toe, double b2, double b3, double b4, double hb, double hs)
{
    // The base is toe + b2 + b3 + b4 wide; b2 and b4 are the horizontal runs of the front and back
    // faces, b3 the width of the top. With toe and hb both 0 the base points coincide and only the
    // stem remains: wall(20, 130, 0, 10, 15, 15, 0, 100) is a trapezoid from x 20 to 60 at the
    // bottom and 30 to 45 at the top.
    double xs = x0 + toe;
    QPolygonF w;
    w << QPointF(x0, yb) << QPointF(x0, yb - hb) << QPointF(xs, yb - hb) << QPointF(xs + b2, yb - hb - hs)
      << QPointF(xs + b2 + b3, yb - hb - hs) << QPointF(xs + b2 + b3 + b4, yb - hb)
      << QPointF(xs + b2 + b3 + b4, yb);
    return w;
}

void drawCutSlope(QPainter& p)
{
    QPolygonF natural;
    natural << QPointF(140, 130) << QPointF(210, 30) << QPointF(227, 30) << QPointF(227, 130);
    polygon(p, natural, kNatural);
    QPolygonF back;
    back << QPointF(45, 130) << QPointF(45, 30) << QPointF(210, 30) << QPointF(140, 130);
    polygon(p, back, kSoil);
    // Drawn after the soil, which starts at the top of the back face (x 45) and so runs in under
    // the sloping face without a gap.
    polygon(p, wall(20, 130, 0, 10, 15, 15, 0, 100), kConcrete);
    dim(p, QPointF(60, 142), QPointF(140, 142), QStringLiteral("x"), {0, 11});
    // drawArc counts in sixteenths of a degree, counterclockwise from the right. The box is
    // centred on the slope's foot (140, 130), and 55 degrees is the slope's angle: 100 up over 70
    // along.
    p.drawArc(QRectF(115, 105, 50, 50), 0, 55 * 16);
    text(p, QPointF(172, 118), QStringLiteral("θ"));
    text(p, QPointF(205, 80), QStringLiteral("φ’"));
    text(p, QPointF(100, 60), QStringLiteral("裏込土"));
}

void drawBearing(QPainter& p)
{
    p.fillRect(QRectF(0, 100, 227, 51), kNatural);
    p.fillRect(QRectF(0, 70, 50, 30), kSoil);
    p.fillRect(QRectF(95, 30, 132, 70), kSoil);
    p.drawLine(QPointF(0, 70), QPointF(50, 70));
    // The base stands on y 100, where the natural ground begins; Df spans the 30 units from there
    // up to the front soil surface at y 70.
    polygon(p, wall(40, 100, 25, 10, 20, 25, 15, 70), kConcrete);
    dim(p, QPointF(12, 70), QPointF(12, 100), QStringLiteral("Df"), {0, 0});
    text(p, QPointF(180, 65), QStringLiteral("γ2"));
    text(p, QPointF(113, 125), QStringLiteral("C ， φ ， γ1"));
    // The ground line comes last so that it shows across the whole width, over the fills.
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(QPointF(0, 100), QPointF(227, 100));
}

void drawWallShape(QPainter& p)
{
    const double yb = 138, x0 = 80, toe = 25, b2 = 22, b3 = 22, b4 = 35, h1 = 16, h2 = 90;
    // The right end of the base, here 80 + 25 + 22 + 22 + 35 = 184. The fills and the B4 dimension
    // are derived from it, so they follow when the wall's measures change.
    const double heel = x0 + toe + b2 + b3 + b4;
    p.fillRect(QRectF(0, 108, x0 + 4, yb - 108), kSoil);
    p.fillRect(QRectF(0, 118, x0 + 4, yb - 118), kWater);
    // The fill begins 4 units left of the top of the back face, at 184 - 35 - 4 = 145, and its
    // width of 82 ends at the canvas edge 227. The wall, painted later, hides the overlap. The
    // water fill below uses the same span.
    p.fillRect(QRectF(heel - b4 - 4, 38, 227 - heel + b4 + 4, yb - 38), kSoil);
    p.fillRect(QRectF(heel - b4 - 4, 96, 227 - heel + b4 + 4, yb - 96), kWater);
    polygon(p, wall(x0, yb, toe, b2, b3, b4, h1, h2), kConcrete);
    double xs = x0 + toe;
    dim(p, QPointF(x0, 20), QPointF(xs, 20), QStringLiteral("B1"));
    dim(p, QPointF(xs, 20), QPointF(xs + b2, 20), QStringLiteral("B2"));
    dim(p, QPointF(xs + b2, 20), QPointF(xs + b2 + b3, 20), QStringLiteral("B3"));
    dim(p, QPointF(xs + b2 + b3, 20), QPointF(heel, 20), QStringLiteral("B4"));
    dim(p, QPointF(x0 - 8, yb - h1), QPointF(x0 - 8, yb), QStringLiteral("H1"), {-24, 0});
    dim(p, QPointF(x0 - 8, yb - h1 - h2), QPointF(x0 - 8, yb - h1), QStringLiteral("H2"), {-24, 0});
    dim(p, QPointF(6, 108), QPointF(6, yb), QStringLiteral("Hs"), {-8, -22});
    dim(p, QPointF(22, 118), QPointF(22, yb), QStringLiteral("Hw"), {-8, -17});
    dim(p, QPointF(218, 96), QPointF(218, yb), QStringLiteral("Hw"), {-24, 0});
    // The marks point down at the two water surfaces, with their tips 1 unit above. The levels 118
    // on the left and 96 on the right must agree with the tops of the water fills and with the Hw
    // dimensions.
    for (double x : {44.0, 200.0}) {
        double y = x < 100 ? 118 : 96;
        QPolygonF mark;
        mark << QPointF(x - 5, y - 7) << QPointF(x + 5, y - 7) << QPointF(x, y - 1);
        polygon(p, mark, Qt::white);
    }
}

void drawEmbankmentLevel(QPainter& p)
{
    p.fillRect(QRectF(55, 60, 172, 80), kSoil);
    polygon(p, wall(20, 140, 0, 15, 20, 20, 0, 80), kConcrete);
    // X runs from the top of the back face, x 55, to x 130, where the load line starts.
    dim(p, QPointF(55, 22), QPointF(130, 22), QStringLiteral("X"));
    // Seven arrows, at x 135 to 219, end 2 units above the level ground at y 60.
    for (double x = 135; x <= 220; x += 14)
        arrow(p, QPointF(x, 38), QPointF(x, 58));
    p.drawLine(QPointF(130, 38), QPointF(227, 38));
    text(p, QPointF(178, 28), QStringLiteral("Q"));
}

void drawEmbankmentSlope(QPainter& p)
{
    // The ground rises from the top of the wall's back face at 1 : n (here n = 5).
    const double x0 = 55, y0 = 60, n = 5;
    // y falls as the ground rises: from 60 at the wall to 60 - 172 / 5 = 25.6 at the right edge.
    // Soil, triangle, load and label all use this function, so they stay on the same slope.
    auto ground = [&](double x) { return y0 - (x - x0) / n; };
    QPolygonF soil;
    soil << QPointF(x0, y0) << QPointF(227, ground(227)) << QPointF(227, 140) << QPointF(x0, 140);
    polygon(p, soil, kSoil);
    polygon(p, wall(20, 140, 0, 15, 20, 20, 0, 80), kConcrete);
    // The slope triangle: n along, 1 up.
    const double a = 66, b = 106;
    // From x 66 to 106 the triangle is 40 long and 8 high, y 57.8 to 49.8, which is 5 : 1.
    p.drawLine(QPointF(a, ground(a)), QPointF(b, ground(a)));
    p.drawLine(QPointF(b, ground(a)), QPointF(b, ground(b)));
    text(p, QPointF((a + b) / 2, ground(a) + 7), QStringLiteral("n"));
    text(p, QPointF(b + 6, (ground(a) + ground(b)) / 2), QStringLiteral("1"));
    dim(p, QPointF(x0, 22), QPointF(130, 22), QStringLiteral("X"));
    for (double x = 135; x <= 220; x += 14)
        arrow(p, QPointF(x, ground(x) - 18), QPointF(x, ground(x) - 2));
    p.drawLine(QPointF(130, ground(130) - 18), QPointF(227, ground(227) - 18));
    text(p, QPointF(178, ground(178) - 26), QStringLiteral("Q"));
}

void drawEmbankmentTrapezoid(QPainter& p)
{
    QPolygonF soil;
    // Level at y 80 up to x 115, rising to y 50 at x 160, then level again. X1, X2, Ho and the
    // three groups of arrows use these corners as plain numbers and have to move with them.
    soil << QPointF(55, 140) << QPointF(55, 80) << QPointF(115, 80) << QPointF(160, 50) << QPointF(227, 50)
         << QPointF(227, 140);
    polygon(p, soil, kSoil);
    polygon(p, wall(20, 140, 0, 15, 20, 20, 0, 60), kConcrete);
    dim(p, QPointF(55, 96), QPointF(115, 96), QStringLiteral("X1"), {0, 14});
    dim(p, QPointF(115, 96), QPointF(160, 96), QStringLiteral("X2"), {0, 14});
    dim(p, QPointF(170, 50), QPointF(170, 80), QStringLiteral("Ho"), {0, 0});
    for (double x = 64; x <= 110; x += 13)
        arrow(p, QPointF(x, 64), QPointF(x, 78));
    for (double x = 122; x <= 154; x += 10) {
        // The surface between (115, 80) and (160, 50): at x 122 it is 80 - 7 * 30 / 45, about
        // 75.3, and the arrow ends 1 unit above.
        const double ySlope = 80 - (x - 115) * 30.0 / 45.0;
        arrow(p, QPointF(x, ySlope - 16), QPointF(x, ySlope - 1));
    }
    for (double x = 180; x <= 222; x += 14)
        arrow(p, QPointF(x, 30), QPointF(x, 48));
    text(p, QPointF(95, 56), QStringLiteral("Q1"));
    text(p, QPointF(132, 40), QStringLiteral("Q2"));
    text(p, QPointF(200, 20), QStringLiteral("Q3"));
}

void drawShearKey(QPainter& p, QSizeF s)
{
    // This sketch has its own canvas of 231 x 155 and scales itself from the widget's size;
    // paintEvent leaves its scale out for it, or the two would multiply.
    double sx = s.width() / 231.0, sy = s.height() / 155.0;
    p.scale(sx, sy);
    QPolygonF base;
    // One outline for the slab, x 25 to 205, and the key below it, x 100 to 125 and 30 deep, so no
    // line separates them.
    base << QPointF(25, 60) << QPointF(205, 60) << QPointF(205, 95) << QPointF(125, 95) << QPointF(125, 125)
         << QPointF(100, 125) << QPointF(100, 95) << QPointF(25, 95);
    polygon(p, base, kConcrete);
    dim(p, QPointF(25, 45), QPointF(205, 45), QStringLiteral("B"));
    text(p, QPointF(45, 30), QStringLiteral("前面側"));
    text(p, QPointF(185, 30), QStringLiteral("背面側"));
    dim(p, QPointF(135, 95), QPointF(135, 125), QStringLiteral("h"));
    dim(p, QPointF(25, 140), QPointF(100, 140), QStringLiteral("X"), {0, 13});
    dim(p, QPointF(100, 140), QPointF(125, 140), QStringLiteral("b"), {0, 13});
    p.setPen(QPen(Qt::red, 1.5, Qt::DashLine));
    p.drawLine(QPointF(25, 95), QPointF(100, 125));
    // Drawn 2 units below the slab's underside at y 95, so that the outline does not hide the
    // dashes.
    p.drawLine(QPointF(125, 97), QPointF(205, 97));
    p.setPen(Qt::red);
    text(p, QPointF(55, 118), QStringLiteral("①"));
    text(p, QPointF(165, 108), QStringLiteral("②"));
}

void drawDistribution(QPainter& p)
{
    p.fillRect(QRectF(70, 20, 157, 120), kSoil);
    polygon(p, wall(20, 140, 10, 20, 20, 25, 15, 105), kConcrete);
    // The back end of the wall's base: 20 + 10 + 20 + 20 + 25. The diagram starts from this
    // vertical line, not from the sloping back face.
    double face = 95;
    QPolygonF diagram;
    // The width grows evenly, 30 at y 20, 60 at y 80 and 90 at y 140, so the right edge is
    // straight.
    diagram << QPointF(face, 20) << QPointF(face + 30, 20) << QPointF(face + 60, 80) << QPointF(face + 90, 140)
            << QPointF(face, 140);
    p.save();
    // The partly transparent white leaves the soil and the wall visible through the diagram.
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawPolygon(diagram);
    p.restore();
    p.setPen(QPen(Qt::red, 1));
    arrow(p, QPointF(face + 55, 60), QPointF(face + 2, 60));
    arrow(p, QPointF(face + 70, 100), QPointF(face + 2, 100));
    p.setPen(Qt::black);
    dim(p, QPointF(210, 60), QPointF(210, 100), QStringLiteral("H"), {-26, 0});
    text(p, QPointF(face + 75, 52), QStringLiteral("PUi"));
    text(p, QPointF(face + 88, 108), QStringLiteral("PLi"));
}

void drawExternalLoads(QPainter& p)
{
    p.fillRect(QRectF(90, 45, 137, 85), kSoil);
    polygon(p, wall(25, 130, 20, 20, 25, 30, 15, 85), kConcrete);
    p.setPen(QPen(Qt::red, 1.5));
    // The tip lies inside the wall, whose top is at y 30, so the arrow has to be drawn after it.
    arrow(p, QPointF(80, 5), QPointF(80, 40));
    arrow(p, QPointF(150, 30), QPointF(105, 30));
    p.setPen(Qt::black);
    text(p, QPointF(95, 10), QStringLiteral("Pv"));
    text(p, QPointF(165, 22), QStringLiteral("PH"));
    // X runs from the front end of the base to the line of the vertical arrow at x 80; Y runs from
    // the underside of the base at y 130 up to the horizontal arrow at y 30.
    dim(p, QPointF(25, 137), QPointF(80, 137), QStringLiteral("X"), {0, 12});
    dim(p, QPointF(210, 30), QPointF(210, 130), QStringLiteral("Y"), {-24, 0});
}

} // namespace

// The fixed size keeps layouts from stretching the widget and so distorting the sketch.
SketchWidget::SketchWidget(Sketch sketch, QWidget* parent, QSize size) : QWidget(parent), sketch_(sketch)
{
    setFixedSize(size);
}

void SketchWidget::setSketch(Sketch sketch)
{
    sketch_ = sketch;
    update();
}

void SketchWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    QFont f = font();
    // The font is set before the scaling, which applies to text too, so labels grow with the
    // drawing.
    f.setPointSizeF(8);
    p.setFont(f);
    // Drawn for 227 x 151; other sizes scale.
    if (sketch_ != Sketch::ShearKey)
        p.scale(width() / 227.0, height() / 151.0);
    switch (sketch_) {
    case Sketch::CutSlope: drawCutSlope(p); break;
    case Sketch::Bearing: drawBearing(p); break;
    case Sketch::WallShape: drawWallShape(p); break;
    case Sketch::EmbankmentLevel: drawEmbankmentLevel(p); break;
    case Sketch::EmbankmentSlope: drawEmbankmentSlope(p); break;
    case Sketch::EmbankmentTrapezoid: drawEmbankmentTrapezoid(p); break;
    case Sketch::ShearKey: drawShearKey(p, size()); break;
    case Sketch::Distribution: drawDistribution(p); break;
    case Sketch::ExternalLoads: drawExternalLoads(p); break;
    }
    // The frame is drawn in widget pixels, unscaled and without smoothing, for a sharp line. Pen
    // and brush are set anew because the draw functions may leave others behind.
    p.resetTransform();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::gray);
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's width and height; without the -1
    // the right and bottom edges would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace kelpo
