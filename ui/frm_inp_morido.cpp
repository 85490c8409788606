/*
 * Builds the embankment form and switches it between three shapes: level, constant slope and
 * trapezoid. Level and slope share Frame1 and Image1, while the trapezoid has Frame2 and Image2;
 * each pair lies in a stacked layout that shows one widget at a time. Both a click on an option
 * and the end of a load go through optMorido_Click, which picks the front widgets, enables the
 * matching frame and locks or frees the slope field. That handler relies on the widget nesting set
 * up by the constructor, so the two have to be changed together.
 */
#include "ui/frm_inp_morido.h"

#include "ui/dialog_layout.h"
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
#include <QStackedLayout>
#include <QVBoxLayout>

namespace kelpo {

namespace {
// optMorido_Click writes this value into numN when level is chosen, so it has to stay within the
// range that input_range::MoridoN allows.
constexpr double LevelSlope = 999.9; // the slope box's maximum stands for level ground
}

frmInpMorido::frmInpMorido(QWidget* parent)
    : InputDialogFrame("InpMorido", QStringLiteral("盛土形状の入力"), parent)
{
    QWidget* b = body();
    auto* v = new QVBoxLayout(b);
    v->setContentsMargins(0, 0, 0, 0);

    auto* fraType = new QGroupBox(QStringLiteral("壁背面の盛土形状"), b);
    auto* tl = new QHBoxLayout(fraType);
    optMorido = new OptionGroup({QStringLiteral("水平"), QStringLiteral("一定勾配"), QStringLiteral("台形")}, fraType, 1);
    auto* opts = new QVBoxLayout;
    for (int i = 1; i <= 3; ++i)
        opts->addWidget(optMorido->Element(i));
    opts->addStretch(1);
    tl->addLayout(opts);
    tl->addStretch(1);
    // The two sketches lie on each other; the current type's is in front.
    auto* pictures = new QWidget(fraType);
    auto* stack = new QStackedLayout(pictures);
    Image1 = new SketchWidget(Sketch::EmbankmentLevel, pictures);
    Image2 = new SketchWidget(Sketch::EmbankmentTrapezoid, pictures);
    stack->addWidget(Image1);
    stack->addWidget(Image2);
    tl->addWidget(pictures);
    v->addWidget(fraType);

    Frame1 = new QGroupBox(QStringLiteral("■　水平および一定勾配"), b);
    auto* f1 = new QVBoxLayout(Frame1);
    numN = RangeField(QStringLiteral("盛土勾配(1:n)　ｎ"), input_range::MoridoN, Frame1);
    auto* nrow = new QHBoxLayout;
    nrow->addWidget(numN);
    nrow->addStretch(1);
    f1->addLayout(nrow);
    f1->addWidget(new QLabel(QStringLiteral("載荷重"), Frame1));
    // Index 1 is the normal and 2 the earthquake condition; each has a load position and an
    // intensity.
    for (int k = 1; k <= 2; ++k) {
        numX[k] = RangeField(QString(), input_range::MoridoX, Frame1);
        numQ[k] = RangeField(QString(), input_range::Surcharge, Frame1);
    }
    auto* t1 = new QHBoxLayout;
    t1->addWidget(RuledTable(QString(), {QStringLiteral("載荷位置X （ｍ）"), QStringLiteral("Q（ｋN/m2）")},
                             {QStringLiteral("常　時"), QStringLiteral("地震時")},
                             {{numX[1], numQ[1]}, {numX[2], numQ[2]}}, Frame1));
    t1->addStretch(1);
    f1->addLayout(t1);
    f1->addStretch(1);

    Frame2 = new QGroupBox(QStringLiteral("■　台　形"), b);
    auto* f2 = new QVBoxLayout(Frame2);
    numX1 = RangeField(QStringLiteral("壁背面からの盛土開始位置　X1(m)"), input_range::Trapezoid, Frame2);
    numX2 = RangeField(QStringLiteral("盛土傾斜部幅　X2(m)"), input_range::Trapezoid, Frame2);
    numHo = RangeField(QStringLiteral("盛土高　Ｈｏ(m)"), input_range::Trapezoid, Frame2);
    // numX1 has the longest of the three captions, so its width plus 16 pixels fits them all and
    // the number boxes line up.
    int capW = numX1->fontMetrics().horizontalAdvance(numX1->caption()) + 16;
    for (NumberField* f : {numX1, numX2, numHo}) {
        f->setCaptionWidth(capW);
        auto* row = new QHBoxLayout;
        row->addWidget(f);
        row->addStretch(1);
        f2->addLayout(row);
    }
    f2->addWidget(new QLabel(QStringLiteral("載荷重(kN/m2)"), Frame2));
    for (int k = 1; k <= 2; ++k) {
        numQ1[k] = RangeField(QString(), input_range::Surcharge, Frame2);
        numQ2[k] = RangeField(QString(), input_range::Surcharge, Frame2);
        numQ3[k] = RangeField(QString(), input_range::Surcharge, Frame2);
    }
    auto* t2 = new QHBoxLayout;
    t2->addWidget(RuledTable(QString(), {QStringLiteral("Q1"), QStringLiteral("Q2"), QStringLiteral("Q3")},
                             {QStringLiteral("常　時"), QStringLiteral("地震時")},
                             {{numQ1[1], numQ2[1], numQ3[1]}, {numQ1[2], numQ2[2], numQ3[2]}}, Frame2));
    t2->addStretch(1);
    f2->addLayout(t2);
    f2->addStretch(1);

    // The two frames lie at the same place; only the current type's is shown, and the
    // window keeps one size whichever it is.
    auto* frames = new QWidget(b);
    auto* frameStack = new QStackedLayout(frames);
    frameStack->addWidget(Frame1);
    frameStack->addWidget(Frame2);
    v->addWidget(frames);
    v->addStretch(1);

    // One chain covers both frames, level and slope fields first, then the trapezoid's. Qt passes
    // over disabled and hidden widgets when focus moves, so the user meets just the fields of the
    // current type.
    QList<NumberField*> order{numN,  numX[1],  numQ[1],  numX[2],  numQ[2],  numX1,   numX2,
                              numHo, numQ1[1], numQ2[1], numQ3[1], numQ1[2], numQ2[2], numQ3[2]};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i]->lineEdit(), order[i + 1]->lineEdit());

    connect(optMorido, &OptionGroup::Click, this, &frmInpMorido::optMorido_Click);
    // Called by hand so that a new dialog already shows the level state. It must come last, as the
    // handler uses the option group's sketches, both frames and numN.
    optMorido_Click(1);
}

