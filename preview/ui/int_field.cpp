#include "preview/ui/int_field.h"

#include "model/qt/ui_services.h"

#include <QFocusEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <string>

namespace preview {

namespace {

QString Decimal(long v)
{
    return QString::number(v);
}

} // namespace

IntField::IntField(const QString& label, long minimum, long maximum, QWidget* parent)
    : QLineEdit(parent), label_(label), minimum_(minimum), maximum_(maximum)
{
    // Digits only, with a sign where the range reaches below zero; one digit more than
    // the largest bound so that a value out of range can still be typed and refused.
    const int digits = static_cast<int>(std::max(Decimal(maximum).size(), Decimal(-minimum).size()));
    const QString pattern = (minimum < 0 ? QStringLiteral("-?") : QString()) +
                            QStringLiteral("[0-9]{0,%1}").arg(digits + 1);
    setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, [this]() { reported_ = false; });
}

long IntField::value() const
{
    const std::string t = text().trimmed().toStdString();
    long v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

void IntField::setValue(long v)
{
    setText(Decimal(v));
}

bool IntField::inRange() const
{
    const long v = value();
    return v >= minimum_ && v <= maximum_;
}

QString IntField::rangeMessage() const
{
    return QStringLiteral("入力範囲：") + Decimal(minimum_) + QStringLiteral(" ～ ") + Decimal(maximum_);
}

bool IntField::checkRange()
{
    if (inRange())
        return true;
    checking_ = true;
    kelpo::Ui().beep();
    kelpo::Ui().messageBox(this, rangeMessage(), label_, kelpo::MsgButtons::Ok, kelpo::MsgIcon::Information);
    reported_ = true;
    setFocus(Qt::OtherFocusReason);
    selectAll();
    checking_ = false;
    return false;
}

void IntField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A focus lost to the message box itself, or to another window, is no leaving.
    if (checking_ || event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (!inRange()) {
        // Checked once the focus change has finished, so that the field can take it back.
        // A field hidden meanwhile (its dialog closed) is not checked.
        QTimer::singleShot(0, this, [this]() {
            if (isVisible())
                checkRange();
        });
    }
}

} // namespace preview
