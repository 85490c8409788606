#include "model/qt/file_dialog.h"

#include "model/qt/ui_services.h"

#include <QFileInfo>
#include <QStringList>

namespace kelpo {

namespace {

// Text up to its first NUL; a text without one stays whole.
QString StripNull(const QString& text)
{
    const auto nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

QString Suffix(const std::string& defaultExt)
{
    QString ext = QString::fromStdString(defaultExt);
    while (ext.startsWith(u'.'))
        ext.remove(0, 1);
    return ext;
}

} // namespace

QString CFileDialog::QtFilter(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split(u'|');
    QStringList items;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        QStringList cleaned;
        for (const auto& p : patterns)
            cleaned << p.trimmed();
        const QString list = cleaned.join(u' ');
        if (list.isEmpty())
            continue;
        if (description.endsWith(QLatin1Char('(') + list + QLatin1Char(')')))
            items << description;
        else
            items << description + QStringLiteral(" (") + list + QLatin1Char(')');
    }
    return items.join(u";;");
}

bool CFileDialog::Show(bool fOpen)
{
    FileDialogRequest request;
    request.title = QString::fromStdString(DialogTitle);
    const QString initialName = QString::fromStdString(FileName);
    if (initialName.contains(u'/')) {
        request.fileName = initialName; // a path: the dialog starts in its folder
    } else {
        request.directory = QString::fromStdString(InitialDir);
        request.fileName = initialName;
    }
    request.filter = QtFilter(Filter);
    request.save = !fOpen;
    request.confirmOverwrite = (Flags & FileDialogFlagOverwritePrompt) != 0;
    request.filterIndex = FilterIndex > 0 ? FilterIndex : 1;
    request.defaultSuffix = Suffix(DefaultExt);

    QString chosen = StripNull(Ui().fileDialog(hWndParent, request));
    if (chosen.isEmpty())
        return false;
    // The dialog itself gives a saved name without extension the default one, before it
    // asks whether to overwrite; a name that still has none gets it here.
    if (!fOpen && !request.defaultSuffix.isEmpty() && !QFileInfo(chosen).fileName().contains(u'.'))
        chosen += u'.' + request.defaultSuffix;
    FileName = chosen.toStdString();
    FileTitle = QFileInfo(chosen).fileName().toStdString();
    return true;
}

} // namespace kelpo
