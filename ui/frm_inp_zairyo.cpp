/*
 * Builds the materials dialog for soil, concrete and water, and derives allowable stresses from
 * the concrete design strength. The constructor lays the fields out in two ruled tables and a few
 * single rows, then sets the focus order. A change of numSck runs UpdateAllowableStresses, which
 * writes six other fields of the same dialog.
 */
#include "ui/frm_inp_zairyo.h"

#include "model/rounding.h"
#include "ui/dialog_layout.h"
#include "ui/number_field.h"
#include "ui/range_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelpo {

frmInpZairyo::frmInpZairyo(QWidget* parent)
    : InputDialogFrame("InpZairyo", QStringLiteral("材料条件の入力"), parent)
{
    QWidget* b = body();
    auto* v = new QVBoxLayout(b);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(Heading(QStringLiteral("■ 土砂"), b));
    // Index 1 is the backfill and 2 the front soil, matching the table's column headings. The
    // fields get empty captions because the table's row headings name them.
    for (int k = 1; k <= 2; ++k) {
        numGs[k] = RangeField(QString(), input_range::SoilWeight, b);
        numGsat[k] = RangeField(QString(), input_range::SoilWeight, b);
        numGsd[k] = RangeField(QString(), input_range::SoilWeight, b);
        numFai[k] = RangeField(QString(), input_range::SoilFai, b);
        numC[k] = RangeField(QString(), input_range::SoilC, b);
    }
    v->addWidget(RuledTable(QString(), {QStringLiteral("裏込土"), QStringLiteral("前面土")},
                            {QStringLiteral("湿潤単位体積重量 γs(kN/m3)"), QStringLiteral("飽和単位体積重量 γsat(kN/m3)"),
                             QStringLiteral("水中単位体積重量 γｓ’(kN/m3)"), QStringLiteral("内部摩擦角　φ(度)"),
                             QStringLiteral("粘着力　C(kN/m2)")},
                            {{numGs[1], numGs[2]},
                             {numGsat[1], numGsat[2]},
                             {numGsd[1], numGsd[2]},
                             {numFai[1], numFai[2]},
                             {numC[1], numC[2]}},
                            b));
    v->addWidget(Heading(QStringLiteral("■ コンクリート"), b));
    numGc = RangeField(QStringLiteral("単位体積重量　γｃ(ｋN/m3)"), input_range::Gc, b);
    numSck = RangeField(QStringLiteral("設計基準強度　σｃｋ(N/mm2)"), input_range::Sck, b);
    // Both fields take the width of the strength caption, so their edit boxes start at the same
    // place.
    int capW = numGc->fontMetrics().horizontalAdvance(numSck->caption()) + 16;
    numGc->setCaptionWidth(capW);
    numSck->setCaptionWidth(capW);
    auto* conc = new QHBoxLayout;
    auto* cv = new QVBoxLayout;
    cv->addWidget(numGc);
    cv->addWidget(numSck);
    conc->addLayout(cv);
    conc->addStretch(1);
    v->addLayout(conc);
    // Here index 1 is the ordinary case and 2 the seismic case, the same meaning as k in
    // UpdateAllowableStresses.
    for (int k = 1; k <= 2; ++k) {
        numSca[k] = RangeField(QString(), input_range::Sca, b);
        numScat[k] = RangeField(QString(), input_range::Sca, b);
        numTca[k] = RangeField(QString(), input_range::Tca, b);
    }
    v->addWidget(RuledTable(QString(), {QStringLiteral("常　時"), QStringLiteral("地震時")},
                            {QStringLiteral("許容曲げ圧縮応力度 σca(N/mm2)"), QStringLiteral("許容曲げ引張応力度 σcat(N/mm2)"),
                             QStringLiteral("許容せん断応力度 τc(N/mm2)")},
                            {{numSca[1], numSca[2]}, {numScat[1], numScat[2]}, {numTca[1], numTca[2]}}, b));
    numGw = RangeField(QStringLiteral("■ 水の単位体積重量 γw(ｋN/m3)"), input_range::Gw, b);
    auto* gw = new QHBoxLayout;
    gw->addWidget(numGw);
    gw->addStretch(1);
    v->addLayout(gw);
    v->addStretch(1);

    // Focus runs down the backfill column, then the front-soil column, and so on.
    QList<NumberField*> order;
    for (int k = 1; k <= 2; ++k)
        order << numGs[k] << numGsat[k] << numGsd[k] << numFai[k] << numC[k];
    order << numGc << numSck;
    for (int k = 1; k <= 2; ++k)
        order << numSca[k] << numScat[k] << numTca[k];
    order << numGw;
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i]->lineEdit(), order[i + 1]->lineEdit());
    // The loop above links number fields only, so the step from the last field to the OK button is
    // added separately.
    setTabOrder(numGw->lineEdit(), cmdOK);

    connect(numSck, &NumberField::valueChanged, this, &frmInpZairyo::UpdateAllowableStresses);
}

// Overwrites the six stress fields, including values typed by hand. For a strength of 21, the
// ordinary case gives 5.25, 0.26 and 0.36, and the seismic case 7.88, 0.39 and 0.54.
void frmInpZairyo::UpdateAllowableStresses()
{
    const double sck = numSck->value();
    for (int k = 1; k <= 2; ++k) {
        // The seismic case allows one and a half times the ordinary stress.
        const double f = k == 1 ? 1.0 : 1.5;
        double sca = sck / 4;
        // The cap comes before the factor, so the seismic value may exceed 5.5. With a strength of
        // 24, 24 / 4 = 6 is cut to 5.5, and the seismic case gives 8.25.
        if (sca > 5.5)
            sca = 5.5;
        sca = RoundHalfUp(f * sca, 2);
        double scat = sck / 80;
        // This cap takes effect above a strength of 24. At 30, 0.375 becomes 0.3 and the seismic
        // value 0.45. The shear stress below has no cap.
        if (scat > 0.3)
            scat = 0.3;
        scat = RoundHalfUp(f * scat, 2);
        double tca = RoundHalfUp((sck / 100 + 0.15) * f, 2);
        numSca[k]->setValue(sca);
        numScat[k]->setValue(scat);
        numTca[k]->setValue(tca);
    }
}

} // namespace kelpo
