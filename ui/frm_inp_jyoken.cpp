/*
 * Lays out the design-conditions dialog from top to bottom and ties the depth field to the
 * passive-resistance choice. The constructor only builds controls and connections; values arrive
 * later through the frame's LoadData, after which applyRulesAfterLoad() brings the depth field
 * into line with the loaded choice. From then on each Click of the option group does the same.
 */
#include "ui/frm_inp_jyoken.h"

#include "ui/dialog_layout.h"
#include "ui/number_field.h"
#include "ui/range_field.h"
#include "ui/option_group.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kelpo {

frmInpJyoken::frmInpJyoken(QWidget* parent)
    : InputDialogFrame("InpJyoken", QStringLiteral("設計条件の入力"), parent)
{
    QWidget* b = body();
    auto* v = new QVBoxLayout(b);
    v->setContentsMargins(0, 0, 0, 0);

    txtTitle = new TextField(QStringLiteral("件名"), 80, b);
    txtTitle->setMinimumWidth(520);
    v->addWidget(txtTitle);

    v->addWidget(Heading(QStringLiteral("■設計水平震度"), b));
    numKh = RangeField(QStringLiteral("Ｋh"), input_range::Kh, b);
    auto* khRow = new QHBoxLayout;
    khRow->addSpacing(16);
    khRow->addWidget(numKh);
    // The note's second line stands under the text of the first, after its mark.
    auto* note = new QVBoxLayout;
    note->setSpacing(0);
    auto* note1 = new QLabel(QStringLiteral("※　ＫＨ＝０　→常時のみ検討を行う"), b);
    auto* note2 = new QLabel(QStringLiteral(" ＫＨ＞０　→常時および地震時の検討を行う"), b);
    // The indent is measured in the label's own font, so the two lines stay aligned when the font
    // or its size changes.
    note2->setIndent(note1->fontMetrics().horizontalAdvance(QStringLiteral("※　")));
    note->addWidget(note1);
    note->addWidget(note2);
    khRow->addSpacing(12);
    khRow->addLayout(note);
    khRow->addStretch(1);
    v->addLayout(khRow);

    auto* tables = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(Heading(QStringLiteral("■許容偏心量　Ｂ／ｎ"), b));
    // Index 1 is the normal case and index 2 the earthquake case, here and in NumFa; element 0 is
    // given no field. The captions are empty because the table's headings name the cells.
    numN[1] = RangeField(QString(), input_range::N, b);
    numN[2] = RangeField(QString(), input_range::N, b);
    left->addWidget(RuledTable(QString(), {QStringLiteral("ｎ")}, {QStringLiteral("常　時"), QStringLiteral("地震時")},
                               {{numN[1]}, {numN[2]}}, b));
    auto* right = new QVBoxLayout;
    right->addWidget(Heading(QStringLiteral("■滑動に対する安全率"), b));
    NumFa[1] = RangeField(QString(), input_range::Fa, b);
    NumFa[2] = RangeField(QString(), input_range::Fa, b);
    right->addWidget(RuledTable(QString(), {QStringLiteral("Ｆa")},
                                {QStringLiteral("常　時"), QStringLiteral("地震時")}, {{NumFa[1]}, {NumFa[2]}}, b));
    tables->addSpacing(16);
    tables->addLayout(left);
    tables->addSpacing(24);
    tables->addLayout(right);
    tables->addStretch(1);
    v->addLayout(tables);

    numMyu = RangeField(QStringLiteral("擁壁底面と基礎地盤の間の摩擦係数　μ"), input_range::Myu, b);
    numCB = RangeField(QStringLiteral("　　　　　　　　　　〃　　　　　粘着力　ＣB（kN/m2）"), input_range::CB, b);
    // The width is taken from the cohesion caption, with 16 pixels to spare, and given to both
    // fields so that their edit boxes start at the same x. A longer friction caption would need
    // the larger of the two widths.
    int capW = numCB->fontMetrics().horizontalAdvance(numCB->caption()) + 16;
    numMyu->setCaptionWidth(capW);
    numCB->setCaptionWidth(capW);
    v->addWidget(numMyu);
    v->addWidget(numCB);

    auto* pp = new QGroupBox(QStringLiteral("■前面土の受働抵抗について"), b);
    auto* ppl = new QVBoxLayout(pp);
    // The options count from 1 in the order listed: 1 leaves passive resistance out, 2 takes it
    // into account.
    optIsPp = new OptionGroup({QStringLiteral("考慮しない"), QStringLiteral("考慮する")}, pp);
    auto* opts = new QHBoxLayout;
    opts->addWidget(optIsPp->Element(1));
    opts->addWidget(optIsPp->Element(2));
    opts->addStretch(1);
    ppl->addLayout(opts);
    // The group box is the parent, so the depth field is placed and shown with the options that
    // control it.
    numD = RangeField(QStringLiteral("地表面から仮想地表面までの深さ（ｍ）"), input_range::D, pp);
    ppl->addWidget(numD);
    v->addWidget(pp);
    v->addStretch(1);

    connect(optIsPp, &OptionGroup::Click, this, &frmInpJyoken::optIsPp_Click);
    // This fixes only the step from the title to Kh; the other fields keep the order in which they
    // were created.
    setTabOrder(txtTitle->lineEdit(), numKh->lineEdit());
}

// Only option 1 disables the depth. While disabled, the field is passed over by the frame's range
// check, so a depth that is not used cannot hold up OK.
void frmInpJyoken::optIsPp_Click(int index) { numD->setEnabled(index != 1); }

// Called directly, so the field's state is right even if loading selects an option without a
// Click.
void frmInpJyoken::applyRulesAfterLoad() { optIsPp_Click(optIsPp->SelectedOptionIndex()); }

} // namespace kelpo
