#include "model/qt/file_dialog.h"
#include "model/qt/ui_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelpo {
namespace {

TEST(CFileDialog, FilterBecomesTheDialogsForm)
{
    struct Case {
        const char* filter;
        const char* expected;
    } const cases[] = {
        {"入力ﾃﾞｰﾀ(*.klp)|*.klp", "入力ﾃﾞｰﾀ(*.klp)"},
        {"Text|*.txt;*.prn", "Text (*.txt *.prn)"},
        {"入力ﾃﾞｰﾀ(*.klp)|*.klp|全て|*.*", "入力ﾃﾞｰﾀ(*.klp);;全て (*.*)"},
        {"Dangling", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileDialog::QtFilter(c.filter), QString::fromUtf8(c.expected)) << c.filter;
}

TEST(CFileDialog, ConfirmedOpenSetsPathAndTitle)
{
    ScopedScriptedUi ui;
    ui.services.fileAnswers.push_back(QStringLiteral("/home/user/設計/壁1.klp"));
    CFileDialog dlg;
    dlg.DialogTitle = "ﾌｧｲﾙを開く...";
    dlg.DefaultExt = ".klp";
    dlg.Filter = "入力ﾃﾞｰﾀ(*.klp)|*.klp";
    dlg.FilterIndex = 1;
    dlg.Flags = 6148;
    dlg.InitialDir = "/home/user/設計";
    ASSERT_TRUE(dlg.Show(true));
    EXPECT_EQ(dlg.FileName, "/home/user/設計/壁1.klp");
    EXPECT_EQ(dlg.FileTitle, "壁1.klp");
    ASSERT_EQ(ui.services.fileRequests.size(), 1u);
    const FileDialogRequest& r = ui.services.fileRequests[0];
    EXPECT_FALSE(r.save);
    EXPECT_EQ(r.title, QStringLiteral("ﾌｧｲﾙを開く..."));
    EXPECT_EQ(r.directory, QStringLiteral("/home/user/設計"));
    EXPECT_EQ(r.fileName, QString());
    EXPECT_EQ(r.filter, QStringLiteral("入力ﾃﾞｰﾀ(*.klp)"));
    EXPECT_FALSE(r.confirmOverwrite);
}

TEST(CFileDialog, CancelLeavesEveryPropertyAsItWas)
{
    ScopedScriptedUi ui; // no answer queued: cancelled
    CFileDialog dlg;
    dlg.FileName = "/data/old.klp";
    dlg.FileTitle = "old.klp";
    EXPECT_FALSE(dlg.Show(false));
    EXPECT_EQ(dlg.FileName, "/data/old.klp");
    EXPECT_EQ(dlg.FileTitle, "old.klp");
    ASSERT_EQ(ui.services.fileRequests.size(), 1u);
    // A path as the initial name opens the dialog in its folder.
    EXPECT_EQ(ui.services.fileRequests[0].fileName, QStringLiteral("/data/old.klp"));
    EXPECT_TRUE(ui.services.fileRequests[0].save);
}

TEST(CFileDialog, SaveAddsTheDefaultExtension)
{
    struct Case {
        const char* answer;
        const char* defaultExt;
        const char* expected;
    } const cases[] = {
        {"/d/wall", ".klp", "/d/wall.klp"},
        {"/d/wall", "klp", "/d/wall.klp"},
        {"/d/wall.klp", ".klp", "/d/wall.klp"},
        {"/d/wall.txt", ".klp", "/d/wall.txt"},
        {"/d.x/wall", ".klp", "/d.x/wall.klp"},
        {"/d/wall", "", "/d/wall"},
    };
    for (const auto& c : cases) {
        ScopedScriptedUi ui;
        ui.services.fileAnswers.push_back(QString::fromUtf8(c.answer));
        CFileDialog dlg;
        dlg.DefaultExt = c.defaultExt;
        dlg.Flags = 6150;
        ASSERT_TRUE(dlg.Show(false)) << c.answer;
        EXPECT_EQ(dlg.FileName, c.expected) << c.answer;
        EXPECT_TRUE(ui.services.fileRequests.at(0).confirmOverwrite);
        EXPECT_TRUE(ui.services.messages.empty());
    }
}

TEST(CFileDialog, TheDialogGetsTheDefaultExtensionFilterAndOverwriteQuestion)
{
    // The dialog completes the name before it asks whether to overwrite, so the
    // question always names the file that will be written.
    struct Case {
        const char* defaultExt;
        short filterIndex;
        long flags;
        const char* suffix;
        int index;
        bool confirm;
    };
    const Case cases[] = {
        {".klp", 0, 6150, "klp", 1, true},
        {"klp", 2, 0, "klp", 2, false},
        {"", 1, 2, "", 1, true},
    };
    for (const auto& c : cases) {
        ScopedScriptedUi ui;
        CFileDialog dlg;
        dlg.DefaultExt = c.defaultExt;
        dlg.FilterIndex = c.filterIndex;
        dlg.Flags = c.flags;
        dlg.Filter = "入力ﾃﾞｰﾀ (*.klp)|*.klp|すべて (*.*)|*.*";
        EXPECT_FALSE(dlg.Show(false));
        ASSERT_EQ(ui.services.fileRequests.size(), 1u);
        const FileDialogRequest& r = ui.services.fileRequests[0];
        EXPECT_TRUE(r.save);
        EXPECT_EQ(r.defaultSuffix, QString::fromUtf8(c.suffix)) << c.defaultExt;
        EXPECT_EQ(r.filterIndex, c.index);
        EXPECT_EQ(r.confirmOverwrite, c.confirm);
        EXPECT_TRUE(ui.services.messages.empty());
    }
}

} // namespace
} // namespace kelpo
