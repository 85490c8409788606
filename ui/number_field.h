// The numeric input field of the dialogs. It keeps its value unrounded, as given or as
// typed, shows it by its display picture, limits typing to the picture's digits and
// checks its range when the focus leaves it: in range it shows the value by the picture
// again ("0.2" typed reads "0.20"); outside the range it beeps, shows "入力範囲：min ～
// max" titled with its caption, keeps the text as typed and takes the focus back.
#pragma once

#include <QFrame>
#include <QString>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace kelpo {

class NumberField : public QFrame {
    Q_OBJECT
public:
    NumberField(const QString& caption, const char* picture, double minimum, double maximum,
                QWidget* parent = nullptr);
    ~NumberField() override;

    // The value as held: unrounded, as set or as typed. An emptied field gives back the
    // value it had before it was emptied.
    double value() const { return value_; }
    void setValue(double v);

    const QString& caption() const { return caption_; }
    const std::string& picture() const { return picture_; }
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    QString text() const;
    QLineEdit* lineEdit() const { return edit_; }
    void setCaptionWidth(int pixels);
    // A field may let the user type more digits than its display picture shows.
    void setTypingPicture(const char* picture);

    bool inRange() const;
    // "入力範囲：" min " ～ " max, both by the display picture.
    QString rangeMessage() const;
    // The check made when the focus leaves the field: true when in range; otherwise the
    // beep and the range message (titled with the caption), and false.
    bool checkRange();
    // True while a failed check has not been followed by a correction: the dialog's OK
    // refuses to go on.
    bool rangeErrorPending() const { return pending_; }
    // True once the focus has been in the field.
    bool visited() const { return visited_; }

    // For tests and the OK button: act as if the user typed this text.
    void typeText(const QString& text);

signals:
    void valueChanged(double value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showValue();
    void onEdited(const QString& text);

    QString caption_;
    std::string picture_;
    double minimum_;
    double maximum_;
    double value_ = 0;
    bool pending_ = false;
    bool visited_ = false;
    bool checking_ = false;
    QLabel* label_ = nullptr;
    QLineEdit* edit_ = nullptr;
};

} // namespace kelpo
