// The file commands where they meet the user's files: files that cannot be read, the
// recent-file list and the settings file behind it, and where the file dialogs start.
#include "model/input_file.h"
#include "ui/frm_menu_main.h"
#include "ui/ini_settings.h"
#include "ui/product_info.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include <fstream>
#include <unistd.h>

namespace kelpo {
namespace {

using FileCommands = MainWindow;

const QString ReadErrorTitle = QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ読み込みｴﾗｰ");

// The menu shows exactly the entries of the settings file.
void ExpectMenuShowsTheSettingsFile(const frmMenuMain& m)
{
    for (int i = 0; i < 4; ++i) {
        const QAction* a = m.mnuFileName[static_cast<size_t>(i)];
        const std::string entry = IniGetString("FileName", "FileName" + std::to_string(i + 1));
        EXPECT_EQ(a->isEnabled(), !entry.empty()) << i;
        const QString expected = entry.empty() ? QStringLiteral("&%1").arg(i + 1)
                                               : QStringLiteral("&%1 %2").arg(i + 1).arg(QString::fromStdString(entry));
        EXPECT_EQ(a->text(), expected) << i;
    }
}

bool WriteDefaultFile(const QString& file)
{
    long code = 0;
    return SaveInputFile(file.toStdString(), code);
}

TEST_F(FileCommands, AFileThatCannotBeReadSaysWhyAndNothingElse)
{
    const QString empty = path(QStringLiteral("empty.klp"));
    const QString locked = path(QStringLiteral("locked.klp"));
    std::ofstream(empty.toStdString()).close();
    ASSERT_TRUE(WriteDefaultFile(locked));
    QFile(locked).setPermissions(QFileDevice::Permissions());
    struct Case {
        QString file;
        const char* reason;
    };
    std::vector<Case> cases = {
        {path(QStringLiteral("missing.klp")), "（ｴﾗｰｺｰﾄﾞ ： 53）\nﾌｧｲﾙが見つかりません。"},
        {path(QStringLiteral("no/such/folder/x.klp")), "（ｴﾗｰｺｰﾄﾞ ： 53）\nﾌｧｲﾙが見つかりません。"},
        {empty, "（ｴﾗｰｺｰﾄﾞ ： 1,002）\nﾌｧｲﾙが空です（0 ﾊﾞｲﾄ）。"},
    };
    // The administrator reads every file, so the refused read is seen by a user only.
    if (::geteuid() != 0)
        cases.push_back({locked, "（ｴﾗｰｺｰﾄﾞ ： 70）\nﾌｧｲﾙまたはﾌｫﾙﾀﾞへのｱｸｾｽ権限がありません。"});
    Globals().InpJyoken->Title = "残す";
    for (const Case& c : cases) {
        services().messages.clear();
        services().fileAnswers = {c.file};
        main->FileOpen();
        // One box, the read error with its reason; no word of a file version.
        ASSERT_EQ(services().messages.size(), 1u) << c.file.toStdString();
        const auto& m = services().messages[0];
        EXPECT_EQ(m.title, ReadErrorTitle);
        EXPECT_EQ(m.icon, MsgIcon::Critical);
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("指定された入力ﾃﾞｰﾀﾌｧｲﾙの読み込みができませんでした。")));
        EXPECT_TRUE(m.text.contains(QString::fromUtf8(c.reason))) << m.text.toStdString();
        EXPECT_EQ(Globals().InpJyoken->Title, "残す");
        EXPECT_TRUE(IniGetString("FileName", "FileName1").empty());
    }
}

TEST_F(FileCommands, ARecentEntryWhoseFileHasGoneCanLeaveTheList)
{
    const QString gone = path(QStringLiteral("gone.klp"));
    const QString b = path(QStringLiteral("b.klp"));
    const QString c = path(QStringLiteral("c.klp"));
    const QString empty = path(QStringLiteral("empty.klp"));
    ASSERT_TRUE(WriteDefaultFile(b));
    ASSERT_TRUE(WriteDefaultFile(c));
    std::ofstream(empty.toStdString()).close();
    for (const QString& f : {c, b, gone})
        main->AddRecentFile(f.toStdString());
    services().messageAnswers = {MsgResult::Ok, MsgResult::Yes};
    main->FileOpenRecent(0);
    ASSERT_EQ(services().messages.size(), 2u);
    EXPECT_EQ(services().messages[0].title, ReadErrorTitle);
    EXPECT_TRUE(services().messages[0].text.contains(QStringLiteral("ﾌｧｲﾙが見つかりません。")));
    EXPECT_TRUE(services().messages[1].text.contains(gone));
    EXPECT_EQ(services().messages[1].buttons, MsgButtons::YesNo);
    EXPECT_EQ(IniGetString("FileName", "FileName1"), b.toStdString());
    EXPECT_EQ(IniGetString("FileName", "FileName2"), c.toStdString());
    EXPECT_EQ(IniGetString("FileName", "FileName3"), "");
    ExpectMenuShowsTheSettingsFile(*main);

    // A file that is there but cannot be used is no reason to drop its entry unasked.
    main->AddRecentFile(empty.toStdString());
    services().messages.clear();
    main->FileOpenRecent(0);
    ASSERT_EQ(services().messages.size(), 1u);
    EXPECT_TRUE(services().messages[0].text.contains(QStringLiteral("ﾌｧｲﾙが空です")));
    EXPECT_EQ(IniGetString("FileName", "FileName1"), empty.toStdString());
}

