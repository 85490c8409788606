/*
 * Provides the common window of the grid input dialogs: edit menu, toolbar, table, status-bar hint
 * and the row and clipboard commands. Menu, toolbar and keys all end in the same Edit methods.
 * Rows and columns are counted from 1 in these methods and from 0 in the table, and the conversion
 * is made where the table is called. Cell contents go through SetCellText, which writes value and
 * display together, or through TypeCellText, which checks the text first. The row commands keep to
 * UsrRecMax and switch the add and insert controls to match.
 */
#include "ui/grid_frame.h"

#include "ui/grid_delegate.h"
#include "ui/number_picture.h"
#include "ui/ini_settings.h"
#include "ui/toolbar_icons.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace kelpo {

GridDialogFrame::GridDialogFrame(const std::string& section, const QString& caption,
                                 std::vector<GridColumn> columns, QWidget* parent)
    : InputDialogFrame(section, caption, parent), columns_(std::move(columns))
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    auto* lay = new QVBoxLayout(body());
    lay->setContentsMargins(0, 0, 0, 0);

    auto* menuBar = new QMenuBar(this);
    mnuEdit = menuBar->addMenu(QStringLiteral("編集(&E)"));
    // One row per command. The action field points at the member that is to receive the menu
    // action, so the loop can fill all six.
    struct Cmd {
        QAction** action;
        const char* text;
        const char* key;
        const char* tip;
        void (GridDialogFrame::*run)();
    };
    const Cmd cmds[] = {
        {&mnuEditCut, "切り取り(&T)", "Cut", "切り取り(Ctrl+X)", &GridDialogFrame::EditCut},
        {&mnuEditCopy, "ｺﾋﾟｰ(&C)", "Copy", "ｺﾋﾟｰ(Ctrl+C)", &GridDialogFrame::EditCopy},
        {&mnuEditPaste, "貼り付け(&P)", "Paste", "貼り付け(Ctrl+V)", &GridDialogFrame::EditPaste},
        {&mnuEditAdd, "ﾃﾞｰﾀ行追加(&A)", "Add", "ﾃﾞｰﾀ行追加", &GridDialogFrame::EditAdd},
        {&mnuEditIns, "ﾃﾞｰﾀ行挿入(&I)", "Insert", "ﾃﾞｰﾀ行挿入(Shift+Ins)", &GridDialogFrame::EditInsert},
        {&mnuEditDel, "ﾃﾞｰﾀ行削除(&D) ", "Delete", "ﾃﾞｰﾀ行削除(Shift+Del)", &GridDialogFrame::EditDelete},
    };
    Toolbar1 = new QToolBar(this);
    Toolbar1->setIconSize(QSize(20, 20));
    for (const Cmd& c : cmds) {
        QString key = QString::fromUtf8(c.key);
        *c.action = mnuEdit->addAction(QString::fromUtf8(c.text));
        connect(*c.action, &QAction::triggered, this, c.run);
        auto* button = Toolbar1->addAction(ToolbarIcon(key), QString::fromUtf8(c.tip));
        button->setToolTip(QString::fromUtf8(c.tip));
        // The key is stored on the button because toolbarButton finds it again by this data, for
        // example when Add and Insert are switched off.
        button->setData(key);
        // The key is captured by value, since the loop's own copy is gone by the time the button
        // is pressed.
        connect(button, &QAction::triggered, this, [this, key] { ToolbarButtonClick(key); });
        toolActions_.push_back(button);
        if (key == QLatin1String("Paste")) {
            mnuEdit->addSeparator();
            Toolbar1->addSeparator();
        }
    }
    mnuEditIns->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    mnuEditDel->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    // The two row actions also belong to the dialog itself, not just to the menu.
    addAction(mnuEditIns);
    addAction(mnuEditDel);
    // The menu bar runs across the whole window, over the buttons too.
    layout()->setMenuBar(menuBar);
    lay->addWidget(Toolbar1);

    // Holds the place between toolbar and grid. It stays hidden, and takes no room, until
    // setTopWidget fills it.
    topHolder_ = new QWidget(body());
    auto* topLay = new QVBoxLayout(topHolder_);
    topLay->setContentsMargins(0, 0, 0, 0);
    topHolder_->hide();
    lay->addWidget(topHolder_);

    vaSpread1 = new QTableWidget(0, static_cast<int>(columns_.size()), body());
    QStringList headers;
    for (const GridColumn& c : columns_)
        headers << c.header;
    vaSpread1->setHorizontalHeaderLabels(headers);
    vaSpread1->setItemDelegate(new GridCellDelegate(&columns_, vaSpread1));
    // One unbroken block at most can be selected, which is why copy and cut look at the first
    // range alone.
    vaSpread1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    vaSpread1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    vaSpread1->installEventFilter(this);
    vaSpread1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // focusChanged reports every focus move in the application. An open cell editor counts as part
    // of the grid, so going from a cell into its editor neither repeats nor clears the hint.
    focusConnection_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        auto inGrid = [this](QWidget* w) { return w && (w == vaSpread1 || vaSpread1->isAncestorOf(w)); };
        if (inGrid(now) && !inGrid(old))
            ShowCellHint(ActiveRow(), ActiveCol());
        else if (inGrid(old) && !inGrid(now))
            StatusBar1->clearMessage();
    });
    // The signal counts from 0 and gives -1 for no cell, which becomes 0 here and is ignored by
    // ShowCellHint.
    cellConnection_ = connect(vaSpread1, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { ShowCellHint(row + 1, col + 1); });
    lay->addWidget(vaSpread1, 1);

    Frame1 = new QFrame(body());
    Frame1->setFrameShape(QFrame::Box);
    lay->addWidget(Frame1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(true);
    // The casts rely on the base frame having a grid layout. The bar takes row 1 across both
    // columns, and the bottom margin of 0 sets it against the window's edge.
    static_cast<QGridLayout*>(layout())->addWidget(StatusBar1, 1, 0, 1, 2);
    static_cast<QGridLayout*>(layout())->setContentsMargins(10, 10, 10, 0);
    resize(640, 520);
}

