/*
 * Builds the form that selects the earth-pressure method, with groups for the wall friction angle,
 * the shape of the distribution and the influence of a cut slope. The three groups matter just for
 * the trial wedge method, so optMethod_Click closes them when a given distribution is chosen.
 * Within the open groups, optDelta_Click and chkKirido_Click decide whether the number fields
 * accept input. optMethod_Click calls these two again when it reopens the groups, so that fields
 * are not opened against their own option.
 */
#include "ui/frm_inp_sp_method.h"

#include "ui/number_field.h"
#include "ui/range_field.h"
#include "ui/option_group.h"
#include "ui/sketches.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kelpo {

frmInpSpMethod::frmInpSpMethod(QWidget* parent)
    : InputDialogFrame("InpSpMethod", QStringLiteral("適用土圧公式の入力"), parent)
{
    QWidget* b = body();
    auto* v = new QVBoxLayout(b);
    v->setContentsMargins(0, 0, 0, 0);

    fraMethod = new QGroupBox(QStringLiteral("■適用土圧公式の選択"), b);
    auto* ml = new QVBoxLayout(fraMethod);
    optMethod = new OptionGroup({QStringLiteral("適用基準通りとする（試行くさび法）"), QStringLiteral("指定した土圧分布を用いる")},
                                fraMethod, 1);
    ml->addWidget(optMethod->Element(1));
    fraDelta = new QGroupBox(QStringLiteral("壁面摩擦角δ"), fraMethod);
    auto* dl = new QVBoxLayout(fraDelta);
    optDelta = new OptionGroup({QStringLiteral("適用基準通りとする（常時；2/3･φ，地震時；1/2･φ）"),
                                QStringLiteral("指定したδを用いる")},
                               fraDelta, 1);
    dl->addWidget(optDelta->Element(1));
    dl->addWidget(optDelta->Element(2));
    // Index 1 is the normal and 2 the earthquake condition.
    numDelta[1] = RangeField(QStringLiteral("常時"), input_range::Delta, fraDelta);
    numDelta[2] = RangeField(QStringLiteral("地震時"), input_range::Delta, fraDelta);
    auto* deltas = new QHBoxLayout;
    deltas->addSpacing(20);
    deltas->addWidget(numDelta[1]);
    deltas->addWidget(numDelta[2]);
    deltas->addStretch(1);
    dl->addLayout(deltas);
    // Sets the friction angle group in from the left and between the two method options, which
    // shows that it belongs to the first.
    auto* indent = new QHBoxLayout;
    indent->addSpacing(24);
    indent->addWidget(fraDelta);
    ml->addLayout(indent);
    ml->addWidget(optMethod->Element(2));
    v->addWidget(fraMethod);

    fraBunpu = new QGroupBox(QStringLiteral("■土圧分布の形状について"), b);
    auto* bl = new QVBoxLayout(fraBunpu);
    optBunpu = new OptionGroup({QStringLiteral("適用基準通りとする（三角形分布）"), QStringLiteral("上載荷重Ｑを考慮し，台形分布とする"),
                                QStringLiteral("非線形分布とする（土圧作用面を10等分し，逐次計算法で算定する）")},
                               fraBunpu, 1);
    for (int i = 1; i <= 3; ++i)
        bl->addWidget(optBunpu->Element(i));
    v->addWidget(fraBunpu);

    fraKirido = new QGroupBox(b);
    auto* kl = new QVBoxLayout(fraKirido);
    chkKirido = new QCheckBox(QStringLiteral("切土面の影響を考慮する"), fraKirido);
    kl->addWidget(chkKirido);
    auto* kr = new QHBoxLayout;
    auto* fields = new QVBoxLayout;
    numX = RangeField(QStringLiteral("切土部境界面の位置ｘ(m)"), input_range::KiridoX, fraKirido);
    numTHT = RangeField(QStringLiteral("切土部の勾配θ（度）"), input_range::KiridoAngle, fraKirido);
    numFai = RangeField(QStringLiteral("切土部境界面の内部摩擦角φ’（度）"), input_range::KiridoAngle, fraKirido);
    // numFai has the longest caption of the three, so its width plus 16 pixels lines up the number
    // boxes.
    int capW = numFai->fontMetrics().horizontalAdvance(numFai->caption()) + 16;
    for (NumberField* f : {numX, numTHT, numFai}) {
        f->setCaptionWidth(capW);
        fields->addWidget(f);
    }
    fields->addStretch(1);
    kr->addLayout(fields);
    kr->addWidget(new SketchWidget(Sketch::CutSlope, fraKirido));
    kl->addLayout(kr);
    v->addWidget(fraKirido);
    v->addStretch(1);

    connect(optMethod, &OptionGroup::Click, this, &frmInpSpMethod::optMethod_Click);
    connect(optDelta, &OptionGroup::Click, this, &frmInpSpMethod::optDelta_Click);
    connect(chkKirido, &QCheckBox::stateChanged, this, &frmInpSpMethod::chkKirido_Click);
    // The design state: first elements selected, every frame and control enabled.
}

// Element 1 opens the three groups and element 2 closes them. Option groups and fields get their
// own flags besides the frames', and Qt keeps such a flag when the frame is enabled again, so each
// branch has to set them all.
void frmInpSpMethod::optMethod_Click(int k)
{
    if (k == 1) {
        fraDelta->setEnabled(true);
        optDelta->setEnabled(true);
        // With the group open again, the δ fields follow the option still selected there: under
        // the standard values they stay closed.
        optDelta_Click(optDelta->SelectedOptionIndex());
        fraBunpu->setEnabled(true);
        optBunpu->setEnabled(true);
        fraKirido->setEnabled(true);
        chkKirido->setEnabled(true);
        chkKirido_Click();
    } else {
        fraDelta->setEnabled(false);
        optDelta->setEnabled(false);
        numDelta[1]->setEnabled(false);
        numDelta[2]->setEnabled(false);
        fraBunpu->setEnabled(false);
        optBunpu->setEnabled(false);
        fraKirido->setEnabled(false);
        // Choosing the given distribution also clears the tick, and going back to element 1 does
        // not restore it. If the box was ticked, this line fires stateChanged and chkKirido_Click
        // closes the three fields; if not, no signal comes and the calls below do it.
        chkKirido->setChecked(false);
        chkKirido->setEnabled(false);
        numX->setEnabled(false);
        numTHT->setEnabled(false);
        numFai->setEnabled(false);
    }
}

// Element 1 takes δ from the standard, so there is nothing to type; any other index opens both
// fields. Typed values are kept while the fields are closed.
void frmInpSpMethod::optDelta_Click(int k)
{
    numDelta[1]->setEnabled(k != 1);
    numDelta[2]->setEnabled(k != 1);
}

void frmInpSpMethod::chkKirido_Click()
{
    // Compared with Unchecked, so a partly checked state would count as on.
    bool on = chkKirido->checkState() != Qt::Unchecked;
    numX->setEnabled(on);
    numTHT->setEnabled(on);
    numFai->setEnabled(on);
}

// Sets the δ and cut-slope fields from the loaded option and tick. This cannot open a field inside
// a closed group, because a Qt widget accepts input only while its parents are enabled too.
void frmInpSpMethod::applyRulesAfterLoad()
{
    optDelta_Click(optDelta->SelectedOptionIndex());
    chkKirido_Click();
}

} // namespace kelpo
