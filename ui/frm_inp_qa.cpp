/*
 * Builds the bearing-capacity form, where the allowable value is either typed directly or based on
 * soil data for the modified Terzaghi formula. Both groups stay visible, and the selected option
 * decides which of them accepts input. optSiji_Click does this switching, for a click as well as
 * after a load. The formula itself is not worked out here; the dialog just collects its inputs.
 */
#include "ui/frm_inp_qa.h"

#include "ui/number_field.h"
#include "ui/range_field.h"
#include "ui/option_group.h"
#include "ui/sketches.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kelpo {

frmInpQa::frmInpQa(QWidget* parent)
    : InputDialogFrame("InpQa", QStringLiteral("地盤の許容支持力度の入力"), parent)
{
    QWidget* b = body();
    auto* v = new QVBoxLayout(b);
    v->setContentsMargins(0, 0, 0, 0);

    auto* fraSiji = new QGroupBox(QStringLiteral("許容支持力"), b);
    auto* sl = new QHBoxLayout(fraSiji);
    optSiji = new OptionGroup({QStringLiteral("直接入力"), QStringLiteral("テルツァギーの修正支持力公式による")}, fraSiji);
    sl->addWidget(optSiji->Element(1));
    sl->addWidget(optSiji->Element(2));
    sl->addStretch(1);
    v->addWidget(fraSiji);

    fraDirect = new QGroupBox(QStringLiteral("■直接入力"), b);
    auto* dl = new QHBoxLayout(fraDirect);
    lblQa = new QLabel(QStringLiteral("許容支持力 ｑa(kN/m2)"), fraDirect);
    // Index 1 is the normal and 2 the earthquake condition.
    numQa[1] = RangeField(QStringLiteral("常時"), input_range::Qa, fraDirect);
    numQa[2] = RangeField(QStringLiteral("地震時 "), input_range::Qa, fraDirect);
    dl->addWidget(lblQa);
    dl->addWidget(numQa[1]);
    dl->addWidget(numQa[2]);
    dl->addStretch(1);
    v->addWidget(fraDirect);

    fraFormula = new QGroupBox(QStringLiteral("■テルツァギーの修正支持力公式による"), b);
    auto* fl = new QVBoxLayout(fraFormula);
    numC = RangeField(QStringLiteral("基礎荷重面下にある地盤の粘着力 Ｃ(kN/m2)"), input_range::QaC, fraFormula);
    numFai = RangeField(QStringLiteral("基礎荷重面下にある地盤の内部摩擦角 φ(度)"), input_range::QaFai, fraFormula);
    numG1 = RangeField(QStringLiteral("基礎荷重面下にある地盤の単位体積重量 γ1(kN/m3)"), input_range::QaG, fraFormula);
    // γ2 is typed with two decimals and shown with one.
    numG2 = RangeField(QStringLiteral("基礎荷重面より上方にある地盤の単位体積重量 γ2(kN/m3)"), input_range::QaG,
                            fraFormula);
    numG2->setTypingPicture("#0.00");
    numDf = RangeField(QStringLiteral("基礎に近接した最低地盤面から基礎載荷面までの深さ Ｄf(m)"), input_range::Df,
                            fraFormula);
    // Finds the widest of the five captions, with 16 pixels to spare, and gives that width to all.
    // If the widest text takes 300 pixels, each caption gets 316 and the number boxes start in one
    // column.
    int capW = 0;
    for (NumberField* f : {numC, numFai, numG1, numG2, numDf})
        capW = std::max(capW, f->fontMetrics().horizontalAdvance(f->caption()) + 16);
    for (NumberField* f : {numC, numFai, numG1, numG2, numDf}) {
        f->setCaptionWidth(capW);
        fl->addWidget(f);
    }
    fl->addWidget(new SketchWidget(Sketch::Bearing, fraFormula), 0, Qt::AlignHCenter);
    v->addWidget(fraFormula);
    v->addStretch(1);

    // The constructor does not run the handler itself, so the groups are first set apart by a
    // click or by applyRulesAfterLoad.
    connect(optSiji, &OptionGroup::Click, this, &frmInpQa::optSiji_Click);
}

// Index 1 opens the direct group and closes the formula group; any other index does the reverse.
// Values in the closed group are left as they are, so switching back shows them again.
void frmInpQa::optSiji_Click(int index)
{
    bool direct = index == 1;
    fraDirect->setEnabled(direct);
    // The label and the fields get their own flag besides the frame's, so each one's state follows
    // the option too.
    lblQa->setEnabled(direct);
    numQa[1]->setEnabled(direct);
    numQa[2]->setEnabled(direct);
    fraFormula->setEnabled(!direct);
    for (NumberField* f : {numC, numFai, numG1, numG2, numDf})
        f->setEnabled(!direct);
}

// Loaded data may select either option, so the enabled states are set again from the current
// selection.
void frmInpQa::applyRulesAfterLoad() { optSiji_Click(optSiji->SelectedOptionIndex()); }

} // namespace kelpo
