#include "model/qt/message_text.h"

namespace kelpo {

namespace {

constexpr QChar kOpening(0xFF08);   // （
constexpr QChar kClosing(0xFF09);   // ）
constexpr QChar kWordJoiner(0x2060);
constexpr QChar kNoBreakSpace(0x00A0);
// The longest part kept whole, in characters between the brackets: a third of the
// narrowest box.
constexpr qsizetype kLongestUnbroken = 20;

} // namespace

QString UnbrokenBrackets(const QString& text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype close = text.indexOf(kClosing, i + 1);
        bool keep = text[i] == kOpening && close > i && close - i - 1 <= kLongestUnbroken;
        if (keep) {
            const QStringView inside = QStringView(text).mid(i + 1, close - i - 1);
            keep = !inside.contains(QLatin1Char('\n')) && !inside.contains(kOpening);
        }
        if (!keep) {
            out += text[i++];
            continue;
        }
        out += kOpening;
        for (qsizetype k = i + 1; k <= close; ++k) {
            // Between the two halves of a surrogate pair nothing may stand.
            if (!text[k].isLowSurrogate())
                out += kWordJoiner;
            out += text[k] == QLatin1Char(' ') ? kNoBreakSpace : text[k];
        }
        i = close + 1;
    }
    return out;
}

} // namespace kelpo
