/*
 * Runs the main window through its own handlers and checks what they leave in the global input
 * records, the ini file and the window itself. Answers to message boxes and file dialogs are
 * queued in services() before the call, and the messages and file requests raised are read back
 * from there afterwards; since both pile up, tests clear them between cases. The cases cover which
 * buttons are enabled and coloured, default earth pressure values, saving, opening and the recent
 * list, the questions about unsaved input, and finally window position, page setup and the about
 * box. Records changed directly take effect on the buttons after MenuRefresh.
 */
#include "calc/earth_pressure/sp_diagram.h"
#include "calc/earth_pressure/sp_try.h"
#include "model/input_file.h"
#include "model/qt/page_setup_dialog.h"
#include "ui/dialog_frame.h"
#include "ui/frm_about.h"
#include "ui/frm_inp_sp.h"
#include "ui/frm_menu_main.h"
#include "ui/ini_settings.h"
#include "ui/input_handlers.h"
#include "ui/number_field.h"
#include "ui/number_picture.h"
#include "ui/product_info.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QToolBar>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>

#include <fstream>

namespace kelpo {
namespace {

TEST_F(MainWindow, FirstStartShowsTheDefaultState)
{
    EXPECT_EQ(main->windowTitle(), ProductInfo::Title());
    EXPECT_FALSE(Globals().InputModified);
    EXPECT_TRUE(Globals().CurrentFileName.empty());
    // An unused recent entry is disabled and shows just its number with the access key, "&1" to
    // "&4".
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(main->mnuFileName[static_cast<size_t>(i)]->isEnabled());
        EXPECT_EQ(main->mnuFileName[static_cast<size_t>(i)]->text(), QStringLiteral("&%1").arg(i + 1));
    }
    for (int i : {0, 1, 2, 3, 4, 5, 6, 9})
        EXPECT_FALSE(main->IsConfirmedColour(i)) << i;
    // Buttons 7 and 8 need earth pressure method 2, and 10 and 11 need the confirmed input groups;
    // a fresh start has neither.
    for (int i : {7, 8, 10, 11})
        EXPECT_FALSE(main->cmdMenu[static_cast<size_t>(i)]->isEnabled()) << i;
    EXPECT_TRUE(main->cmdMenu[12]->isEnabled());
}

TEST_F(MainWindow, SettingsLiveInThePerUserFolderEvenOnAFreshAccount)
{
    const QString fresh = path(QStringLiteral("fresh/share"));
    // The variable must be set before the window is built, because the constructor derives the
    // settings folder from it. No step here creates the folder, so writing the ini file has to do
    // so.
    qputenv("XDG_DATA_HOME", fresh.toUtf8());
    frmMenuMain m;
    EXPECT_TRUE(QString::fromStdString(Globals().UserDataFolder).startsWith(fresh + QStringLiteral("/Morvenda/")));
    // The second entry pushes the first one down, so a.klp ends up as FileName2. Menu entries
    // count from 0 and ini keys from 1, hence index 1 below.
    m.AddRecentFile("/d/a.klp");
    m.AddRecentFile("/d/b.klp");
    EXPECT_TRUE(QString::fromStdString(Globals().IniFilePath).startsWith(fresh));
    EXPECT_EQ(IniGetString("FileName", "FileName2"), "/d/a.klp");
    EXPECT_TRUE(m.mnuFileName[1]->isEnabled());
}

// With method 1 the calculation needs the required groups and nothing more. Method 2 enables
// button 7, and button 8 as well once Kh reaches 0.001. Each distribution enabled this way must be
// confirmed and have at least one layer before the calculation opens. A Kh of 0.0009 counts as no
// earthquake, so the last row calculates without the seismic distribution.
TEST_F(MainWindow, MenuRefreshRules)
{
    struct Case {
        long method;
        double kh;
        bool sp1Flag, sp2Flag;
        int sp1Layers, sp2Layers;
        bool e7, e8, calc;
    } cases[] = {
        {1, 0.0, false, false, 0, 0, false, false, true},
        {2, 0.0, false, false, 0, 0, true, false, false},
        {2, 0.0, true, false, 1, 0, true, false, true},
        {2, 0.0, true, false, 0, 0, true, false, false},    // confirmed without a layer
        {2, 0.001, true, false, 1, 0, true, true, false},   // the seismic one is missing
        {2, 0.001, true, true, 1, 2, true, true, true},
        {2, 0.0009, true, false, 2, 0, true, false, true},
    };
    for (const Case& c : cases) {
        // Layers are added, not replaced, so each row starts from reset records. The confirmations
        // are set after the reset, which would otherwise wipe them.
        ResetInputData();
        confirmRequired();
        auto& g = Globals();
        g.InpSpMethod->Method = c.method;
        g.InpJyoken->Kh = c.kh;
        g.InpSp[1]->InpFlg = c.sp1Flag;
        g.InpSp[2]->InpFlg = c.sp2Flag;
        for (int i = 0; i < c.sp1Layers; ++i)
            g.InpSp[1]->Pa.Add(1, 0, 1, 2);
        for (int i = 0; i < c.sp2Layers; ++i)
            g.InpSp[2]->Pa.Add(1, 0, 1, 2);
        main->MenuRefresh();
        EXPECT_EQ(main->cmdMenu[7]->isEnabled(), c.e7) << c.method << " " << c.kh;
        EXPECT_EQ(main->cmdMenu[8]->isEnabled(), c.e8) << c.method << " " << c.kh;
        EXPECT_EQ(main->cmdMenu[10]->isEnabled(), c.calc) << c.method << " " << c.kh << " " << c.sp1Layers;
        EXPECT_EQ(main->cmdMenu[11]->isEnabled(), c.calc);
        // A disabled button may still carry its earlier colour, so the colour is compared just for
        // rows where button 7 is enabled. The row with a confirmation but no layer expects the
        // colour although the calculation stays blocked.
        if (c.e7) {
            EXPECT_EQ(main->IsConfirmedColour(7), c.sp1Flag);
        }
    }
}

TEST_F(MainWindow, EachRequiredGroupIsNeededAndTheShearKeyIsNot)
{
    for (int missing = 0; missing < 6; ++missing) {
        ResetInputData();
        confirmRequired();
        auto& g = Globals();
        // The addresses are taken after the reset of this round, so that they point into the
        // records MenuRefresh will read.
        bool* flags[] = {&g.InpJyoken->InpFlg, &g.InpQa->InpFlg,     &g.InpZairyo->InpFlg,
                         &g.InpKeijyo->InpFlg, &g.InpMorido->InpFlg, &g.InpSpMethod->InpFlg};
        *flags[missing] = false;
        main->MenuRefresh();
        EXPECT_FALSE(main->cmdMenu[10]->isEnabled()) << missing;
        // Flag and button numbers part at the end: the sixth flag belongs to button 6, because
        // button 5 is the shear key, which is not required.
        static const int buttonOf[] = {0, 1, 2, 3, 4, 6};
        EXPECT_FALSE(main->IsConfirmedColour(buttonOf[missing]));
    }
    ResetInputData();
    confirmRequired();
    main->MenuRefresh();
    EXPECT_TRUE(main->cmdMenu[10]->isEnabled());
    // The calculation is open although the shear key was not confirmed and its button has no
    // colour.
    EXPECT_FALSE(main->IsConfirmedColour(5));
}

// Leaving method 2 disables the distribution button but does not reset its colour, since the
// distribution is still confirmed and will count again when method 2 returns.
TEST_F(MainWindow, SwitchingBackToMethodOneKeepsTheColours)
{
    auto& g = Globals();
    g.InpSpMethod->Method = 2;
    g.InpSp[1]->InpFlg = true;
    main->MenuRefresh();
    EXPECT_TRUE(main->IsConfirmedColour(7));
    g.InpSpMethod->Method = 1;
    main->MenuRefresh();
    EXPECT_FALSE(main->cmdMenu[7]->isEnabled());
    EXPECT_TRUE(main->IsConfirmedColour(7));
}

TEST_F(MainWindow, DisabledDistributionButtonsAreDrawnDisabled)
{
    auto& g = Globals();
    // Expected colours come from the application palette, so the test does not depend on the
    // desktop theme.
    const QPalette sys = QApplication::palette();
    g.InpSpMethod->Method = 2;
    g.InpJyoken->Kh = 0.2;
    g.InpSp[1]->InpFlg = g.InpSp[2]->InpFlg = true;
    main->MenuRefresh();
    // The first refresh colours both buttons while they are enabled, and this second one disables
    // them with the colour still set. That is the state in which a coloured text could be mistaken
    // for a usable button.
    g.InpSpMethod->Method = 1;
    main->MenuRefresh();
    for (size_t i : {7u, 8u}) {
        const QPushButton* b = main->cmdMenu[i];
        ASSERT_FALSE(b->isEnabled()) << i;
        EXPECT_TRUE(main->IsConfirmedColour(static_cast<int>(i))) << i;
        // The confirmed colour belongs to the enabled look only.
        EXPECT_EQ(b->palette().color(QPalette::Active, QPalette::ButtonText), sys.color(QPalette::Active, QPalette::Highlight));
        // The inactive group is used when the window does not have the focus; without the colour
        // there, confirmed buttons would look unconfirmed in the background.
        EXPECT_EQ(b->palette().color(QPalette::Inactive, QPalette::ButtonText),
                  sys.color(QPalette::Inactive, QPalette::Highlight));
        EXPECT_EQ(b->palette().color(QPalette::Disabled, QPalette::ButtonText),
                  sys.color(QPalette::Disabled, QPalette::ButtonText)) << i;
    }
    // Enabled again, the buttons show their colour.
    g.InpSpMethod->Method = 2;
    main->MenuRefresh();
    EXPECT_TRUE(main->cmdMenu[7]->isEnabled());
    // Without a group argument color() reads the current group of the palette, that is, what the
    // button shows at this moment.
    EXPECT_EQ(main->cmdMenu[7]->palette().color(QPalette::ButtonText), sys.color(QPalette::Highlight));
}

TEST_F(MainWindow, LoadRowsColourTheExternalLoadsButton)
{
    // Confirming the dialog is not enough here, in contrast to the required groups: the colour
    // stands for at least one load row.
    Globals().InpSonota->InpFlg = true;
    main->MenuRefresh();
    EXPECT_FALSE(main->IsConfirmedColour(9));
    Globals().InpSonota->Gairyoku.Add("a", 1, 0, 0, 0, 0);
    main->MenuRefresh();
    EXPECT_TRUE(main->IsConfirmedColour(9));
}

TEST_F(MainWindow, MenuButtonsOpenTheirDialogsAndRefresh)
{
    // The click runs the whole chain: the dialog is opened through RunModal, OK sets InpFlg and
    // InputModified, and the refresh afterwards colours the button. The window must be enabled
    // again once the dialog is gone.
    main->cmdMenu_Click(0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QStringLiteral("設計条件の入力"));
    EXPECT_TRUE(Globals().InpJyoken->InpFlg);
    EXPECT_TRUE(Globals().InputModified);
    EXPECT_TRUE(main->IsConfirmedColour(0));
    EXPECT_TRUE(main->isEnabled());

    Globals().InpSpMethod->Method = 2;
    Globals().InpJyoken->Kh = 0.2;
    // Method and Kh were written straight into the records, so the buttons 7 and 8 have to be
    // refreshed before they are used.
    main->MenuRefresh();
    main->cmdMenu_Click(7);
    main->cmdMenu_Click(8);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[1], QStringLiteral("常時土圧分布の入力"));
    EXPECT_EQ(opened[2], QStringLiteral("地震時土圧分布の入力"));
    EXPECT_TRUE(Globals().InpSp[1]->InpFlg);
    EXPECT_TRUE(Globals().InpSp[2]->InpFlg);
    // These are window titles, not button captions, and the two can differ: the title for button 1
    // has one character more than its caption.
    const char* titles[] = {"地盤の許容支持力度の入力", "材料条件の入力", "躯体形状の入力", "盛土形状の入力",
                            "突起の入力", "適用土圧公式の入力"};
    for (int i = 1; i <= 6; ++i) {
        main->cmdMenu_Click(i);
        EXPECT_EQ(opened.back(), QString::fromUtf8(titles[i - 1]));
    }
    main->cmdMenu_Click(9);
    EXPECT_EQ(opened.back(), QStringLiteral("その他外力の入力"));
}

