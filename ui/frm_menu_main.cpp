/*
 * Builds the main window and routes its commands: thirteen buttons, a File menu and a toolbar. The
 * constructor creates the widgets, then StartUp sets paths, window position and recent entries and
 * resets the input, and MenuRefresh derives button colours and enabled states from the shared
 * Globals() record. A button click looks up its Tag and opens an input dialog, or runs the
 * calculation and then shows results or printing. The refresh is repeated after a click and on
 * window activation, so the buttons follow the record. Closing goes through QueryClose, which may
 * save first or keep the window open.
 */
#include "ui/frm_menu_main.h"

#include "calc/stability/calc_main.h"
#include "model/folders.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "model/qt/fixed_tool_bar.h"
#include "model/qt/help_key.h"
#include "model/qt/ui_services.h"
#include "ui/dialog_frame.h"
#include "ui/frm_inp_jyoken.h"
#include "ui/frm_inp_keijyo.h"
#include "ui/frm_inp_morido.h"
#include "ui/frm_inp_qa.h"
#include "ui/frm_inp_renban.h"
#include "ui/frm_inp_sonota.h"
#include "ui/frm_inp_sp.h"
#include "ui/frm_inp_sp_method.h"
#include "ui/frm_inp_tokki.h"
#include "ui/frm_inp_zairyo.h"
#include "ui/frm_menu_print.h"
#include "ui/frm_res_out_ant.h"
#include "ui/ini_settings.h"
#include "ui/input_handlers.h"
#include "ui/main_menu_icons.h"
#include "ui/product_info.h"
#include "ui/toolbar_icons.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace kelpo {

namespace {

// The position in this array is the button index used throughout: HelpTopics, Tags, cmdMenu and
// confirmed_ follow the same order, and MenuRefresh and runCalculation use the numbers directly.
// Moving an entry means changing all of them together.
const char* const MenuCaptions[13] = {"設計条件の入力",       "地盤の許容支持力の入力", "材料条件の入力",
                                      "躯体形状の入力",       "盛土形状の入力",         "突起の入力",
                                      "適用土圧公式の入力",   "常時土圧分布の入力",     "地震時土圧分布の入力",
                                      "その他の外力の入力",   "計算実行および結果の確認", "　　計算結果の印刷",
                                      "連番条件設定"};

const char* const SectionMenuMain = "MenuMain";

// The help page of the main window, and of the window each main-menu element opens with
// its help topic (the print dialog has its own).
const char* const HelpTopicMenuMain = "kelpo/menu_main.html";
// Entries 7 and 8 share a page because both buttons open the same form class with a different
// caption and number.
const char* const HelpTopics[13] = {
    "kelpo/inp_jyoken.html", "kelpo/inp_qa.html",     "kelpo/inp_zairyo.html",    "kelpo/inp_keijyo.html",
    "kelpo/inp_morido.html", "kelpo/inp_tokki.html",  "kelpo/inp_sp_method.html", "kelpo/inp_sp.html",
    "kelpo/inp_sp.html",     "kelpo/inp_sonota.html", "kelpo/res_out_ant.html",   "",
    "kelpo/inp_renban.html"};

} // namespace

