/*
 * Runs an input dialog from loading to closing. Show() calls Load(), where the position is set and
 * the LoadData handlers fill the controls, and then blocks in exec(). OK passes through the range
 * check, the pending edit and SaveData before it accepts; Cancel and Escape only set UsrTag and
 * reject. Callers set UsrCaption and UsrHelpTopic before Load(), which reads both.
 */
#include "ui/dialog_frame.h"

#include "model/qt/help_key.h"
#include "ui/ini_settings.h"
#include "ui/number_field.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace kelpo {

InputDialogFrame::InputDialogFrame(const std::string& section, const QString& caption, QWidget* parent)
    : QDialog(parent), section_(section)
{
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(16);
    body_ = new QWidget(this);
    grid->addWidget(body_, 0, 0);
    buttons_ = new QVBoxLayout;
    buttons_->setSpacing(8);
    cmdOK = new QPushButton(QStringLiteral("OK(&O)"), this);
    cmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this);
    cmdHelp = new QPushButton(QStringLiteral("ﾍﾙﾌﾟ(&H)"), this);
    for (auto* b : {cmdOK, cmdCancel, cmdHelp}) {
        // With auto-default left on, QDialog would pick one of these buttons as its default and
        // Enter in a field would press it.
        b->setAutoDefault(false);
        b->setMinimumWidth(96);
        buttons_->addWidget(b);
    }
    buttons_->addStretch(1);
    grid->addLayout(buttons_, 0, 1, Qt::AlignTop);
    connect(cmdOK, &QPushButton::clicked, this, &InputDialogFrame::ClickOK);
    connect(cmdCancel, &QPushButton::clicked, this, &InputDialogFrame::ClickCancel);
    // The topic is read through the lambda when help is asked for, since it is still empty during
    // construction.
    InstallHelp(this, cmdHelp, [this] { return UsrHelpTopic; });
}

QPushButton* InputDialogFrame::addSideButton(const QString& text)
{
    auto* b = new QPushButton(text, this);
    b->setAutoDefault(false);
    b->setMinimumWidth(96);
    // The stretch is the last item and must stay there: with three buttons and the stretch,
    // count() is 4 and the new button goes in at index 3.
    buttons_->insertWidget(buttons_->count() - 1, b);
    return b;
}

void InputDialogFrame::placeWindow()
{
    // A fixed dialog border: the window keeps the size its contents need.
    adjustSize();
    // The size is settled before height() and width() are used for the position below.
    setFixedSize(size());
    long top = IniGetLong(section_, "Top");
    long left = IniGetLong(section_, "Left");
    top = CentredOrStored(top, ScreenHeightTwips(), static_cast<long>(height()) * TwipsPerPixel);
    left = CentredOrStored(left, ScreenWidthTwips(), static_cast<long>(width()) * TwipsPerPixel);
    move(static_cast<int>(left / TwipsPerPixel), static_cast<int>(top / TwipsPerPixel));
}

void InputDialogFrame::writePlacement()
{
    // pos() and move() both count the window frame, so a stored position does not drift from one
    // run to the next.
    IniSetLong(section_, "Top", static_cast<long>(pos().y()) * TwipsPerPixel);
    IniSetLong(section_, "Left", static_cast<long>(pos().x()) * TwipsPerPixel);
}

void InputDialogFrame::Load()
{
    if (!UsrCaption.isEmpty())
        setWindowTitle(UsrCaption);
    placeWindow();
    cmdHelp->setEnabled(!UsrHelpTopic.isEmpty());
    // The grid must be ready before the LoadData handlers fill it, and the rules come last because
    // they depend on the loaded values.
    prepareGrid();
    emit LoadData();
    applyRulesAfterLoad();
}

void InputDialogFrame::focusFirstField()
{
    // The buttons are made before the fields, so in the focus cycle they follow the last
    // field; the focus starts in the first field that can take it.
    QList<QWidget*> buttons;
    // The stretch has no widget, so widget() gives null for it and it is skipped.
    for (int i = 0; i < buttons_->count(); ++i)
        if (QWidget* w = buttons_->itemAt(i)->widget())
            buttons << w;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!buttons.contains(w) && isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void InputDialogFrame::showEvent(QShowEvent* e)
{
    // Only the first show places the focus; a later one leaves it where the user had it.
    if (!focusPlaced_) {
        focusPlaced_ = true;
        focusFirstField();
    }
    QDialog::showEvent(e);
}

int InputDialogFrame::Show()
{
    Load();
    return exec();
}

NumberField* InputDialogFrame::blockingField()
{
    const auto fields = findChildren<NumberField*>();
    for (NumberField* f : fields)
        if (f->rangeErrorPending() && f->isEnabled())
            return f;
    // ClickOK() can run while the focus is still in a field, before any error is pending there, so
    // that field is checked here.
    QWidget* focus = QApplication::focusWidget();
    for (NumberField* f : fields) {
        if (f->lineEdit() == focus && f->isEnabled() && !f->checkRange())
            return f;
    }
    return nullptr;
}

void InputDialogFrame::ClickOK()
{
    if (NumberField* f = blockingField()) {
        f->lineEdit()->setFocus(Qt::OtherFocusReason);
        return;
    }
    commitPendingEdit();
    // Handlers answer through this reference, so they must run within the emit. If one sets it to
    // true the dialog stays open; with no handler it stays false and OK accepts.
    bool cancel = false;
    emit SaveData(cancel);
    UsrTag = QStringLiteral("OK");
    if (!cancel)
        accept();
}

void InputDialogFrame::ClickCancel()
{
    UsrTag = QStringLiteral("ｷｬﾝｾﾙ");
    reject();
}

void InputDialogFrame::keyPressEvent(QKeyEvent* e)
{
    // QDialog would also reject on Escape, but without setting UsrTag.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        ClickCancel();
        return;
    }
    QDialog::keyPressEvent(e);
}

void InputDialogFrame::done(int r)
{
    // accept() and reject() both end here, so either way of closing stores the position, once per
    // dialog object.
    if (!placementWritten_) {
        placementWritten_ = true;
        writePlacement();
    }
    QDialog::done(r);
}

} // namespace kelpo
