// Column types of the input grids and the cell rules that follow from them: what a cell
// accepts, how it shows its value, the text it gives back and the status-bar hint.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kelpo {

struct GridColumn {
    enum class Kind { Date, Text, Decimal, Integer, Choice };
    Kind kind = Kind::Text;
    QString header;
    int maxBytes = 0;       // Text
    double minimum = 0;     // Decimal, Integer
    double maximum = 0;     // Decimal, Integer
    int decimals = 0;       // Decimal
    QStringList items;      // Choice
    QString newRowText;     // what a new row's cell gets
    bool newRowIsDisplayText = false;

    static GridColumn Text(const QString& header, int maxBytes, const QString& newRowText);
    static GridColumn Decimal(const QString& header, double minimum, double maximum, int decimals,
                              const QString& newRowText);
    static GridColumn Choice(const QString& header, const QStringList& items, const QString& newRowText);
};

// "入力範囲：..." for a cell of this column (the empty text for a type without a hint).
QString CellHint(const GridColumn& column);

// The value a text would give a cell of this column, or nothing when the cell refuses it.
// Text cells give the text; number cells the number's plain text; choice cells the
// item's index (the index itself or the item's text is accepted).
std::optional<QString> AcceptCellText(const GridColumn& column, const QString& text);

// What a cell shows for its value text.
QString CellDisplay(const GridColumn& column, const QString& valueText);

} // namespace kelpo
