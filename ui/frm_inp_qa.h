// The bearing-capacity dialog.
#pragma once

#include "model/array1.h"
#include "ui/dialog_frame.h"

class QGroupBox;
class QLabel;

namespace kelpo {

class NumberField;
class OptionGroup;

class frmInpQa : public InputDialogFrame {
    Q_OBJECT
public:
    explicit frmInpQa(QWidget* parent = nullptr);

    // Element 1 is direct input, element 2 the formula.
    OptionGroup* optSiji = nullptr;
    QGroupBox* fraDirect = nullptr;
    QLabel* lblQa = nullptr;
    // Allowable bearing capacity typed directly: index 1 normal, 2 earthquake.
    Array1<NumberField*, 2> numQa;
    QGroupBox* fraFormula = nullptr;
    NumberField* numC = nullptr;
    NumberField* numFai = nullptr;
    NumberField* numG1 = nullptr;
    NumberField* numG2 = nullptr;
    NumberField* numDf = nullptr;

protected:
    void applyRulesAfterLoad() override;

private:
    // Enables the group that belongs to the option at index, counted from 1, and disables the
    // other.
    void optSiji_Click(int index);
};

} // namespace kelpo
