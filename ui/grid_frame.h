// The frame of the two row dialogs on top of the input dialog frame: the grid with one
// cell type per column, the row limit UsrRecMax, the Edit menu and toolbar with the
// clipboard and row commands, the status-bar hint of the cell being edited, a legend
// frame under the grid, and a window size kept in Kelpo.INI.
#pragma once

#include "ui/dialog_frame.h"
#include "ui/grid_columns.h"

#include <vector>

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTableWidget;
class QTableWidgetItem;
class QToolBar;

namespace kelpo {

class GridDialogFrame : public InputDialogFrame {
    Q_OBJECT
public:
    GridDialogFrame(const std::string& section, const QString& caption, std::vector<GridColumn> columns,
                    QWidget* parent = nullptr);
    ~GridDialogFrame() override;

    long UsrRecMax = 0;

    // Grid access, rows and columns counted from 1.
    int RowCount() const;
    void SetRowCount(int rows);
    int ColCount() const;
    int ActiveRow() const;
    int ActiveCol() const;
    void SetActiveCell(int row, int col);
    // The cell's value as text: a number's plain text, a choice's index, a text as is.
    QString CellText(int row, int col) const;
    void SetCellNumber(int row, int col, double value);
    // Sets a cell from text without the cell type's test (a value placed by the program).
    void SetCellText(int row, int col, const QString& text);
    // Sets a cell as the user would type it: refused (false) when the type does not allow it.
    bool TypeCellText(int row, int col, const QString& text);
    QString CellDisplayText(int row, int col) const;
    const std::vector<GridColumn>& columns() const { return columns_; }

    // The commands of the Edit menu and the toolbar.
    void EditAdd();
    void EditInsert();
    void EditDelete();
    void EditCut();
    void EditCopy();
    void EditPaste();
    // Dispatch of a toolbar button by its key; unknown keys do nothing.
    void ToolbarButtonClick(const QString& key);

    QString StatusHint() const;

    QMenu* mnuEdit = nullptr;
    QAction* mnuEditCut = nullptr;
    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditPaste = nullptr;
    QAction* mnuEditAdd = nullptr;
    QAction* mnuEditIns = nullptr;
    QAction* mnuEditDel = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QTableWidget* vaSpread1 = nullptr;
    QFrame* Frame1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // The toolbar's own buttons, by key.
    QAction* toolbarButton(const QString& key) const;

protected:
    // Fills a new row with the column defaults.
    virtual void InitGridRow(int row);
    // Controls between the toolbar and the grid (the distribution dialog's fields).
    void setTopWidget(QWidget* w);
    void prepareGrid() override;
    void commitPendingEdit() override;
    void placeWindow() override;
    void writePlacement() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowCellHint(int row, int col);
    void setAddInsertEnabled(bool on);
    void lockRowHeight(int row);
    QTableWidgetItem* cell(int row, int col) const;

    std::vector<GridColumn> columns_;
    std::vector<QAction*> toolActions_;
    QWidget* topHolder_ = nullptr;
    QMetaObject::Connection focusConnection_;
    QMetaObject::Connection cellConnection_;
};

} // namespace kelpo
