// The wall-shape dialog.
#pragma once

#include "model/array1.h"
#include "ui/dialog_frame.h"

namespace kelpo {

class NumberField;

class frmInpKeijyo : public InputDialogFrame {
    Q_OBJECT
public:
    explicit frmInpKeijyo(QWidget* parent = nullptr);

    NumberField* numH1 = nullptr;
    NumberField* numH2 = nullptr;
    NumberField* numB1 = nullptr;
    NumberField* numB2 = nullptr;
    NumberField* numB3 = nullptr;
    NumberField* numB4 = nullptr;
    // numHwf is the front-side and numHwb the back-side water level; index 1 is the normal
    // condition, 2 the earthquake condition.
    Array1<NumberField*, 2> numHwf, numHwb;
    NumberField* numHs = nullptr;
};

} // namespace kelpo
