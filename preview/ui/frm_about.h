// The About box: product name, version and legal notice, and a button for the system
// information.
#pragma once

#include "model/qt/system_info.h"

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

namespace preview {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // The settings file of the run, whose folder the system information names.
    void setPreviewIniPath(const std::string& v) { previewIniPath_ = v; }

    // Starts the desktop's system-information tool, or shows the system-information window.
    void StartSysInfo();
    // How the tool is looked for on the search path. Tests replace it.
    kelpo::ExecutableFinder FindExecutable;

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

private:
    std::string previewIniPath_;
};

} // namespace preview
