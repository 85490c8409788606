/*
 * Checks how a tool for system information is chosen, what the program's own text contains, and
 * how StartSysInfo joins the two by falling back to a window with that text. Installed() stands in
 * for a search of the machine and SomeFacts() gives fixed facts, so the choice of the tool is the
 * same on every computer. The lines on system, kernel, Qt and fonts are compared with what Qt
 * reports where the test runs. ScopedScriptedUi records each start and decides through
 * startSucceeds whether it works.
 */
#include "model/qt/system_info.h"

#include "model/qt/ui_services.h"

#include <QFont>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QSysInfo>
#include <QWidget>

#include <gtest/gtest.h>

namespace kelpo {
namespace {

// A finder that knows the programs named, each in /usr/bin.
ExecutableFinder Installed(QStringList names)
{
    // The list is captured by value, so the finder stays usable after the caller's list is gone.
    // An empty string stands for a program that is not found.
    return [names](const QString& name) {
        return names.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
    };
}

ProgramFacts SomeFacts()
{
    ProgramFacts facts;
    facts.program = QStringLiteral("試験 Version 1.0.000");
    facts.programFolder = QStringLiteral("/opt/kelpo/bin");
    facts.settingsFolder = QStringLiteral("/home/u/.local/share/Morvenda/Kelpo");
    // The second font has a name that no machine should know, so that the text must show a
    // replacement for it.
    facts.fonts = {{QStringLiteral("本文（ＭＳ 明朝）"), QStringLiteral("IPAMincho")},
                   {QStringLiteral("画面の文字"), QStringLiteral("NoSuchFontAnywhere")}};
    return facts;
}

TEST(SystemInfo, TheFirstWellKnownToolThatIsInstalledIsChosen)
{
    // The rows list the programs out of the order of preference on purpose: hardinfo2 wins
    // although kinfocenter stands before it. Together they fix that kinfocenter comes before
    // xfce4-about and that before gnome-control-center, which alone is started with an argument.
    struct Case {
        QStringList installed;
        const char* program;
        QStringList arguments;
    } const cases[] = {
        {{}, nullptr, {}},
        {{"unrelated"}, nullptr, {}},
        {{"hardinfo"}, "/usr/bin/hardinfo", {}},
        {{"kinfocenter", "hardinfo2", "hardinfo"}, "/usr/bin/hardinfo2", {}},
        {{"xfce4-about", "kinfocenter"}, "/usr/bin/kinfocenter", {}},
        {{"gnome-control-center", "xfce4-about"}, "/usr/bin/xfce4-about", {}},
        {{"gnome-control-center"}, "/usr/bin/gnome-control-center", {QStringLiteral("info-overview")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installed.join(QLatin1Char(' ')).toStdString());
        const std::optional<SysInfoTool> tool = FindSysInfoTool(Installed(c.installed));
        // A null program means that no tool is expected; the continue keeps the empty optional
        // from being read below.
        if (!c.program) {
            EXPECT_FALSE(tool.has_value());
            continue;
        }
        ASSERT_TRUE(tool.has_value());
        EXPECT_EQ(tool->program, QString::fromLatin1(c.program));
        EXPECT_EQ(tool->arguments, c.arguments);
    }
}

TEST(SystemInfo, TheTextNamesSystemKernelQtFontsAndFolders)
{
    const QString text = SystemInfoText(SomeFacts());
    // Blank lines are dropped, so the comparison fixes the content and order of the lines but not
    // the spacing between them.
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // QFontInfo names the family really used for a requested font, so the expected replacement is
    // right on any machine.
    const QString drawnWith = QFontInfo(QFont(QStringLiteral("NoSuchFontAnywhere"))).family();
    ASSERT_FALSE(drawnWith.isEmpty());
    const QStringList expected = {
        QStringLiteral("ﾌﾟﾛｸﾞﾗﾑ：試験 Version 1.0.000"),
        QStringLiteral("OS：") + QSysInfo::prettyProductName(),
        QStringLiteral("ｶｰﾈﾙ：") + QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion() +
            QStringLiteral(" (") + QSysInfo::currentCpuArchitecture() + QLatin1Char(')'),
        QStringLiteral("Qt：") + QString::fromLatin1(qVersion()),
        QStringLiteral("ﾌｫﾝﾄ："),
        QStringLiteral("　本文（ＭＳ 明朝）：IPAMincho（表示に使用：") +
            QFontInfo(QFont(QStringLiteral("IPAMincho"))).family() + QStringLiteral("）"),
        // A font that is not installed names the face drawn in its place.
        QStringLiteral("　画面の文字：NoSuchFontAnywhere（表示に使用：") + drawnWith + QStringLiteral("）"),
        QStringLiteral("ﾌﾟﾛｸﾞﾗﾑのﾌｫﾙﾀﾞ：/opt/kelpo/bin"),
        QStringLiteral("設定ﾌｧｲﾙのﾌｫﾙﾀﾞ：/home/u/.local/share/Morvenda/Kelpo"),
    };
    EXPECT_EQ(lines, expected);
    // Makes sure that the font is missing here; if it were installed, the line above would not
    // have tested a replacement.
    EXPECT_NE(drawnWith, QStringLiteral("NoSuchFontAnywhere"));
    EXPECT_FALSE(QSysInfo::prettyProductName().isEmpty());
}

TEST(SystemInfo, StartsTheToolOrShowsTheWindow)
{
    ScopedScriptedUi ui;
    QWidget owner;
    // A tool is there and starts: nothing else.
    StartSysInfo(&owner, SomeFacts(), Installed({"hardinfo"}));
    ASSERT_EQ(ui.services.started.size(), 1u);
    EXPECT_EQ(ui.services.started[0].program, QStringLiteral("/usr/bin/hardinfo"));
    EXPECT_TRUE(owner.findChildren<SystemInfoWindow*>().isEmpty());
    // No tool: the window, with the text, owned by the window that asked.
    StartSysInfo(&owner, SomeFacts(), Installed({}));
    auto windows = owner.findChildren<SystemInfoWindow*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_FALSE(windows[0]->isModal());
    EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("ｼｽﾃﾑ情報"));
    EXPECT_EQ(windows[0]->txtInfo->toPlainText(), SystemInfoText(SomeFacts()));
    EXPECT_TRUE(windows[0]->txtInfo->isReadOnly());
    windows[0]->close();
    // A tool that does not start: the window all the same.
    ui.services.startSucceeds = false;
    StartSysInfo(&owner, SomeFacts(), Installed({"kinfocenter"}));
    // A failed attempt is recorded as well: one start from the first call, none from the second,
    // which found no tool, and one from this call.
    EXPECT_EQ(ui.services.started.size(), 2u);
    windows = owner.findChildren<SystemInfoWindow*>();
    // The window closed above may still be a child of owner, as its deletion can wait for the
    // event loop, so there may be more than one. Children are listed in the order they were added,
    // which makes the last one the new window.
    ASSERT_GE(windows.size(), 1);
    EXPECT_TRUE(windows.back()->isVisible());
    EXPECT_TRUE(ui.services.messages.empty());
}

} // namespace
} // namespace kelpo
