// Kelpo: the design program.
#include "model/qt/graphical_session.h"
#include "model/qt/japanese_qt_texts.h"
#include "ui/frm_menu_main.h"

#include <QApplication>
#include <QFont>

#include <cstdio>

int main(int argc, char** argv)
{
    if (!kelpo::HasGraphicalSession()) {
        std::fputs(kelpo::NoGraphicalSessionMessage(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    kelpo::InstallJapaneseQtTexts(app);
    // A fixed-pitch Japanese face: captions line up their ditto marks and half-width kana
    // take exactly half the width of the full-width characters. Characters it lacks
    // (Hangul, rare kanji such as 𠮷) come from a face that has them.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")});
    QApplication::setFont(font);
    kelpo::frmMenuMain window;
    window.show();
    return app.exec();
}
