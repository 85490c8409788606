/*
 * Drives the input dialogs as a user would: a test attaches a dialog, loads it from the global
 * input records, types or clicks, and then checks field texts, enabled states or the records
 * written by ClickOK. Dialog and test meet through Globals(), so a stored value has to be in place
 * before Load, and results can be read there after ClickOK. One rule runs through the cases:
 * greying a field does not lose its value, which is still stored. The last test paints the sketch
 * widgets on their own, without a dialog.
 */
#include "ui/frm_inp_jyoken.h"
#include "ui/frm_inp_morido.h"
#include "ui/frm_inp_qa.h"
#include "ui/frm_inp_sp_method.h"
#include "ui/frm_inp_tokki.h"
#include "ui/frm_inp_zairyo.h"
#include "ui/input_handlers.h"
#include "ui/number_field.h"
#include "ui/option_group.h"
#include "ui/sketches.h"
#include "ui/text_field.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>

#include <cmath>

namespace kelpo {
namespace {

using InputDialogs = UiTest;

TEST_F(InputDialogs, DesignConditionsDefaultsAndPassiveResistanceRule)
{
    frmInpJyoken d;
    Attach(d);
    d.Load();
    EXPECT_EQ(d.txtTitle->text(), QStringLiteral("(未定義)"));
    EXPECT_EQ(d.numKh->text(), QStringLiteral("0.00"));
    EXPECT_EQ(d.numN[1]->text(), QStringLiteral("6.0"));
    EXPECT_EQ(d.numN[2]->text(), QStringLiteral("3.0"));
    EXPECT_EQ(d.NumFa[1]->text(), QStringLiteral("1.5"));
    EXPECT_EQ(d.NumFa[2]->text(), QStringLiteral("1.2"));
    EXPECT_EQ(d.numMyu->text(), QStringLiteral("0.6"));
    EXPECT_EQ(d.numCB->text(), QStringLiteral("0.0"));
    EXPECT_TRUE(d.optIsPp->IsSelected(1));
    EXPECT_EQ(d.numD->text(), QStringLiteral("1.00"));
    EXPECT_FALSE(d.numD->isEnabled());

    // Choice 2 opens numD and choice 1 greys it again. The 2.5 typed in between has to outlive the
    // switch back, so the case ends on choice 1 before OK.
    d.optIsPp->ClickElement(2);
    EXPECT_TRUE(d.numD->isEnabled());
    EXPECT_EQ(d.numD->text(), QStringLiteral("1.00"));
    d.numD->typeText(QStringLiteral("2.5"));
    d.optIsPp->ClickElement(1);
    EXPECT_FALSE(d.numD->isEnabled());
    // An emptied title is stored as an empty string; OK does not put the default text back.
    d.txtTitle->typeText(QString());
    d.ClickOK();
    // A greyed field is stored all the same.
    EXPECT_DOUBLE_EQ(Globals().InpJyoken->D, 2.5);
    EXPECT_EQ(Globals().InpJyoken->IsPp, 1);
    EXPECT_EQ(Globals().InpJyoken->Title, "");
}

// Neither 7 nor 0 matches a button. The dependent fields then behave as under choice 1, and OK
// writes 1 over the stray number, so a damaged record is normalised by confirming the dialog.
TEST_F(InputDialogs, StoredOptionOutsideItsGroupSelectsNothingAndSavesOne)
{
    Globals().InpJyoken->IsPp = 7;
    Globals().InpQa->Siji = 0;
    frmInpJyoken j;
    Attach(j);
    j.Load();
    EXPECT_FALSE(j.optIsPp->IsSelected(1));
    EXPECT_FALSE(j.optIsPp->IsSelected(2));
    EXPECT_FALSE(j.numD->isEnabled());
    j.ClickOK();
    EXPECT_EQ(Globals().InpJyoken->IsPp, 1);

    frmInpQa q;
    Attach(q);
    q.Load();
    // Siji 0 leaves the direct values open and the formula fields grey, the same state as choice
    // 1.
    EXPECT_TRUE(q.numQa[1]->isEnabled());
    EXPECT_FALSE(q.numC->isEnabled());
    q.ClickOK();
    EXPECT_EQ(Globals().InpQa->Siji, 1);
}

TEST_F(InputDialogs, BearingCapacitySwitchingKeepsEveryValue)
{
    frmInpQa d;
    Attach(d);
    d.Load();
    EXPECT_EQ(d.numQa[1]->text(), QStringLiteral("200"));
    EXPECT_EQ(d.numQa[2]->text(), QStringLiteral("300"));
    EXPECT_EQ(d.numFai->text(), QStringLiteral("30.0"));
    EXPECT_EQ(d.numDf->text(), QStringLiteral("0.00"));
    std::vector<NumberField*> formula{d.numC, d.numFai, d.numG1, d.numG2, d.numDf};
    // The two groups exclude each other: direct values are open under choice 1, the five formula
    // fields under choice 2. The caption in the failure text tells which field broke the rule.
    auto check = [&](bool direct) {
        EXPECT_EQ(d.numQa[1]->isEnabled(), direct);
        EXPECT_EQ(d.numQa[2]->isEnabled(), direct);
        for (NumberField* f : formula)
            EXPECT_EQ(f->isEnabled(), !direct) << f->caption().toStdString();
    };
    check(true);
    // Each group gets a value while it is open and is then greyed by a switch. At the end 150 must
    // still be in Qa although choice 2 is the one stored.
    d.numQa[1]->typeText(QStringLiteral("150"));
    d.optSiji->ClickElement(2);
    check(false);
    d.numC->typeText(QStringLiteral("12.5"));
    d.optSiji->ClickElement(1);
    check(true);
    d.optSiji->ClickElement(2);
    d.ClickOK();
    EXPECT_EQ(Globals().InpQa->Siji, 2);
    EXPECT_DOUBLE_EQ(Globals().InpQa->Qa, 150);
    EXPECT_DOUBLE_EQ(Globals().InpQa->C, 12.5);
    // The limits in the message are written with the decimals of the field: two for numDf, none
    // for numQa.
    EXPECT_EQ(d.numDf->rangeMessage(), QStringLiteral("入力範囲：0.00 ～ 99.00"));
    EXPECT_EQ(d.numQa[1]->rangeMessage(), QStringLiteral("入力範囲：0 ～ 9999"));
}

// Typing a design strength recomputes six stresses. Index 2 is 1.5 times index 1, rounded: for 21,
// 5.25 gives 7.875, shown as 7.88, and for 24, 0.390 gives 0.585, shown as 0.590. The shear values
// at index 2 end on whole hundredths. For 18, 0.23 gives 0.34 and not 0.35, so a change of the
// rounding shows up here.
TEST_F(InputDialogs, MaterialsAllowableStressesFollowTheDesignStrength)
{
    // Both arrays hold their values in the order Sca, Scat, Tca; n belongs to the fields at index
    // 1 and s to those at index 2.
    struct Case {
        double sck;
        double n[3];
        double s[3];
    } cases[] = {
        {0, {0.00, 0.00, 0.150}, {0.00, 0.00, 0.230}},   {18, {4.50, 0.23, 0.330}, {6.75, 0.34, 0.500}},
        {21, {5.25, 0.26, 0.360}, {7.88, 0.39, 0.540}},  {24, {5.50, 0.30, 0.390}, {8.25, 0.45, 0.590}},
        {30, {5.50, 0.30, 0.450}, {8.25, 0.45, 0.680}},  {40, {5.50, 0.30, 0.550}, {8.25, 0.45, 0.830}},
    };
    frmInpZairyo d;
    Attach(d);
    d.Load();
    // Loading shows the stored stresses, not recomputed ones.
    EXPECT_EQ(d.numTca[2]->text(), QStringLiteral("0.585"));
    EXPECT_EQ(d.numSck->text(), QStringLiteral("24"));
    EXPECT_EQ(d.numGs[1]->text(), QStringLiteral("18.0"));
    EXPECT_EQ(d.numGw->text(), QStringLiteral("10.0"));
    // One dialog takes all strengths in turn, so a stress left over from the row before would fail
    // the next one.
    for (const Case& c : cases) {
        d.numSck->typeText(QString::number(c.sck));
        EXPECT_DOUBLE_EQ(d.numSca[1]->value(), c.n[0]) << c.sck;
        EXPECT_DOUBLE_EQ(d.numScat[1]->value(), c.n[1]) << c.sck;
        EXPECT_DOUBLE_EQ(d.numTca[1]->value(), c.n[2]) << c.sck;
        EXPECT_DOUBLE_EQ(d.numSca[2]->value(), c.s[0]) << c.sck;
        EXPECT_DOUBLE_EQ(d.numScat[2]->value(), c.s[1]) << c.sck;
        EXPECT_DOUBLE_EQ(d.numTca[2]->value(), c.s[2]) << c.sck;
    }
    // Entering 24 again replaces the stored 0.585 seen after loading with the computed 0.590.
    d.numSck->typeText(QStringLiteral("24"));
    EXPECT_EQ(d.numTca[2]->text(), QStringLiteral("0.590"));
    // A stress typed after the strength wins over the computed one: Sca is stored as 4, while the
    // untouched Tcae keeps the computed 0.59.
    d.numSca[1]->typeText(QStringLiteral("4"));
    d.ClickOK();
    EXPECT_DOUBLE_EQ(Globals().InpZairyo->Sca, 4);
    EXPECT_DOUBLE_EQ(Globals().InpZairyo->Tcae, 0.59);
    EXPECT_EQ(d.numFai[1]->rangeMessage(), QStringLiteral("入力範囲：0.0 ～ 60.0"));
}

// For strength 30 the rule would give 5.50 and 0.680. The odd values 1.11 and 2.222 prove that
// neither Load nor ClickOK runs the rule when the strength is not edited.
TEST_F(InputDialogs, MaterialsStoredStressesOutsideTheRuleSurviveLoadingAndOk)
{
    Globals().InpZairyo->Sck = 30;
    Globals().InpZairyo->Sca = 1.11;
    Globals().InpZairyo->Tcae = 2.222;
    frmInpZairyo d;
    Attach(d);
    d.Load();
    d.ClickOK();
    EXPECT_DOUBLE_EQ(Globals().InpZairyo->Sca, 1.11);
    EXPECT_DOUBLE_EQ(Globals().InpZairyo->Tcae, 2.222);
}

TEST_F(InputDialogs, EmbankmentTypeSwitching)
{
    frmInpMorido d;
    Attach(d);
    d.Load();
    // isVisible() is false for children of a hidden window, so the dialog must be shown before
    // frames and images are checked.
    d.show();
    // Types 1 and 2 share Frame1 and Image1 and differ in whether the slope can be edited; type 3
    // swaps in the second pair. For type 3 the slopeEnabled argument is not looked at.
    auto expectType = [&](int type, bool slopeEnabled) {
        bool trapezoid = type == 3;
        EXPECT_EQ(d.Frame1->isVisible(), !trapezoid) << type;
        EXPECT_EQ(d.Frame2->isVisible(), trapezoid) << type;
        EXPECT_EQ(d.Image1->isVisible(), !trapezoid) << type;
        EXPECT_EQ(d.Image2->isVisible(), trapezoid) << type;
        if (!trapezoid) {
            EXPECT_EQ(d.numN->isEnabled(), slopeEnabled) << type;
        }
    };
    EXPECT_TRUE(d.optMorido->IsSelected(1));
    expectType(1, false);
    EXPECT_EQ(d.numN->text(), QStringLiteral("999.9"));
    EXPECT_EQ(d.numQ[1]->text(), QStringLiteral("10.0"));
    EXPECT_EQ(d.numQ3[1]->text(), QStringLiteral("10.0"));

    d.optMorido->ClickElement(2);
    expectType(2, true);
    EXPECT_EQ(d.numN->text(), QStringLiteral("999.9"));
    d.numN->typeText(QStringLiteral("1.5"));
    d.optMorido->ClickElement(3);
    expectType(3, false);
    // These values belong to the trapezoid, yet they must reach the record although the dialog is
    // confirmed with type 2. The slope 1.5 typed before must likewise survive the detour through
    // type 3.
    d.numX1->typeText(QStringLiteral("2.5"));
    d.numHo->typeText(QStringLiteral("1.25"));
    d.optMorido->ClickElement(2);
    expectType(2, true);
    EXPECT_EQ(d.numN->text(), QStringLiteral("1.5"));
    d.ClickOK();
    EXPECT_EQ(Globals().InpMorido->Morido, 2);
    EXPECT_DOUBLE_EQ(Globals().InpMorido->N, 1.5);
    EXPECT_DOUBLE_EQ(Globals().InpMorido->X1, 2.5);
    EXPECT_DOUBLE_EQ(Globals().InpMorido->Ho, 1.25);
    EXPECT_EQ(d.numX1->rangeMessage(), QStringLiteral("入力範囲：0.00 ～ 99.90"));
}

TEST_F(InputDialogs, EachEmbankmentTypeShowsItsOwnSketch)
{
    frmInpMorido d;
    Attach(d);
    d.Load();
    d.show();
    const QDir out(QStringLiteral(KELPO_BINARY_DIR "/input-dialogs"));
    // save() does not create folders, so a missing output folder would make the image checks below
    // fail.
    QDir().mkpath(out.path());
    const Sketch expected[] = {Sketch::EmbankmentLevel, Sketch::EmbankmentSlope, Sketch::EmbankmentTrapezoid};
    std::vector<QImage> images;
    for (int type = 1; type <= 3; ++type) {
        d.optMorido->ClickElement(type);
        QApplication::processEvents();
        // Types 1 and 2 are drawn by the same widget, which has to change its sketch; type 3 has a
        // widget of its own. The visible one is picked for that reason.
        SketchWidget* shown = d.Image1->isVisible() ? d.Image1 : d.Image2;
        ASSERT_TRUE(shown->isVisible()) << type;
        EXPECT_EQ(shown->sketch(), expected[type - 1]) << type;
        images.push_back(shown->grab().toImage());
        EXPECT_TRUE(images.back().save(out.filePath(QStringLiteral("embankment-%1.png").arg(type))));
    }
    // The sketch value alone would not show that the painting differs, so the three grabbed
    // pictures are compared pair by pair.
    EXPECT_NE(images[0], images[1]);
    EXPECT_NE(images[1], images[2]);
    EXPECT_NE(images[0], images[2]);
    // Behind the wall, above the level ground: air over level ground, soil under the
    // rising slope, and again air when going back to level.
    const QPoint aboveLevel(200, 45);
    // Pixel colours are compared exactly, so this must equal the fill colour used by the sketch,
    // and the point must lie inside a filled area.
    const QColor soil(222, 200, 160);
    EXPECT_NE(images[0].pixelColor(aboveLevel), soil);
    EXPECT_EQ(images[1].pixelColor(aboveLevel), soil);
    d.optMorido->ClickElement(1);
    EXPECT_EQ(d.Image1->sketch(), Sketch::EmbankmentLevel);
}

TEST_F(InputDialogs, EmbankmentBackToLevelRestoresTheLevelSlopeAndKeepsTheWindowSize)
{
    frmInpMorido d;
    Attach(d);
    d.Load();
    d.show();
    const QSize size = d.size();
    // The route 2, 3, 1 leaves a typed slope behind in a hidden frame. Returning to type 1 must
    // overwrite that 2.5 with 999.9, unlike a return to type 2, which keeps what was typed.
    d.optMorido->ClickElement(2);
    d.numN->typeText(QStringLiteral("2.5"));
    d.optMorido->ClickElement(3);
    // The two frames share one place: switching does not move or resize anything.
    EXPECT_EQ(d.size(), size);
    EXPECT_EQ(d.Frame1->geometry(), d.Frame2->geometry());
    d.optMorido->ClickElement(1);
    EXPECT_EQ(d.size(), size);
    EXPECT_EQ(d.numN->text(), QStringLiteral("999.9"));
    EXPECT_FALSE(d.numN->isEnabled());
    d.ClickOK();
    EXPECT_EQ(Globals().InpMorido->Morido, 1);
    EXPECT_DOUBLE_EQ(Globals().InpMorido->N, 999.9);
}

TEST_F(InputDialogs, EmbankmentLevelTypeForcesTheLevelSlope)
{
    // Type 1 and slope 2.0 contradict each other. Load already corrects the field, and OK then
    // corrects the record.
    Globals().InpMorido->Morido = 1;
    Globals().InpMorido->N = 2.0;
    frmInpMorido d;
    Attach(d);
    d.Load();
    EXPECT_EQ(d.numN->text(), QStringLiteral("999.9"));
    d.ClickOK();
    EXPECT_DOUBLE_EQ(Globals().InpMorido->N, 999.9);

    // An unknown type falls back to the first button at loading, whereas the options of the design
    // conditions would show no selection until OK.
    Globals().InpMorido->Morido = 9;
    frmInpMorido e;
    Attach(e);
    e.Load();
    EXPECT_TRUE(e.optMorido->IsSelected(1));
    e.ClickOK();
    EXPECT_EQ(Globals().InpMorido->Morido, 1);
}

TEST_F(InputDialogs, ShearKeyTickEnablesTheFields)
{
    frmInpTokki d;
    Attach(d);
    d.Load();
    // The two item labels are greyed along with the fields, while lblMemo stays readable in both
    // states.
    std::vector<QWidget*> ruled{d.numB5, d.numB6, d.numH3, d.lblItem1, d.numFai, d.numC, d.lblItem2, d.numMyu, d.numCB};
    auto check = [&](bool on) {
        for (QWidget* w : ruled)
            EXPECT_EQ(w->isEnabled(), on);
        EXPECT_TRUE(d.lblMemo->isEnabled());
    };
    EXPECT_FALSE(d.chkTokki->isChecked());
    check(false);
    // Texts and fields are paired by position; a field added to one array needs its partner in the
    // other and a new loop bound.
    const char* shown[] = {"0.00", "0.00", "0.00", "35.0", "0.0", "0.60", "0.0"};
    NumberField* fields[] = {d.numB5, d.numB6, d.numH3, d.numFai, d.numC, d.numMyu, d.numCB};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(fields[i]->text(), QString::fromUtf8(shown[i]));
    d.chkTokki->click();
    check(true);
    // Unticking greys the fields without clearing them: the record gets IsTokki 0 together with B
    // 0.5. OK also sets InpFlg, so an unused key still counts as confirmed.
    d.numB6->typeText(QStringLiteral("0.5"));
    d.chkTokki->click();
    check(false);
    d.ClickOK();
    EXPECT_EQ(Globals().InpTokki->IsTokki, 0);
    EXPECT_DOUBLE_EQ(Globals().InpTokki->B, 0.5);
    EXPECT_TRUE(Globals().InpTokki->InpFlg);
    EXPECT_EQ(d.numMyu->rangeMessage(), QStringLiteral("入力範囲：0.00 ～ 1.00"));
}

TEST_F(InputDialogs, EarthPressureMethodRules)
{
    frmInpSpMethod d;
    Attach(d);
    d.Load();
    // Fresh input: method 1, delta by the standard, triangle, no cut slope.
    EXPECT_TRUE(d.optMethod->IsSelected(1));
    EXPECT_FALSE(d.numDelta[1]->isEnabled());
    EXPECT_FALSE(d.numDelta[2]->isEnabled());
    EXPECT_EQ(d.numDelta[1]->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(d.chkKirido->isChecked());
    EXPECT_FALSE(d.numX->isEnabled());
    EXPECT_EQ(d.numX->text(), QStringLiteral("0.00"));
    EXPECT_EQ(d.numTHT->text(), QStringLiteral("35.0"));
    EXPECT_EQ(d.numFai->text(), QStringLiteral("40.0"));

    d.chkKirido->click();
    EXPECT_TRUE(d.numX->isEnabled() && d.numTHT->isEnabled() && d.numFai->isEnabled());
    d.numX->typeText(QStringLiteral("3.5"));
    d.optDelta->ClickElement(2);
    EXPECT_TRUE(d.numDelta[1]->isEnabled());

    // Method 2 switches off the delta, distribution and cut slope parts and removes the tick. The
    // method buttons themselves stay enabled, or there would be no way back.
    d.optMethod->ClickElement(2);
    EXPECT_FALSE(d.chkKirido->isChecked());
    // The element type is spelled out because the list mixes pointers to different widget classes,
    // from which no common type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{d.fraDelta, d.numDelta[1], d.fraBunpu, d.optBunpu->Element(1),
                                                      d.chkKirido, d.numX, d.numTHT, d.numFai})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(d.optMethod->Element(1)->isEnabled());

