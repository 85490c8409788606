#include "ui/frm_inp_zairyo.h"

#include "model/rounding.h"
#include "ui/dialog_layout.h"
#include "ui/number_field.h"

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
    for (int k = 1; k <= 2; ++k) {
        numGs[k] = new NumberField(QString(), "#0.0", 0, 99.9, b);
        numGsat[k] = new NumberField(QString(), "#0.0", 0, 99.9, b);
        numGsd[k] = new NumberField(QString(), "#0.0", 0, 99.9, b);
        numFai[k] = new NumberField(QString(), "#0.0", 0, 60, b);
        numC[k] = new NumberField(QString(), "##0.0", 0, 999.9, b);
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
    numGc = new NumberField(QStringLiteral("単位体積重量　γｃ(ｋN/m3)"), "#0.0", 0, 99.9, b);
    numSck = new NumberField(QStringLiteral("設計基準強度　σｃｋ(N/mm2)"), "#0", 0, 99, b);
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
    for (int k = 1; k <= 2; ++k) {
        numSca[k] = new NumberField(QString(), "#0.00", 0, 99.99, b);
        numScat[k] = new NumberField(QString(), "#0.00", 0, 99.99, b);
        numTca[k] = new NumberField(QString(), "#0.000", 0, 99.999, b);
    }
    v->addWidget(RuledTable(QString(), {QStringLiteral("常　時"), QStringLiteral("地震時")},
                            {QStringLiteral("許容曲げ圧縮応力度 σca(N/mm2)"), QStringLiteral("許容曲げ引張応力度 σcat(N/mm2)"),
                             QStringLiteral("許容せん断応力度 τc(N/mm2)")},
                            {{numSca[1], numSca[2]}, {numScat[1], numScat[2]}, {numTca[1], numTca[2]}}, b));
    numGw = new NumberField(QStringLiteral("■ 水の単位体積重量 γw(ｋN/m3)"), "#0.0", 0, 99.9, b);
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
    setTabOrder(numGw->lineEdit(), cmdOK);

    connect(numSck, &NumberField::valueChanged, this, &frmInpZairyo::UpdateAllowableStresses);
}

void frmInpZairyo::UpdateAllowableStresses()
{
    const double sck = numSck->value();
    for (int k = 1; k <= 2; ++k) {
        const double f = k == 1 ? 1.0 : 1.5;
        double sca = sck / 4;
        if (sca > 5.5)
            sca = 5.5;
        sca = RoundHalfUp(f * sca, 2);
        double scat = sck / 80;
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