TEST_F(FileCommands, TheRecentListNeverShowsOneFileAndOpensAnother)
{
    const QString a = path(QStringLiteral("a.klp"));
    ASSERT_TRUE(WriteDefaultFile(a));
    main->AddRecentFile(a.toStdString());
    // Names without a cp932 form: Hangul, a kanji beyond JIS, a Latin letter with accent.
    for (const char* name : {"한글.klp", "𠮷野家.klp", "café.klp"}) {
        SCOPED_TRACE(name);
        const QString foreign = path(QString::fromUtf8(name));
        Globals().InpJyoken->Title = "名前の読めない壁";
        services().messages.clear();
        services().fileAnswers = {foreign};
        ASSERT_TRUE(main->FileSaveAs());
        // The design is saved and titled with its file all the same.
        EXPECT_TRUE(QFile::exists(foreign));
        EXPECT_EQ(main->windowTitle(), ProductInfo::Title() + QStringLiteral(" - ") + QString::fromUtf8(name));
        // The list keeps what it had, and the user is told why the file is not in it.
        ASSERT_EQ(services().messages.size(), 1u);
        EXPECT_TRUE(services().messages[0].text.contains(QStringLiteral("最近使ったﾌｧｲﾙの一覧には加えません")));
        EXPECT_TRUE(services().messages[0].text.contains(foreign));
        EXPECT_EQ(IniGetString("FileName", "FileName1"), a.toStdString());
        EXPECT_EQ(IniGetString("FileName", "FileName2"), "");
        ExpectMenuShowsTheSettingsFile(*main);
        // Saving it again does not say the same thing again.
        ASSERT_TRUE(main->FileSave());
        EXPECT_EQ(services().messages.size(), 1u);
        // The first entry opens the file it names.
        main->FileOpenRecent(0);
        EXPECT_EQ(Globals().CurrentFileName, a.toStdString());
        EXPECT_EQ(Globals().InpJyoken->Title, "(未定義)");
    }
}

TEST_F(FileCommands, AFolderTheSettingsCannotHoldIsRememberedByItsParent)
{
    const QString folder = path(QStringLiteral("한글/설계"));
    ASSERT_TRUE(QDir().mkpath(folder));
    services().fileAnswers = {folder + QStringLiteral("/w.klp")};
    ASSERT_TRUE(main->FileSaveAs());
    EXPECT_EQ(IniGetString("FileName", "InitDir"), dir.path().toStdString());
    // Within the run, the next dialog still starts in the folder itself.
    main->FileNew();
    main->FileSaveAs();
    EXPECT_EQ(services().fileRequests.back().directory, folder);
}

TEST_F(FileCommands, AFailedSettingsWriteIsReportedOnceAndTheMenuShowsTheFile)
{
    const std::string writable = Globals().IniFilePath;
    Globals().IniFilePath = path(QStringLiteral("no/such/folder/Kelpo.INI")).toStdString();
    main->AddRecentFile("/d/a.klp");
    ASSERT_EQ(services().messages.size(), 1u);
    EXPECT_TRUE(services().messages[0].text.startsWith(QStringLiteral("設定ﾌｧｲﾙに書き込めませんでした。")));
    EXPECT_TRUE(services().messages[0].text.contains(QString::fromStdString(Globals().IniFilePath)));
    EXPECT_EQ(services().messages[0].icon, MsgIcon::Warning);
    // Nothing was written, so the menu names no file.
    ExpectMenuShowsTheSettingsFile(*main);
    EXPECT_FALSE(main->mnuFileName[0]->isEnabled());
    // Told once while the writes keep failing...
    main->AddRecentFile("/d/b.klp");
    EXPECT_FALSE(IniSetLong("MenuMain", "Top", 15));
    EXPECT_EQ(services().messages.size(), 1u);
    // ...and again after a write has succeeded in between.
    Globals().IniFilePath = writable;
    EXPECT_TRUE(IniSetLong("MenuMain", "Top", 15));
    Globals().IniFilePath = path(QStringLiteral("no/such/folder/Kelpo.INI")).toStdString();
    EXPECT_FALSE(IniSetLong("MenuMain", "Top", 30));
    EXPECT_EQ(services().messages.size(), 2u);
}

TEST_F(FileCommands, FileDialogsStartWhereTheUsersFilesAre)
{
    const QString home = QDir::homePath();
    const QString files = path(QStringLiteral("walls"));
    ASSERT_TRUE(QDir().mkpath(files));
    struct Case {
        const char* name;
        std::string initDir;
        QString start;
    } const cases[] = {
        {"nothing stored", "", home},
        {"a stored folder", files.toStdString(), files},
        {"a stored folder that has gone", path(QStringLiteral("gone")).toStdString(), home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IniSetString("FileName", "InitDir", c.initDir);
        frmMenuMain m;
        services().fileRequests.clear();
        m.FileOpen();    // cancelled
        m.FileSaveAs();  // cancelled, untitled
        ASSERT_EQ(services().fileRequests.size(), 2u);
        EXPECT_EQ(services().fileRequests[0].directory, c.start);
        EXPECT_EQ(services().fileRequests[1].directory, c.start);
        EXPECT_TRUE(services().fileRequests[1].fileName.isEmpty());
        // A cancelled dialog never stores the folder the program was started from.
        EXPECT_EQ(IniGetString("FileName", "InitDir"), c.start.toStdString());
    }
    // After a file was opened, an untitled Save As starts in its folder.
    const QString wall = files + QStringLiteral("/wall.klp");
    ASSERT_TRUE(WriteDefaultFile(wall));
    services().fileAnswers = {wall};
    main->FileOpen();
    ASSERT_EQ(Globals().CurrentFileName, wall.toStdString());
    main->FileNew();
    main->FileSaveAs();
    EXPECT_EQ(services().fileRequests.back().directory, files);
}

} // namespace
} // namespace kelpo
