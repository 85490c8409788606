/*
 * Creates, fills and reads back the editors of the grid cells according to each cell's column.
 * Validators limit what can be typed, but the final decision falls in setModelData, where
 * AcceptCellText checks the text. An accepted value is stored under two roles, the value text and
 * its display form, which must always be written together.
 */
#include "ui/grid_delegate.h"

#include "model/qt/ui_services.h"
#include "ui/cp932_validator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace kelpo {

// The columns are not copied: the vector must outlive every use of this delegate, and its order
// must match the model's columns.
GridCellDelegate::GridCellDelegate(const std::vector<GridColumn>* columns, QObject* parent)
    : QStyledItemDelegate(parent), columns_(columns)
{
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const
{
    const GridColumn& c = columns_->at(static_cast<size_t>(index.column()));
    if (c.kind == GridColumn::Kind::Choice) {
        auto* box = new QComboBox(parent);
        box->addItems(c.items);
        return box;
    }
    auto* edit = new QLineEdit(parent);
    if (c.kind == GridColumn::Kind::Text) {
        edit->setValidator(new Cp932Validator(c.maxBytes, true, edit));
    } else if (c.kind == GridColumn::Kind::Decimal || c.kind == GridColumn::Kind::Integer) {
        // A minimum of -5 with 2 decimals gives ^-?\d*(\.\d{0,2})?$, which takes "-1.25" and stops
        // "1.234". The pattern does not know the range, so "-9" can be typed and is refused on
        // commit.
        QString re = c.minimum < 0 ? QStringLiteral("^-?\\d*") : QStringLiteral("^\\d*");
        if (c.kind == GridColumn::Kind::Decimal && c.decimals > 0)
            re += QStringLiteral("(\\.\\d{0,%1})?").arg(c.decimals);
        re += QLatin1Char('$');
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(re), edit));
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return edit;
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString value = index.data(CellValueRole).toString();
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // toInt gives 0 for an empty value, so the list then opens on its first item.
        box->setCurrentIndex(value.toInt());
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        const GridColumn& c = columns_->at(static_cast<size_t>(index.column()));
        // Number editors start from the display text, because setModelData compares with that text
        // to see whether anything was typed.
        edit->setText(c.kind == GridColumn::Kind::Text ? value : index.data(Qt::DisplayRole).toString());
    }
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const GridColumn& c = columns_->at(static_cast<size_t>(index.column()));
    QString typed;
    if (auto* box = qobject_cast<QComboBox*>(editor))
        typed = QString::number(box->currentIndex());
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        typed = edit->text();
    // An unchanged number keeps its unrounded value.
    if (c.kind != GridColumn::Kind::Text && typed == index.data(Qt::DisplayRole).toString())
        return;
    auto accepted = AcceptCellText(c, typed);
    if (!accepted) {
        Ui().beep();
        return;
    }
    // The display is stored, not worked out when painting, so a new value without the second call
    // would leave the old text on screen.
    model->setData(index, *accepted, CellValueRole);
    model->setData(index, CellDisplay(c, *accepted), Qt::DisplayRole);
}

} // namespace kelpo
