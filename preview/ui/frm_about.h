// The About box: product name, version and legal notice.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace preview {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QPushButton* cmdOK = nullptr;
};

} // namespace preview
