/*
 * Sets up a grid dialog for an earth-pressure distribution given layer by layer, with four fields
 * for the position and angles of the pressure plane. GridDialogFrame supplies the grid, the
 * buttons and Frame1; the constructor adds the fields, a legend and a default-value button.
 * Pressing that button just emits CalcData, so the values must come from whoever is connected to
 * the signal.
 */
#include "ui/frm_inp_sp.h"

#include "ui/number_field.h"
#include "ui/range_field.h"
#include "ui/sketches.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kelpo {

namespace {

// Columns are the layer thickness, then the pressure at the layer's upper and lower edge. The text
// 1 given to each has to agree with NewRowValue in the header.
std::vector<GridColumn> spColumns()
{
    const QString v = QStringLiteral("1");
    return {RangeColumn(QStringLiteral("区分厚Ｈ(m)"), input_range::SpLayer, v),
            RangeColumn(QStringLiteral("PUi(kN/m2)"), input_range::SpPressure, v),
            RangeColumn(QStringLiteral("PLi(kN/m2)"), input_range::SpPressure, v)};
}

} // namespace

frmInpSp::frmInpSp(QWidget* parent)
    : GridDialogFrame("InpSp", QStringLiteral("土圧分布の入力"), spColumns(), parent)
{
    auto* fields = new QWidget(this);
    auto* fl = new QVBoxLayout(fields);
    fl->setContentsMargins(0, 4, 0, 4);
    numXp = RangeField(QStringLiteral("擁壁つま先から土圧作用面までの距離 Ｘp(m)"), input_range::SpLength, fields);
    numH = RangeField(QStringLiteral("擁壁底面から土圧作用面天端までの高さ Ｈ(m)"), input_range::SpLength, fields);
    numJei = RangeField(QStringLiteral("土圧作用面の傾き α（度）"), input_range::SpAngle, fields);
    numDelta = RangeField(QStringLiteral("壁面摩擦角 δ（度）"), input_range::SpAngle, fields);
    // numH has the longest of the four captions, so its width with 16 pixels to spare serves them
    // all.
    int capW = numH->fontMetrics().horizontalAdvance(numH->caption()) + 16;
    for (NumberField* f : {numXp, numH, numJei, numDelta}) {
        f->setCaptionWidth(capW);
        fl->addWidget(f, 0, Qt::AlignLeft);
    }
    setTopWidget(fields);

    auto* legend = new QGridLayout(Frame1);
    legend->addWidget(new QLabel(QStringLiteral("記号説明；"), Frame1), 0, 0, 1, 2);
    const char* rows[][2] = {{"Ｈi；", "着目区分厚(m)"},
                             {"PUi；", "区分上側の水平土圧強度(kN/m2)"},
                             {"PLi；", "区分下側の水平土圧強度(kN/m2)"}};
    for (int i = 0; i < 3; ++i) {
        legend->addWidget(new QLabel(QString::fromUtf8(rows[i][0]), Frame1), i + 1, 0);
        legend->addWidget(new QLabel(QString::fromUtf8(rows[i][1]), Frame1), i + 1, 1);
    }
    legend->addWidget(new QLabel(QStringLiteral("※ 10層以内で土圧分布を入力して下さい。"), Frame1), 4, 0, 1, 2);
    legend->setColumnStretch(1, 1);
    legend->addWidget(new SketchWidget(Sketch::Distribution, Frame1, QSize(225, 150)), 0, 2, 6, 1);

    cmdDefault = addSideButton(QStringLiteral("ﾃﾞﾌｫﾙﾄ値"));
    // Signal joined to signal: the click is passed on and no slot of this class runs.
    connect(cmdDefault, &QPushButton::clicked, this, &frmInpSp::CalcData);
    // Focus runs through the four fields, the grid, then OK, Cancel, Help and the
    // default-value button.
    setTabOrder(numDelta->lineEdit(), vaSpread1);
    setTabOrder(cmdHelp, cmdDefault);
    resize(680, 640);
}

} // namespace kelpo
