/*
 * A base for modal notices that leaves their contents to signal listeners. exec() first runs
 * loadForm(), which sizes and centres the window and raises LoadData, and then enters the modal
 * loop. OK lets SaveData listeners refuse the closing through a bool reference, while Cancel
 * closes without asking.
 */
#include "preview/ui/notice_dialog.h"

#include "model/qt/help_key.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace preview {

NoticeDialog::NoticeDialog(const QString& caption, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(caption);
    setModal(true);
    btnOk = new QPushButton(QString::fromUtf8("OK(&O)"), this);
    btnCancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ(&C)"), this);
    btnHelp = new QPushButton(QString::fromUtf8("ﾍﾙﾌﾟ(&H)"), this);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &NoticeDialog::onOk);
    connect(btnCancel, &QPushButton::clicked, this, &NoticeDialog::onCancel);
    // The button shows only when a help topic was given; it opens the topic as F1 does.
    kelpo::InstallHelp(this, btnHelp, [this]() { return usrHelpTopic_; });
}

QPlainTextEdit* NoticeDialog::NoticeBox(QWidget* parent, const QStringList& lines, const QString& text)
{
    auto* box = new QPlainTextEdit(parent);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setPlainText(text);
    const QFontMetrics fm(box->font());
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    box->setMinimumWidth(widest + 40);
    // One spare line and 12 pixels are added: three lines at a spacing of 15 give 15 * 4 + 12 =
    // 72.
    box->setMinimumHeight(fm.lineSpacing() * (static_cast<int>(lines.size()) + 1) + 12);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return box;
}

void NoticeDialog::loadForm()
{
    // A later exec() neither moves the dialog again nor raises LoadData twice.
    if (loaded_)
        return;
    loaded_ = true;
    if (!usrCaption_.isEmpty())
        setWindowTitle(usrCaption_);
    // The size must be settled first, because the centring below reads width() and height().
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const int left = std::max(0, (area.width() - width()) / 2);
        const int top = std::max(0, (area.height() - height()) / 2);
        move(area.left() + left, area.top() + top);
    }
    btnHelp->setVisible(!usrHelpTopic_.isEmpty());
    emit LoadData();
}

int NoticeDialog::exec()
{
    loadForm();
    return QDialog::exec();
}

void NoticeDialog::onOk()
{
    bool cancel = false;
    // Listeners must be connected directly, since cancel is read right after; the tag becomes "OK"
    // even when they refuse.
    emit SaveData(cancel);
    usrTag_ = QStringLiteral("OK");
    if (!cancel)
        accept();
}

void NoticeDialog::onCancel()
{
    usrTag_ = QString::fromUtf8("ｷｬﾝｾﾙ");
    reject();
}

} // namespace preview
