// The notice shown before a PDF export, with the compression choice.
#pragma once

#include "preview/ui/notice_dialog.h"

class QCheckBox;

namespace preview {

class frmInpPDFOption : public NoticeDialog {
    Q_OBJECT
public:
    explicit frmInpPDFOption(QWidget* parent = nullptr);

    QCheckBox* chkPDFComp = nullptr;
    QPlainTextEdit* txtNotice = nullptr;
};

} // namespace preview
