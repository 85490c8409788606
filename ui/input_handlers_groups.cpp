/*
 * Copies seven input groups field by field between the program-wide record and their dialogs, with
 * one load and one save function for each group. A function first fetches its group's object and
 * does nothing when there is none; a save calls markConfirmed last, after the fields have been
 * copied. Values that come in pairs are separate fields in the record but elements 1 and 2 of a
 * control array in the dialog, so load and save must use the same pairing. The macro at the end
 * generates the Attach functions that bind the handlers to the dialogs' signals.
 */
#include "model/globals.h"
#include "model/input_groups.h"
#include "ui/frm_inp_jyoken.h"
#include "ui/frm_inp_keijyo.h"
#include "ui/frm_inp_morido.h"
#include "ui/frm_inp_qa.h"
#include "ui/frm_inp_sp_method.h"
#include "ui/frm_inp_tokki.h"
#include "ui/frm_inp_zairyo.h"
#include "ui/input_handlers.h"
#include "ui/number_field.h"
#include "ui/option_group.h"
#include "ui/text_field.h"

#include <QCheckBox>

namespace kelpo {

namespace {

// Takes the group's own InpFlg by reference and sets it together with the single program-wide
// modified flag. Both are set on every save, even when no value differs from what was loaded.
void markConfirmed(bool& flag)
{
    flag = true;
    Globals().InputModified = true;
}

} // namespace

void objInpJyoken_LoadData(frmInpJyoken& d)
{
    auto* o = Globals().InpJyoken.get();
    if (!o)
        return;
    // fromStdString reads UTF-8 and toStdString in the save writes it, so Japanese text passes
    // both ways intact.
    d.txtTitle->setText(QString::fromStdString(o->Title));
    d.numKh->setValue(o->Kh);
    // Element 1 takes the plain field and element 2 the one ending in e. If the save paired them
    // differently, the two values would change places with each load and save.
    d.numN[1]->setValue(o->N);
    d.numN[2]->setValue(o->Ne);
    d.NumFa[1]->setValue(o->Fa);
    d.NumFa[2]->setValue(o->Fae);
    d.numMyu->setValue(o->Myu);
    d.numCB->setValue(o->CB);
    // The record holds the option's index itself: Select takes the same number that
    // SelectedOptionIndex returns in the save.
    d.optIsPp->Select(o->IsPp);
    d.numD->setValue(o->D);
}

// The cancel argument is left unnamed because this save never refuses; the caller's value stays as
// it was.
void objInpJyoken_SaveData(frmInpJyoken& d, bool&)
{
    auto* o = Globals().InpJyoken.get();
    if (!o)
        return;
    o->Title = d.txtTitle->text().toStdString();
    o->Kh = d.numKh->value();
    o->N = d.numN[1]->value();
    o->Ne = d.numN[2]->value();
    o->Fa = d.NumFa[1]->value();
    o->Fae = d.NumFa[2]->value();
    o->Myu = d.numMyu->value();
    o->CB = d.numCB->value();
    o->IsPp = d.optIsPp->SelectedOptionIndex();
    o->D = d.numD->value();
    markConfirmed(o->InpFlg);
}

void objInpQa_LoadData(frmInpQa& d)
{
    auto* o = Globals().InpQa.get();
    if (!o)
        return;
    d.optSiji->Select(o->Siji);
    d.numQa[1]->setValue(o->Qa);
    d.numQa[2]->setValue(o->Qae);
    d.numC->setValue(o->C);
    d.numFai->setValue(o->Fai);
    d.numG1->setValue(o->G1);
    d.numG2->setValue(o->G2);
    d.numDf->setValue(o->Df);
}

void objInpQa_SaveData(frmInpQa& d, bool&)
{
    auto* o = Globals().InpQa.get();
    if (!o)
        return;
    // The fields below are copied whichever option is selected, so the values of the other options
    // are stored too.
    o->Siji = d.optSiji->SelectedOptionIndex();
    o->Qa = d.numQa[1]->value();
    o->Qae = d.numQa[2]->value();
    o->C = d.numC->value();
    o->Fai = d.numFai->value();
    o->G1 = d.numG1->value();
    o->G2 = d.numG2->value();
    o->Df = d.numDf->value();
    markConfirmed(o->InpFlg);
}

void objInpZairyo_LoadData(frmInpZairyo& d)
{
    auto* o = Globals().InpZairyo.get();
    if (!o)
        return;
    // Elements 1 and 2 are here two sets of the same five values, the second stored in the fields
    // ending in f.
    d.numGs[1]->setValue(o->Gs);
    d.numGsat[1]->setValue(o->Gsat);
    d.numGsd[1]->setValue(o->Gsd);
    d.numFai[1]->setValue(o->Fai);
    d.numC[1]->setValue(o->C);
    d.numGs[2]->setValue(o->Gsf);
    d.numGsat[2]->setValue(o->Gsatf);
    d.numGsd[2]->setValue(o->Gsdf);
    d.numFai[2]->setValue(o->Faif);
    d.numC[2]->setValue(o->Cf);
    d.numGc->setValue(o->Gc);
    // The design strength first: its recomputation is then replaced by the stored stresses.
    d.numSck->setValue(o->Sck);
    // The index changes its meaning from here on: element 2 now takes the fields ending in e, not
    // those ending in f.
    d.numSca[1]->setValue(o->Sca);
    d.numScat[1]->setValue(o->Scat);
    d.numTca[1]->setValue(o->Tca);
    d.numSca[2]->setValue(o->Scae);
    d.numScat[2]->setValue(o->Scate);
    d.numTca[2]->setValue(o->Tcae);
    d.numGw->setValue(o->Gw);
}

void objInpZairyo_SaveData(frmInpZairyo& d, bool&)
{
    auto* o = Globals().InpZairyo.get();
    if (!o)
        return;
    o->Gs = d.numGs[1]->value();
    o->Gsat = d.numGsat[1]->value();
    o->Gsd = d.numGsd[1]->value();
    o->Fai = d.numFai[1]->value();
    o->C = d.numC[1]->value();
    o->Gsf = d.numGs[2]->value();
    o->Gsatf = d.numGsat[2]->value();
    o->Gsdf = d.numGsd[2]->value();
    o->Faif = d.numFai[2]->value();
    o->Cf = d.numC[2]->value();
    o->Gc = d.numGc->value();
    // The order that matters when loading does not matter here, since the controls are only read.
    o->Sck = d.numSck->value();
    o->Sca = d.numSca[1]->value();
    o->Scat = d.numScat[1]->value();
    o->Tca = d.numTca[1]->value();
    o->Scae = d.numSca[2]->value();
    o->Scate = d.numScat[2]->value();
    o->Tcae = d.numTca[2]->value();
    o->Gw = d.numGw->value();
    markConfirmed(o->InpFlg);
}

void objInpKeijyo_LoadData(frmInpKeijyo& d)
{
    auto* o = Globals().InpKeijyo.get();
    if (!o)
        return;
    d.numH1->setValue(o->H1);
    d.numH2->setValue(o->H2);
    d.numB1->setValue(o->B1);
    d.numB2->setValue(o->B2);
    d.numB3->setValue(o->B3);
    d.numB4->setValue(o->B4);
    // numHwf and numHwb are separate arrays and the index picks the field with or without the
    // final e: Hwfe belongs in numHwf[2], not in numHwb[1].
    d.numHwf[1]->setValue(o->Hwf);
    d.numHwb[1]->setValue(o->Hwb);
    d.numHwf[2]->setValue(o->Hwfe);
    d.numHwb[2]->setValue(o->Hwbe);
    d.numHs->setValue(o->Hs);
}

void objInpKeijyo_SaveData(frmInpKeijyo& d, bool&)
{
    auto* o = Globals().InpKeijyo.get();
    if (!o)
        return;
    o->H1 = d.numH1->value();
    o->H2 = d.numH2->value();
    o->B1 = d.numB1->value();
    o->B2 = d.numB2->value();
    o->B3 = d.numB3->value();
    o->B4 = d.numB4->value();
    o->Hwf = d.numHwf[1]->value();
    o->Hwb = d.numHwb[1]->value();
    o->Hwfe = d.numHwf[2]->value();
    o->Hwbe = d.numHwb[2]->value();
    o->Hs = d.numHs->value();
    markConfirmed(o->InpFlg);
}

void objInpMorido_LoadData(frmInpMorido& d)
{
    auto* o = Globals().InpMorido.get();
    if (!o)
        return;
    d.optMorido->Select(o->Morido);
    d.numN->setValue(o->N);
    d.numX[1]->setValue(o->X);
    d.numQ[1]->setValue(o->Q);
    // The partner of X is xe, with a small x. numX1 and numX2 below are controls of their own, not
    // elements of numX.
    d.numX[2]->setValue(o->xe);
    d.numQ[2]->setValue(o->Qe);
    d.numX1->setValue(o->X1);
    d.numX2->setValue(o->X2);
    d.numHo->setValue(o->Ho);
    d.numQ1[1]->setValue(o->Q1);
    d.numQ2[1]->setValue(o->Q2);
    d.numQ3[1]->setValue(o->Q3);
    // The digit in the name picks the array and the final e picks element 2, so Q2e is numQ2[2],
    // while numQ[2] holds Qe.
    d.numQ1[2]->setValue(o->Q1e);
    d.numQ2[2]->setValue(o->Q2e);
    d.numQ3[2]->setValue(o->Q3e);
}

void objInpMorido_SaveData(frmInpMorido& d, bool&)
{
    auto* o = Globals().InpMorido.get();
    if (!o)
        return;
    o->Morido = d.optMorido->SelectedOptionIndex();
    o->N = d.numN->value();
    o->X = d.numX[1]->value();
    o->Q = d.numQ[1]->value();
    o->xe = d.numX[2]->value();
    o->Qe = d.numQ[2]->value();
    o->X1 = d.numX1->value();
    o->X2 = d.numX2->value();
    o->Ho = d.numHo->value();
    o->Q1 = d.numQ1[1]->value();
    o->Q2 = d.numQ2[1]->value();
    o->Q3 = d.numQ3[1]->value();
    o->Q1e = d.numQ1[2]->value();
    o->Q2e = d.numQ2[2]->value();
    o->Q3e = d.numQ3[2]->value();
    markConfirmed(o->InpFlg);
}

void objInpTokki_LoadData(frmInpTokki& d)
{
    auto* o = Globals().InpTokki.get();
    if (!o)
        return;
    // Only 0 and 1 are states of the box; another stored value leaves it as designed.
    if (o->IsTokki == 0 || o->IsTokki == 1)
        d.chkTokki->setChecked(o->IsTokki == 1);
    // Control and field names differ in this group: numB5 shows X, numB6 shows B and numH3 shows
    // h. The save has to read them back the same way.
    d.numB5->setValue(o->X);
    d.numB6->setValue(o->B);
    d.numH3->setValue(o->h);
    d.numFai->setValue(o->Fai);
    d.numC->setValue(o->C);
    d.numMyu->setValue(o->Myu);
    d.numCB->setValue(o->CB);
}

void objInpTokki_SaveData(frmInpTokki& d, bool&)
{
    auto* o = Globals().InpTokki.get();
    if (!o)
        return;
    // Writes only 0 or 1, so any other stored value is replaced at the first save: a stored 3 with
    // the box unchecked becomes 0.
    o->IsTokki = d.chkTokki->isChecked() ? 1 : 0;
    o->X = d.numB5->value();
    o->B = d.numB6->value();
    o->h = d.numH3->value();
    o->Fai = d.numFai->value();
    o->C = d.numC->value();
    o->Myu = d.numMyu->value();
    o->CB = d.numCB->value();
    markConfirmed(o->InpFlg);
}

void objInpSpMethod_LoadData(frmInpSpMethod& d)
{
    auto* o = Globals().InpSpMethod.get();
    if (!o)
        return;
    d.optMethod->Select(o->Method);
    d.optDelta->Select(o->DeltaSW);
    d.numDelta[1]->setValue(o->Delta1);
    d.numDelta[2]->setValue(o->Delta2);
    d.optBunpu->Select(o->Bunpu);
    // As with IsTokki, a value other than 0 or 1 leaves the box untouched.
    if (o->KiridoSW == 0 || o->KiridoSW == 1)
        d.chkKirido->setChecked(o->KiridoSW == 1);
    d.numX->setValue(o->X);
    d.numTHT->setValue(o->THT);
    d.numFai->setValue(o->Fai);
}

void objInpSpMethod_SaveData(frmInpSpMethod& d, bool&)
{
    auto* o = Globals().InpSpMethod.get();
    if (!o)
        return;
    o->Method = d.optMethod->SelectedOptionIndex();
    o->DeltaSW = d.optDelta->SelectedOptionIndex();
    o->Delta1 = d.numDelta[1]->value();
    o->Delta2 = d.numDelta[2]->value();
    o->Bunpu = d.optBunpu->SelectedOptionIndex();
    o->KiridoSW = d.chkKirido->isChecked() ? 1 : 0;
    o->X = d.numX->value();
    o->THT = d.numTHT->value();
    o->Fai = d.numFai->value();
    markConfirmed(o->InpFlg);
}

// Name is pasted before _LoadData and _SaveData, so objInpQa leads to objInpQa_LoadData and
// objInpQa_SaveData, and a handler pair must follow that naming. Form has to derive from
// InputDialogFrame, whose signals are connected. The dialog is the context object as well, so the
// connections end with it and the captured reference does not outlive it.
#define KELPO_ATTACH(Form, Name)                                                                 \
    void Attach(Form& dlg)                                                                       \
    {                                                                                            \
        QObject::connect(&dlg, &InputDialogFrame::LoadData, &dlg, [&dlg] { Name##_LoadData(dlg); }); \
        QObject::connect(&dlg, &InputDialogFrame::SaveData, &dlg,                                \
                         [&dlg](bool& cancel) { Name##_SaveData(dlg, cancel); });                \
    }

// Each line defines one overload of Attach. It is meant to be called once for a dialog: a second
// call would connect the lambdas again and run each handler twice per signal.
KELPO_ATTACH(frmInpJyoken, objInpJyoken)
KELPO_ATTACH(frmInpQa, objInpQa)
KELPO_ATTACH(frmInpZairyo, objInpZairyo)
KELPO_ATTACH(frmInpKeijyo, objInpKeijyo)
KELPO_ATTACH(frmInpMorido, objInpMorido)
KELPO_ATTACH(frmInpTokki, objInpTokki)
KELPO_ATTACH(frmInpSpMethod, objInpSpMethod)

#undef KELPO_ATTACH

} // namespace kelpo
