// The earth-pressure method dialog.
#pragma once

#include "model/array1.h"
#include "ui/dialog_frame.h"

// Forward declarations are enough because this header holds pointers only.
class QCheckBox;
class QGroupBox;

namespace kelpo {

class NumberField;
class OptionGroup;

// The main menu opens this dialog under the tag InpSpMethod, and its refresh reads Method from the
// group of that name, where 2 enables the distribution dialogs.
class frmInpSpMethod : public InputDialogFrame {
    Q_OBJECT
public:
    explicit frmInpSpMethod(QWidget* parent = nullptr);

    QGroupBox* fraMethod = nullptr;
    OptionGroup* optMethod = nullptr;
    QGroupBox* fraDelta = nullptr;
    OptionGroup* optDelta = nullptr;
    // Array1 is indexed from 1 in this program, so the two fields are numDelta[1] and numDelta[2].
    Array1<NumberField*, 2> numDelta;
    QGroupBox* fraBunpu = nullptr;
    OptionGroup* optBunpu = nullptr;
    QGroupBox* fraKirido = nullptr;
    QCheckBox* chkKirido = nullptr;
    NumberField* numX = nullptr;
    NumberField* numTHT = nullptr;
    NumberField* numFai = nullptr;

    void optMethod_Click(int k);
    void optDelta_Click(int k);
    void chkKirido_Click();

protected:
    void applyRulesAfterLoad() override;
};

} // namespace kelpo
