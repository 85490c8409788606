// The shear-key dialog.
#pragma once

#include "ui/dialog_frame.h"

class QCheckBox;
class QLabel;

namespace kelpo {

class NumberField;

class frmInpTokki : public InputDialogFrame {
    Q_OBJECT
public:
    explicit frmInpTokki(QWidget* parent = nullptr);

    // Decides whether the dimension and soil fields below accept input.
    QCheckBox* chkTokki = nullptr;
    NumberField* numB5 = nullptr;
    NumberField* numB6 = nullptr;
    NumberField* numH3 = nullptr;
    QLabel* lblItem1 = nullptr;
    NumberField* numFai = nullptr;
    NumberField* numC = nullptr;
    QLabel* lblItem2 = nullptr;
    NumberField* numMyu = nullptr;
    NumberField* numCB = nullptr;
    QLabel* lblMemo = nullptr;

    // Reads the box itself rather than a signal argument, so applyRulesAfterLoad can call it too.
    // It must run again after code changes the box with signals blocked.
    void chkTokki_Click();

protected:
    void applyRulesAfterLoad() override;
};

} // namespace kelpo
