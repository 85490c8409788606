/*
 * Takes the toolbar the main window makes and switches off, one by one, the ways a user could move
 * or hide it.
 */
#include "model/qt/fixed_tool_bar.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

namespace kelpo {

namespace {
const char* const kToolBarTitle = "ﾂｰﾙﾊﾞｰ";
} // namespace

QToolBar* AddFixedToolBar(QMainWindow& window, const char* objectName)
{
    QToolBar* bar = window.addToolBar(QString::fromUtf8(kToolBarTitle));
    bar->setObjectName(QString::fromLatin1(objectName));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->toggleViewAction()->setEnabled(false);
    // Set on the window because it builds that menu itself.
    window.setContextMenuPolicy(Qt::NoContextMenu);
    return bar;
}

} // namespace kelpo
