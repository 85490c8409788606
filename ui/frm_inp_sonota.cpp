/*
 * Sets up a grid dialog for external loads: a name, two force components, a position and the
 * condition in which each load applies. The grid comes from GridDialogFrame, which receives the
 * column list; the constructor then fills Frame1 with the sign rules and a sketch.
 */
#include "ui/frm_inp_sonota.h"

#include "ui/range_field.h"
#include "ui/sketches.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace kelpo {

// The position in this list is the stored value, so 常時のみ is 0, 地震時のみ 1 and both 2. New items may
// only go at the end.
QStringList frmInpSonota::TekiyouItems()
{
    return {QStringLiteral("常時のみ"), QStringLiteral("地震時のみ"), QStringLiteral("常時･地震時")};
}

namespace {

// The order here is the order of the grid's columns, so code that addresses a column by number
// depends on it.
std::vector<GridColumn> sonotaColumns()
{
    const QString zero = QStringLiteral("0");
    return {GridColumn::Text(QStringLiteral("荷重名称"), 24, QStringLiteral("(未定義)")),
            RangeColumn(QStringLiteral("PV(kN/m)"), input_range::LoadForce, zero),
            RangeColumn(QStringLiteral("PH(kN/m)"), input_range::LoadForce, zero),
            RangeColumn(QStringLiteral("X(m)"), input_range::LoadArm, zero),
            RangeColumn(QStringLiteral("Y(m)"), input_range::LoadArm, zero),
            GridColumn::Choice(QStringLiteral("適用"), frmInpSonota::TekiyouItems(), zero)};
}

} // namespace

frmInpSonota::frmInpSonota(QWidget* parent)
    : GridDialogFrame("InpSonota", QStringLiteral("その他外力の入力"), sonotaColumns(), parent)
{
    auto* legend = new QGridLayout(Frame1);
    // Makes a legend label that breaks its long text to fit the column beside the sketch.
    auto wrap = [this](const QString& t) {
        auto* l = new QLabel(t, Frame1);
        l->setWordWrap(true);
        return l;
    };
    legend->addWidget(wrap(QStringLiteral("■鉛直力の符号")), 0, 0);
    legend->addWidget(wrap(QStringLiteral("鉛直力の作用方向は重力方向を正とし，作用位置は擁壁つま先から距離とする。")), 1, 0);
    legend->addWidget(wrap(QStringLiteral("■水平力の符号")), 2, 0);
    legend->addWidget(wrap(QStringLiteral("水平力の作用方向は図示の方向を正とし，作用位置は擁壁底面からの鉛直距離とする。")), 3, 0);
    legend->addWidget(wrap(QStringLiteral("※ 10個以内でその他荷重を入力して下さい。")), 4, 0);
    legend->setColumnStretch(0, 1);
    // Spans six rows so that the sketch's height does not stretch a single line of text.
    legend->addWidget(new SketchWidget(Sketch::ExternalLoads, Frame1, QSize(225, 150)), 0, 1, 6, 1);
    resize(720, 560);
}

void frmInpSonota::applyRulesAfterLoad() { Frame1->setFrameShape(QFrame::NoFrame); }

} // namespace kelpo
