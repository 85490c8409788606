// The external loads dialog.
#pragma once

#include "ui/grid_frame.h"

namespace kelpo {

class frmInpSonota : public GridDialogFrame {
    Q_OBJECT
public:
    explicit frmInpSonota(QWidget* parent = nullptr);

    // The items of the condition column; an item's index is the stored Tekiyou.
    static QStringList TekiyouItems();

protected:
    void applyRulesAfterLoad() override;
};

} // namespace kelpo
