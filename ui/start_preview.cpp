/*
 * PreviewCommand settles the program and its arguments; the code here converts them to Qt strings
 * and hands them on.
 */
#include "ui/start_preview.h"

#include "model/folders.h"
#include "model/globals.h"
#include "model/qt/ui_services.h"
#include "report/print_driver.h"
#include "ui/product_info.h"

#include <QStringList>

namespace kelpo {

bool StartPreview(QWidget* parent, const std::string& printFile)
{
    const PreviewStart start = PreviewCommand(ProgramFolder(), Globals().UserDataFolder, printFile);
    QStringList arguments;
    // fromStdString reads UTF-8, so the paths must be in it by now. Each argument stays its own
    // list entry, so a space does not split it here.
    for (const std::string& a : start.Arguments)
        arguments << QString::fromStdString(a);
    const QString program = QString::fromStdString(start.Program);
    if (Ui().startProcess(program, arguments))
        return true;
    Ui().messageBox(parent, QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰを起動できませんでした。\n\n") + program, ProductInfo::Title(),
                    MsgButtons::Ok, MsgIcon::Critical);
    return false;
}

} // namespace kelpo