    // The way back is not symmetrical: the delta choice returns with its open field, but the tick
    // that method 2 removed stays off, so numX stays grey.
    d.optMethod->ClickElement(1);
    EXPECT_TRUE(d.fraBunpu->isEnabled());
    EXPECT_TRUE(d.numDelta[1]->isEnabled()); // delta choice 2 still stands
    EXPECT_FALSE(d.chkKirido->isChecked());
    EXPECT_FALSE(d.numX->isEnabled());

    // Confirmed under method 2, the record takes the cleared tick but also the greyed values, such
    // as X 3.5.
    d.optMethod->ClickElement(2);
    d.ClickOK();
    const auto& o = *Globals().InpSpMethod;
    EXPECT_EQ(o.Method, 2);
    EXPECT_EQ(o.KiridoSW, 0);
    EXPECT_EQ(o.DeltaSW, 2);
    EXPECT_DOUBLE_EQ(o.X, 3.5);
    EXPECT_DOUBLE_EQ(o.THT, 35);
}

// Clicking method 2 clears the tick, but loading a record that already has method 2 must not.
// Otherwise opening the dialog and pressing OK would silently alter the stored KiridoSW.
TEST_F(InputDialogs, EarthPressureMethodStoredMethodTwoWithCutSlopeTicked)
{
    Globals().InpSpMethod->Method = 2;
    Globals().InpSpMethod->KiridoSW = 1;
    Globals().InpSpMethod->Bunpu = 3;
    frmInpSpMethod d;
    Attach(d);
    d.Load();
    EXPECT_TRUE(d.chkKirido->isChecked());
    EXPECT_FALSE(d.chkKirido->isEnabled());
    EXPECT_FALSE(d.fraBunpu->isEnabled());
    EXPECT_TRUE(d.optBunpu->IsSelected(3));
    d.ClickOK();
    EXPECT_EQ(Globals().InpSpMethod->KiridoSW, 1);
    EXPECT_EQ(Globals().InpSpMethod->Bunpu, 3);
}

TEST(Sketches, EverySketchPaintsSomething)
{
    for (Sketch s : {Sketch::CutSlope, Sketch::Bearing, Sketch::WallShape, Sketch::EmbankmentLevel,
                     Sketch::EmbankmentSlope, Sketch::EmbankmentTrapezoid, Sketch::ShearKey, Sketch::Distribution, Sketch::ExternalLoads}) {
        SketchWidget w(s);
        QImage img = w.grab().toImage();
        int coloured = 0;
        // Every third pixel in both directions is sampled, one in nine, so more than 100 hits
        // stand for roughly 900 painted pixels. A blank or almost blank sketch fails.
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3)
                if (img.pixelColor(x, y) != QColor(Qt::white))
                    ++coloured;
        EXPECT_GT(coloured, 100) << static_cast<int>(s);
    }
}

} // namespace
} // namespace kelpo