frmMenuMain::frmMenuMain(QWidget* parent) : QMainWindow(parent)
{
    // Set first as the default way to run a dialog. It is a public member, so a caller can replace
    // it once the window is built, and runModal then uses the replacement.
    RunModal = [](QDialog& d) { return d.exec(); };

    mnuFile = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    mnuFileNew = mnuFile->addAction(QStringLiteral("新規作成(&N)"), this, &frmMenuMain::FileNew);
    mnuFileOpen = mnuFile->addAction(QStringLiteral("ﾌｧｲﾙを開く(&O)..."), this, &frmMenuMain::FileOpen);
    mnuFileSaveAs = mnuFile->addAction(QStringLiteral("ﾌｧｲﾙに名前を付けて保存(&A)..."), this, [this] { FileSaveAs(); });
    mnuFileSave = mnuFile->addAction(QStringLiteral("ﾌｧｲﾙの上書き保存(&S)..."), this, [this] { FileSave(); });
    mnuFile->addSeparator();
    // Creates the four recent-file actions with only their number as text. StartUp fills in the
    // paths later, so the actions must exist before it runs. Each one captures its own index by
    // value for FileOpenRecent.
    for (int i = 0; i < 4; ++i) {
        mnuFileName[static_cast<size_t>(i)] =
            mnuFile->addAction(QStringLiteral("&%1").arg(i + 1), this, [this, i] { FileOpenRecent(i); });
    }
    mnuFile->addSeparator();
    mnuFileExit = mnuFile->addAction(QStringLiteral("ﾌﾟﾛｸﾞﾗﾑ終了(&X)"), this, &QWidget::close);
    mnuAbout = menuBar()->addAction(QStringLiteral("&?"));
    connect(mnuAbout, &QAction::triggered, this, &frmMenuMain::ShowAbout);
    InstallHelp(this, nullptr, [] { return QString::fromLatin1(HelpTopicMenuMain); });

    tbrMenu = AddFixedToolBar(*this, "tbrMenu");
    tbrMenu->setIconSize(QSize(20, 20));
    // Each row holds a key and a caption. The key picks the icon and is what tbrMenu_ButtonClick
    // receives, and a row with an empty key becomes a separator.
    const char* tools[][2] = {{"New", "新規作成"},
                              {"Open", "ﾌｧｲﾙを開く..."},
                              {"SaveAs", "ﾌｧｲﾙに名前を付けて保存..."},
                              {"Save", "ﾌｧｲﾙの上書き保存"},
                              {"", ""},
                              {"Printer", "ﾍﾟｰｼﾞの設定"}};
    for (auto& t : tools) {
        QString key = QString::fromUtf8(t[0]);
        if (key.isEmpty()) {
            tbrMenu->addSeparator();
            continue;
        }
        QAction* a = tbrMenu->addAction(ToolbarIcon(key), QString::fromUtf8(t[1]));
        a->setToolTip(QString::fromUtf8(t[1]));
        a->setData(key);
        connect(a, &QAction::triggered, this, [this, key] { tbrMenu_ButtonClick(key); });
    }

    auto* central = new QWidget(this);
    auto* v = new QVBoxLayout(central);
    Frame1 = new QGroupBox(QStringLiteral("ﾒｲﾝﾒﾆｭｰ"), central);
    auto* g = new QGridLayout(Frame1);
    g->setSpacing(8);
    for (int i = 0; i < 13; ++i) {
        auto* b = new QPushButton(MenuIcon(i), QString::fromUtf8(MenuCaptions[i]), Frame1);
        b->setIconSize(QSize(32, 32));
        b->setMinimumSize(250, 48);
        b->setStyleSheet(QStringLiteral("text-align: left; padding-left: 8px;"));
        // cmdMenu_Click chooses the dialog by this property and not by the index, so a button
        // without a known tag would open nothing.
        b->setProperty("Tag", QString::fromLatin1(Tags[i]));
        connect(b, &QPushButton::clicked, this, [this, i] { cmdMenu_Click(i); });
        cmdMenu[static_cast<size_t>(i)] = b;
        // Buttons 0 to 6 fill the left column and 7 to 10 the top of the right one, so button 9
        // lands in row 2. Button 11 spans rows 4 and 5, and 12 takes row 6, which makes both
        // columns seven rows high.
        if (i <= 6) {
            g->addWidget(b, i, 0);
        } else if (i <= 10) {
            g->addWidget(b, i - 7, 1);
        } else if (i == 11) {
            // Lets the button grow vertically to fill the two rows it spans.
            b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
            g->addWidget(b, 4, 1, 2, 1);
        } else {
            g->addWidget(b, 6, 1);
        }
    }
    v->addWidget(Frame1);
    cmdExit = new QPushButton(QStringLiteral("  ﾌﾟﾛｸﾞﾗﾑ終了"), central);
    cmdExit->setMinimumSize(160, 36);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdExit);
    v->addLayout(bottom);
    setCentralWidget(central);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    adjustSize();
    // The size is fixed before StartUp, which passes the window's height and width on when it
    // works out the position.
    setFixedSize(sizeHint());

    // StartUp must come before MenuRefresh: it resets the input record from which the refresh
    // takes colours and enabled states.
    StartUp();
    MenuRefresh();
}

