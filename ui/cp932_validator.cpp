/*
 * Each edit is passed or refused as a whole, by the same static test that callers without a widget
 * use: characters first, then encoded width.
 */
#include "ui/cp932_validator.h"

#include "model/cp932.h"

namespace kelpo {

Cp932Validator::Cp932Validator(int maxBytes, bool refuseQuotes, QObject* parent)
    : QValidator(parent), maxBytes_(maxBytes), refuseQuotes_(refuseQuotes)
{
}

bool Cp932Validator::Acceptable(const QString& text, int maxBytes, bool refuseQuotes)
{
    for (QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            return false;
        if (refuseQuotes && c == QLatin1Char('"'))
            return false;
    }
    // A negative width refuses the text whatever the limit. With maxBytes 4, two double-byte
    // characters fit and a third does not.
    int width = Cp932Width(text.toStdString());
    return width >= 0 && width <= maxBytes;
}

QValidator::State Cp932Validator::validate(QString& input, int&) const
{
    return Cp932Validator::Acceptable(input, maxBytes_, refuseQuotes_) ? QValidator::Acceptable : QValidator::Invalid;
}

} // namespace kelpo