GridDialogFrame::~GridDialogFrame()
{
    // The child widgets outlive this part of the object: stop their calls into it.
    disconnect(focusConnection_);
    disconnect(cellConnection_);
    vaSpread1->removeEventFilter(this);
}

// The layout makes the widget a child of the holder, which from then on deletes it.
void GridDialogFrame::setTopWidget(QWidget* w)
{
    topHolder_->layout()->addWidget(w);
    topHolder_->show();
}

QAction* GridDialogFrame::toolbarButton(const QString& key) const
{
    for (QAction* a : toolActions_)
        if (a->data().toString() == key)
            return a;
    return nullptr;
}

// The stored numbers are twips and are divided down to pixels only at move and resize. Width and
// height are judged separately, so a zero or oversized one leaves that side as it was.
void GridDialogFrame::placeWindow()
{
    // Centring uses the design size; the stored size is applied afterwards.
    long top = IniGetLong(section(), "Top");
    long left = IniGetLong(section(), "Left");
    long w = IniGetLong(section(), "Width");
    long h = IniGetLong(section(), "Height");
    top = CentredOrStored(top, ScreenHeightTwips(), static_cast<long>(height()) * TwipsPerPixel);
    left = CentredOrStored(left, ScreenWidthTwips(), static_cast<long>(width()) * TwipsPerPixel);
    move(static_cast<int>(left / TwipsPerPixel), static_cast<int>(top / TwipsPerPixel));
    // A stored size larger than the screen is the window's own.
    if (w > 0 && w <= ScreenWidthTwips())
        resize(static_cast<int>(w / TwipsPerPixel), height());
    if (h > 0 && h <= ScreenHeightTwips())
        resize(width(), static_cast<int>(h / TwipsPerPixel));
}

// The size is added to what the base class stores. It is written in twips because placeWindow
// divides by the same factor, so a width of 640 pixels comes back as 640.
void GridDialogFrame::writePlacement()
{
    InputDialogFrame::writePlacement();
    IniSetLong(section(), "Width", static_cast<long>(width()) * TwipsPerPixel);
    IniSetLong(section(), "Height", static_cast<long>(height()) * TwipsPerPixel);
}

void GridDialogFrame::prepareGrid()
{
    vaSpread1->setStyleSheet(QStringLiteral("QTableWidget { background-color: palette(tooltip-base); }"));
    vaSpread1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SetActiveCell(1, 1);
}

// Brings a half-typed value into its cell before the caller reads the grid. The editor is looked
// up at the current cell first, then as the focused widget inside the grid; with neither there is
// nothing to do.
void GridDialogFrame::commitPendingEdit()
{
    QWidget* editor = vaSpread1->indexWidget(vaSpread1->currentIndex());
    if (!editor) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && vaSpread1->isAncestorOf(focus))
            editor = focus;
    }
    if (!editor)
        return;
    // commitData and closeEditor are protected slots of the view, so they are called by name.
    // Commit comes first because closing discards the editor and its text. The commit runs the
    // delegate's check, so a refused text leaves the old value.
    QMetaObject::invokeMethod(vaSpread1, "commitData", Q_ARG(QWidget*, editor));
    QMetaObject::invokeMethod(vaSpread1, "closeEditor", Q_ARG(QWidget*, editor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
}

int GridDialogFrame::RowCount() const { return vaSpread1->rowCount(); }
int GridDialogFrame::ColCount() const { return vaSpread1->columnCount(); }

// A negative count empties the grid. New rows get no contents here; EditAdd calls InitGridRow for
// that.
void GridDialogFrame::SetRowCount(int rows)
{
    int old = vaSpread1->rowCount();
    vaSpread1->setRowCount(rows < 0 ? 0 : rows);
    for (int r = old + 1; r <= rows; ++r)
        lockRowHeight(r);
}

// The mode is set for the whole header, so one call fixes the height of all rows.
void GridDialogFrame::lockRowHeight(int) { vaSpread1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed); }