void frmMenuMain::StartUp()
{
    setWindowTitle(ProductInfo::Title());
    ProgramRecord& g = Globals();
    const QString programFolder = QCoreApplication::applicationDirPath();
    // The settings belong to the user: they live in the per-user folder when there is one.
    const std::string exeName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
    std::string settings = UserSettingsFilePath(exeName.empty() ? "Kelpo" : exeName, "Kelpo.INI");
    // When no per-user path is available, the settings file is looked for beside the executable.
    g.IniFilePath = settings.empty() ? (programFolder + QStringLiteral("/Kelpo.INI")).toStdString() : settings;
    g.FormatFilePath = ProgramDataFilePath("Kelpo.FMT");
    g.CurrentFileName.clear();
    // The file dialogs start where the user's files are: the folder of the last file
    // confirmed in one, else the home folder.
    currentFolder_ = StartFolder(IniGetString("FileName", "InitDir"));

    // The local application-data folder itself may not exist yet on a fresh account, so
    // the whole chain is made; a folder that cannot be made is passed over.
    const std::string local = GetLocalAppDataPath();
    g.UserDataFolder = local + "/Morvenda/" + exeName;
    // With an empty local path the joined folder would begin at the root of the file system, so
    // nothing is created then.
    if (!local.empty())
        QDir().mkpath(QString::fromStdString(g.UserDataFolder));

    // Stored positions are in twips, while Qt works in pixels. The window size is therefore
    // multiplied by TwipsPerPixel for this calculation, and the result is divided by it again for
    // move.
    const long top = CentredOrStored(IniGetLong(SectionMenuMain, "Top"), ScreenHeightTwips(),
                                     static_cast<long>(frameGeometry().height()) * TwipsPerPixel);
    const long left = CentredOrStored(IniGetLong(SectionMenuMain, "Left"), ScreenWidthTwips(),
                                      static_cast<long>(frameGeometry().width()) * TwipsPerPixel);
    move(static_cast<int>(left / TwipsPerPixel), static_cast<int>(top / TwipsPerPixel));

    std::array<std::string, 4> entries;
    // The settings keys count from 1, FileName1 to FileName4, while the array and the menu actions
    // count from 0.
    for (int i = 0; i < 4; ++i)
        entries[static_cast<size_t>(i)] = IniGetString("FileName", "FileName" + std::to_string(i + 1));
    showRecentEntries(entries);

    ResetInputData();
    // Cleared after the reset, so a newly started program counts as unmodified and closing it at
    // once asks nothing.
    g.InputModified = false;
}

void frmMenuMain::showRecentEntries(const std::array<std::string, 4>& entries)
{
    for (int i = 0; i < 4; ++i) {
        QAction* a = mnuFileName[static_cast<size_t>(i)];
        const std::string& e = entries[static_cast<size_t>(i)];
        if (e.empty()) {
            // A free entry shows no path, so that no file it no longer opens is named.
            a->setText(QStringLiteral("&%1").arg(i + 1));
            a->setEnabled(false);
            continue;
        }
        QString path = QString::fromStdString(e);
        // A single ampersand in a menu text marks a shortcut letter, so those in the path are
        // doubled to be shown as they are. A first entry A&B.dat becomes "&1 A&&B.dat".
        path.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number is inserted first and the path last, so a percent sign within the path is not
        // taken for a placeholder.
        a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(path));
        a->setEnabled(true);
    }
}

// Colours the caption and also records the state in confirmed_, which IsConfirmedColour reports
// without having to compare colours. The index is not checked here, so callers must pass 0 to 12.
void frmMenuMain::setConfirmedColour(int index, bool confirmed)
{
    QPushButton* b = cmdMenu[static_cast<size_t>(index)];
    QPalette pal = b->palette();
    // Colours come from the application palette and not from the button's own, which may still
    // hold the highlight from an earlier call.
    const QPalette sys = QApplication::palette();
    // Only the enabled look is coloured: a disabled button keeps the system's disabled
    // caption colour, so that it looks disabled whatever its group's state.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::ButtonText,
                     confirmed ? sys.color(group, QPalette::Highlight) : sys.color(group, QPalette::ButtonText));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, sys.color(QPalette::Disabled, QPalette::ButtonText));
    b->setPalette(pal);
    confirmed_[static_cast<size_t>(index)] = confirmed;
}

bool frmMenuMain::IsConfirmedColour(int index) const
{
    return index >= 0 && index < 13 && confirmed_[static_cast<size_t>(index)];
}

