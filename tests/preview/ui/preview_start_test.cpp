#include "preview/ui/preview_start.h"

#include "preview/ui/frm_preview.h"
#include "preview/ui/modal_runner.h"
#include "model/cp932.h"
#include "model/qt/help_window.h"
#include "model/qt/ui_services.h"
#include "tests/ui/key_press.h"

#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace preview {
namespace {

TEST(PreviewStart, EmptyArgumentTextShowsTheMessageAndOpensNothing)
{
    kelpo::ScopedScriptedUi ui;
    for (const char* args : {"", "/INI=\"unclosed"}) {
        ui.services.messages.clear();
        EXPECT_EQ(StartPreview(args), nullptr) << args;
        ASSERT_EQ(ui.services.messages.size(), 1u) << args;
        EXPECT_EQ(ui.services.messages[0].text,
                  QString::fromUtf8("印刷ﾌｧｲﾙが指定されていません。ﾌｧｲﾙﾏﾈｰｼﾞｬで印刷ﾌｧｲﾙを「印刷ﾌﾟﾚﾋﾞｭｰ」で開くか，"
                                   "ｺﾏﾝﾄﾞﾗｲﾝで Preview に続けて印刷ﾌｧｲﾙを指定して下さい。"));
        EXPECT_EQ(ui.services.messages[0].title, QString::fromUtf8("印刷ﾌﾟﾚﾋﾞｭｰ"));
        EXPECT_EQ(ui.services.messages[0].icon, kelpo::MsgIcon::Information);
    }
}

TEST(PreviewStart, SettingsFolderArgumentOpensTheWindowOnTheFile)
{
    kelpo::ScopedScriptedUi ui;
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string file = folder + "/my report.tmp";
    {
        std::ofstream out(file, std::ios::binary);
        out << *kelpo::Utf8ToCp932("?R1見出し\r\n本文\r\n");
    }
    auto w = StartPreview("/INI=\"" + folder + "\"  " + file + "  ");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("印刷ﾌﾟﾚﾋﾞｭｰ  Version 1.0.000"));
    EXPECT_EQ(w->UsrPreviewFile(), QString::fromStdString(file));
    EXPECT_TRUE(std::filesystem::exists(folder + "/Preview.ini"));
    EXPECT_EQ(w->pageBox->text(), QStringLiteral("1/1"));
    EXPECT_TRUE(ui.services.messages.empty());
    w->close();
}

TEST(PreviewStart, F1InTheViewerOpensItsHelpPageAlsoAfterTheAboutBox)
{
    kelpo::ScopedScriptedUi ui;
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string file = folder + "/~MT1.tmp";
    {
        std::ofstream out(file, std::ios::binary);
        out << *kelpo::Utf8ToCp932("本文\r\n");
    }
    auto w = StartPreview("/INI=\"" + folder + "\" " + file);
    ASSERT_NE(w, nullptr);
    const QString topic = QStringLiteral("preview/viewer.html");
    EXPECT_TRUE(QFileInfo(kelpo::HelpPageUrl(topic).toLocalFile()).isFile());
    kelpo::PressHelpKey(w.get());
    EXPECT_EQ(ui.services.helpTopics, std::vector<QString>{topic});
    // Looking at the version does not take the help away.
    {
        ScopedModalRunner runner([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
        w->toolClick("ID_About");
    }
    kelpo::PressHelpKey(w.get());
    EXPECT_EQ(ui.services.helpTopics, (std::vector<QString>{topic, topic}));
    w->close();
}

} // namespace
} // namespace preview
