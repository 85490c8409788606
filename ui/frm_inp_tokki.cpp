/*
 * Builds the dialog for a key under the wall base and keeps its fields in step with one check box.
 * The constructor creates the fields, lines up their captions, sets the focus order and connects
 * the box. chkTokki_Click then enables or disables the dependent fields, both on a change of the
 * box and after a load.
 */
#include "ui/frm_inp_tokki.h"

#include "ui/number_field.h"
#include "ui/range_field.h"
#include "ui/sketches.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QCheckBox>
#include <QPushButton>
#include <QLabel>
#include <QVBoxLayout>

namespace kelpo {

frmInpTokki::frmInpTokki(QWidget* parent) : InputDialogFrame("InpTokki", QStringLiteral("突起の入力"), parent)
{
    QWidget* b = body();
    auto* v = new QVBoxLayout(b);
    v->setContentsMargins(0, 0, 0, 0);
    chkTokki = new QCheckBox(QStringLiteral("擁壁底面に突起を設ける"), b);
    v->addWidget(chkTokki);
    v->addWidget(new SketchWidget(Sketch::ShearKey, b, QSize(231, 155)), 0, Qt::AlignLeft);
    numB5 = RangeField(QStringLiteral("擁壁前面側から突起までの距離 Ｂ5 (m)"), input_range::KeyX, b);
    numB6 = RangeField(QStringLiteral("突起幅 Ｂ6 (m)"), input_range::KeySize, b);
    numH3 = RangeField(QStringLiteral("突起高 Ｈ3 (m)"), input_range::KeySize, b);
    lblItem1 = new QLabel(QStringLiteral("（せん断面①に対して）"), b);
    numFai = RangeField(QStringLiteral("基礎地盤の内部摩擦角　φ(度)"), input_range::KeyFai, b);
    numC = RangeField(QStringLiteral("　　　　　〃　　　　粘着力　Ｃ(kN/m2）"), input_range::KeyC, b);
    lblItem2 = new QLabel(QStringLiteral("（せん断面②に対して）"), b);
    numMyu = RangeField(QStringLiteral("擁壁底面と基礎地盤の境界面の摩擦係数　μ"), input_range::KeyMyu, b);
    numCB = RangeField(QStringLiteral("        〃　　　　　　　　　　粘着力　ＣB(kN/m2）"), input_range::KeyC, b);
    lblMemo = new QLabel(QStringLiteral("注）せん断面②の粘着力ＣBは計算上考慮しない。"), b);
    // Two passes are needed: the shared width is known only after the longest of the seven
    // captions has been measured. The extra 16 pixels leave a gap before the edit boxes, which
    // then line up.
    int capW = 0;
    for (NumberField* f : {numB5, numB6, numH3, numFai, numC, numMyu, numCB})
        capW = std::max(capW, f->fontMetrics().horizontalAdvance(f->caption()) + 16);
    for (NumberField* f : {numB5, numB6, numH3, numFai, numC, numMyu, numCB})
        f->setCaptionWidth(capW);
    v->addWidget(numB5);
    v->addWidget(numB6);
    v->addWidget(numH3);
    v->addWidget(lblItem1);
    v->addWidget(numFai);
    v->addWidget(numC);
    v->addWidget(lblItem2);
    v->addWidget(numMyu);
    v->addWidget(numCB);
    v->addSpacing(8);
    v->addWidget(lblMemo);
    v->addStretch(1);

    QList<QWidget*> order{chkTokki, numB5->lineEdit(), numB6->lineEdit(), numH3->lineEdit(), numFai->lineEdit(),
                          numC->lineEdit(), numMyu->lineEdit(), numCB->lineEdit(), cmdOK, cmdCancel, cmdHelp};
    // Each step links one neighbouring pair, so the bound i + 1 stops before reading past the last
    // widget, the help button.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    connect(chkTokki, &QCheckBox::stateChanged, this, &frmInpTokki::chkTokki_Click);
}

void frmInpTokki::chkTokki_Click()
{
    bool on = chkTokki->isChecked();
    // The element type is spelled out because number fields and labels have no common type the
    // compiler could deduce. Disabling leaves the entered values in place, and lblMemo is not in
    // the list, so the note stays as it is.
    for (QWidget* w : std::initializer_list<QWidget*>{numB5, numB6, numH3, lblItem1, numFai, numC, lblItem2, numMyu, numCB})
        w->setEnabled(on);
}

// Qt sends stateChanged only on a real change. Loading an unchecked state into the unchecked box
// sends nothing, so the rule is applied here directly.
void frmInpTokki::applyRulesAfterLoad() { chkTokki_Click(); }

} // namespace kelpo
