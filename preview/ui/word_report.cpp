/*
 * Runs one Word export under the wait cursor and, on failure, builds a message from the fixed
 * text, the target path and, when one was given, the reason in brackets.
 */
#include "preview/ui/word_report.h"

#include "preview/core/command_line.h"
#include "model/qt/ui_services.h"

#include <QApplication>

namespace preview {

bool CWordReport::Run(const WordExportInput& input, const std::string& target)
{
    std::string error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = ExportWord(input, target, &error);
    // Restored before the message box can open, which would otherwise wait for an answer under the
    // wait cursor.
    QApplication::restoreOverrideCursor();
    if (ok)
        return true;
    QString text = QString::fromUtf8(kWordExportFailed) + QStringLiteral("\n\n") + QString::fromStdString(target);
    if (!error.empty())
        text += QStringLiteral("\n(") + QString::fromStdString(error) + QLatin1Char(')');
    kelpo::Ui().messageBox(hWnd, text, QString::fromUtf8(kProgramTitle.data(), static_cast<qsizetype>(kProgramTitle.size())),
                           kelpo::MsgButtons::Ok, kelpo::MsgIcon::Critical);
    return false;
}

} // namespace preview
