/*
 * Drives the two grid dialogs, frmInpSonota for external loads and frmInpSp for pressure
 * distributions, from the global input data into the grid and back. The usual course is to fill
 * Globals(), Attach the dialog, set UsrRecMax, call Load, edit, and then ClickOK, which writes the
 * rows back and sets InpFlg. UsrRecMax is set before Load throughout. Cells are addressed by row
 * and column from 1 through the dialog's own methods, but from 0 through the Qt table. CellText
 * gives the stored content of a cell and CellDisplayText what the user sees, such as 12.345
 * against 12.35.
 */
#include "ui/frm_inp_sonota.h"
#include "ui/frm_inp_sp.h"
#include "ui/ini_settings.h"
#include "ui/input_handlers.h"
#include "ui/number_field.h"
#include "ui_fixture.h"

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include "key_press.h"

namespace kelpo {
namespace {

using GridDialogs = UiTest;

// Fills the global list with n loads named L1 to Ln, the number also serving as the value in
// column 2. Name and value thus tell which original row has ended up where after an insert or a
// delete.
void addLoads(int n)
{
    for (int i = 1; i <= n; ++i)
        Globals().InpSonota->Gairyoku.Add("L" + std::to_string(i), i, 0, 0, 0, 0);
}

// Menu and toolbar offer the same two commands, so all four actions must agree. A mismatch is
// reported here, and the common state is returned for the caller to judge.
bool addInsertEnabled(GridDialogFrame& d)
{
    bool a = d.mnuEditAdd->isEnabled();
    EXPECT_EQ(d.mnuEditIns->isEnabled(), a);
    EXPECT_EQ(d.toolbarButton(QStringLiteral("Add"))->isEnabled(), a);
    EXPECT_EQ(d.toolbarButton(QStringLiteral("Insert"))->isEnabled(), a);
    return a;
}

TEST_F(GridDialogs, RowLimitDisablesAddAndInsertAndDeleteEnablesThem)
{
    // One row below the limit of 10, so a single Add reaches it.
    addLoads(9);
    frmInpSonota d;
    Attach(d);
    d.UsrRecMax = 10;
    d.Load();
    EXPECT_EQ(d.RowCount(), 9);
    EXPECT_TRUE(addInsertEnabled(d));
    d.ToolbarButtonClick(QStringLiteral("Add"));
    EXPECT_EQ(d.RowCount(), 10);
    EXPECT_FALSE(addInsertEnabled(d));
    // Called directly, past the disabled actions: the methods must hold the limit themselves.
    d.EditAdd();
    d.EditInsert();
    EXPECT_EQ(d.RowCount(), 10);
    d.mnuEditDel->trigger();
    EXPECT_EQ(d.RowCount(), 9);
    EXPECT_TRUE(addInsertEnabled(d));
    EXPECT_TRUE(d.mnuEditDel->isEnabled());
    // A key that belongs to no button is ignored.
    d.ToolbarButtonClick(QStringLiteral("Nothing"));
    EXPECT_EQ(d.RowCount(), 9);
}

TEST_F(GridDialogs, OpeningAboveTheLimitShowsEveryRowAndRefusesAdd)
{
    // Twelve rows against a limit of 10: existing data is never cut to fit. The actions are
    // enabled in this state, so it is EditAdd and EditInsert that have to refuse.
    for (int i = 0; i < 12; ++i)
        Globals().InpSp[1]->Pa.Add(1.0 + i, 0, 0, 0);
    frmInpSp d;
    Attach(d, 1);
    d.UsrRecMax = 10;
    d.Load();
    EXPECT_EQ(d.RowCount(), 12);
    EXPECT_TRUE(addInsertEnabled(d));
    d.EditAdd();
    d.EditInsert();
    EXPECT_EQ(d.RowCount(), 12);
}

TEST_F(GridDialogs, InsertPutsADefaultRowAtTheActiveRow)
{
    addLoads(5);
    frmInpSonota d;
    Attach(d);
    d.UsrRecMax = 10;
    d.Load();
    // The new row takes the place of the active one and pushes it down: L3 moves from row 3 to 4
    // and L5 from 5 to 6. The column plays no part in where the row goes.
    d.SetActiveCell(3, 2);
    d.EditInsert();
    ASSERT_EQ(d.RowCount(), 6);
    EXPECT_EQ(d.CellText(3, 1), QStringLiteral("(未定義)"));
    EXPECT_EQ(d.CellText(3, 2), QStringLiteral("0"));
    // The list column shows a caption but stores its index, here 0, which arrives in Tekiyou after
    // OK.
    EXPECT_EQ(d.CellDisplayText(3, 6), QStringLiteral("常時のみ"));
    EXPECT_EQ(d.CellText(4, 1), QStringLiteral("L3"));
    EXPECT_EQ(d.CellText(6, 1), QStringLiteral("L5"));
    d.ClickOK();
    auto& g = Globals().InpSonota->Gairyoku;
    ASSERT_EQ(g.Count(), 6);
    EXPECT_EQ(g.Item(3)->Name, "(未定義)");
    EXPECT_EQ(g.Item(3)->Tekiyou, 0);
    EXPECT_EQ(g.Item(4)->Name, "L3");
}

TEST_F(GridDialogs, DeleteRemovesTheActiveRow)
{
    addLoads(4);
    frmInpSonota d;
    Attach(d);
    d.UsrRecMax = 10;
    d.Load();
    d.SetActiveCell(2, 1);
    d.EditDelete();
    ASSERT_EQ(d.RowCount(), 3);
    EXPECT_EQ(d.CellText(1, 1), QStringLiteral("L1"));
    EXPECT_EQ(d.CellText(2, 1), QStringLiteral("L3"));
    EXPECT_EQ(d.CellText(3, 1), QStringLiteral("L4"));
    // The global list still holds four loads, as the first dialog was never confirmed. This one
    // has no rows because it was not attached.
    frmInpSonota empty;
    empty.UsrRecMax = 10;
    empty.Load();
    empty.EditDelete(); // no rows: nothing happens
    EXPECT_EQ(empty.RowCount(), 0);
}

TEST_F(GridDialogs, CutCopyAndPasteThroughTheClipboard)
{
    addLoads(3);
    frmInpSonota d;
    Attach(d);
    d.UsrRecMax = 10;
    d.Load();
    // Cut with no block: the active cell alone.
    d.vaSpread1->clearSelection();
    d.SetActiveCell(2, 1);
    // SetActiveCell may select the cell it goes to, so the selection is cleared again to leave an
    // active cell without a block.
    d.vaSpread1->clearSelection();
    d.EditCut();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("L2\r\n"));
    EXPECT_EQ(d.CellText(2, 1), QString());
    EXPECT_EQ(d.CellText(1, 1), QStringLiteral("L1"));

