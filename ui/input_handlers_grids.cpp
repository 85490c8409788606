/*
 * Moves data between the two row dialogs and the program-wide record. Loading sizes the grid and
 * then fills it row by row; saving empties the record's collection and rebuilds it from the grid,
 * with rows counted from 1 on both sides. The distribution dialog works on one input object per
 * condition k, and can also be filled from the results of CalcSpTry. The Attach functions bind the
 * handlers to the dialog's signals.
 */
#include "calc/earth_pressure/calc_sp_try.h"
#include "calc/earth_pressure/sp_diagram.h"
#include "calc/earth_pressure/sp_try.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "model/qt/ui_services.h"
#include "ui/frm_inp_sonota.h"
#include "ui/frm_inp_sp.h"
#include "ui/input_handlers.h"
#include "ui/number_field.h"
#include "ui/number_picture.h"

#include <cmath>

namespace kelpo {

namespace {

// A cell left empty counts as 0.
double cellNumber(const GridDialogFrame& g, int row, int col)
{
    // Text that ParseNumberText gives no number for also counts as 0, so it does not stop a save.
    return ParseNumberText(g.CellText(row, col).toStdString()).value_or(0.0);
}

CInpSp* inpSp(int k)
{
    // Keeps k inside 1 to 2 before InpSp is indexed. The pointer stays owned by the record and may
    // be null, so callers test it.
    if (k < 1 || k > 2)
        return nullptr;
    return Globals().InpSp[k].get();
}

} // namespace

void objInpSp_LoadData(frmInpSp& d, int k)
{
    CInpSp* o = inpSp(k);
    if (!o)
        return;
    d.numXp->setValue(o->Xp);
    d.numH->setValue(o->h);
    d.numJei->setValue(o->Jei);
    d.numDelta->setValue(o->Delta);
    // The rows must exist before their cells are set, so the count comes first.
    d.SetRowCount(static_cast<int>(o->Pa.Count()));
    for (int i = 1; i <= d.RowCount(); ++i) {
        auto row = o->Pa.Item(i);
        if (!row)
            continue;
        d.SetCellNumber(i, 1, row->h);
        d.SetCellNumber(i, 2, row->PU);
        d.SetCellNumber(i, 3, row->PL);
    }
}

bool objInpSp_CalcData(frmInpSp& d, int k)
{
    if (k < 1 || k > 2)
        return false;
    std::string reason;
    bool ok = CalcSpTry(&reason);
    ProgramRecord& g = Globals();
    // After a failed calculation both pointers stay null, so results left in the record by an
    // earlier run are not taken for new ones.
    auto sptry = ok ? g.ResSpTry[k] : nullptr;
    auto ant = ok ? g.ResSpAnt[k] : nullptr;
    std::shared_ptr<colSpJiban> layers = ant ? ant->Jiban() : nullptr;
    // A wedge that found no valid angle, or a diagram that failed, gives no defaults.
    if (!sptry || !layers || sptry->Error() != 0 || ant->Error() != 0) {
        QString text = QStringLiteral("試行くさび法による土圧分布を計算できませんでした。入力データを確認してください。");
        if (!reason.empty())
            text += QStringLiteral("\n\n") + QString::fromStdString(reason);
        Ui().messageBox(&d, text, QStringLiteral("ﾃﾞﾌｫﾙﾄ値"), MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    // From here only the dialog's controls are written; InpSp[k] receives the values when the
    // dialog is saved.
    d.numXp->setValue(sptry->Xp);
    d.numH->setValue(sptry->h);
    d.numJei->setValue(sptry->Jei);
    d.numDelta->setValue(sptry->Delta);
    d.SetRowCount(static_cast<int>(layers->Count()));
    for (int i = 1; i <= d.RowCount(); ++i) {
        auto layer = layers->Item(i);
        if (!layer)
            continue;
        d.SetCellNumber(i, 1, layer->h);
        d.SetCellNumber(i, 2, layer->PaU);
        d.SetCellNumber(i, 3, layer->PaL);
    }
    return true;
}

void objInpSp_SaveData(frmInpSp& d, int k, bool&)
{
    CInpSp* o = inpSp(k);
    if (!o)
        return;
    o->Xp = d.numXp->value();
    o->h = d.numH->value();
    o->Jei = d.numJei->value();
    o->Delta = d.numDelta->value();
    // Without this, a second save would append the rows again and rows deleted in the grid would
    // survive.
    o->Pa.Clear();
    // Three cells fill four arguments: the second is passed as 0 for each row, whatever the old
    // row held there.
    for (int i = 1; i <= d.RowCount(); ++i)
        o->Pa.Add(cellNumber(d, i, 1), 0.0, cellNumber(d, i, 2), cellNumber(d, i, 3));
    o->InpFlg = true;
    Globals().InputModified = true;
}

void objInpSonota_LoadData(frmInpSonota& d)
{
    CInpSonota* o = Globals().InpSonota.get();
    if (!o)
        return;
    d.SetRowCount(static_cast<int>(o->Gairyoku.Count()));
    for (int i = 1; i <= d.RowCount(); ++i) {
        auto row = o->Gairyoku.Item(i);
        if (!row)
            continue;
        d.SetCellText(i, 1, QString::fromStdString(row->Name));
        d.SetCellNumber(i, 2, row->Pv);
        d.SetCellNumber(i, 3, row->Ph);
        d.SetCellNumber(i, 4, row->X);
        d.SetCellNumber(i, 5, row->y);
        // Placed as number text, which the save parses and rounds back: 2 becomes "2", then 2.0,
        // then 2.
        d.SetCellText(i, 6, QString::number(row->Tekiyou));
    }
}

void objInpSonota_SaveData(frmInpSonota& d, bool&)
{
    CInpSonota* o = Globals().InpSonota.get();
    if (!o)
        return;
    o->Gairyoku.Clear();
    for (int i = 1; i <= d.RowCount(); ++i) {
        double tekiyou = cellNumber(d, i, 6);
        o->Gairyoku.Add(d.CellText(i, 1).toStdString(), cellNumber(d, i, 2), cellNumber(d, i, 3),
                        cellNumber(d, i, 4), cellNumber(d, i, 5), std::lround(tekiyou));
    }
    o->InpFlg = true;
    Globals().InputModified = true;
}

void Attach(frmInpSp& dlg, int k)
{
    // The dialog is also the context object, so the connection ends with it and the captured
    // reference is not used afterwards. k is captured by value, which ties this dialog to one
    // condition.
    QObject::connect(&dlg, &InputDialogFrame::LoadData, &dlg, [&dlg, k] { objInpSp_LoadData(dlg, k); });
    // The result is dropped here, since a failed trial wedge has already been reported in a
    // message.
    QObject::connect(&dlg, &frmInpSp::CalcData, &dlg, [&dlg, k] { objInpSp_CalcData(dlg, k); });
    QObject::connect(&dlg, &InputDialogFrame::SaveData, &dlg,
                     [&dlg, k](bool& cancel) { objInpSp_SaveData(dlg, k, cancel); });
}

void Attach(frmInpSonota& dlg)
{
    QObject::connect(&dlg, &InputDialogFrame::LoadData, &dlg, [&dlg] { objInpSonota_LoadData(dlg); });
    QObject::connect(&dlg, &InputDialogFrame::SaveData, &dlg,
                     [&dlg](bool& cancel) { objInpSonota_SaveData(dlg, cancel); });
}

} // namespace kelpo
