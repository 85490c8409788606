// The main window's handlers of the input dialogs' events: LoadData copies an input
// object of the program-wide record into the dialog's controls, SaveData copies the
// controls back (unrounded, disabled controls too), marks the group confirmed and the
// input modified. Attach connects a dialog's events to its handlers.
#pragma once

namespace kelpo {

class frmInpJyoken;
class frmInpQa;
class frmInpZairyo;
class frmInpKeijyo;
class frmInpMorido;
class frmInpTokki;
class frmInpSpMethod;
class frmInpSp;
class frmInpSonota;

void objInpJyoken_LoadData(frmInpJyoken& dlg);
void objInpJyoken_SaveData(frmInpJyoken& dlg, bool& Cancel);
void objInpQa_LoadData(frmInpQa& dlg);
void objInpQa_SaveData(frmInpQa& dlg, bool& Cancel);
void objInpZairyo_LoadData(frmInpZairyo& dlg);
void objInpZairyo_SaveData(frmInpZairyo& dlg, bool& Cancel);
void objInpKeijyo_LoadData(frmInpKeijyo& dlg);
void objInpKeijyo_SaveData(frmInpKeijyo& dlg, bool& Cancel);
void objInpMorido_LoadData(frmInpMorido& dlg);
void objInpMorido_SaveData(frmInpMorido& dlg, bool& Cancel);
void objInpTokki_LoadData(frmInpTokki& dlg);
void objInpTokki_SaveData(frmInpTokki& dlg, bool& Cancel);
void objInpSpMethod_LoadData(frmInpSpMethod& dlg);
void objInpSpMethod_SaveData(frmInpSpMethod& dlg, bool& Cancel);
// k: the condition, 1 normal, 2 seismic.
void objInpSp_LoadData(frmInpSp& dlg, int k);
// Fills the dialog from the trial wedge of condition k. False (the dialog unchanged,
// after a message) when the trial wedge could not be computed.
bool objInpSp_CalcData(frmInpSp& dlg, int k);
void objInpSp_SaveData(frmInpSp& dlg, int k, bool& Cancel);
void objInpSonota_LoadData(frmInpSonota& dlg);
void objInpSonota_SaveData(frmInpSonota& dlg, bool& Cancel);

void Attach(frmInpJyoken& dlg);
void Attach(frmInpQa& dlg);
void Attach(frmInpZairyo& dlg);
void Attach(frmInpKeijyo& dlg);
void Attach(frmInpMorido& dlg);
void Attach(frmInpTokki& dlg);
void Attach(frmInpSpMethod& dlg);
void Attach(frmInpSp& dlg, int k);
void Attach(frmInpSonota& dlg);

} // namespace kelpo
