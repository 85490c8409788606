/*
 * Draws a 32 x 32 pixel icon: a rounded square, coloured by the range its index falls in, with one
 * white character centred on it.
 */
#include "ui/main_menu_icons.h"

#include <QPainter>
#include <QPixmap>

namespace kelpo {

QIcon MenuIcon(int index)
{
    // Input groups in green, the distributions and loads in blue, the actions in orange.
    static const char* const glyphs[13] = {"条", "支", "材", "形", "盛", "突", "式", "常", "震", "外", "計", "印", "番"};
    // Keeps the index within the 13 glyphs; others give an empty icon.
    if (index < 0 || index > 12)
        return QIcon();
    QColor fill = index <= 6 ? QColor(70, 140, 90) : index <= 9 ? QColor(60, 100, 170) : QColor(210, 120, 40);
    QPixmap pm(32, 32);
    // A new pixmap's content is undefined, and the corners stay unpainted.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fill);
    p.setPen(fill.darker(130));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QString::fromUtf8(glyphs[index]));
    p.end();
    return QIcon(pm);
}

} // namespace kelpo