// Recomputes the buttons from the shared record and changes no input, so it can be called as often
// as needed.
void frmMenuMain::MenuRefresh()
{
    ProgramRecord& g = Globals();
    // A group that does not exist counts as unconfirmed, so a null pointer is never followed.
    auto flag = [](const auto& p) { return p && p->InpFlg; };
    setConfirmedColour(0, flag(g.InpJyoken));
    setConfirmedColour(1, flag(g.InpQa));
    setConfirmedColour(2, flag(g.InpZairyo));
    setConfirmedColour(3, flag(g.InpKeijyo));
    setConfirmedColour(4, flag(g.InpMorido));
    setConfirmedColour(5, flag(g.InpTokki));
    setConfirmedColour(6, flag(g.InpSpMethod));

    // Method 2 is the one that uses entered pressure distributions, and Kh of at least 0.001
    // counts as seismic. The tolerance avoids comparing a floating-point value with zero.
    const bool given = g.InpSpMethod && g.InpSpMethod->Method == 2;
    const bool seismic = g.InpJyoken && g.InpJyoken->Kh >= 0.001;
    if (given) {
        cmdMenu[7]->setEnabled(true);
        setConfirmedColour(7, flag(g.InpSp[1]));
        // The seismic distribution can be entered only when both conditions hold. With method 2
        // and Kh = 0, button 7 is enabled and button 8 is not.
        if (seismic) {
            cmdMenu[8]->setEnabled(true);
            setConfirmedColour(8, flag(g.InpSp[2]));
        } else {
            cmdMenu[8]->setEnabled(false);
        }
    } else {
        cmdMenu[7]->setEnabled(false);
        cmdMenu[8]->setEnabled(false);
    }

    // This group is judged by whether it holds at least one entry, not by InpFlg.
    setConfirmedColour(9, g.InpSonota && g.InpSonota->Gairyoku.Count() >= 1);

    // Buttons 5 and 9 are coloured above but are not required here, so a calculation can run
    // without a confirmed key or other external forces.
    bool ready = flag(g.InpJyoken) && flag(g.InpQa) && flag(g.InpZairyo) && flag(g.InpKeijyo) &&
                 flag(g.InpMorido) && flag(g.InpSpMethod);
    // The given-distribution method needs the distributions it will use.
    if (ready && given) {
        // A confirmed distribution without a single Pa entry is not enough. With method 2 and Kh =
        // 0.2 both distributions must pass this test; with Kh = 0 only the first is looked at.
        auto confirmedWithLayers = [&](int k) { return flag(g.InpSp[k]) && g.InpSp[k]->Pa.Count() >= 1; };
        ready = confirmedWithLayers(1) && (!seismic || confirmedWithLayers(2));
    }
    cmdMenu[10]->setEnabled(ready);
    cmdMenu[11]->setEnabled(ready);
}

int frmMenuMain::runModal(QDialog& dlg) { return RunModal ? RunModal(dlg) : dlg.exec(); }

namespace {

// Shared path for the input dialogs. Attach and the Usr fields come before Load, so the form is
// connected and configured when it loads. The result of run is ignored, and the dialog is
// destroyed on return although it has a parent.
template <class Form, class... Extra>
void openInputDialog(frmMenuMain& main, const QString& caption, const QString& helpTopic, long recMax,
                     const std::function<int(QDialog&)>& run, Extra... extra)
{
    auto dlg = std::make_unique<Form>(&main);
    Attach(*dlg, extra...);
    dlg->UsrCaption = caption;
    dlg->UsrHelpTopic = helpTopic;
    // Decided at compile time, because UsrRecMax is set only on forms derived from
    // GridDialogFrame. For other forms recMax has no effect, and the callers pass 0.
    if constexpr (std::is_base_of_v<GridDialogFrame, Form>)
        dlg->UsrRecMax = recMax;
    dlg->Load();
    run(*dlg);
}

} // namespace

