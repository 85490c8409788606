// The materials dialog.
#pragma once

#include "model/array1.h"
#include "ui/dialog_frame.h"

namespace kelpo {

class NumberField;

class frmInpZairyo : public InputDialogFrame {
    Q_OBJECT
public:
    explicit frmInpZairyo(QWidget* parent = nullptr);

    Array1<NumberField*, 2> numGs, numGsat, numGsd, numFai, numC;
    NumberField* numGc = nullptr;
    NumberField* numSck = nullptr;
    Array1<NumberField*, 2> numSca, numScat, numTca;
    NumberField* numGw = nullptr;

    // Recomputes the six allowable stresses from the design strength.
    void UpdateAllowableStresses();
};

} // namespace kelpo
