/*
 * Holds the rules that turn a column description into cell behaviour: the hint, the check of typed
 * text and the shown form. A cell has a value text, which AcceptCellText produces, and a display
 * text, which CellDisplay derives from it. The factories fill just the fields their kind uses and
 * leave the rest at their defaults. The functions keep no state, so typing, pasting and loading
 * can share them.
 */
#include "ui/grid_columns.h"

#include "ui/cp932_validator.h"
#include "ui/number_picture.h"

#include <cmath>

namespace kelpo {

GridColumn GridColumn::Text(const QString& header, int maxBytes, const QString& newRowText)
{
    GridColumn c;
    c.kind = Kind::Text;
    c.header = header;
    c.maxBytes = maxBytes;
    c.newRowText = newRowText;
    c.newRowIsDisplayText = true;
    return c;
}

GridColumn GridColumn::Decimal(const QString& header, double minimum, double maximum, int decimals,
                               const QString& newRowText)
{
    GridColumn c;
    c.kind = Kind::Decimal;
    c.header = header;
    c.minimum = minimum;
    c.maximum = maximum;
    c.decimals = decimals;
    c.newRowText = newRowText;
    return c;
}

GridColumn GridColumn::Choice(const QString& header, const QStringList& items, const QString& newRowText)
{
    GridColumn c;
    c.kind = Kind::Choice;
    c.header = header;
    c.items = items;
    c.newRowText = newRowText;
    return c;
}

QString CellHint(const GridColumn& c)
{
    const QString head = QStringLiteral("入力範囲：");
    switch (c.kind) {
    case GridColumn::Kind::Date:
        return head + QStringLiteral("[M|T|S|H]YY/MM/DD（f3:本日，f4:ｶﾚﾝﾀﾞｰ表示）");
    case GridColumn::Kind::Text:
        return head + QString::number(c.maxBytes) + QStringLiteral("ﾊﾞｲﾄ以内の文字列");
    case GridColumn::Kind::Decimal:
    case GridColumn::Kind::Integer:
        // The limits are written as plain numbers, not with the column's fixed decimals.
        return head + QString::fromStdString(FormatPlainNumber(c.minimum)) + QStringLiteral("～") +
               QString::fromStdString(FormatPlainNumber(c.maximum));
    case GridColumn::Kind::Choice:
        return head + QStringLiteral("(選択ﾘｽﾄ一覧より選択)");
    }
    return {};
}

std::optional<QString> AcceptCellText(const GridColumn& c, const QString& text)
{
    switch (c.kind) {
    case GridColumn::Kind::Text:
        if (!Cp932Validator::Acceptable(text, c.maxBytes, true))
            return std::nullopt;
        return text;
    case GridColumn::Kind::Decimal:
    case GridColumn::Kind::Integer: {
        auto v = ParseNumberText(text.trimmed().toStdString());
        // Both limits are themselves allowed. With 0 to 10, "10" passes and "10.5" is refused, not
        // cut back to 10.
        if (!v || *v < c.minimum || *v > c.maximum)
            return std::nullopt;
        if (c.kind == GridColumn::Kind::Integer && std::floor(*v) != *v)
            return std::nullopt;
        return QString::fromStdString(FormatPlainNumber(*v));
    }
    case GridColumn::Kind::Choice: {
        // Item texts are tried before the index reading. With three items whose texts are not
        // numbers, "2" gives index 2, while "3" and "1.5" are refused.
        int i = c.items.indexOf(text.trimmed());
        if (i >= 0)
            return QString::number(i);
        auto v = ParseNumberText(text.trimmed().toStdString());
        if (v && std::floor(*v) == *v && *v >= 0 && *v < c.items.size())
            return QString::number(static_cast<int>(*v));
        return std::nullopt;
    }
    case GridColumn::Kind::Date:
        return text;
    }
    return std::nullopt;
}

// The value itself is never changed here. Text that does not parse as a number is shown as it
// stands, and so is a choice index outside the list: with two items, "1" shows the second and "2"
// stays "2".
QString CellDisplay(const GridColumn& c, const QString& valueText)
{
    switch (c.kind) {
    case GridColumn::Kind::Decimal: {
        auto v = ParseNumberText(valueText.toStdString());
        return v ? QString::fromStdString(FormatFixed(*v, c.decimals)) : valueText;
    }
    case GridColumn::Kind::Choice: {
        auto v = ParseNumberText(valueText.toStdString());
        if (v && *v >= 0 && *v < c.items.size())
            return c.items.at(static_cast<int>(*v));
        return valueText;
    }
    default:
        return valueText;
    }
}

} // namespace kelpo
