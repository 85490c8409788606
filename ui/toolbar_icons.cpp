/*
 * Paints each picture from a few shapes on a transparent 20 by 20 pixmap. ToolbarIcon prepares the
 * painter and picks the drawing by key, while page, disk and rows draw what several keys share. A
 * branch then adds its mark on top, so the order of drawing matters.
 */
#include "ui/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kelpo {

namespace {

// The outline cuts the top right corner and the last two lines draw the fold. drawPath also fills
// with the painter's brush, so a brush set before the call would cover the fill colour.
void page(QPainter& p, QColor fill = Qt::white)
{
    QPainterPath path;
    path.moveTo(4, 2);
    path.lineTo(13, 2);
    path.lineTo(17, 6);
    path.lineTo(17, 19);
    path.lineTo(4, 19);
    path.closeSubpath();
    p.fillPath(path, fill);
    p.drawPath(path);
    p.drawLine(13, 2, 13, 6);
    p.drawLine(13, 6, 17, 6);
}

void disk(QPainter& p)
{
    p.setBrush(QColor(40, 80, 160));
    p.drawRect(3, 3, 14, 14);
    p.setBrush(Qt::white);
    p.drawRect(6, 4, 8, 5);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(6, 12, 8, 5);
}

// Row tops lie at y 3, 8 and 13. A highlight outside 0 to 2 leaves all rows white.
void rows(QPainter& p, int highlight)
{
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == highlight ? QColor(255, 230, 120) : Qt::white);
        p.drawRect(2, 3 + i * 5, 12, 4);
    }
}

} // namespace

QIcon ToolbarIcon(const QString& key)
{
    QPixmap pm(20, 20);
    // A new pixmap holds undefined pixels until it is filled.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    if (key == QLatin1String("New")) {
        page(p);
    } else if (key == QLatin1String("Open")) {
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(2, 6, 15, 11);
        p.drawRect(2, 4, 6, 2);
    } else if (key == QLatin1String("Save")) {
        disk(p);
    } else if (key == QLatin1String("SaveAs")) {
        disk(p);
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(12, 18, 19, 11);
    } else if (key == QLatin1String("Printer")) {
        page(p);
        p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        p.drawRect(6, 8, 8, 9);
    } else if (key == QLatin1String("Cut")) {
        p.drawEllipse(3, 13, 5, 5);
        p.drawEllipse(11, 13, 5, 5);
        p.drawLine(7, 13, 14, 2);
        p.drawLine(12, 13, 5, 2);
    } else if (key == QLatin1String("Copy")) {
        p.setBrush(Qt::white);
        p.drawRect(2, 2, 10, 12);
        // The white brush lets the second sheet hide the corner of the first.
        p.drawRect(7, 6, 10, 12);
    } else if (key == QLatin1String("Paste")) {
        p.setBrush(QColor(200, 150, 90));
        p.drawRect(3, 3, 12, 15);
        p.setBrush(Qt::white);
        p.drawRect(8, 8, 9, 10);
    } else if (key == QLatin1String("Add")) {
        rows(p, 2);
        p.setPen(QPen(QColor(0, 140, 0), 2));
        p.drawLine(16, 12, 16, 19);
        p.drawLine(13, 15, 19, 15);
    } else if (key == QLatin1String("Insert")) {
        // Row 1 spans y 8 to 12, so the plus is centred at y 10 beside it.
        rows(p, 1);
        p.setPen(QPen(QColor(0, 140, 0), 2));
        p.drawLine(15, 10, 19, 10);
        p.drawLine(17, 8, 17, 12);
    } else if (key == QLatin1String("Delete")) {
        rows(p, 1);
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(13, 7, 19, 13);
        p.drawLine(19, 7, 13, 13);
    } else {
        return QIcon();
    }
    // Painting must end before the icon takes the pixmap.
    p.end();
    return QIcon(pm);
}

} // namespace kelpo
