// The notice shown before a Word export.
#pragma once

#include "preview/ui/notice_dialog.h"

namespace preview {

class frmInpWordOption : public NoticeDialog {
    Q_OBJECT
public:
    explicit frmInpWordOption(QWidget* parent = nullptr);

    QPlainTextEdit* Text1 = nullptr;
};

} // namespace preview
