/*
 * Drives the print dialog, the result window and the numbering dialog by setting the shared
 * globals and ini values, calling Load and clicking buttons. The outcome is read from what
 * services() recorded (messages, beeps, started programs), from the files on disk and from the ini
 * file. Inputs and stored settings have to be in place before a window is loaded, and files are
 * checked both before and after reject(), which deletes them. Most tests run on fake chapter
 * writers that write just their own names, so a joined report can be compared byte by byte. One
 * test uses the real writers, and one passes the recorded arguments to a real Preview process.
 */
#include "calc/stability/calc_main.h"
#include "model/folders.h"
#include "model/input_file.h"
#include "model/private_profile.h"
#include "report/print_driver.h"
#include "report/report_state.h"
#include "ui/frm_inp_renban.h"
#include "ui/frm_menu_main.h"
#include "ui/frm_menu_print.h"
#include "ui/frm_res_out_ant.h"
#include "ui/margin_chart_page.h"
#include "ui/number_field.h"
#include "ui/option_group.h"
#include "tests/model/scratch_folder.h"
#include "tests/report/fake_chapter_writers.h"
#include "tests/ui/ui_fixture.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QValueAxis>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kelpo {
namespace {

// Binary mode keeps the CR LF pairs and form feeds that the tests compare. A file that cannot be
// opened gives an empty string, so a comparison with expected text fails instead of throwing.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Common ground of the report tests: a user data folder per test, helpers that set the wall's
// parts and the stored ticks, and the fake writers.
class ReportWindows : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The path is only named here and not created; the test that runs Preview creates the
        // folder itself.
        Globals().UserDataFolder = path(QStringLiteral("user data")).toStdString();
    }
    void TearDown() override
    {
        // A test that stops at a failed ASSERT never reaches reject(), so its print files are
        // deleted here, before the base fixture is torn down.
        DeleteReportFiles();
        UiTest::TearDown();
    }
    // Sets the three inputs that decide which boxes and tabs are offered: the key flag, which
    // counts as a key only when it is 1, H1 for the stem and B1 for the toe slab. Call it before
    // Load.
    void setParts(long isTokki, double h1, double b1)
    {
        Globals().InpTokki->IsTokki = isTokki;
        Globals().InpKeijyo->H1 = h1;
        Globals().InpKeijyo->B1 = b1;
    }
    // Returns the check marks in box order, disabled boxes included, so that one comparison covers
    // the whole dialog.
    static std::array<bool, kChapterCount> Ticks(const frmMenuPrint& d)
    {
        std::array<bool, kChapterCount> t{};
        for (int i = 0; i < kChapterCount; ++i)
            t[static_cast<size_t>(i)] = d.chkPrintItem[static_cast<size_t>(i)]->isChecked();
        return t;
    }
    static std::array<bool, kChapterCount> Enabled(const frmMenuPrint& d)
    {
        std::array<bool, kChapterCount> t{};
        for (int i = 0; i < kChapterCount; ++i)
            t[static_cast<size_t>(i)] = d.chkPrintItem[static_cast<size_t>(i)]->isEnabled();
        return t;
    }
    // Writes the ticks as the text "0" or "1" under the box numbers 0 to 4 in [MenuPrint], where
    // the dialog reads them in Load and leaves its own ticks on closing.
    void storeTicks(const std::array<int, kChapterCount>& ticks)
    {
        for (int i = 0; i < kChapterCount; ++i)
            CPrivateProfile::SetValueString(Globals().IniFilePath, "MenuPrint", std::to_string(i),
                                            std::to_string(ticks[static_cast<size_t>(i)]));
    }
    // Belongs to the fixture, so it outlives the windows a test body builds on its table. Names
    // put into failing make those writers fail, and must be there before the files are written.
    test::FakeWriters fake;
};

using Flags = std::array<bool, kChapterCount>;

// One row of the box test: the inputs for setParts and the boxes expected to be enabled. Box 1 is
// the stability check, box 2 the key, box 3 the stem and box 4 the toe slab.
struct BoxCase {
    const char* name;
    long isTokki;
    double h1;
    double b1;
    Flags enabled;
};

