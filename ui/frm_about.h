// The About box: product title, version, copyright and a notice, and a button for the
// system-information tool.
#pragma once

#include "model/qt/system_info.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace kelpo {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // "Version " major "." minor "." revision as "000", then "(2014/09/27)".
    static QString VersionLine(int major, int minor, int revision);

    // Starts the desktop's system-information tool, or shows the system-information window.
    void StartSysInfo();
    // How the tool is looked for on the search path. Tests replace it.
    ExecutableFinder FindExecutable;

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace kelpo
