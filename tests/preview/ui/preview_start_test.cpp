#include "preview/ui/preview_start.h"

#include "preview/ui/frm_about.h"
#include "preview/ui/frm_preview.h"
#include "preview/ui/help_viewer.h"
#include "model/cp932.h"
#include "model/qt/ui_services.h"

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
                  QString::fromUtf8("印刷ﾌｧｲﾙを印刷ﾌﾟﾚﾋﾞｭｰｱｲｺﾝにｴｸｽﾌﾟﾛｰﾗなどからDrag & Dropで指定して下さい。"));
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
    EXPECT_EQ(w->UsrHelpContextID(), 3010);
    EXPECT_TRUE(w->UsrHelpFile().endsWith(QStringLiteral("/Preview.chm")));
    EXPECT_TRUE(std::filesystem::exists(folder + "/Preview.ini"));
    EXPECT_EQ(w->pageBox->text(), QStringLiteral("1/1"));
    EXPECT_TRUE(ui.services.messages.empty());
    w->close();
}

TEST(HelpViewer, OpensAnExistingHelpFileSaysAMissingOneAndIsSilentWithoutOne)
{
    kelpo::ScopedScriptedUi ui;
    QTemporaryDir dir;
    const QString help = dir.filePath(QStringLiteral("Preview.chm"));
    SetAppHelpFile(help);
    ShowHelp(nullptr, 3010);
    ASSERT_EQ(ui.services.messages.size(), 1u);
    EXPECT_TRUE(ui.services.messages[0].text.contains(help));
    EXPECT_TRUE(ui.services.started.empty());

    { std::ofstream(help.toStdString()) << "help"; }
    ShowHelp(nullptr, 3010);
    ASSERT_EQ(ui.services.started.size(), 1u);
    EXPECT_EQ(ui.services.started[0].arguments, QStringList(help));

    // The About box leaves the application without a help file.
    { frmAbout about; }
    EXPECT_TRUE(AppHelpFile().isEmpty());
    ShowHelp(nullptr, 3010);
    EXPECT_EQ(ui.services.started.size(), 1u);
    EXPECT_EQ(ui.services.messages.size(), 1u);
}

} // namespace
} // namespace preview
