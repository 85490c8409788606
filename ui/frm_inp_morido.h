// The embankment dialog.
#pragma once

#include "model/array1.h"
#include "ui/dialog_frame.h"

class QGroupBox;

namespace kelpo {

class NumberField;
class OptionGroup;
class SketchWidget;

class frmInpMorido : public InputDialogFrame {
    Q_OBJECT
public:
    explicit frmInpMorido(QWidget* parent = nullptr);

    // Element 1 is level, 2 constant slope, 3 trapezoid.
    OptionGroup* optMorido = nullptr;
    SketchWidget* Image1 = nullptr;
    SketchWidget* Image2 = nullptr;
    // Holds the inputs for types 1 and 2; Frame2 holds those for type 3.
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    NumberField* numN = nullptr;
    Array1<NumberField*, 2> numX, numQ;
    NumberField* numX1 = nullptr;
    NumberField* numX2 = nullptr;
    NumberField* numHo = nullptr;
    // Surcharges Q1, Q2 and Q3 of the trapezoid, each with index 1 for normal and 2 for
    // earthquake.
    Array1<NumberField*, 2> numQ1, numQ2, numQ3;

    // The type change for element i.
    void optMorido_Click(int i);

protected:
    void applyRulesAfterLoad() override;
};

} // namespace kelpo
