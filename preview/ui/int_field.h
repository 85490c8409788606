// A whole-number input field of Preview's dialogs. It checks its range when the focus
// leaves it: outside the range it beeps, shows "入力範囲：min ～ max" titled with its
// label, and takes the focus back.
#pragma once

#include <QLineEdit>
#include <QString>

namespace preview {

class IntField : public QLineEdit {
    Q_OBJECT
public:
    IntField(const QString& label, long minimum, long maximum, QWidget* parent = nullptr);

    // The whole number the text holds; 0 for an empty text.
    long value() const;
    void setValue(long v);

    const QString& label() const { return label_; }
    long minimum() const { return minimum_; }
    long maximum() const { return maximum_; }

    bool inRange() const;
    // "入力範囲：" min " ～ " max.
    QString rangeMessage() const;
    // The check made when the focus leaves the field: true when in range; otherwise the
    // beep and the range message, the focus back in the field, and false.
    bool checkRange();
    // True after a failed check until the text changes: the message was shown already.
    bool rangeReported() const { return reported_; }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString label_;
    long minimum_;
    long maximum_;
    bool reported_ = false;
    bool checking_ = false;
};

} // namespace preview
