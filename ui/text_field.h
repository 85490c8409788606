// The text input field of the dialogs: an optional caption at its left inside the same
// control, and a line that accepts at most a number of cp932 bytes of cp932 characters.
#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QLineEdit;

namespace kelpo {

class TextField : public QFrame {
    Q_OBJECT
public:
    TextField(const QString& caption, int maxBytes, QWidget* parent = nullptr);

    QString text() const;
    // Sets the text as loaded, unchanged (a stored text is never cut or refused).
    void setText(const QString& text);
    // Acts as typing: the field keeps the text only when its rule accepts it.
    bool typeText(const QString& text);
    QLineEdit* lineEdit() const { return edit_; }
    void setCaptionWidth(int pixels);

private:
    QLabel* label_ = nullptr;
    QLineEdit* edit_ = nullptr;
    int maxBytes_;
};

} // namespace kelpo
