// Editors of the grid cells, one kind per column type: a cp932 text line, a number line
// limited to the column's decimals, a choice list. A typed value the column refuses
// leaves the cell as it was.
#pragma once

#include "ui/grid_columns.h"

#include <QStyledItemDelegate>

#include <vector>

namespace kelpo {

// Roles of a grid cell: the value text (plain number, choice index or text).
inline constexpr int CellValueRole = Qt::UserRole + 1;

class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridCellDelegate(const std::vector<GridColumn>* columns, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    const std::vector<GridColumn>* columns_;
};

} // namespace kelpo
