// Kelpo: the design program.
#include "ui/frm_menu_main.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A fixed-pitch Japanese face: captions line up their ditto marks and half-width kana
    // take exactly half the width of the full-width characters.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("IPAGothic")});
    QApplication::setFont(font);
    kelpo::frmMenuMain window;
    window.show();
    return app.exec();
}