    // Copy a block of two rows and two columns, paste it lower down.
    d.vaSpread1->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
    d.EditCopy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("L1\t1.00\r\n\t2.00\r\n"));
    d.vaSpread1->clearSelection();
    d.SetActiveCell(3, 1);
    // Replaces what was copied, so the paste is checked with values of its own.
    QApplication::clipboard()->setText(QStringLiteral("新荷重\t12.5\r\n"));
    d.EditPaste();
    EXPECT_EQ(d.CellText(3, 1), QStringLiteral("新荷重"));
    EXPECT_EQ(d.CellText(3, 2), QStringLiteral("12.5"));

    // Values a cell refuses are not pasted: out of range, not a number, too long a name.
    QApplication::clipboard()->setText(QStringLiteral("%1\t1000\t-5\tabc\t1\t常時･地震時").arg(QString(13, QChar(0x3042))));
    // Each cell is judged by itself, so a refused value keeps the old content without stopping its
    // neighbours. The 13 characters make 26 bytes against 24, 1000 exceeds 999.99 and "abc" is no
    // number, while -5 and 1 go in. The caption in the last column is stored as its index 2.
    d.EditPaste();
    EXPECT_EQ(d.CellText(3, 1), QStringLiteral("新荷重"));
    EXPECT_EQ(d.CellText(3, 2), QStringLiteral("12.5"));
    EXPECT_EQ(d.CellText(3, 3), QStringLiteral("-5"));
    EXPECT_EQ(d.CellText(3, 4), QStringLiteral("0"));
    EXPECT_EQ(d.CellText(3, 5), QStringLiteral("1"));
    EXPECT_EQ(d.CellText(3, 6), QStringLiteral("2"));
}

