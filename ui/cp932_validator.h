// Typing rule of the text fields and text cells: the text must be representable in
// cp932 and fit a number of cp932 bytes (a double-byte character counts two). Fields
// that hold a title or a name also refuse double quotes and line breaks, which the
// input data file cannot carry inside a quoted text.
#pragma once

#include <QValidator>

namespace kelpo {

class Cp932Validator : public QValidator {
    Q_OBJECT
public:
    Cp932Validator(int maxBytes, bool refuseQuotes, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;
    int maxBytes() const { return maxBytes_; }

    // The same test without a widget.
    static bool Acceptable(const QString& text, int maxBytes, bool refuseQuotes);

private:
    int maxBytes_;
    bool refuseQuotes_;
};

} // namespace kelpo
