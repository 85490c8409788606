/*
 * Shows facts about the system, preferably through a tool already installed on the desktop.
 * StartSysInfo looks for the first known tool and starts it; when none is found or the start
 * fails, it opens a window of its own with the text of SystemInfoText.
 */
#include "model/qt/system_info.h"

#include "model/qt/ui_services.h"

#include <QFontInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QSysInfo>
#include <QVBoxLayout>

namespace kelpo {

namespace {

const char* const kCaption = "ｼｽﾃﾑ情報";

struct KnownTool {
    const char* name;
    QStringList arguments;
};

// The dedicated tools first, then the desktops' own pages about the system.
const KnownTool kKnownTools[] = {
    {"hardinfo2", {}},
    {"hardinfo", {}},
    {"kinfocenter", {}},
    {"xfce4-about", {}},
    {"gnome-control-center", {QStringLiteral("info-overview")}},
};

QString line(const char* label, const QString& value)
{
    return QString::fromUtf8(label) + QStringLiteral("：") + value + QLatin1Char('\n');
}

} // namespace

// Gives the full path of the program, or an empty text, which FindSysInfoTool reads as not
// installed.
QString FindOnPath(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

std::optional<SysInfoTool> FindSysInfoTool(const ExecutableFinder& find)
{
    // The order of the table decides: with both hardinfo and kinfocenter installed, hardinfo is
    // returned. An empty finder finds nothing, which leads to the built-in window.
    for (const KnownTool& tool : kKnownTools) {
        const QString path = find ? find(QString::fromLatin1(tool.name)) : QString();
        if (!path.isEmpty())
            return SysInfoTool{path, tool.arguments};
    }
    return std::nullopt;
}

QString SystemInfoText(const ProgramFacts& facts)
{
    QString text;
    text += line("ﾌﾟﾛｸﾞﾗﾑ", facts.program);
    text += line("OS", QSysInfo::prettyProductName());
    text += line("ｶｰﾈﾙ", QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion() +
                             QStringLiteral(" (") + QSysInfo::currentCpuArchitecture() + QLatin1Char(')'));
    // qVersion() names the Qt library loaded at run time, which can differ from the one compiled
    // against.
    text += line("Qt", QString::fromLatin1(qVersion()));
    text += QStringLiteral("ﾌｫﾝﾄ：\n");
    for (const FontInUse& font : facts.fonts) {
        // QFontInfo tells which family really draws the text; it differs from the requested one
        // when that font is not installed.
        const QString drawnWith = QFontInfo(QFont(font.family)).family();
        text += QStringLiteral("　") + font.use + QStringLiteral("：") + font.family +
                QStringLiteral("（表示に使用：") + drawnWith + QStringLiteral("）\n");
    }
    text += line("ﾌﾟﾛｸﾞﾗﾑのﾌｫﾙﾀﾞ", facts.programFolder);
    text += line("設定ﾌｧｲﾙのﾌｫﾙﾀﾞ", facts.settingsFolder);
    return text;
}

SystemInfoWindow::SystemInfoWindow(const ProgramFacts& facts, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8(kCaption));
    // The window deletes itself when closed, also through OK, so no caller has to keep or free it.
    setAttribute(Qt::WA_DeleteOnClose);
    txtInfo = new QPlainTextEdit(this);
    txtInfo->setReadOnly(true);
    txtInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtInfo->setPlainText(SystemInfoText(facts));
    txtInfo->setMinimumSize(560, 260);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtInfo, 1);
    layout->addLayout(buttons);
}

void StartSysInfo(QWidget* parent, const ProgramFacts& facts, const ExecutableFinder& find)
{
    if (const std::optional<SysInfoTool> tool = FindSysInfoTool(find)) {
        // Only the first tool found is tried; if it does not start, the window follows rather than
        // the next tool.
        if (Ui().startProcess(tool->program, tool->arguments))
            return;
    }
    auto* window = new SystemInfoWindow(facts, parent);
    // Returns at once without waiting for the window to close.
    window->show();
}

} // namespace kelpo
