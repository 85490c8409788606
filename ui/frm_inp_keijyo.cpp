/*
 * Builds the wall-shape form: six dimension fields beside a sketch, a two-by-two table of water
 * levels and one soil height field. The constructor does all the work and leaves every field in a
 * public member, through which values can be moved in and out. No control here depends on another,
 * so there are no click handlers and no rule to apply after a load.
 */
#include "ui/frm_inp_keijyo.h"

#include "ui/dialog_layout.h"
#include "ui/number_field.h"
#include "ui/range_field.h"
#include "ui/sketches.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kelpo {

frmInpKeijyo::frmInpKeijyo(QWidget* parent)
    : InputDialogFrame("InpKeijyo", QStringLiteral("躯体形状の入力"), parent)
{
    QWidget* b = body();
    auto* v = new QVBoxLayout(b);
    v->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(new SketchWidget(Sketch::WallShape, b), 0, Qt::AlignTop);
    auto* dims = new QVBoxLayout;
    const char* caps[] = {"Ｈ1　(m)", "Ｈ2　(m)", "Ｂ1　(m)", "Ｂ2　(m)", "Ｂ3　(m)", "Ｂ4　(m)"};
    // Addresses of the members, so that the loop fills the members themselves; the order must
    // match caps, entry by entry.
    NumberField** fields[] = {&numH1, &numH2, &numB1, &numB2, &numB3, &numB4};
    for (int i = 0; i < 6; ++i) {
        *fields[i] = RangeField(QString::fromUtf8(caps[i]), input_range::Shape, b);
        (*fields[i])->setCaptionWidth(80);
        dims->addWidget(*fields[i]);
    }
    dims->addStretch(1);
    top->addLayout(dims);
    v->addLayout(top);

    v->addWidget(Heading(QStringLiteral("■　水位条件"), b));
    // Index 1 is the 常時 row and 2 the 地震時 row of the table below.
    for (int k = 1; k <= 2; ++k) {
        numHwf[k] = RangeField(QString(), input_range::Shape, b);
        numHwb[k] = RangeField(QString(), input_range::Shape, b);
    }
    auto* water = new QHBoxLayout;
    water->addSpacing(16);
    water->addWidget(RuledTable(QString(), {QStringLiteral("前面側 （ｍ）"), QStringLiteral("背面側 （ｍ）")},
                                {QStringLiteral("常　時"), QStringLiteral("地震時")},
                                {{numHwf[1], numHwb[1]}, {numHwf[2], numHwb[2]}}, b));
    water->addStretch(1);
    v->addLayout(water);
    numHs = RangeField(QStringLiteral("■　前面土砂高さ　Ｈs(m)"), input_range::Shape, b);
    auto* hs = new QHBoxLayout;
    hs->addWidget(numHs);
    hs->addStretch(1);
    v->addLayout(hs);
    v->addStretch(1);

    // Focus goes through the table row by row, front side before back side.
    QList<NumberField*> order{numH1, numH2, numB1, numB2, numB3, numB4, numHwf[1], numHwb[1], numHwf[2], numHwb[2], numHs};
    // Links neighbours in pairs: the 11 fields give 10 links.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i]->lineEdit(), order[i + 1]->lineEdit());
}

} // namespace kelpo
