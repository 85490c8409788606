// The About box: product title, version, copyright and a notice, and a button for the
// system-information tool.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;

namespace kelpo {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // "Version " major "." minor "." revision as "000", then "(2014/09/27)".
    static QString VersionLine(int major, int minor, int revision);

    // Starts the system-information tool, or says that it cannot.
    void StartSysInfo();
    // Where the tool is looked for: empty when there is none. Tests replace it.
    std::function<QString()> FindSysInfoTool;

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
