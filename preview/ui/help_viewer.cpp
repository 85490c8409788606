/*
 * Keeps one help file path for the whole program and hands that file to the desktop's opener on
 * request, after checking that it exists.
 */
#include "preview/ui/help_viewer.h"

#include "model/qt/ui_services.h"

#include <QFileInfo>
#include <QStringList>

namespace preview {

namespace {
// Created on first use, so the path can be set during start-up in any order.
QString& helpFile()
{
    static QString file;
    return file;
}
const char* const kHelpMissing = "ﾍﾙﾌﾟﾌｧｲﾙが見つかりません。";
const char* const kHelpTitle = "ﾍﾙﾌﾟ";
const char* const kOpener = "xdg-open";
} // namespace

QString AppHelpFile()
{
    return helpFile();
}

void SetAppHelpFile(const QString& path)
{
    helpFile() = path;
}

void ShowHelp(QWidget* parent, long contextId)
{
    // The desktop viewers open a help file at its start; the context is not passed on.
    (void)contextId;
    const QString file = helpFile();
    if (file.isEmpty())
        return;
    // A folder of that name counts as missing too.
    if (!QFileInfo(file).isFile()) {
        kelpo::Ui().messageBox(parent, QString::fromUtf8(kHelpMissing) + QStringLiteral("\n\n") + file,
                               QString::fromUtf8(kHelpTitle), kelpo::MsgButtons::Ok, kelpo::MsgIcon::Warning);
        return;
    }
    // The path is one list element, so spaces in it do not split it.
    kelpo::Ui().startProcess(QString::fromLatin1(kOpener), QStringList(file));
}

} // namespace preview