// Boxes 0 and 1 are enabled in each row, and the rest depend on the parts. The toe-slab box needs
// H1 as well as B1: with H1 0.0009 and B1 0.5 both box 3 and box 4 are disabled.
TEST_F(ReportWindows, PrintDialogBoxesFollowThePartsOverTheStoredTicks)
{
    const BoxCase cases[] = {
        {"plain wall", 0, 0, 0, {true, true, false, false, false}},
        {"everything", 1, 0.5, 0.5, {true, true, true, true, true}},
        {"key flag 2 is no key", 2, 0.5, 0.5, {true, true, false, true, true}},
        // The boxes test below 0.001: B1 exactly 0.001 leaves the toe-slab box enabled.
        {"B1 0.001", 0, 0.5, 0.001, {true, true, false, true, true}},
        {"B1 below 0.001", 0, 0.5, 0.0009, {true, true, false, true, false}},
        {"H1 below 0.001", 1, 0.0009, 0.5, {true, true, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setParts(c.isTokki, c.h1, c.b1);
        // Box 1 is stored unticked although it is enabled in each row, so a dialog that ticked
        // whatever it enables would fail. For the plain wall the result is box 0 ticked alone: box
        // 1 is off by its stored value, boxes 2 to 4 because they are disabled.
        storeTicks({1, 0, 1, 1, 1});
        frmMenuPrint d(fake.Table());
        d.Load();
        EXPECT_EQ(Enabled(d), c.enabled);
        // A disabled box is unticked whatever was stored; the others keep their ticks.
        const Flags stored = {true, false, true, true, true};
        for (size_t i = 0; i < kChapterCount; ++i)
            EXPECT_EQ(d.chkPrintItem[i]->isChecked(), stored[i] && c.enabled[i]) << i;
        // Disabled chapters do not take the button away, even for the plain wall; it is print
        // files that cannot be made that disable it, as the temporary folder test shows.
        EXPECT_TRUE(d.cmdPreview->isEnabled());
    }
}

// Button 0 ticks the enabled boxes, button 1 clears them and button 2 inverts them. The disabled
// box 2 has to stay unticked through all of it, or a chapter for a missing part could be printed.
TEST_F(ReportWindows, TickButtons)
{
    setParts(0, 0.5, 0.5); // no key: box 2 disabled
    storeTicks({0, 1, 0, 0, 1});
    frmMenuPrint d(fake.Table());
    d.Load();
    d.cmdCheck[0]->click();
    EXPECT_EQ(Ticks(d), (Flags{true, true, false, true, true}));
    d.cmdCheck[2]->click();
    EXPECT_EQ(Ticks(d), (Flags{false, false, false, false, false}));
    d.cmdCheck[2]->click();
    EXPECT_EQ(Ticks(d), (Flags{true, true, false, true, true}));
    // Makes a mixed state, because from all on or all off an inversion looks the same as switching
    // everything together. Here on, off, off, on, on becomes off, on, off, off, off, with box 2
    // left alone.
    d.chkPrintItem[1]->setChecked(false);
    d.cmdCheck[2]->click();
    EXPECT_EQ(Ticks(d), (Flags{false, true, false, false, false}));
    d.cmdCheck[1]->click();
    EXPECT_EQ(Ticks(d), (Flags{false, false, false, false, false}));
}

// Ticks the first and the last chapter, so the joined file also shows that the chapters between
// them are left out.
TEST_F(ReportWindows, PrintJoinsTheTickedChaptersAndStartsPreviewWithAnArgumentList)
{
    setParts(0, 0.5, 0.5);
    storeTicks({1, 0, 0, 0, 1});
    frmMenuPrint d(fake.Table());
    d.Load();
    // Chapter files are written during Load, so a writer that failed would already have left a
    // message here.
    EXPECT_TRUE(services().messages.empty());
    d.cmdPreview->click();
    ASSERT_EQ(services().started.size(), 1u);
    const auto& started = services().started[0];
    EXPECT_EQ(started.program, QString::fromStdString(ProgramFolder()) + QStringLiteral("/Preview"));
    const std::string joined = d.Files().JoinFile;
    // The arguments are a list and pass through no shell, so the quotes around the /INI= folder
    // are part of the argument itself, while the report's path needs none.
    EXPECT_EQ(started.arguments,
              (QStringList{QStringLiteral("/INI=\"") + path(QStringLiteral("user data")) + QStringLiteral("\""),
                           QString::fromStdString(joined)}));
    // The first chapter is the work of two writers and has no break inside it; a form feed stands
    // only between chapters. The escape \x0C ends there because the W that follows is no hex
    // digit; a name beginning with A to F would be read into it.
    EXPECT_EQ(ReadBytes(joined), "WriteJyoken1\r\nWriteJyoken2\r\n\x0CWriteMae\r\n");
    EXPECT_TRUE(services().messages.empty());
}

// With no box ticked the press must give one beep and one information message and must not reach
// the start of Preview.
TEST_F(ReportWindows, NothingTickedBeepsAndStartsNothing)
{
    storeTicks({0, 0, 0, 0, 0});
    frmMenuPrint d(fake.Table());
    d.Load();
    d.cmdPreview->click();
    EXPECT_EQ(services().beeps, 1);
    ASSERT_EQ(services().messages.size(), 1u);
    EXPECT_EQ(services().messages[0].text, QStringLiteral("印刷項目はひとつ以上選択して下さい。"));
    EXPECT_EQ(services().messages[0].title, QStringLiteral("検討結果の印刷"));
    EXPECT_EQ(services().messages[0].icon, MsgIcon::Information);
    EXPECT_TRUE(services().started.empty());
}

// One failing writer fails its whole chapter. The message has a line per failed chapter, appears
// once in Load and again, with the same text, when Preview is pressed while a failed chapter is
// ticked.
TEST_F(ReportWindows, AFailedChapterIsToldAndNeverShownAsWhole)
{
    setParts(0, 0.5, 0.5);
    storeTicks({1, 1, 0, 1, 0});
    // WriteAntAntei works for box 1 and WriteTateStress for box 3. Box 0 is ticked too and
    // succeeds, which leaves something to print at the end.
    fake.failing = {"WriteAntAntei", "WriteTateStress"};
    frmMenuPrint d(fake.Table());
    d.Load();
    ASSERT_EQ(services().messages.size(), 1u);
    EXPECT_EQ(services().messages[0].text,
              QStringLiteral("\n･『安定計算』の印刷ﾌｧｲﾙ生成ｴﾗｰ\n･『たて壁の設計』の印刷ﾌｧｲﾙ生成ｴﾗｰ"));
    EXPECT_EQ(services().messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(services().messages[0].buttons, MsgButtons::Ok);

    d.cmdPreview->click();
    EXPECT_TRUE(services().started.empty());
    ASSERT_EQ(services().messages.size(), 2u);
    EXPECT_EQ(services().messages[1].text, services().messages[0].text);

    // The chapters that were written whole can still be printed.
    d.chkPrintItem[1]->setChecked(false);
    // Only box 0 is still ticked after this. Its chapter was written whole, so the next press
    // starts Preview and the count goes from 0 to 1.
    d.chkPrintItem[3]->setChecked(false);
    d.cmdPreview->click();
    EXPECT_EQ(services().started.size(), 1u);
}

// A temporary folder whose name a print or layout file cannot hold would lose every
// figure: the print dialog and the result window say so, naming the folder, make no
// file and start no Preview.
TEST_F(ReportWindows, ATemporaryFolderThatCannotStandInAPrintFileIsToldAndNothingIsMade)
{
    storeTicks({1, 1, 0, 0, 0});
    const std::string noCp932 = "」の名前に cp932 にない文字か改行があります";
    const std::string commaAndQuote = "」の名前にｶﾝﾏ（,）と二重引用符（\"）の両方があります";
    const struct {
        QString name;
        std::string reason;
    } cases[] = {
        {QStringLiteral("一時\U0001F600"), noCp932},
        {QStringLiteral("一時\n2"), noCp932},
        {QStringLiteral("一時,\"2"), commaAndQuote},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The recorder keeps its messages from row to row, while the checks below count from zero:
        // one message from the dialog, two after the result window.
        services().messages.clear();
        const std::string folder = path(c.name).toStdString();
        std::filesystem::create_directories(folder);
        // Stays in force until the end of the row, so the dialog and the result window both work
        // with this folder.
        const test::ScopedEnv tmpdir("TMPDIR", folder);
        const std::string reason = "一時ﾌｫﾙﾀﾞ「" + folder + c.reason;
        // A fresh set for each row, so that the empty call list at the end speaks for this row
        // alone.
        test::FakeWriters writers;
        {
            frmMenuPrint d(writers.Table());
            d.Load();
            ASSERT_EQ(services().messages.size(), 1u);
            EXPECT_EQ(services().messages[0].text.toStdString(), "\n･『印刷ﾌｧｲﾙ』の作成ｴﾗｰ（" + reason + "）");
            EXPECT_EQ(services().messages[0].icon, MsgIcon::Critical);
            // The press is blocked at the button here. The result window below keeps its button
            // and tells the reason only when it is pressed, which is why its message is the second
            // one.
            EXPECT_FALSE(d.cmdPreview->isEnabled());
        }
        {
            frmResOutAnt w(writers.Table());
            w.Load();
            w.cmdPreview->click();
            ASSERT_EQ(services().messages.size(), 2u);
            EXPECT_EQ(services().messages[1].text.toStdString(), "\n･『結果一覧』の印刷ﾌｧｲﾙ生成ｴﾗｰ\n　" + reason);
            EXPECT_EQ(services().messages[1].icon, MsgIcon::Critical);
            w.reject();
        }
        EXPECT_TRUE(services().started.empty());
        EXPECT_TRUE(writers.calls.empty());
        // Not even an empty working folder may be left behind.
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
}

// Writing the files succeeds and only the start of the program fails, so the single message comes
// from the press and not from Load. Only its opening sentence is compared.
TEST_F(ReportWindows, AFailedStartIsTold)
{
    storeTicks({1, 0, 0, 0, 0});
    services().startSucceeds = false;
    frmMenuPrint d(fake.Table());
    d.Load();
    d.cmdPreview->click();
    ASSERT_EQ(services().messages.size(), 1u);
    EXPECT_TRUE(services().messages[0].text.startsWith(QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰを起動できませんでした。")));
    EXPECT_EQ(services().messages[0].icon, MsgIcon::Critical);
}

// Prints twice from one open dialog and follows the files up to closing. The first joined file
// must keep its content after the second print, since a Preview already started may still be
// reading it.
TEST_F(ReportWindows, FilesStayWhilePreviewMayReadThemAndGoWhenTheDialogCloses)
{
    setParts(1, 0.5, 0.5);
    storeTicks({1, 1, 1, 1, 1});
    // The joined file takes its name from the design's file, with the extension replaced: 擁壁A.klp
    // gives 擁壁A.tmp.
    Globals().CurrentFileName = path(QStringLiteral("擁壁A.klp")).toStdString();
    std::vector<std::string> files;
    std::vector<std::filesystem::path> folders;
    {
        frmMenuPrint d(fake.Table());
        d.Load();
        d.cmdPreview->click();
        // Without box 0 the second report starts with the stability chapter, whose first writer is
        // WriteAntWeight, so the two files can be told apart by their first line.
        d.chkPrintItem[0]->setChecked(false);
        d.cmdPreview->click();
        ASSERT_EQ(services().started.size(), 2u);
        const std::string first = services().started[0].arguments[1].toStdString();
        const std::string second = services().started[1].arguments[1].toStdString();
        // The second print does not rewrite the file the first Preview shows; both
        // are named after the design, each in a folder of its own.
        EXPECT_NE(first, second);
        for (const std::string& f : {first, second}) {
            EXPECT_EQ(std::filesystem::path(f).filename().string(), "擁壁A.tmp");
            folders.push_back(std::filesystem::path(f).parent_path());
        }
        EXPECT_NE(folders[0], folders[1]);
        // Only the first line is compared: 12 letters of the writer's name and CR LF make 14 bytes
        // here, and 14 and 2 make the 16 below.
        EXPECT_EQ(ReadBytes(first).substr(0, 14), "WriteJyoken1\r\n");
        EXPECT_EQ(ReadBytes(second).substr(0, 16), "WriteAntWeight\r\n");
        files = {first, second};
        // The chapter files count as well: like the joined ones they must exist while the dialog
        // is open and be gone after reject().
        for (const auto& f : d.Files().ChapterFile)
            files.push_back(f);
        for (const auto& f : files)
            EXPECT_TRUE(std::filesystem::exists(f)) << f;
        // Changed after the last print and just before closing, so the ini file shows the ticks as
        // they were at closing: boxes 0 and 2 off, the others on.
        d.chkPrintItem[2]->setChecked(false);
        d.reject();
        for (const auto& f : files)
            EXPECT_FALSE(std::filesystem::exists(f)) << f;
        for (const auto& f : folders)
            EXPECT_FALSE(std::filesystem::exists(f)) << f;
    }
    EXPECT_EQ(Report().PrintFileCount, 0);
    const char* expected[] = {"0", "1", "0", "1", "1"};
    for (int i = 0; i < kChapterCount; ++i)
        EXPECT_EQ(CPrivateProfile::GetValueString(Globals().IniFilePath, "MenuPrint", std::to_string(i)), expected[i]);
    EXPECT_NE(CPrivateProfile::GetValueString(Globals().IniFilePath, "MenuPrint", "Top"), "");
}

// Where the other tests only record the start, this one runs Preview with the recorded arguments,
// so that both sides have to agree on the quoted /INI= folder and the report's path.
TEST_F(ReportWindows, ThePrintedReportOpensInTheRealPreview)
{
    const std::string preview = std::string(KELPO_BINARY_DIR) + "/Preview";
    ASSERT_TRUE(std::filesystem::exists(preview)) << preview;
    setParts(1, 0.5, 0.5);
    storeTicks({1, 1, 1, 1, 1});
    // The report is named after the design: a Japanese name with a blank reaches
    // Preview whole.
    Globals().CurrentFileName = path(QStringLiteral("擁壁 A.klp")).toStdString();
    frmMenuPrint d(fake.Table());
    d.Load();
    d.cmdPreview->click();
    ASSERT_EQ(services().started.size(), 1u);
    EXPECT_TRUE(services().started[0].arguments[1].endsWith(QStringLiteral("/擁壁 A.tmp")));
    // SetUp only named this folder. It has to exist before the start because Preview.ini is looked
    // for in it below.
    std::filesystem::create_directories(Globals().UserDataFolder);
    // The recorded start, with the program of the build folder.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets Preview run on a machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QString::fromStdString(preview), services().started[0].arguments);
    ASSERT_TRUE(process.waitForStarted(10000));
    // It shows the report and stays up; a program that could not read its file or its
    // arguments would show a message or end.
    EXPECT_FALSE(process.waitForFinished(3000)) << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.state(), QProcess::Running);
    EXPECT_TRUE(std::filesystem::exists(Globals().UserDataFolder + "/Preview.ini"));
    // kill() does not wait for the end of the process, so the next line does, before the process
    // object and the dialog go away.
    process.kill();
    process.waitForFinished(5000);
}

// One row of the tab test: the inputs for setParts, then the tabs expected from left to right, as
// internal keys and as visible captions in the same order.
struct TabCase {
    const char* name;
    long isTokki;
    double h1;
    double b1;
    QStringList keys;
    QStringList captions;
};

// The stem tab needs H1 above 0.001: 0.001 does not show it and 0.0011 does. The toe-slab tab
// needs the stem too, since B1 0.5 with H1 0.001 gives neither. B1 of exactly 0.001 shows no tab
// here, although it leaves the box of the print dialog enabled.
TEST_F(ReportWindows, ResultWindowTabsByThePartsPresent)
{
    const TabCase cases[] = {
        {"plain wall", 0, 0, 0, {"Antei"}, {"安定計算"}},
        {"H1 0.001", 0, 0.001, 0.5, {"Antei"}, {"安定計算"}},
        {"stem without toe slab", 0, 0.0011, 0.001, {"Antei", "Tate"}, {"安定計算", "たて壁の設計"}},
        {"everything", 1, 0.5, 0.5, {"Antei", "Tokki", "Tate", "Mae"},
         {"安定計算", "突起の照査", "たて壁の設計", "つま先の設計"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setParts(c.isTokki, c.h1, c.b1);
        frmResOutAnt w(fake.Table());
        int loads = 0;
        // Connected before Load, because the signal is sent during that call; it must come exactly
        // once.
        QObject::connect(&w, &frmResOutAnt::LoadData, [&loads] { ++loads; });
        w.Load();
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(w.TabKeys(), c.keys);
        QStringList captions;
        for (int i = 0; i < w.TabStrip1->count(); ++i)
            captions << w.TabStrip1->tabText(i);
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(w.TabStrip1->currentIndex(), 0);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("結果の確認"));
        // Opened without a help topic: no help.
        EXPECT_FALSE(w.cmdHelp->isEnabled());
    }
}

// Compares the charts on screen with ChartOfTab for the same key. The file has to be loaded and
// CalcMain run before the window is, as both sides draw on those results.
TEST_F(ReportWindows, ResultWindowChartsShowTheCoreValues)
{
    long err = 0;
    ASSERT_TRUE(LoadInputFile(std::string(KELPO_SOURCE_DIR) + "/examples/key_toe_water_seismic.klp", err));
    ASSERT_TRUE(CalcMain());
    frmResOutAnt w(fake.Table());
    w.Load();
    ASSERT_EQ(w.TabKeys(), (QStringList{"Antei", "Tokki", "Tate", "Mae"}));
    for (const QString& key : w.TabKeys()) {
        SCOPED_TRACE(key.toStdString());
        const MarginChart core = ChartOfTab(key.toStdString());
        MarginChartPage* page = w.ChartPage(key);
        ASSERT_NE(page, nullptr);
        QChart* chart = page->chart();
        EXPECT_EQ(chart->title(), QString::fromStdString(core.Header));
        EXPECT_EQ(page->footer()->text(), QStringLiteral("※ 裕度５以上は５とした"));
        // value(0) gives null for an empty list, which the ASSERT then reports. The bars must be
        // the first series of the chart, because it also holds the limit line.
        auto* series = qobject_cast<QBarSeries*>(chart->series().value(0));
        ASSERT_NE(series, nullptr);
        // Stops the test on a different count, since the loop below uses one index for both lists.
        ASSERT_EQ(series->count(), static_cast<int>(core.Series.size()));
        for (int s = 0; s < series->count(); ++s) {
            QBarSet* set = series->barSets()[s];
            const MarginSeries& expected = core.Series[static_cast<size_t>(s)];
            EXPECT_EQ(set->label(), QString::fromStdString(expected.Label));
            EXPECT_EQ(set->color(), QColor(expected.Colour.Red, expected.Colour.Green, expected.Colour.Blue));
            ASSERT_EQ(set->count(), static_cast<int>(expected.Values.size()));
            for (int i = 0; i < set->count(); ++i) {
                const double v = expected.Values[static_cast<size_t>(i)];
                // A case without a margin is marked kMarginHole in the core and becomes a bar of
                // height 0.0, so the bars after it keep their places on the axis.
                EXPECT_EQ(set->at(i), v == kMarginHole ? 0.0 : v);
                // The bars stop at 5, as the footer says: a margin of 7 is drawn as 5.
                EXPECT_LE(set->at(i), 5.0);
            }
        }
        auto* x = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
        ASSERT_NE(x, nullptr);
        QStringList titles;
        for (const auto& t : core.CaseTitles)
            titles << QString::fromStdString(t);
        EXPECT_EQ(x->categories(), titles);
        EXPECT_EQ(x->titleText(), QString());
        auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
        ASSERT_NE(y, nullptr);
        EXPECT_EQ(y->titleText(), QStringLiteral("裕度"));
    }
    // The stem shows one group per stem case.
    EXPECT_EQ(qobject_cast<QBarCategoryAxis*>(w.ChartPage("Tate")->chart()->axes(Qt::Horizontal).value(0))->count(),
              Globals().TateCount);
}

// Each press writes a summary file of its own in a folder of its own, and both remain until
// reject(). Deleting or reusing the first one on the second press could take it from a Preview
// that is still open.
TEST_F(ReportWindows, SummaryFilesOfEveryPressStayUntilTheWindowCloses)
{
    std::vector<std::string> summaries;
    {
        frmResOutAnt w(fake.Table());
        w.Load();
        w.cmdPreview->click();
        w.cmdPreview->click();
        ASSERT_EQ(services().started.size(), 2u);
        for (const auto& s : services().started) {
            EXPECT_EQ(s.program, QString::fromStdString(ProgramFolder()) + QStringLiteral("/Preview"));
            ASSERT_EQ(s.arguments.size(), 2);
            summaries.push_back(s.arguments[1].toStdString());
        }
        EXPECT_NE(summaries[0], summaries[1]);
        for (const auto& f : summaries) {
            EXPECT_TRUE(std::filesystem::exists(f)) << f;
            EXPECT_EQ(ReadBytes(f), "WriteIchiran\r\n");
            // An untitled design.
            EXPECT_EQ(std::filesystem::path(f).filename().string(), "無題.tmp");
        }
        w.reject();
        for (const auto& f : summaries) {
            EXPECT_FALSE(std::filesystem::exists(f)) << f;
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(f).parent_path())) << f;
        }
    }
    // Closing also stores the window's place.
    EXPECT_NE(CPrivateProfile::GetValueString(Globals().IniFilePath, "ResOutAnt", "Left"), "");
}

// As its help page says: the next window opens where the last one was, at its own size.
TEST_F(ReportWindows, TheResultWindowKeepsItsPlaceAndNotItsSize)
{
    // Taken after Load and before any resize, this is the size the second window must come back
    // to.
    QSize designed;
    {
        frmResOutAnt w(fake.Table());
        w.Load();
        designed = w.size();
        w.move(120, 90);
        w.resize(designed + QSize(200, 100));
        // Closing is what stores the place; the second window in this test reads it from the same
        // ini file.
        w.reject();
    }
    frmResOutAnt w(fake.Table());
    w.Load();
    EXPECT_EQ(w.pos(), QPoint(120, 90));
    EXPECT_EQ(w.size(), designed);
    EXPECT_EQ(CPrivateProfile::GetValueString(Globals().IniFilePath, "ResOutAnt", "Width"), "");
    w.reject();
}

// The failure is told when the button is pressed. The file written so far is not shown, but it
// stays registered and is removed with the window.
TEST_F(ReportWindows, AFailedSummaryIsToldAndNotShown)
{
    fake.failing = {"WriteIchiran"};
    frmResOutAnt w(fake.Table());
    w.Load();
    w.cmdPreview->click();
    EXPECT_TRUE(services().started.empty());
    ASSERT_EQ(services().messages.size(), 1u);
    EXPECT_EQ(services().messages[0].text, QStringLiteral("\n･『結果一覧』の印刷ﾌｧｲﾙ生成ｴﾗｰ"));
    EXPECT_EQ(services().messages[0].icon, MsgIcon::Critical);
    // The entry at index 1 is the summary of this press. It is copied before reject() because the
    // path is needed again to show that the file is gone.
    const std::string half = Globals().PrintFileNames[1];
    EXPECT_TRUE(std::filesystem::exists(half));
    w.reject();
    EXPECT_FALSE(std::filesystem::exists(half));
}

// Shows what the dialog makes of an ini file without a [Chapter] section, and what OK then writes
// back.
TEST_F(ReportWindows, NumberingDialogWithoutSettings)
{
    frmInpRenban d;
    Attach(d);
    d.Load();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("連番条件設定"));
    EXPECT_EQ(d.SelectedMethod(), 0);
    EXPECT_EQ(d.numInit->value(), 0.0);
    // No style is chosen. The ini value is the list index plus one, so -1 is stored as "0" by OK
    // below.
    for (auto* box : d.cboStyle)
        EXPECT_EQ(box->currentIndex(), -1);
    for (auto* f : d.numMargin)
        EXPECT_EQ(f->value(), 0.0);
    // The sample for the methods is indented by 0, 2, 4 and 8 blanks although all margins are 0
    // here. The other sample, txtMargin, is the one that follows the margins.
    EXPECT_EQ(d.txtMethod->toPlainText(), QStringLiteral("○○○\n  ○○○\n    ○○○\n        ○○○\n\n○○○\n  ○○○\n"));
    d.ClickOK();
    const std::string& ini = Globals().IniFilePath;
    EXPECT_EQ(CPrivateProfile::GetValueString(ini, "Chapter", "Method"), "0");
    EXPECT_EQ(CPrivateProfile::GetValueString(ini, "Chapter", "Init"), "0");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(CPrivateProfile::GetValueString(ini, "Chapter", "Style" + std::to_string(i)), "0");
        EXPECT_EQ(CPrivateProfile::GetValueString(ini, "Chapter", "Margin" + std::to_string(i)), "0");
    }
    EXPECT_NE(CPrivateProfile::GetValueString(ini, "InpRenban", "Top"), "");
}

TEST_F(ReportWindows, NumberingDialogSamplesFollowTheChoices)
{
    const std::string& ini = Globals().IniFilePath;
    // Styles count from one in the ini file and from zero in the list: "1" selects entry 0 and "9"
    // entry 8, while "12" lies past the end and selects nothing.
    const std::pair<const char*, const char*> stored[] = {{"Method", "2"}, {"Init", "5"},    {"Style1", "1"},
                                                          {"Style2", "2"}, {"Style3", "9"},  {"Style4", "12"},
                                                          {"Margin1", "0"}, {"Margin2", "2"}, {"Margin3", "4"},
                                                          {"Margin4", "8"}};
    for (const auto& [k, v] : stored)
        CPrivateProfile::SetValueString(ini, "Chapter", k, v);
    frmInpRenban d;
    Attach(d);
    d.Load();
    EXPECT_EQ(d.SelectedMethod(), 2);
    EXPECT_EQ(d.numInit->value(), 5.0);
    EXPECT_EQ(d.cboStyle[0]->currentIndex(), 0);
    EXPECT_EQ(d.cboStyle[2]->currentIndex(), 8);
    EXPECT_EQ(d.cboStyle[3]->currentIndex(), -1); // style 12 has no entry
    const QString method2 = QStringLiteral("(章)○○○\n  (章)-(節)○○○\n    (章)-(節)-(項)○○○\n        (No)○○○\n\n(章)○○○\n  (章)-(節)○○○\n");
    // With margins of 0, 2, 4 and 8 the two samples are the same text.
    EXPECT_EQ(d.txtMethod->toPlainText(), method2);
    EXPECT_EQ(d.txtMargin->toPlainText(), method2);
    // MarginSample itself ends its lines with CR LF; the text boxes give back a plain line feed,
    // so the two expected strings differ only in that.
    EXPECT_EQ(frmInpRenban::MarginSample(2, {0, 2, 4, 8}),
              QStringLiteral("(章)○○○\r\n  (章)-(節)○○○\r\n    (章)-(節)-(項)○○○\r\n        (No)○○○\r\n\r\n(章)○○○\r\n  (章)-(節)○○○\r\n"));

    // Live: an option click and a margin change.
    d.optMethod->ClickElement(4);
    EXPECT_TRUE(d.txtMethod->toPlainText().startsWith(QStringLiteral("(章)○○○\n  (章).(節)○○○\n")));
    d.TabStrip1->setCurrentIndex(2);
    // Only the first level moves, to three blanks; the second keeps its stored margin of 2. The
    // dots in place of the hyphens come from the option clicked before.
    d.numMargin[0]->typeText(QStringLiteral("3"));
    EXPECT_TRUE(d.txtMargin->toPlainText().startsWith(QStringLiteral("   (章)○○○\n  (章).(節)○○○\n")))
        << d.txtMargin->toPlainText().toStdString();

    // Cancel leaves [Chapter] as it was.
    d.ClickCancel();
    EXPECT_EQ(CPrivateProfile::GetValueString(ini, "Chapter", "Margin1"), "0");
    EXPECT_EQ(CPrivateProfile::GetValueString(ini, "Chapter", "Method"), "2");
}

// A hand-edited value outside the dialog's range is that of no settings at all.
TEST_F(ReportWindows, NumberingDialogShowsHandEditedValuesOutsideItsRangesAsNone)
{
    const std::string& ini = Globals().IniFilePath;
    // Method 9 and style -1 are no valid choices, and the long numbers are the ends of the 32-bit
    // range. Margin 11 is one above the limit of 10, while margin 7 is valid and must come through
    // unharmed by its neighbours.
    const std::pair<const char*, const char*> stored[] = {
        {"Method", "9"},           {"Init", "2147483647"}, {"Style1", "-1"}, {"Margin1", "2147483647"},
        {"Margin2", "-2147483648"}, {"Margin3", "11"},      {"Margin4", "7"}};
    for (const auto& [k, v] : stored)
        CPrivateProfile::SetValueString(ini, "Chapter", k, v);
    frmInpRenban d;
    Attach(d);
    d.Load();
    EXPECT_EQ(d.SelectedMethod(), 0);
    EXPECT_EQ(d.numInit->value(), 0.0);
    EXPECT_EQ(d.cboStyle[0]->currentIndex(), -1);
    EXPECT_EQ(d.numMargin[0]->value(), 0.0);
    EXPECT_EQ(d.numMargin[1]->value(), 0.0);
    EXPECT_EQ(d.numMargin[2]->value(), 0.0);
    EXPECT_EQ(d.numMargin[3]->value(), 7.0);
    // The three refused margins leave their lines without indent, and the fourth line gets its
    // seven blanks.
    EXPECT_TRUE(d.txtMargin->toPlainText().startsWith(QStringLiteral("○○○\n○○○\n○○○\n       ○○○")))
        << d.txtMargin->toPlainText().toStdString();
}

// Typing 11 is possible; it is checkRange() that returns false and shows the allowed range, 0 to
// 10.
TEST_F(ReportWindows, NumberingDialogRefusesAMarginOutOfRange)
{
    frmInpRenban d;
    Attach(d);
    d.Load();
    d.numMargin[1]->typeText(QStringLiteral("11"));
    EXPECT_FALSE(d.numMargin[1]->checkRange());
    ASSERT_FALSE(services().messages.empty());
    EXPECT_EQ(services().messages.back().text, QStringLiteral("入力範囲：0 ～ 10"));
}

TEST_F(ReportWindows, MainMenuButtonsOpenTheReportWindows)
{
    // Must come before LoadInputFile: building the menu resets the input, which would wipe out the
    // example wall.
    frmMenuMain main; // starts with fresh input
    long err = 0;
    ASSERT_TRUE(LoadInputFile(std::string(KELPO_SOURCE_DIR) + "/examples/key_toe_water_seismic.klp", err));
    main.ReportWriters = fake.Table();
    QStringList opened;
    QStringList tabs;
    main.RunModal = [&](QDialog& d) {
        opened << d.windowTitle();
        // The cast succeeds only for the result window. Its tabs are read here, while the window
        // is sure to exist.
        if (auto* r = qobject_cast<frmResOutAnt*>(&d))
            tabs = r->TabKeys();
        return 0;
    };
    // Buttons 10, 11 and 12 open the result window, the print dialog and the numbering dialog, in
    // the order of the titles below.
    main.cmdMenu_Click(10);
    main.cmdMenu_Click(11);
    main.cmdMenu_Click(12);
    EXPECT_EQ(opened, (QStringList{"結果の確認", "検討結果の印刷", "連番条件設定"}));
    EXPECT_EQ(tabs, (QStringList{"Antei", "Tokki", "Tate", "Mae"}));
    EXPECT_TRUE(services().messages.empty());
    // The print dialog deleted its files when it closed.
    EXPECT_EQ(Report().PrintFileCount, 0);
}

// Uses the real writers on a wall with all parts, so the five chapters are enabled, ticked and
// joined.
TEST_F(ReportWindows, TheWholeReportOfAnExampleWall)
{
    long err = 0;
    ASSERT_TRUE(LoadInputFile(std::string(KELPO_SOURCE_DIR) + "/examples/key_toe_water_seismic.klp", err));
    ASSERT_TRUE(CalcMain());
    // Set before Load, because the writers already run there.
    Globals().FormatFilePath = std::string(KELPO_BINARY_DIR) + "/Kelpo.FMT";
    storeTicks({1, 1, 1, 1, 1});
    frmMenuPrint d(DefaultChapterWriters());
    d.Load();
    // The text after << is evaluated only when the check fails, so messages[0] is not touched
    // while the list is empty.
    EXPECT_TRUE(services().messages.empty()) << services().messages[0].text.toStdString();
    d.cmdPreview->click();
    ASSERT_EQ(services().started.size(), 1u);
    std::string expected;
    for (const std::string& chapter : d.Files().ChapterFile) {
        const std::string bytes = ReadBytes(chapter);
        EXPECT_FALSE(bytes.empty());
        // Rebuilds the joined report from the chapter files, with a form feed before each chapter
        // but the first. The chapter files must be read before d.reject() deletes them.
        expected += (expected.empty() ? "" : "\x0C") + bytes;
    }
    EXPECT_EQ(ReadBytes(services().started[0].arguments[1].toStdString()), expected);

    frmResOutAnt w(DefaultChapterWriters());
    w.Load();
    // Closes the print dialog while the result window is open: the deletion of its files must not
    // keep the window from writing its own summary.
    d.reject();
    w.cmdPreview->click();
    ASSERT_EQ(services().started.size(), 2u);
    EXPECT_FALSE(ReadBytes(services().started[1].arguments[1].toStdString()).empty());
    EXPECT_TRUE(services().messages.empty());
}

} // namespace
} // namespace kelpo
