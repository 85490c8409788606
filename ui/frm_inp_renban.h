// The numbering dialog: how report headings are numbered (method, styles of the
// four levels, their margins, a start value), with two samples that follow the
// choices at once. Bound to no input object: the main window's handlers move the
// values between the controls and [Chapter] of Kelpo.INI.
#pragma once

#include "ui/dialog_frame.h"

#include <array>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;

namespace kelpo {

class NumberField;
class OptionGroup;

class frmInpRenban : public InputDialogFrame {
    Q_OBJECT
public:
    explicit frmInpRenban(QWidget* parent = nullptr);

    // The four methods: element n is method n - 1.
    OptionGroup* optMethod = nullptr;
    NumberField* numInit = nullptr;
    std::array<QComboBox*, 4> cboStyle{};
    std::array<NumberField*, 4> numMargin{};
    QPlainTextEdit* txtMethod = nullptr;
    QPlainTextEdit* txtMargin = nullptr;
    QTabWidget* TabStrip1 = nullptr;

    // The selected method 0 to 3; -1 when no option is selected.
    int SelectedMethod() const;
    // Selects method 0 to 3; false (nothing changes) for another value.
    bool SelectMethod(long method);

    // The sample texts, each line ended by CR LF.
    static QString MethodSample(int method);
    static QString MarginSample(int method, const std::array<long, 4>& margins);

    void TabStrip1_Click(int index);

protected:
    void applyRulesAfterLoad() override;

private:
    void showMethodSample(int method);
    void showMarginSample();
};

// The main window's handlers: [Chapter] of Kelpo.INI into the controls, and back.
void objInpRenban_LoadData(frmInpRenban& dlg);
void objInpRenban_SaveData(frmInpRenban& dlg, bool& Cancel);
void Attach(frmInpRenban& dlg);

} // namespace kelpo