void frmMenuMain::cmdMenu_Click(int index)
{
    if (index < 0 || index > 12)
        return;
    // The main window is disabled until the dialog has ended, so no second command can start
    // meanwhile. The index check comes first because its early return would otherwise leave the
    // window disabled.
    setEnabled(false);
    const QString tag = cmdMenu[static_cast<size_t>(index)]->property("Tag").toString();
    auto run = [this](QDialog& d) { return runModal(d); };
    const QString topic = QString::fromLatin1(HelpTopics[index]);
    if (tag == QLatin1String("InpJyoken"))
        openInputDialog<frmInpJyoken>(*this, QString(), topic, 0, run);
    else if (tag == QLatin1String("InpQa"))
        openInputDialog<frmInpQa>(*this, QString(), topic, 0, run);
    else if (tag == QLatin1String("InpZairyo"))
        openInputDialog<frmInpZairyo>(*this, QString(), topic, 0, run);
    else if (tag == QLatin1String("InpKeijyo"))
        openInputDialog<frmInpKeijyo>(*this, QString(), topic, 0, run);
    else if (tag == QLatin1String("InpMorido"))
        openInputDialog<frmInpMorido>(*this, QString(), topic, 0, run);
    else if (tag == QLatin1String("InpTokki"))
        openInputDialog<frmInpTokki>(*this, QString(), topic, 0, run);
    else if (tag == QLatin1String("InpSpMethod"))
        openInputDialog<frmInpSpMethod>(*this, QString(), topic, 0, run);
    else if (tag == QLatin1String("InpSp1"))
        openInputDialog<frmInpSp>(*this, QStringLiteral("常時土圧分布の入力"), topic, 10, run, 1);
    else if (tag == QLatin1String("InpSp2"))
        openInputDialog<frmInpSp>(*this, QStringLiteral("地震時土圧分布の入力"), topic, 10, run, 2);
    else if (tag == QLatin1String("InpSonota"))
        openInputDialog<frmInpSonota>(*this, QString(), topic, 10, run);
    else if (tag == QLatin1String("InpKekka") || tag == QLatin1String("MenuPrint"))
        runCalculation(index);
    else if (tag == QLatin1String("InpRenban"))
        openInputDialog<frmInpRenban>(*this, QString(), topic, 0, run);
    // Qt keeps a child that was disabled on its own disabled when its parent is enabled again. The
    // refresh then applies the rules to what the dialog changed.
    setEnabled(true);
    MenuRefresh();
}

void frmMenuMain::runCalculation(int index)
{
    CalcFailure failure;
    // The calculation runs anew on each click of button 10 or 11. If it fails, the message adds
    // the step and the reason where they are known, and neither window opens.
    if (!CalcMain(&failure)) {
        QString text = QStringLiteral("計算を実行できませんでした。");
        if (!failure.Step.empty())
            text += QStringLiteral("\n\n失敗した処理：") + QString::fromStdString(failure.Step);
        if (!failure.Reason.empty())
            text += QStringLiteral("\n理由：") + QString::fromStdString(failure.Reason);
        Ui().messageBox(this, text, ProductInfo::Title(), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    // Index 10 shows the result window; the only other index passed in, 11, opens the print
    // dialog. Both receive the same chapter writers.
    if (index == 10) {
        frmResOutAnt result(ReportWriters, this);
        result.UsrCaption.clear();
        result.UsrHelpTopic = QString::fromLatin1(HelpTopics[index]);
        result.Load();
        runModal(result);
    } else {
        frmMenuPrint print(ReportWriters, this);
        print.Load();
        runModal(print);
    }
}

bool frmMenuMain::QueryClose()
{
    ProgramRecord& g = Globals();
    // The question appears only for modified input. Yes saves and goes on if that worked, No goes
    // on without saving, and Cancel stops the close before the position is written.
    if (g.InputModified) {
        const QString text = QStringLiteral("現在編集中の入力ﾃﾞｰﾀがあります。上書き保存してから終了しますか？\n\n編集中のﾌｧｲﾙ名：") +
                             QString::fromStdString(g.CurrentFileName);
        MsgResult r = Ui().messageBox(this, text, QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝ終了"), MsgButtons::YesNoCancel,
                                      MsgIcon::Information);
        if (r == MsgResult::Cancel)
            return false;
        // A save that failed or was cancelled keeps the program open with the input.
        if (r == MsgResult::Yes && !FileSave())
            return false;
    }
    WriteWindowPosition();
    return true;
}

void frmMenuMain::WriteWindowPosition()
{
    // Multiplies by the same factor that StartUp divides by, so a whole pixel position comes back
    // unchanged.
    IniSetLong(SectionMenuMain, "Top", static_cast<long>(pos().y()) * TwipsPerPixel);
    IniSetLong(SectionMenuMain, "Left", static_cast<long>(pos().x()) * TwipsPerPixel);
}

void frmMenuMain::closeEvent(QCloseEvent* e)
{
    if (QueryClose())
        e->accept();
    else
        e->ignore();
}

void frmMenuMain::changeEvent(QEvent* e)
{
    // Activation also happens when a dialog closes or the user returns from another program. Loss
    // of activation raises the same event, hence the second test.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        MenuRefresh();
    QMainWindow::changeEvent(e);
}

} // namespace kelpo
