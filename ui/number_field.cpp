/*
 * Joins a line edit and an optional caption label in one frame and holds a double beside the text.
 * Typing runs through onEdited, which updates the held value and leaves the text alone; setValue
 * and a passed checkRange go the other way and rewrite the text through showValue. When the focus
 * leaves the edit, eventFilter calls checkRange, and a failed check brings the focus back from a
 * queued call. The range is tested on the held value, not on the text.
 */
#include "ui/number_field.h"

#include "model/qt/ui_services.h"
#include "ui/number_picture.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace kelpo {

NumberField::NumberField(const QString& caption, const char* picture, double minimum, double maximum,
                         QWidget* parent)
    : QFrame(parent), caption_(caption), picture_(picture), minimum_(minimum), maximum_(maximum)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(1, 1, 1, 1);
    lay->setSpacing(0);
    if (!caption_.isEmpty()) {
        label_ = new QLabel(caption_, this);
        label_->setContentsMargins(4, 0, 6, 0);
        label_->setAutoFillBackground(true);
        QPalette pal = label_->palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::Button));
        label_->setPalette(pal);
        lay->addWidget(label_, 1);
    }
    edit_ = new QLineEdit(this);
    edit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit_->setFrame(false);
    setTypingPicture(picture);
    if (!label_)
        lay->addWidget(edit_, 1);
    else
        lay->addWidget(edit_, 0);
    // Focus given to the field itself, by a dialog or by tab order, lands in the edit.
    setFocusProxy(edit_);
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::textEdited, this, &NumberField::onEdited);
    showValue();
}

// The edit is a child and dies later, in the base destructor; without the filter its last events
// are not sent to a half-destroyed field.
NumberField::~NumberField() { edit_->removeEventFilter(this); }

// Builds the validator and the width from the picture. "#0.00" with minimum 0 gives
// ^\d{0,2}(\.\d{0,2})?$ and 5 characters, so the edit is at least 7 zeros plus 8 pixels wide.
// Every part may be empty, so half-typed text passes.
void NumberField::setTypingPicture(const char* picture)
{
    NumberPicture p = ParsePicture(picture);
    QString sign = minimum_ < 0 ? QStringLiteral("-?") : QString();
    QString re = QStringLiteral("^%1\\d{0,%2}").arg(sign).arg(p.integerDigits);
    if (p.decimals > 0)
        re += QStringLiteral("(\\.\\d{0,%1})?").arg(p.decimals);
    re += QLatin1Char('$');
    // setValidator does not delete the validator it replaces; on the first call there is none and
    // the delete does nothing.
    delete edit_->validator();
    edit_->setValidator(new QRegularExpressionValidator(QRegularExpression(re), edit_));
    int chars = p.integerDigits + (p.decimals > 0 ? p.decimals + 1 : 0) + (minimum_ < 0 ? 1 : 0);
    edit_->setMinimumWidth(edit_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (chars + 2) + 8);
}

void NumberField::setCaptionWidth(int pixels)
{
    if (label_)
        label_->setFixedWidth(pixels);
}

QString NumberField::text() const { return edit_->text(); }

void NumberField::setValue(double v)
{
    value_ = v;
    pending_ = false;
    showValue();
    emit valueChanged(value_);
}

// setText does not emit textEdited, so this never comes back through onEdited.
void NumberField::showValue() { edit_->setText(QString::fromStdString(FormatByPicture(value_, picture_))); }

// Any edit clears the pending error, and the next check decides again. Text that is no number yet,
// such as "-", leaves the last value in place and emits nothing.
void NumberField::onEdited(const QString& text)
{
    pending_ = false;
    if (auto v = ParseNumberText(text.toStdString())) {
        value_ = *v;
        emit valueChanged(value_);
    }
}

void NumberField::typeText(const QString& text)
{
    edit_->setText(text);
    onEdited(text);
}

bool NumberField::inRange() const { return !(value_ < minimum_ || value_ > maximum_); }

QString NumberField::rangeMessage() const
{
    return QStringLiteral("入力範囲：") + QString::fromStdString(FormatByPicture(minimum_, picture_)) +
           QStringLiteral(" ～ ") + QString::fromStdString(FormatByPicture(maximum_, picture_));
}

bool NumberField::checkRange()
{
    // An emptied field shows its value again; it never stays without one.
    if (!ParseNumberText(edit_->text().toStdString()))
        showValue();
    if (inRange()) {
        pending_ = false;
        // The value typed is kept unrounded and shown by the picture, like a loaded one.
        showValue();
        return true;
    }
    pending_ = true;
    // The message box takes the focus while it is open; the flag stops eventFilter from starting a
    // second check meanwhile.
    checking_ = true;
    Ui().beep();
    Ui().messageBox(window(), rangeMessage(), caption_, MsgButtons::Ok, MsgIcon::Information);
    checking_ = false;
    return false;
}

bool NumberField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_) {
        if (event->type() == QEvent::FocusIn) {
            visited_ = true;
        } else if (event->type() == QEvent::FocusOut && !checking_) {
            auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus taken by another window (a message box, a menu) is not a leave.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                if (!checkRange()) {
                    // The focus change is still under way here, so taking it back waits for the
                    // event loop. With edit_ as the context object, the call is dropped if the
                    // edit is destroyed first.
                    QTimer::singleShot(0, edit_, [e = edit_] {
                        e->window()->activateWindow();
                        e->setFocus(Qt::OtherFocusReason);
                        e->selectAll();
                    });
                }
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace kelpo
