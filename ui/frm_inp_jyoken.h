// The design-conditions dialog.
#pragma once

#include "model/array1.h"
#include "ui/dialog_frame.h"

namespace kelpo {

// Forward declarations are enough here because the class holds these types only through pointers.
class NumberField;
class OptionGroup;
class TextField;

class frmInpJyoken : public InputDialogFrame {
    Q_OBJECT
public:
    explicit frmInpJyoken(QWidget* parent = nullptr);

    TextField* txtTitle = nullptr;
    NumberField* numKh = nullptr;
    // Array1 counts from 1, as the other dialogs' loops over k = 1 and 2 show, so the elements are
    // [1] and [2].
    Array1<NumberField*, 2> numN;
    Array1<NumberField*, 2> NumFa;
    NumberField* numMyu = nullptr;
    NumberField* numCB = nullptr;
    OptionGroup* optIsPp = nullptr;
    NumberField* numD = nullptr;

protected:
    void applyRulesAfterLoad() override;

private:
    void optIsPp_Click(int index);
};

} // namespace kelpo
