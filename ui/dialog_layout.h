// Layout helpers shared by the input dialogs: headings, ruled tables of number
// fields with row and column headings.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QFrame;
class QLabel;
class QWidget;

namespace kelpo {

class NumberField;

QLabel* Heading(const QString& text, QWidget* parent);

// A ruled table: column headings over the columns, a row heading at the left of each
// row, and the given fields as cells (row by row).
QFrame* RuledTable(const QString& corner, const QStringList& columnHeadings, const QStringList& rowHeadings,
                   const std::vector<std::vector<QWidget*>>& cells, QWidget* parent);

} // namespace kelpo