// Gives 1 when no cell is current, even in a grid without rows, so callers must still compare the
// result with RowCount.
int GridDialogFrame::ActiveRow() const
{
    int r = vaSpread1->currentRow();
    return r < 0 ? 1 : r + 1;
}

int GridDialogFrame::ActiveCol() const
{
    int c = vaSpread1->currentColumn();
    return c < 0 ? 1 : c + 1;
}

void GridDialogFrame::SetActiveCell(int row, int col) { vaSpread1->setCurrentCell(row - 1, col - 1); }

// Makes the item on first use, because a table cell has none until one is set; the table then owns
// it. Cells outside the grid give nullptr, which every caller has to expect. Columns of any kind
// but text are right-aligned.
QTableWidgetItem* GridDialogFrame::cell(int row, int col) const
{
    if (row < 1 || row > RowCount() || col < 1 || col > ColCount())
        return nullptr;
    auto* item = vaSpread1->item(row - 1, col - 1);
    if (!item) {
        item = new QTableWidgetItem;
        if (columns_[static_cast<size_t>(col - 1)].kind != GridColumn::Kind::Text)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        vaSpread1->setItem(row - 1, col - 1, item);
    }
    return item;
}

QString GridDialogFrame::CellText(int row, int col) const
{
    auto* item = cell(row, col);
    return item ? item->data(CellValueRole).toString() : QString();
}

QString GridDialogFrame::CellDisplayText(int row, int col) const
{
    auto* item = cell(row, col);
    return item ? item->data(Qt::DisplayRole).toString() : QString();
}

// Takes the value text as it is, without AcceptCellText: a choice cell needs its index here, not
// the item's text. Typed or pasted text belongs in TypeCellText.
void GridDialogFrame::SetCellText(int row, int col, const QString& text)
{
    auto* item = cell(row, col);
    if (!item)
        return;
    item->setData(CellValueRole, text);
    item->setData(Qt::DisplayRole, CellDisplay(columns_[static_cast<size_t>(col - 1)], text));
}

void GridDialogFrame::SetCellNumber(int row, int col, double value)
{
    SetCellText(row, col, QString::fromStdString(FormatPlainNumber(value)));
}

bool GridDialogFrame::TypeCellText(int row, int col, const QString& text)
{
    // This test comes first because it also proves that col is a valid index into columns_.
    if (!cell(row, col))
        return false;
    auto accepted = AcceptCellText(columns_[static_cast<size_t>(col - 1)], text);
    if (!accepted)
        return false;
    SetCellText(row, col, *accepted);
    return true;
}

// The new-row texts are stored as values, so a choice column's text has to be an index to show its
// item.
void GridDialogFrame::InitGridRow(int row)
{
    for (int c = 1; c <= ColCount(); ++c)
        SetCellText(row, c, columns_[static_cast<size_t>(c - 1)].newRowText);
}

void GridDialogFrame::setAddInsertEnabled(bool on)
{
    mnuEditAdd->setEnabled(on);
    mnuEditIns->setEnabled(on);
    // The buttons are used without a null test: the constructor must have made ones with exactly
    // these keys.
    toolbarButton(QStringLiteral("Add"))->setEnabled(on);
    toolbarButton(QStringLiteral("Insert"))->setEnabled(on);
}

// Appends after the last row and leaves the active cell where it is. With UsrRecMax 3 and two
// rows, the third is added and both commands go off; a further call returns at once.
void GridDialogFrame::EditAdd()
{
    if (RowCount() >= UsrRecMax)
        return;
    SetRowCount(RowCount() + 1);
    InitGridRow(RowCount());
    if (RowCount() == UsrRecMax)
        setAddInsertEnabled(false);
}

// The new row takes the active row's number and pushes that row down: with row 3 active, insertRow
// gets 2 and the old row 3 becomes row 4. In an empty grid the active row counts as 1, so the
// first row is made.
void GridDialogFrame::EditInsert()
{
    if (RowCount() >= UsrRecMax)
        return;
    int at = ActiveRow();
    if (at > RowCount() + 1)
        at = RowCount() + 1;
    // Read before the insertion, which can move the current cell; SetActiveCell then goes back to
    // this column in the new row.
    int col = ActiveCol();
    vaSpread1->insertRow(at - 1);
    lockRowHeight(at);
    InitGridRow(at);
    SetActiveCell(at, col);
    if (RowCount() == UsrRecMax)
        setAddInsertEnabled(false);
}

