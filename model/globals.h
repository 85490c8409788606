// The program-wide record: input objects, the result store of one calculation run,
// and program state. One shared instance, reached through Globals(); tests start
// from a fresh one with ResetGlobals().
//
// The input groups are complete here. The result classes belong to the calculation
// layer; they are only named here, so that this layer includes nothing above it.
#pragma once

#include "model/array1.h"
#include "model/input_groups.h"

#include <memory>
#include <string>

namespace kelpo {

// Load toolkit (model/load_toolkit.h).
class clsPressure;
class clsCalcLd;

// Earth pressure (calc/earth_pressure).
class clsSpTry;
class clsSpAnt;
class clsSpInp;
class colSpTryPhi;
class CKh;
class CSpCoulomb;

// Stability and member design (calc/stability).
class CQa;
class clsWc;
class clsWsf;
class clsRWp;
class clsAntei;
class CTokki;
class CTate;
class CStress;

template <class T>
using Ref = std::shared_ptr<T>;

struct ResultStore {
    Ref<CQa> ResQa;
    Array1<Ref<clsWc>, 2> ResWc;
    Array1<Ref<clsWsf>, 2> ResWsf;
    Array1<Ref<clsSpTry>, 2> ResSpTry;
    Array1<Ref<clsSpAnt>, 2> ResSpAnt;
    Array1<Ref<colSpTryPhi>, 2> ResSpTryPhi;
    Array1<Ref<clsSpInp>, 2> ResSpTryX;
    Array1<Ref<clsSpInp>, 2> ResSpInp;
    Array1<Ref<clsRWp>, 2> ResRWp;
    Array1<Ref<clsCalcLd>, 2> ResUpLd;
    Array1<Ref<clsPressure>, 2> ResUp;
    Array1<Ref<CKh>, 2> ResKh;
    Array1<Ref<CSpCoulomb>, 2> ResSpp;
    long AnteiCount = 0;
    Array1<Ref<clsAntei>, 4> ResAntei;
    Array1<Ref<CTokki>, 4> ResTokki;
    Ref<clsWc> ResTateWc;
    Array1<Ref<clsSpTry>, 2> ResTateSpTry;
    Array1<Ref<clsSpAnt>, 2> ResTateSpAnt;
    Array1<Ref<colSpTryPhi>, 2> ResTateSpTryPhi;
    Array1<Ref<clsSpInp>, 2> ResTateSpTryX;
    Array1<Ref<clsSpInp>, 2> ResTateSpInp;
    Array1<Ref<clsRWp>, 2> ResTateRWp;
    long TateCount = 0;
    Array1<Ref<CTate>, 2> ResTate;
    Array1<Ref<clsCalcLd>, 4> ResMaeLd;
    Array1<Ref<clsPressure>, 4> ResMaePressure;
    Array1<Ref<CStress>, 4> ResMaeStress;
};

struct ProgramRecord : ResultStore {
    // Input objects.
    Ref<CInpJyoken> InpJyoken;
    Ref<CInpQa> InpQa;
    Ref<CInpZairyo> InpZairyo;
    Ref<CInpKeijyo> InpKeijyo;
    Ref<CInpMorido> InpMorido;
    Ref<CInpTokki> InpTokki;
    Ref<CInpSpMethod> InpSpMethod;
    Array1<Ref<CInpSp>, 2> InpSp;
    Ref<CInpSonota> InpSonota;

    // Program state.
    std::string UserDataFolder;
    std::string IniFilePath;
    std::string FormatFilePath;
    std::string CurrentFileName;
    Array1<std::string, 100> PrintFileNames;
    Array1<std::string, 100> FigureFileNames;
    std::string JoinedPrintFile;
    bool InputModified = false;
};

// The one shared record of the running program.
ProgramRecord& Globals();

// Replaces the shared record by a fresh one (every reference empty, every number 0).
void ResetGlobals();

// Drops every result of earlier runs, keeping the input and the program state.
void ClearResultStore();

} // namespace kelpo