void frmInpMorido::optMorido_Click(int i)
{
    // The casts hold because the constructor gave both container widgets a QStackedLayout. Frame1
    // was created as a child of the body, but adding it to frameStack made the frames container
    // its parent, and that is the one found here.
    auto* pictures = static_cast<QStackedLayout*>(Image1->parentWidget()->layout());
    auto* frames = static_cast<QStackedLayout*>(Frame1->parentWidget()->layout());
    // Types 1 and 2 share a frame and differ in the sketch and in the slope field. Any other index
    // is handled as the trapezoid.
    if (i == 1 || i == 2) {
        // Image1 shows level ground or the constant slope, as chosen.
        Image1->setSketch(i == 1 ? Sketch::EmbankmentLevel : Sketch::EmbankmentSlope);
        pictures->setCurrentWidget(Image1);
        frames->setCurrentWidget(Frame1);
        Frame1->setEnabled(true);
        Frame2->setEnabled(false);
        // Level ground has no slope to type: 999.9 replaces the number in the box, and the earlier
        // entry is not kept.
        if (i == 1) {
            numN->setValue(LevelSlope);
            numN->setEnabled(false);
        } else {
            // Enabling Frame1 does not lift a disabled state set on the field itself, so going
            // from level to slope needs this call.
            numN->setEnabled(true);
        }
    } else {
        pictures->setCurrentWidget(Image2);
        frames->setCurrentWidget(Frame2);
        Frame1->setEnabled(false);
        Frame2->setEnabled(true);
    }
}

// Brings frames, sketch and slope lock in line with the option selected after the load. With level
// selected this also puts 999.9 over the slope that was loaded.
void frmInpMorido::applyRulesAfterLoad() { optMorido_Click(optMorido->SelectedOptionIndex()); }

} // namespace kelpo
