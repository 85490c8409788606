// System information for the About boxes: the desktop's own system-information tool
// when one is installed, else a small window with what a support question needs first:
// the system, the kernel, Qt, the fonts the program draws with and its folders.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace kelpo {

// A system-information tool as it is started: its path and its arguments.
struct SysInfoTool {
    QString program;
    QStringList arguments;
};

// The path of an installed program of that name, "" when there is none.
using ExecutableFinder = std::function<QString(const QString& name)>;
// The finder of the program's search path.
QString FindOnPath(const QString& name);

// The first well-known system-information tool that find finds, in the order
// "hardinfo2", "hardinfo", "kinfocenter", "xfce4-about", "gnome-control-center" (at its
// page about the system); nothing when none is installed.
std::optional<SysInfoTool> FindSysInfoTool(const ExecutableFinder& find);

// A font the program draws with: what it is used for, and the family asked for.
struct FontInUse {
    QString use;
    QString family;
};

// What the program adds to the facts of the system.
struct ProgramFacts {
    QString program; // title and version
    QString programFolder;
    QString settingsFolder;
    std::vector<FontInUse> fonts;
};

// The text of the window: one fact a line, each font with the family the font system
// draws it with.
QString SystemInfoText(const ProgramFacts& facts);

class SystemInfoWindow : public QDialog {
    Q_OBJECT
public:
    SystemInfoWindow(const ProgramFacts& facts, QWidget* parent);

    QPlainTextEdit* txtInfo = nullptr;
    QPushButton* cmdOK = nullptr;
};

// Starts the tool that find finds through the process seam, without waiting for it; when
// there is none, or it does not start, shows the window (not modal, closed with parent).
void StartSysInfo(QWidget* parent, const ProgramFacts& facts, const ExecutableFinder& find);

} // namespace kelpo