TEST_F(GridDialogs, ClipboardKeysOfTheGrid)
{
    addLoads(2);
    frmInpSonota d;
    Attach(d);
    d.UsrRecMax = 10;
    d.Load();
    d.SetActiveCell(1, 2);
    PressKey(d.vaSpread1, Qt::Key_C, Qt::ControlModifier);
    // Copy takes the text as displayed, "1.00", whereas the pasted cell holds the plain number
    // "1".
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1.00\r\n"));
    d.SetActiveCell(2, 2);
    PressKey(d.vaSpread1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(d.CellText(2, 2), QStringLiteral("1"));
    PressKey(d.vaSpread1, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(d.CellText(2, 2), QString());
}

TEST_F(GridDialogs, OkTakesTheValueOfACellStillBeingEdited)
{
    addLoads(1);
    frmInpSonota d;
    Attach(d);
    d.UsrRecMax = 10;
    d.Load();
    d.show();
    QApplication::setActiveWindow(&d);
    // Index (0, 1) of the model is row 1, column 2 of the dialog, the cell that feeds Pv.
    QModelIndex cell = d.vaSpread1->model()->index(0, 1);
    d.vaSpread1->setCurrentIndex(cell);
    d.vaSpread1->edit(cell);
    // The view may not report the open editor as the widget of the cell; then it is looked for by
    // keyboard focus, which is why the dialog was shown and activated first. The text is set
    // without Enter or a change of cell, so only ClickOK can commit it.
    auto* editor = qobject_cast<QLineEdit*>(d.vaSpread1->indexWidget(cell));
    if (!editor)
        editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("42.5"));
    d.ClickOK();
    EXPECT_DOUBLE_EQ(Globals().InpSonota->Gairyoku.Item(1)->Pv, 42.5);
}

TEST_F(GridDialogs, CellTypesAcceptWhatFits)
{
    frmInpSonota d;
    d.UsrRecMax = 10;
    d.Load();
    d.EditAdd();
    // All cases type into the same row, and a refused text leaves what an earlier case put there.
    // Twelve two-byte characters fill the 24 bytes of a name. 999.991 is refused although it would
    // round to 999.99, so the limit applies to the number as typed.
    struct Case {
        int col;
        QString text;
        bool ok;
    } cases[] = {
        {1, QString(12, QChar(0x3042)), true}, {1, QString(13, QChar(0x3042)), false},
        {1, QStringLiteral("a\"b"), false},     {2, QStringLiteral("-999.99"), true},
        {2, QStringLiteral("999.991"), false},  {4, QStringLiteral("99.99"), true},
        {4, QStringLiteral("100"), false},      {6, QStringLiteral("地震時のみ"), true},
        {6, QStringLiteral("3"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.TypeCellText(1, c.col, c.text), c.ok) << c.col << " " << c.text.toStdString();
    // Index of the caption accepted last; the "3" after it lies outside the list and changed
    // nothing.
    EXPECT_EQ(d.CellText(1, 6), QStringLiteral("1"));
}

TEST_F(GridDialogs, StatusBarHintFollowsTheActiveCell)
{
    addLoads(2);
    frmInpSonota d;
    Attach(d);
    d.UsrRecMax = 10;
    d.Load();
    d.show();
    QApplication::setActiveWindow(&d);
    // The hint depends on the focus as well as on the cell: it is filled while the grid has the
    // focus and cleared once a button takes it.
    d.vaSpread1->setFocus();
    d.SetActiveCell(1, 1);
    EXPECT_EQ(d.StatusHint(), QStringLiteral("入力範囲：24ﾊﾞｲﾄ以内の文字列"));
    d.SetActiveCell(1, 2);
    EXPECT_EQ(d.StatusHint(), QStringLiteral("入力範囲：-999.99～999.99"));
    d.SetActiveCell(1, 4);
    EXPECT_EQ(d.StatusHint(), QStringLiteral("入力範囲：-99.99～99.99"));
    d.SetActiveCell(1, 6);
    EXPECT_EQ(d.StatusHint(), QStringLiteral("入力範囲：(選択ﾘｽﾄ一覧より選択)"));
    d.cmdOK->setFocus();
    EXPECT_EQ(d.StatusHint(), QString());

    frmInpSp sp;
    sp.UsrRecMax = 10;
    sp.Load();
    sp.EditAdd();
    // Going to column 2 first makes the step to column 1 a real change of cell.
    sp.SetActiveCell(1, 2);
    sp.SetActiveCell(1, 1);
    EXPECT_EQ(sp.StatusHint(), QStringLiteral("入力範囲：0.1～99.99"));
}

TEST_F(GridDialogs, ExternalLoadsRoundTrip)
{
    Globals().InpSonota->Gairyoku.Add("車両", 12.345, -3.5, 1.25, 2.5, 1);
    frmInpSonota d;
    Attach(d);
    d.UsrRecMax = 10;
    d.Load();
    EXPECT_EQ(d.CellDisplayText(1, 2), QStringLiteral("12.35"));
    EXPECT_EQ(d.CellDisplayText(1, 6), QStringLiteral("地震時のみ"));
    // Only the list column is edited. Pv must come back as 12.345 even though its cell shows
    // 12.35, so OK may not read the displayed text.
    d.TypeCellText(1, 6, QStringLiteral("常時･地震時"));
    d.ClickOK();
    auto row = Globals().InpSonota->Gairyoku.Item(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Name, "車両");
    EXPECT_DOUBLE_EQ(row->Pv, 12.345); // unrounded
    EXPECT_DOUBLE_EQ(row->Ph, -3.5);
    EXPECT_EQ(row->Tekiyou, 2);
    EXPECT_TRUE(Globals().InpSonota->InpFlg);

    // OK with an empty grid stores an empty list and still confirms the group.
    Globals().InpSonota->InpFlg = false;
    frmInpSonota e;
    Attach(e);
    e.UsrRecMax = 10;
    e.Load();
    e.EditDelete();
    e.ClickOK();
    EXPECT_EQ(Globals().InpSonota->Gairyoku.Count(), 0);
    EXPECT_TRUE(Globals().InpSonota->InpFlg);
}

TEST_F(GridDialogs, DistributionRoundTripStoresLayerDeltaZero)
{
    auto& sp = *Globals().InpSp[2];
    sp.Xp = 3.25;
    // None of the four values is zero, so a Delta of 0 after OK was written by the dialog and not
    // carried over.
    sp.Pa.Add(1.5, 12.0, 3, 4);
    frmInpSp d;
    Attach(d, 2);
    d.UsrRecMax = 10;
    d.Load();
    EXPECT_EQ(d.numXp->text(), QStringLiteral("3.25"));
    EXPECT_EQ(d.RowCount(), 1);
    d.EditAdd();
    EXPECT_EQ(d.CellText(2, 1), QString::number(frmInpSp::NewRowValue));
    d.ClickOK();
    ASSERT_EQ(sp.Pa.Count(), 2);
    EXPECT_DOUBLE_EQ(sp.Pa.Item(1)->h, 1.5);
    EXPECT_DOUBLE_EQ(sp.Pa.Item(1)->Delta, 0);
    EXPECT_DOUBLE_EQ(sp.Pa.Item(1)->PL, 4);
    EXPECT_TRUE(sp.InpFlg);
    // The dialog was attached to distribution 2; confirming it must not mark distribution 1 as
    // entered.
    EXPECT_FALSE(Globals().InpSp[1]->InpFlg);
}

TEST_F(GridDialogs, AnEmptyDistributionLoadsEmptyAndIsStoredEmpty)
{
    // Distribution 1 gets a row so that loading or storing under the wrong index shows up, either
    // as a row in the grid or as a lost one here.
    Globals().InpSp[1]->Pa.Add(1.0, 0, 1, 2);
    Globals().InpSp[2]->InpFlg = false;
    frmInpSp d;
    Attach(d, 2);
    d.UsrRecMax = 10;
    d.Load();
    EXPECT_EQ(d.RowCount(), 0);
    d.ClickOK();
    EXPECT_EQ(Globals().InpSp[2]->Pa.Count(), 0);
    EXPECT_TRUE(Globals().InpSp[2]->InpFlg);
    EXPECT_TRUE(Globals().InputModified);
    EXPECT_EQ(Globals().InpSp[1]->Pa.Count(), 1);
}

TEST_F(GridDialogs, EditMenuAndToolbar)
{
    // Neither attached nor loaded: menus, tool tips and captions are complete after construction.
    frmInpSonota d;
    struct Case {
        QAction* item;
        const char* caption;
        const char* key;
        const char* tip;
        // Cut, copy and paste carry no shortcut on their actions although the tips name one; those
        // keys are handled by the grid itself, as the clipboard key test shows.
        QKeySequence shortcut;
    } cases[] = {
        {d.mnuEditCut, "切り取り(&T)", "Cut", "切り取り(Ctrl+X)", {}},
        {d.mnuEditCopy, "ｺﾋﾟｰ(&C)", "Copy", "ｺﾋﾟｰ(Ctrl+C)", {}},
        {d.mnuEditPaste, "貼り付け(&P)", "Paste", "貼り付け(Ctrl+V)", {}},
        {d.mnuEditAdd, "ﾃﾞｰﾀ行追加(&A)", "Add", "ﾃﾞｰﾀ行追加", {}},
        {d.mnuEditIns, "ﾃﾞｰﾀ行挿入(&I)", "Insert", "ﾃﾞｰﾀ行挿入(Shift+Ins)", QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
        {d.mnuEditDel, "ﾃﾞｰﾀ行削除(&D) ", "Delete", "ﾃﾞｰﾀ行削除(Shift+Del)", QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
    };
    EXPECT_EQ(d.mnuEdit->title(), QStringLiteral("編集(&E)"));
    for (const Case& c : cases) {
        EXPECT_EQ(c.item->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.item->shortcut(), c.shortcut) << c.caption;
        QAction* button = d.toolbarButton(QString::fromLatin1(c.key));
        ASSERT_NE(button, nullptr) << c.key;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.tip));
    }
    // One separator after Paste in the menu.
    const auto items = d.mnuEdit->actions();
    // Six commands and the separator.
    ASSERT_EQ(items.size(), 7);
    EXPECT_TRUE(items[3]->isSeparator());
    EXPECT_EQ(d.cmdHelp->text(), QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    frmInpSp sp;
    EXPECT_EQ(sp.cmdDefault->text(), QStringLiteral("ﾃﾞﾌｫﾙﾄ値"));
    EXPECT_EQ(sp.windowTitle(), QStringLiteral("土圧分布の入力"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("その他外力の入力"));
}

TEST_F(GridDialogs, StoredSizeIsAppliedAfterCentring)
{
    IniSetLong("InpSonota", "Width", 9000);
    frmInpSonota d;
    // Taken before Load, which changes the size. The position is worked out from this design width
    // and not from the stored one, so centring has to come before resizing.
    const int designWidth = d.width();
    d.UsrRecMax = 10;
    d.Load();
    // The stored 9000 at 15 units per pixel gives 600 pixels.
    EXPECT_EQ(d.width(), 600);
    long left = CentredOrStored(0, ScreenWidthTwips(), static_cast<long>(designWidth) * TwipsPerPixel);
    EXPECT_EQ(d.pos().x(), left / TwipsPerPixel);
    d.resize(700, 500);
    // Cancel drops the input but still saves the window size, in twips again.
    d.ClickCancel();
    EXPECT_EQ(IniGetLong("InpSonota", "Width"), 700 * TwipsPerPixel);
    EXPECT_EQ(IniGetLong("InpSonota", "Height"), 500 * TwipsPerPixel);
}

// A stored size larger than the screen, or none at all, gives the dialog its own size.
TEST_F(GridDialogs, StoredSizeLargerThanTheScreenIsTheDialogsOwn)
{
    // A first dialog, loaded with nothing stored, supplies the size to compare with. Its Cancel
    // saves that size, which the loop then overwrites.
    frmInpSonota design;
    design.UsrRecMax = 10;
    design.Load();
    const QSize own = design.size();
    design.ClickCancel();
    // Too large, not a number and negative: each must fall back to the dialog's own size.
    for (const char* stored : {"2147483647", "NaN", "-9000"}) {
        ASSERT_TRUE(IniSetString("InpSonota", "Width", stored));
        ASSERT_TRUE(IniSetString("InpSonota", "Height", stored));
        frmInpSonota d;
        d.UsrRecMax = 10;
        d.Load();
        EXPECT_EQ(d.size(), own) << stored;
        d.ClickCancel();
    }
    // Width and height are judged separately. One pixel more than the screen rejects the width,
    // while the valid height of 500 pixels is still applied.
    IniSetLong("InpSonota", "Width", ScreenWidthTwips() + TwipsPerPixel);
    IniSetLong("InpSonota", "Height", 500 * TwipsPerPixel);
    frmInpSonota d;
    d.UsrRecMax = 10;
    d.Load();
    EXPECT_EQ(d.width(), own.width());
    EXPECT_EQ(d.height(), 500);
    d.ClickCancel();
}

} // namespace
} // namespace kelpo
