#include "model/qt/file_dialog.h"

#include "model/qt/ui_services.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QTreeView>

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

// Columns of the detail view: name, size, type, date.
constexpr int kNameColumn = 0;
constexpr int kFirstDetailColumn = 1;
constexpr int kLastDetailColumn = 3;
// The dialog's size in average character widths and line heights: room for the
// folder list, a name of some thirty characters and the three detail columns.
constexpr int kWidthInCharacters = 140;
constexpr int kHeightInLines = 32;

// The list of places at the left is never narrower than its entries.
void FitSidebar(QFileDialog& dialog)
{
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    if (!sidebar)
        return;
    sidebar->setMinimumWidth(sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() +
                             sidebar->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

// The size, type and date columns of the detail view always take the width of what the
// folder shown holds, as its entries arrive; the name column takes the rest.
void FitDetailColumns(QFileDialog& dialog)
{
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!tree)
        return;
    tree->header()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    for (int c = kFirstDetailColumn; c <= kLastDetailColumn; ++c)
        tree->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
}

void SizeDialog(QFileDialog& dialog, QWidget* parent)
{
    const QFontMetrics metrics(dialog.font());
    QSize size(metrics.averageCharWidth() * kWidthInCharacters, metrics.height() * kHeightInLines);
    const QScreen* screen = parent ? parent->screen() : dialog.screen();
    if (screen)
        size = size.boundedTo(screen->availableSize());
    dialog.resize(size.expandedTo(dialog.minimumSizeHint()));
}

} // namespace

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const FileDialogRequest& r)
{
    QString start = r.directory;
    if (!r.fileName.isEmpty())
        start = r.directory.isEmpty() ? r.fileName : r.directory + QLatin1Char('/') + r.fileName;
    auto dialog = std::make_unique<QFileDialog>(parent, r.title, start, r.filter);
    dialog->setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
    if (!r.fileName.isEmpty())
        dialog->selectFile(start);
    const QStringList filters = dialog->nameFilters();
    if (r.filterIndex >= 1 && r.filterIndex <= filters.size())
        dialog->selectNameFilter(filters[r.filterIndex - 1]);
    if (r.save && !r.defaultSuffix.isEmpty())
        dialog->setDefaultSuffix(r.defaultSuffix);
    SizeDialog(*dialog, parent);
    FitSidebar(*dialog);
    FitDetailColumns(*dialog);
    return dialog;
}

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