// Removes the active row only, even when the selection covers several.
void GridDialogFrame::EditDelete()
{
    if (RowCount() == 0)
        return;
    int at = ActiveRow();
    if (at > RowCount())
        at = RowCount();
    vaSpread1->removeRow(at - 1);
    // One row fewer normally leaves room again. EditAdd and EditInsert still test the limit
    // themselves.
    setAddInsertEnabled(true);
}

// Copies the selected block, or the active cell when nothing is selected, as shown on screen.
// Choice cells therefore go out as item text, which AcceptCellText takes back on paste.
void GridDialogFrame::EditCopy()
{
    auto ranges = vaSpread1->selectedRanges();
    int top = ActiveRow(), left = ActiveCol(), bottom = top, right = left;
    if (!ranges.isEmpty()) {
        top = ranges.first().topRow() + 1;
        left = ranges.first().leftColumn() + 1;
        bottom = ranges.first().bottomRow() + 1;
        right = ranges.first().rightColumn() + 1;
    }
    // In an empty grid the active row is 1 and RowCount is 0, so the clipboard keeps what it had.
    if (top > RowCount() || left > ColCount())
        return;
    QString text;
    for (int r = top; r <= bottom; ++r) {
        QStringList cells;
        for (int c = left; c <= right; ++c)
            cells << CellDisplayText(r, c);
        // Each row ends with a line break, the last one too: two rows of two give
        // "a\tb\r\nc\td\r\n". EditPaste removes that final break.
        text += cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    QApplication::clipboard()->setText(text);
}

// The copy must come before the cells are blanked. The rows themselves stay, and since SetCellText
// makes no check, number and choice cells can become empty as well.
void GridDialogFrame::EditCut()
{
    EditCopy();
    auto ranges = vaSpread1->selectedRanges();
    int top = ActiveRow(), left = ActiveCol(), bottom = top, right = left;
    if (!ranges.isEmpty()) {
        top = ranges.first().topRow() + 1;
        left = ranges.first().leftColumn() + 1;
        bottom = ranges.first().bottomRow() + 1;
        right = ranges.first().rightColumn() + 1;
    }
    for (int r = top; r <= bottom && r <= RowCount(); ++r)
        for (int c = left; c <= right && c <= ColCount(); ++c)
            SetCellText(r, c, QString());
}

// Fills cells to the right and down from the active cell. No rows are added: lines below the last
// row and values beyond the last column are dropped.
void GridDialogFrame::EditPaste()
{
    QString text = QApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Without this the closing break would count as one more, empty line and be typed into the row
    // below. "1\t2\r\n" becomes "1\t2", a single line of two values.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    int r = ActiveRow();
    for (const QString& line : lines) {
        if (r > RowCount())
            break;
        // Every line starts again at the active column.
        int c = ActiveCol();
        for (const QString& value : line.split(QLatin1Char('\t'))) {
            if (c > ColCount())
                break;
            TypeCellText(r, c, value); // a value the cell refuses leaves it as it was
            ++c;
        }
        ++r;
    }
}

void GridDialogFrame::ToolbarButtonClick(const QString& key)
{
    if (key == QLatin1String("Cut"))
        EditCut();
    else if (key == QLatin1String("Copy"))
        EditCopy();
    else if (key == QLatin1String("Paste"))
        EditPaste();
    else if (key == QLatin1String("Add"))
        EditAdd();
    else if (key == QLatin1String("Insert"))
        EditInsert();
    else if (key == QLatin1String("Delete"))
        EditDelete();
}

// The hint depends on the column alone; the row only has to be a real one.
void GridDialogFrame::ShowCellHint(int row, int col)
{
    if (row < 1 || col < 1 || col > ColCount())
        return;
    StatusBar1->showMessage(CellHint(columns_[static_cast<size_t>(col - 1)]));
}

// Returning true keeps the key from the table, whose own copy would take just the current cell.
// All other events go on to the base class.
bool GridDialogFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The grid's own clipboard keys while a cell (not an open editor) has the focus.
    if (watched == vaSpread1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            EditCopy();
            return true;
        }
        if (key->matches(QKeySequence::Cut)) {
            EditCut();
            return true;
        }
        if (key->matches(QKeySequence::Paste)) {
            EditPaste();
            return true;
        }
    }
    return InputDialogFrame::eventFilter(watched, event);
}

QString GridDialogFrame::StatusHint() const { return StatusBar1->currentMessage(); }

} // namespace kelpo
