// Kelpo: the design program.
#include "ui/frm_menu_main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kelpo::frmMenuMain window;
    window.show();
    return app.exec();
}