TEST_F(MainWindow, CalculationFailureIsReportedAndSuccessIsNoted)
{
    confirmRequired();
    // A wall without any height cannot be designed.
    Globals().InpKeijyo->H2 = 0;
    Globals().InpKeijyo->H1 = 0;
    Globals().InpKeijyo->B2 = Globals().InpKeijyo->B3 = Globals().InpKeijyo->B4 = 0;
    // All groups are confirmed, so the button is enabled and the failure comes from the
    // calculation itself. It must end in one critical message and leave the window usable.
    main->MenuRefresh();
    main->cmdMenu_Click(10);
    ASSERT_EQ(services().messages.size(), 1u);
    EXPECT_TRUE(services().messages[0].text.startsWith(QStringLiteral("計算を実行できませんでした。")));
    EXPECT_EQ(services().messages[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(main->isEnabled());

    ResetInputData();
    confirmRequired();
    Globals().InpKeijyo->H1 = 0.5;
    Globals().InpKeijyo->H2 = 3.0;
    Globals().InpKeijyo->B1 = 0.5;
    main->MenuRefresh();
    // Printing runs the calculation first, so this one click covers both the successful run and
    // the opening of the print dialog.
    main->cmdMenu_Click(11);
    // A calculation that went through opens the print dialog and reports no failure of it.
    EXPECT_EQ(opened.back(), QStringLiteral("検討結果の印刷"));
    // The messages were not cleared after the first half, so entry 0 is the expected failure from
    // there and the search starts behind it.
    for (size_t i = 1; i < services().messages.size(); ++i)
        EXPECT_FALSE(services().messages[i].text.startsWith(QStringLiteral("計算を実行できませんでした。")));
}

TEST_F(MainWindow, DefaultValuesFillTheDistributionFromTheTrialWedge)
{
    Globals().InpKeijyo->H2 = 3.0;
    Globals().InpKeijyo->H1 = 0.5;
    Globals().InpKeijyo->Hwb = 1.0;
    frmInpSp d;
    Attach(d, 1);
    d.UsrRecMax = 10;
    d.Load();
    // The signal is emitted by hand in place of a click. Its handler computes the trial wedge from
    // the global records and fills the grid and the fields of the dialog.
    emit d.CalcData();
    EXPECT_TRUE(services().messages.empty()) << services().messages[0].text.toStdString();
    EXPECT_EQ(d.RowCount(), 2); // above and below the water line
    // H2 alone is 3.0, so a wedge height above it shows that more of the wall than H2 has been
    // counted.
    EXPECT_GT(d.numH->value(), 3.0);
    // Filled-in defaults are a proposal. The record stays unconfirmed until OK, which then copies
    // both rows into Pa.
    EXPECT_FALSE(Globals().InpSp[1]->InpFlg);
    d.ClickOK();
    EXPECT_EQ(Globals().InpSp[1]->Pa.Count(), 2);
}

// Two inputs are crossed here. A water level of 0 gives one layer and 1.0 gives two, split at the
// water line; k picks the ordinary wedge (1) or the seismic one (2). Dialog fields and grid cells
// must then equal the calculated results, with nothing lost on the way.
TEST_F(MainWindow, DefaultValuesFollowTheWaterLineAndTheCondition)
{
    struct Case {
        double water;
        double kh;
        int k;
        int rows;
    } cases[] = {{0, 0, 1, 1}, {1.0, 0, 1, 2}, {0, 0.2, 2, 1}, {1.0, 0.2, 2, 2}};
    for (const Case& c : cases) {
        ResetInputData();
        auto& g = Globals();
        g.InpKeijyo->H2 = 3.0;
        g.InpKeijyo->H1 = 0.5;
        // Both water levels get the same height, so a row expects the same number of layers
        // whichever condition is calculated.
        g.InpKeijyo->Hwb = g.InpKeijyo->Hwbe = c.water;
        g.InpJyoken->Kh = c.kh;
        services().messages.clear();
        frmInpSp d;
        Attach(d, c.k);
        d.UsrRecMax = 10;
        d.Load();
        emit d.CalcData();
        ASSERT_TRUE(services().messages.empty()) << services().messages[0].text.toStdString();
        ASSERT_EQ(d.RowCount(), c.rows) << c.water << " " << c.k;
        // The result records are read after CalcData, which fills them for this condition.
        const auto& wedge = *g.ResSpTry[c.k];
        EXPECT_DOUBLE_EQ(d.numXp->value(), wedge.Xp);
        EXPECT_DOUBLE_EQ(d.numH->value(), wedge.h);
        EXPECT_DOUBLE_EQ(d.numJei->value(), wedge.Jei);
        EXPECT_DOUBLE_EQ(d.numDelta->value(), wedge.Delta);
        const auto& layers = *g.ResSpAnt[c.k]->Jiban();
        for (int i = 1; i <= c.rows; ++i) {
            // Cell texts are parsed back to numbers. A cell that cannot be read becomes -1 and so
            // fails against the layer value instead of crashing the test.
            EXPECT_DOUBLE_EQ(ParseNumberText(d.CellText(i, 1).toStdString()).value_or(-1), layers.Item(i)->h);
            EXPECT_DOUBLE_EQ(ParseNumberText(d.CellText(i, 2).toStdString()).value_or(-1), layers.Item(i)->PaU);
            EXPECT_DOUBLE_EQ(ParseNumberText(d.CellText(i, 3).toStdString()).value_or(-1), layers.Item(i)->PaL);
        }
        // The seismic dialog takes the seismic wedge, whose wall friction angle differs.
        if (c.k == 2) {
            // If the seismic dialog took the wedge of the ordinary condition by mistake, the
            // comparisons above could still agree with each other. The differing angle rules that
            // out.
            EXPECT_NE(wedge.Delta, g.ResSpTry[1]->Delta);
        }
        // Asking for defaults is no edit: neither the confirmation nor the modified mark may
        // change before OK.
        EXPECT_FALSE(g.InpSp[c.k]->InpFlg);
        EXPECT_FALSE(g.InputModified);
    }
}

TEST_F(MainWindow, DefaultValuesThatFailLeaveTheGridAndSaySo)
{
    // The row gives the grid something to lose. After the failed calculation it must still be
    // there, shown as "2", together with one message.
    Globals().InpSp[1]->Pa.Add(2.0, 0, 5, 6);
    Globals().InpZairyo.reset(); // the trial wedge has no materials to work with
    frmInpSp d;
    Attach(d, 1);
    d.UsrRecMax = 10;
    d.Load();
    emit d.CalcData();
    ASSERT_EQ(services().messages.size(), 1u);
    EXPECT_EQ(d.RowCount(), 1);
    EXPECT_EQ(d.CellText(1, 1), QStringLiteral("2"));
}

TEST_F(MainWindow, ClosingPrompts)
{
    // Cancel keeps the window open, No closes without saving, and Yes closes just when the save
    // went through. The strings in saveAnswer are not used as names; what matters is whether the
    // list is empty, which stands for a cancelled save dialog.
    struct Case {
        bool modified;
        std::vector<MsgResult> answers;
        std::vector<QString> saveAnswer;
        bool closes;
        bool saved;
    } cases[] = {
        {false, {}, {}, true, false},
        {true, {MsgResult::Cancel}, {}, false, false},
        {true, {MsgResult::No}, {}, true, false},
        {true, {MsgResult::Yes}, {}, false, false},                 // save dialog cancelled: stays open
        {true, {MsgResult::Yes}, {QStringLiteral("out.klp")}, true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        services().messages.clear();
        services().messageAnswers = {c.answers.begin(), c.answers.end()};
        QString target = path(QStringLiteral("case%1.klp").arg(++n));
        services().fileAnswers.clear();
        if (!c.saveAnswer.empty())
            services().fileAnswers.push_back(target);
        // Without a current name, Yes has to go through the save dialog. A name left over from an
        // earlier case would be saved to directly and skip it.
        Globals().CurrentFileName.clear();
        Globals().InputModified = c.modified;
        EXPECT_EQ(main->QueryClose(), c.closes) << n;
        EXPECT_EQ(services().messages.size(), c.modified ? 1u : 0u) << n;
        if (c.modified) {
            EXPECT_EQ(services().messages[0].title, QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝ終了"));
            EXPECT_EQ(services().messages[0].text,
                      QStringLiteral("現在編集中の入力ﾃﾞｰﾀがあります。上書き保存してから終了しますか？\n\n編集中のﾌｧｲﾙ名："));
        }
        EXPECT_EQ(QFile::exists(target), c.saved) << n;
        // Saving clears the mark. Answering No does not, although the window closes.
        EXPECT_EQ(Globals().InputModified, c.modified && !c.saved) << n;
        // The window position is written when the close is accepted. The ini file holds it in
        // twips, hence the factor.
        if (c.closes) {
            EXPECT_EQ(IniGetLong("MenuMain", "Left"), static_cast<long>(main->pos().x()) * TwipsPerPixel);
        }
    }
}

// One long session, where each step builds on the files and the list left by the step before.
// Saving under a name sets the caption, the current file, the head of the list and InitDir in one
// go, and clears the modified mark.
TEST_F(MainWindow, SaveAsOpenAndTheRecentList)
{
    Globals().InpJyoken->Title = "壁A";
    Globals().InpJyoken->InpFlg = true;
    Globals().InputModified = true;
    const QString a = path(QStringLiteral("a.klp"));
    services().fileAnswers = {a};
    EXPECT_TRUE(main->FileSaveAs());
    EXPECT_EQ(main->windowTitle(), ProductInfo::Title() + QStringLiteral(" - a.klp"));
    EXPECT_EQ(Globals().CurrentFileName, a.toStdString());
    EXPECT_FALSE(Globals().InputModified);
    EXPECT_EQ(IniGetString("FileName", "FileName1"), a.toStdString());
    EXPECT_EQ(IniGetString("FileName", "InitDir"), dir.path().toStdString());
    EXPECT_TRUE(main->mnuFileName[0]->isEnabled());
    // A used entry shows its number followed by the full path, not the bare file name that the
    // caption has.
    EXPECT_EQ(main->mnuFileName[0]->text(), QStringLiteral("&1 ") + a);

    // New keeps the list; the input becomes fresh, untitled and unmodified.
    Globals().InputModified = true;
    main->FileNew();
    EXPECT_EQ(Globals().InpJyoken->Title, "(未定義)");
    EXPECT_FALSE(Globals().InputModified);
    EXPECT_TRUE(Globals().CurrentFileName.empty());
    EXPECT_EQ(main->windowTitle(), ProductInfo::Title());

    // Open with unsaved input asks first; answering No opens without saving.
    Globals().InputModified = true;
    services().messages.clear();
    services().messageAnswers = {MsgResult::No};
    services().fileAnswers = {a};
    main->FileOpen();
    ASSERT_GE(services().messages.size(), 1u);
    EXPECT_EQ(services().messages[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(Globals().InpJyoken->Title, "壁A");
    EXPECT_TRUE(Globals().InpJyoken->InpFlg);
    EXPECT_EQ(Globals().CurrentFileName, a.toStdString());
    EXPECT_FALSE(Globals().InputModified); // the design is the file's

    // Cancel at the question keeps everything.
    services().messages.clear();
    services().messageAnswers = {MsgResult::Cancel};
    Globals().InpJyoken->Title = "編集中";
    Globals().InputModified = true;
    main->FileOpen();
    EXPECT_EQ(Globals().InpJyoken->Title, "編集中");
    // One request came from the save dialog and one from the first open. The cancelled open must
    // not add a third, because the question comes before the file dialog.
    EXPECT_TRUE(services().fileRequests.size() == 2u);

    // The list: Save As with a path already fourth moves it to the head.
    Globals().InputModified = false;
    // After the three saves the list reads d, c, b, a. Saving to a again moves it instead of
    // adding it twice: a, d, c, b.
    for (const char* n : {"b.klp", "c.klp", "d.klp"}) {
        services().fileAnswers = {path(QString::fromLatin1(n))};
        ASSERT_TRUE(main->FileSaveAs());
    }
    EXPECT_EQ(IniGetString("FileName", "FileName4"), a.toStdString());
    services().fileAnswers = {a};
    ASSERT_TRUE(main->FileSaveAs());
    EXPECT_EQ(IniGetString("FileName", "FileName1"), a.toStdString());
    EXPECT_EQ(IniGetString("FileName", "FileName2"), path(QStringLiteral("d.klp")).toStdString());
    EXPECT_EQ(IniGetString("FileName", "FileName4"), path(QStringLiteral("b.klp")).toStdString());
    // Saving the head again keeps the order.
    ASSERT_TRUE(main->FileSave());
    EXPECT_EQ(IniGetString("FileName", "FileName2"), path(QStringLiteral("d.klp")).toStdString());

    // A recent entry opens without changing the list, and its folder becomes InitDir.
    IniSetString("FileName", "InitDir", "/elsewhere");
    // The index counts from 0, so 2 means FileName3, which is c.klp at this point. InitDir was
    // moved elsewhere just before so that its change can be seen.
    main->FileOpenRecent(2);
    EXPECT_EQ(Globals().CurrentFileName, path(QStringLiteral("c.klp")).toStdString());
    EXPECT_EQ(IniGetString("FileName", "FileName1"), a.toStdString());
    EXPECT_EQ(IniGetString("FileName", "InitDir"), dir.path().toStdString());
}

// Open and a recent entry have to ask the same question and obey the same answers. Cancel stops
// everything, No opens and drops the edits, and Yes opens just if the save succeeded. A design
// that already has a name is saved without a dialog.
TEST_F(MainWindow, UnsavedChangesPromptBeforeOpenAndARecentEntry)
{
    const QString other = path(QStringLiteral("other.klp"));
    Globals().InpJyoken->Title = "別の壁";
    long code = 0;
    // The file to be opened is written first, with its own title, so the title in memory later
    // tells whether it was loaded or the edited design was kept.
    ASSERT_TRUE(SaveInputFile(other.toStdString(), code));
    struct Case {
        bool recent;
        bool titled;
        MsgResult answer;
        bool saveDialogConfirmed;
        bool opened;
        bool saved;
    } cases[] = {
        {false, false, MsgResult::Cancel, false, false, false},
        {false, false, MsgResult::No, false, true, false},
        {false, false, MsgResult::Yes, false, false, false}, // Save As dialog cancelled: nothing opens
        {false, false, MsgResult::Yes, true, true, true},
        {false, true, MsgResult::Yes, false, true, true},
        {true, false, MsgResult::Cancel, false, false, false},
        {true, false, MsgResult::No, false, true, false},
        {true, false, MsgResult::Yes, false, false, false},
        {true, true, MsgResult::Yes, false, true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        ResetInputData();
        Globals().InpJyoken->Title = "編集中";
        const QString own = path(QStringLiteral("own%1.klp").arg(n));
        Globals().CurrentFileName = c.titled ? own.toStdString() : std::string();
        Globals().InputModified = true;
        // The recent entry is put straight into the ini file, where FileOpenRecent(0) looks up
        // FileName1.
        IniSetString("FileName", "FileName1", other.toStdString());
        services().messages.clear();
        services().fileRequests.clear();
        services().messageAnswers = {c.answer};
        services().fileAnswers.clear();
        // Answers are used up in the order they are queued, so the save target must come before
        // the file to open. For Yes on an untitled design with a confirmed dialog the queue is
        // own, other; for a titled one just other.
        if (c.saveDialogConfirmed)
            services().fileAnswers.push_back(own);
        // The open dialog gets an answer just in cases where it should be reached. A recent entry
        // shows no open dialog, and after Cancel or a failed save the open has to stop earlier.
        if (!c.recent && c.answer != MsgResult::Cancel && (c.answer != MsgResult::Yes || c.titled || c.saveDialogConfirmed))
            services().fileAnswers.push_back(other);
        if (c.recent)
            main->FileOpenRecent(0);
        else
            main->FileOpen();
        ASSERT_GE(services().messages.size(), 1u) << n;
        EXPECT_EQ(services().messages[0].buttons, MsgButtons::YesNoCancel) << n;
        EXPECT_TRUE(services().messages[0].text.startsWith(QStringLiteral("現在編集中の入力ﾃﾞｰﾀがあります。"))) << n;
        EXPECT_EQ(Globals().InpJyoken->Title, c.opened ? "別の壁" : "編集中") << n;
        EXPECT_EQ(QFile::exists(own), c.saved) << n;
        if (c.opened) {
            EXPECT_EQ(Globals().CurrentFileName, other.toStdString()) << n;
        }
    }
}

// InputModified is not set here, yet New asks, so its question does not depend on unsaved edits as
// the one at opening does.
TEST_F(MainWindow, NewAsksFirstAndCancelChangesNothing)
{
    Globals().InpJyoken->Title = "壁B";
    Globals().CurrentFileName = "/x/b.klp";
    services().messageAnswers = {MsgResult::Cancel};
    main->tbrMenu_ButtonClick(QStringLiteral("New"));
    ASSERT_EQ(services().messages.size(), 1u);
    EXPECT_EQ(services().messages[0].text, QStringLiteral("現在編集中の入力ﾃﾞｰﾀを全て破棄し，入力ﾃﾞｰﾀを初期化します。"));
    EXPECT_EQ(services().messages[0].title, QStringLiteral("新規作成"));
    EXPECT_EQ(services().messages[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(Globals().InpJyoken->Title, "壁B");
    EXPECT_EQ(Globals().CurrentFileName, "/x/b.klp");
    // A key that matches no button does nothing, so the message count stays at one.
    main->tbrMenu_ButtonClick(QStringLiteral("Unknown"));
    EXPECT_EQ(services().messages.size(), 1u);
    // The menu entry leads to the same handler. The queued Cancel is used up, and the default
    // answer lets the reset go through.
    main->mnuFileNew->trigger();
    EXPECT_EQ(Globals().InpJyoken->Title, "(未定義)");
    EXPECT_TRUE(Globals().CurrentFileName.empty());
}

// An open must read and accept the whole file before it touches anything. Three refused files are
// tried against the same design, and title, name and caption must be unchanged after each of them.
TEST_F(MainWindow, FailedOpensKeepTheDesignAndItsName)
{
    Globals().InpJyoken->Title = "残す";
    Globals().CurrentFileName = "/x/y.klp";
    const QString caption = main->windowTitle();
    const QString txt = path(QStringLiteral("note.txt"));
    const QString old = path(QStringLiteral("old.KLP"));
    const QString cut = path(QStringLiteral("cut.klp")); // ends before its version line
    {
        std::ofstream(txt.toStdString()) << "x";
        // The version is read from the third line, where it follows 32 blanks and ends at the
        // bracket. This gives the 0.90 quoted in the message. The upper-case ending must not get
        // the file turned away before that check.
        std::ofstream(old.toStdString()) << "line1\r\nline2\r\n" << std::string(32, ' ') << "0.90]\r\n";
        std::ofstream(cut.toStdString()) << "MORVENDA INPUT FILE FORMAT V1\r\n";
    }
    // A wrong ending yields the general message alone. A wrong version is reported first and the
    // general message follows, so the order of the texts matters.
    struct Case {
        QString file;
        std::vector<QString> texts;
    } cases[] = {
        {txt, {QStringLiteral("指定された入力ﾃﾞｰﾀﾌｧｲﾙの読み込みができませんでした。")}},
        {old, {QStringLiteral("入力ﾃﾞｰﾀﾌｧｲﾙの書式（Ver.0.90）には現在対応しておりません。"),
               QStringLiteral("指定された入力ﾃﾞｰﾀﾌｧｲﾙの読み込みができませんでした。")}},
        {cut, {QStringLiteral("入力ﾃﾞｰﾀﾌｧｲﾙの書式（Ver.error）には現在対応しておりません。"),
               QStringLiteral("指定された入力ﾃﾞｰﾀﾌｧｲﾙの読み込みができませんでした。")}},
    };
    for (const Case& c : cases) {
        services().messages.clear();
        services().fileAnswers = {c.file};
        main->FileOpen();
        // The count is asserted before the loop, because indexing past the recorded messages would
        // be undefined.
        ASSERT_EQ(services().messages.size(), c.texts.size()) << c.file.toStdString();
        for (size_t i = 0; i < c.texts.size(); ++i)
            EXPECT_TRUE(services().messages[i].text.startsWith(c.texts[i])) << services().messages[i].text.toStdString();
        // Code 0 marks a refusal by the program itself, as opposed to an error met while reading.
        EXPECT_TRUE(services().messages.back().text.contains(QStringLiteral("（ｴﾗｰｺｰﾄﾞ ： 0）")));
        EXPECT_EQ(services().messages.back().title, QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ読み込みｴﾗｰ"));
        EXPECT_EQ(Globals().InpJyoken->Title, "残す");
        EXPECT_EQ(Globals().CurrentFileName, "/x/y.klp");
        EXPECT_EQ(main->windowTitle(), caption);
    }
}

TEST_F(MainWindow, OpenAcceptsAnUpperCaseEndingAndPutsTheFileFirst)
{
    const QString file = path(QStringLiteral("WALL.KLP"));
    Globals().InpJyoken->Title = "大文字";
    long code = 0;
    ASSERT_TRUE(SaveInputFile(file.toStdString(), code));
    // Without this reset the title would already be in memory, and the check after the open would
    // pass even if nothing had been loaded.
    ResetInputData();
    // An older entry at the head shows that the opened file goes in front and pushes it to second
    // place. Opening through the recent list, by contrast, leaves the order alone.
    IniSetString("FileName", "FileName1", "/old/first.klp");
    services().fileAnswers = {file};
    main->FileOpen();
    EXPECT_TRUE(services().messages.empty());
    EXPECT_EQ(Globals().InpJyoken->Title, "大文字");
    EXPECT_EQ(main->windowTitle(), ProductInfo::Title() + QStringLiteral(" - WALL.KLP"));
    EXPECT_EQ(Globals().CurrentFileName, file.toStdString());
    EXPECT_EQ(IniGetString("FileName", "FileName1"), file.toStdString());
    EXPECT_EQ(IniGetString("FileName", "FileName2"), "/old/first.klp");
    EXPECT_EQ(IniGetString("FileName", "InitDir"), dir.path().toStdString());
    // The Open dialog is the one of the file command.
    ASSERT_EQ(services().fileRequests.size(), 1u);
    EXPECT_FALSE(services().fileRequests[0].save);
    EXPECT_EQ(services().fileRequests[0].title, QStringLiteral("ﾌｧｲﾙを開く..."));
}

// Once the edits have been given up at the question, a successful open must clear the modified
// mark. If it stayed set, the next open and the closing would ask about edits that no longer
// exist.
TEST_F(MainWindow, EditsDiscardedAtAnOpenAreNotAskedAboutAtQuitting)
{
    const QString a = path(QStringLiteral("a.klp"));
    const QString b = path(QStringLiteral("b.klp"));
    long code = 0;
    ASSERT_TRUE(SaveInputFile(a.toStdString(), code));
    ASSERT_TRUE(SaveInputFile(b.toStdString(), code));
    struct Case {
        const char* name;
        bool recent; // the second file is opened from the recent list
    } const cases[] = {{"Open", false}, {"recent entry", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services().fileAnswers = {a};
        main->FileOpen();
        ASSERT_EQ(Globals().CurrentFileName, a.toStdString());
        // An edit: the design-conditions dialog confirmed.
        main->cmdMenu_Click(0);
        // OK in the dialog sets the mark even though no value was changed, so this is enough to
        // bring up the question at the next open.
        ASSERT_TRUE(Globals().InputModified);
        // Open: いいえ to the save question, and the file chosen.
        services().messages.clear();
        services().messageAnswers = {MsgResult::No};
        services().fileAnswers = {b};
        main->FileOpen();
        ASSERT_EQ(services().messages.size(), 1u);
        EXPECT_EQ(services().messages[0].buttons, MsgButtons::YesNoCancel);
        ASSERT_EQ(Globals().CurrentFileName, b.toStdString());
        // Another file opened, then the program closed: no question.
        services().messages.clear();
        if (c.recent) {
            // FileOpenRecent counts from 0, so index 1 below reads FileName2.
            IniSetString("FileName", "FileName2", a.toStdString());
            main->FileOpenRecent(1);
        } else {
            services().fileAnswers = {a};
            main->FileOpen();
        }
        ASSERT_EQ(Globals().CurrentFileName, a.toStdString());
        // Both the second open and the close have to pass in silence; a single message would mean
        // the mark had survived.
        EXPECT_TRUE(main->QueryClose());
        EXPECT_TRUE(services().messages.empty());
        EXPECT_FALSE(Globals().InputModified);
    }
}

TEST_F(MainWindow, NewAndAFailedOpenAfterAnEdit)
{
    const QString missing = path(QStringLiteral("missing.klp"));
    // A failed open keeps the edited design, and the question at quitting.
    main->cmdMenu_Click(0);
    // The user agrees to lose the edits, but the file does not exist. Since nothing was loaded,
    // the edited design is still the current one and must stay marked as modified.
    services().messageAnswers = {MsgResult::No};
    services().fileAnswers = {missing};
    main->FileOpen();
    EXPECT_TRUE(Globals().InputModified);
    services().messages.clear();
    services().messageAnswers = {MsgResult::Cancel};
    EXPECT_FALSE(main->QueryClose());
    EXPECT_EQ(services().messages.size(), 1u);
    // New discards the edits after its own question: quitting then asks nothing.
    services().messages.clear();
    services().messageAnswers = {MsgResult::Ok};
    main->FileNew();
    EXPECT_FALSE(Globals().InputModified);
    EXPECT_TRUE(main->QueryClose());
    // The one message is the question asked by New. QueryClose added none.
    EXPECT_EQ(services().messages.size(), 1u);
}

TEST_F(MainWindow, CaptionsOfTheMenusToolbarAndButtons)
{
    EXPECT_EQ(main->mnuFile->title(), QStringLiteral("ﾌｧｲﾙ(&F)"));
    EXPECT_EQ(main->mnuAbout->text(), QStringLiteral("&?"));
    QStringList items;
    // Separators are turned into "-", so the check covers the grouping and the order of the
    // entries as well as their texts.
    for (QAction* a : main->mnuFile->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, (QStringList{QStringLiteral("新規作成(&N)"), QStringLiteral("ﾌｧｲﾙを開く(&O)..."),
                                  QStringLiteral("ﾌｧｲﾙに名前を付けて保存(&A)..."), QStringLiteral("ﾌｧｲﾙの上書き保存(&S)..."),
                                  QStringLiteral("-"), QStringLiteral("&1"), QStringLiteral("&2"), QStringLiteral("&3"),
                                  QStringLiteral("&4"), QStringLiteral("-"), QStringLiteral("ﾌﾟﾛｸﾞﾗﾑ終了(&X)")}));
    QStringList tools;
    // The data of a tool button is the key that tbrMenu_ButtonClick compares, so it is checked
    // together with the tooltip. A changed key would leave a button that does nothing.
    for (QAction* a : main->tbrMenu->actions())
        tools << (a->isSeparator() ? QStringLiteral("-") : a->data().toString() + QLatin1Char('=') + a->toolTip());
    EXPECT_EQ(tools, (QStringList{QStringLiteral("New=新規作成"), QStringLiteral("Open=ﾌｧｲﾙを開く..."),
                                  QStringLiteral("SaveAs=ﾌｧｲﾙに名前を付けて保存..."), QStringLiteral("Save=ﾌｧｲﾙの上書き保存"),
                                  QStringLiteral("-"), QStringLiteral("Printer=ﾍﾟｰｼﾞの設定")}));
    EXPECT_EQ(main->Frame1->title(), QStringLiteral("ﾒｲﾝﾒﾆｭｰ"));
    EXPECT_EQ(main->cmdExit->text(), QStringLiteral("  ﾌﾟﾛｸﾞﾗﾑ終了"));
    const char* captions[13] = {"設計条件の入力",     "地盤の許容支持力の入力",   "材料条件の入力",   "躯体形状の入力",
                                "盛土形状の入力",     "突起の入力",               "適用土圧公式の入力", "常時土圧分布の入力",
                                "地震時土圧分布の入力", "その他の外力の入力",     "計算実行および結果の確認",
                                "　　計算結果の印刷", "連番条件設定"};
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(main->cmdMenu[static_cast<size_t>(i)]->text(), QString::fromUtf8(captions[i])) << i;
        // The tag of a button is tied to its index through frmMenuMain::Tags, so captions, buttons
        // and tags have to keep one common order.
        EXPECT_EQ(main->cmdMenu[static_cast<size_t>(i)]->property("Tag").toString(),
                  QString::fromLatin1(frmMenuMain::Tags[i]));
    }
    // Element 11 is as high as two rows.
    main->show();
    // Heights are whole pixels, so more than 2h - 1 means at least 2h: for a row of 30 the button
    // must have 60 or more. The layout sets these heights when the window is shown.
    EXPECT_GT(main->cmdMenu[11]->height(), 2 * main->cmdMenu[10]->height() - 1);
}

TEST_F(MainWindow, AReadErrorInsideTheFileKeepsTheDesignAndShowsItsCode)
{
    const QString file = path(QStringLiteral("cut.klp"));
    long code = 0;
    ASSERT_TRUE(SaveInputFile(file.toStdString(), code));
    {
        // Cutting the file to half its size leaves the start intact, so the format is accepted and
        // reading fails further on. The inner scope closes the file before the window opens it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(f.size() / 2));
    }
    Globals().InpJyoken->Title = "残す";
    // This flag is a second witness beside the title: a load that replaced some records before it
    // failed would show in one of the two.
    Globals().InpQa->InpFlg = true;
    Globals().CurrentFileName = "/x/y.klp";
    services().fileAnswers = {file};
    main->FileOpen();
    ASSERT_EQ(services().messages.size(), 1u);
    EXPECT_EQ(services().messages[0].title, QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ読み込みｴﾗｰ"));
    // A failure in the middle of reading carries a code other than 0, which tells it apart from a
    // refused format.
    EXPECT_FALSE(services().messages[0].text.contains(QStringLiteral("（ｴﾗｰｺｰﾄﾞ ： 0）")))
        << services().messages[0].text.toStdString();
    EXPECT_EQ(Globals().InpJyoken->Title, "残す");
    EXPECT_TRUE(Globals().InpQa->InpFlg);
    EXPECT_EQ(Globals().CurrentFileName, "/x/y.klp");
    // A file that could not be read must not enter the recent list.
    EXPECT_TRUE(IniGetString("FileName", "FileName1").empty());
}

TEST_F(MainWindow, ARecentEntryThatCannotBeReadStaysInTheList)
{
    const std::string missing = path(QStringLiteral("gone.klp")).toStdString();
    main->AddRecentFile(missing);
    // InitDir gets a value of its own, so that a change made before the file was read successfully
    // would be noticed.
    IniSetString("FileName", "InitDir", "/elsewhere");
    Globals().CurrentFileName = "/x/y.klp";
    // The read error, then the question whether the entry is to go: No keeps it.
    services().messageAnswers = {MsgResult::Ok, MsgResult::No};
    // Two questions follow each other: the error with code 53 for a file not found, then whether
    // the entry should be removed. The answers are queued in that order, and No leaves the entry
    // both in the ini file and in the menu.
    main->FileOpenRecent(0);
    ASSERT_EQ(services().messages.size(), 2u);
    EXPECT_TRUE(services().messages[0].text.contains(QStringLiteral("（ｴﾗｰｺｰﾄﾞ ： 53）\nﾌｧｲﾙが見つかりません。")))
        << services().messages[0].text.toStdString();
    EXPECT_EQ(services().messages[1].buttons, MsgButtons::YesNo);
    EXPECT_EQ(IniGetString("FileName", "FileName1"), missing);
    EXPECT_TRUE(main->mnuFileName[0]->isEnabled());
    EXPECT_EQ(IniGetString("FileName", "InitDir"), "/elsewhere");
    EXPECT_EQ(Globals().CurrentFileName, "/x/y.klp");
    EXPECT_TRUE(services().fileRequests.empty());
}

TEST_F(MainWindow, WriteFailureKeepsTheStateAndReportsIt)
{
    Globals().InputModified = true;
    // The design has a name, so FileSave writes without a dialog. The folders in the path do not
    // exist, which makes the write fail.
    Globals().CurrentFileName = path(QStringLiteral("no/such/folder/x.klp")).toStdString();
    EXPECT_FALSE(main->FileSave());
    ASSERT_EQ(services().messages.size(), 1u);
    EXPECT_EQ(services().messages[0].title, QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ書き込みｴﾗｰ"));
    EXPECT_TRUE(services().messages[0].text.startsWith(QStringLiteral("入力ﾃﾞｰﾀﾌｧｲﾙを作成することができませんでした。")));
    // The mark must survive a failed write, or closing would drop the edits without a question.
    // The recent list likewise gets no entry for a file that was not written.
    EXPECT_TRUE(Globals().InputModified);
    EXPECT_TRUE(IniGetString("FileName", "FileName1").empty());
}

// A cancelled dialog is silent, while a failed write gives one message. In both cases name,
// caption, modified mark and list stay as before, so the new name may be taken over only after the
// write has succeeded.
TEST_F(MainWindow, SaveAsThatFailsOrIsCancelledKeepsTheState)
{
    struct Case {
        QString answer; // empty: the dialog is cancelled
        size_t messages;
    } cases[] = {{QString(), 0}, {path(QStringLiteral("no/such/folder/n.klp")), 1}};
    for (const Case& c : cases) {
        Globals().CurrentFileName = "/x/y.klp";
        Globals().InputModified = true;
        IniSetString("FileName", "FileName1", "/x/y.klp");
        const QString caption = main->windowTitle();
        services().messages.clear();
        services().fileAnswers.clear();
        if (!c.answer.isEmpty())
            services().fileAnswers.push_back(c.answer);
        EXPECT_FALSE(main->FileSaveAs());
        ASSERT_EQ(services().messages.size(), c.messages);
        if (c.messages) {
            EXPECT_EQ(services().messages[0].title, QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ書き込みｴﾗｰ"));
        }
        EXPECT_EQ(Globals().CurrentFileName, "/x/y.klp");
        EXPECT_TRUE(Globals().InputModified);
        EXPECT_EQ(main->windowTitle(), caption);
        EXPECT_EQ(IniGetString("FileName", "FileName1"), "/x/y.klp");
        // The save dialog starts on the current file.
        EXPECT_EQ(services().fileRequests.back().fileName, QStringLiteral("/x/y.klp"));
        EXPECT_TRUE(services().fileRequests.back().save);
    }
}

TEST_F(MainWindow, StoredMainWindowPosition)
{
    // Each axis is judged separately. A stored 0, a negative value, or one at or beyond the screen
    // edge leads to centring, so -15 with 300 is centred vertically but keeps its left position. A
    // value 15 twips inside the edge is still accepted, which pins down the upper limit.
    struct Case {
        long top, left;
        bool centredV, centredH;
    } cases[] = {{0, 0, true, true}, {150, 300, false, false}, {-15, 300, true, false},
                 {ScreenHeightTwips(), ScreenWidthTwips() + 15, true, true},
                 {ScreenHeightTwips() - 15, ScreenWidthTwips() - 15, false, false}};
    for (const Case& c : cases) {
        IniSetLong("MenuMain", "Top", c.top);
        IniSetLong("MenuMain", "Left", c.left);
        std::string ini = Globals().IniFilePath;
        // The position is read in the constructor, so every case writes the ini values first and
        // builds a new window.
        frmMenuMain m;
        long h = static_cast<long>(m.frameGeometry().height()) * TwipsPerPixel;
        long w = static_cast<long>(m.frameGeometry().width()) * TwipsPerPixel;
        // A stored 0 makes CentredOrStored return the centred position, which gives the expected
        // value. The sizes include the window frame, and the division turns twips into pixels.
        EXPECT_EQ(m.pos().y(), (c.centredV ? CentredOrStored(0, ScreenHeightTwips(), h) : c.top) / TwipsPerPixel);
        EXPECT_EQ(m.pos().x(), (c.centredH ? CentredOrStored(0, ScreenWidthTwips(), w) : c.left) / TwipsPerPixel);
    }
}

TEST_F(MainWindow, PageSetupKeepsWholeMillimetres)
{
    IniSetLong("Printer", "MarginTop(mm)", 15);
    double shownTop = -1;
    bool confirm = true;
    // The runner replaces the page setup dialog while it is in scope. It notes the top margin
    // offered and then sets new ones, as a user would. It captures confirm by reference, so later
    // changes to it steer the following calls.
    ScopedPageSetupRunner runner([&](QWidget*, QPrinter& printer) {
        shownTop = printer.pageLayout().margins(QPageLayout::Millimeter).top();
        printer.setPageMargins(QMarginsF(4, 12.5, 0, 0), QPageLayout::Millimeter);
        return confirm;
    });
    main->tbrMenu_ButtonClick(QStringLiteral("Printer"));
    EXPECT_DOUBLE_EQ(shownTop, 15.0);
    // Margins are stored as whole millimetres with halves going up, so 12.5 becomes 13.
    EXPECT_EQ(IniGetString("Printer", "MarginTop(mm)"), "13");
    EXPECT_EQ(IniGetString("Printer", "MarginLeft(mm)"), "4");
    EXPECT_TRUE(main->isEnabled());
    // The runner still changes the printer margins but now reports a cancel, so the 20 in the ini
    // file must not be overwritten.
    confirm = false;
    IniSetLong("Printer", "MarginTop(mm)", 20);
    main->PageSetup();
    EXPECT_EQ(IniGetString("Printer", "MarginTop(mm)"), "20");
    // A margin that is no number or lies outside 0 to 999 mm is shown as none.
    for (const char* damaged : {"NaN", "-5", "1000", "9223372036854775807"}) {
        ASSERT_TRUE(IniSetString("Printer", "MarginTop(mm)", damaged));
        // The impossible -1 makes sure that the 0.0 below was delivered by this call and is no
        // leftover. The last damaged value is the largest signed 64-bit number, which must be
        // turned away without overflowing.
        shownTop = -1;
        main->PageSetup();
        EXPECT_DOUBLE_EQ(shownTop, 0.0) << damaged;
    }
}

TEST_F(MainWindow, AboutBoxIsCentredEveryTime)
{
    frmAbout about;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The box is moved before each showing. The second round matters, because centring done once
    // at construction or at the first show would fail there.
    for (QPoint movedTo : {QPoint(0, 0), QPoint(40, 30)}) {
        about.move(movedTo);
        about.show();
        // The lower bound of 0 keeps the top left corner on the screen when the box is larger than
        // the screen.
        EXPECT_EQ(about.pos().x(), std::max(0, (screen.width() - about.width()) / 2));
        EXPECT_EQ(about.pos().y(), std::max(0, (screen.height() - about.height()) / 2));
        about.hide();
    }
}

TEST_F(MainWindow, AboutBox)
{
    // The third part is padded to three digits: 0 becomes 000 and 15 becomes 015.
    EXPECT_EQ(frmAbout::VersionLine(1, 2, 0), QStringLiteral("Version 1.2.000(2014/09/27)"));
    EXPECT_EQ(frmAbout::VersionLine(10, 0, 15), QStringLiteral("Version 10.0.015(2014/09/27)"));
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(about.lblTitle->text(), ProductInfo::Title());
    // Every text of the box is Japanese, as in the rest of the program.
    EXPECT_EQ(about.lblCopyright->text(), QStringLiteral("著作権所有 (C) Morvenda"));
    // A system-information tool on the search path is started through the seam.
    about.FindExecutable = [](const QString& name) {
        return name == QLatin1String("kinfocenter") ? QStringLiteral("/usr/bin/kinfocenter") : QString();
    };
    // With a tool found, the click starts it without arguments and must not open the window with
    // the facts as well.
    about.cmdSysInfo->click();
    ASSERT_EQ(services().started.size(), 1u);
    EXPECT_EQ(services().started[0].program, QStringLiteral("/usr/bin/kinfocenter"));
    EXPECT_TRUE(services().started[0].arguments.isEmpty());
    EXPECT_TRUE(about.findChildren<SystemInfoWindow*>().isEmpty());
    // None installed: the window with the facts, and no message.
    about.FindExecutable = [](const QString&) { return QString(); };
    about.cmdSysInfo->click();
    // The window is looked up among the children of the box, so it has to be created with the box
    // as its parent, which also deletes it.
    const auto windows = about.findChildren<SystemInfoWindow*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    const QString info = windows[0]->txtInfo->toPlainText();
    EXPECT_TRUE(info.contains(ProductInfo::Title() + QStringLiteral(" Version 1.0.000(2014/09/27)")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("設定ﾌｧｲﾙのﾌｫﾙﾀﾞ：") + dir.path()));
    EXPECT_TRUE(info.contains(QStringLiteral("画面の文字：IPAGothic")));
    EXPECT_TRUE(info.contains(QStringLiteral("画面の文字（補助）：Noto Sans CJK JP")));
    // The count still stands at one from the first click, so the second click started no program.
    EXPECT_EQ(services().started.size(), 1u);
    EXPECT_TRUE(services().messages.empty());
    windows[0]->close();
}

} // namespace
} // namespace kelpo
