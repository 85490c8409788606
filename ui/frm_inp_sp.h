// The given earth-pressure distribution dialog, one instance per condition.
#pragma once

#include "ui/grid_frame.h"

class QPushButton;

namespace kelpo {

class NumberField;

class frmInpSp : public GridDialogFrame {
    Q_OBJECT
public:
    explicit frmInpSp(QWidget* parent = nullptr);

    NumberField* numXp = nullptr;
    NumberField* numH = nullptr;
    NumberField* numJei = nullptr;
    NumberField* numDelta = nullptr;
    QPushButton* cmdDefault = nullptr;

    // The value a new layer row gets in every column.
    static constexpr double NewRowValue = 1.0;

signals:
    void CalcData();
};

} // namespace kelpo
