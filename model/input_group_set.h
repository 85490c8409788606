// The nine input groups taken as one set, so that a file can be read into fresh
// objects and swapped into the program-wide record only when the whole read worked.
#pragma once

#include "model/array1.h"
#include "model/globals.h"
#include "model/input_groups.h"

namespace kelpo {

struct InputGroupSet {
    Ref<CInpJyoken> InpJyoken;
    Ref<CInpQa> InpQa;
    Ref<CInpZairyo> InpZairyo;
    Ref<CInpKeijyo> InpKeijyo;
    Ref<CInpMorido> InpMorido;
    Ref<CInpTokki> InpTokki;
    Ref<CInpSpMethod> InpSpMethod;
    Array1<Ref<CInpSp>, 2> InpSp;
    Ref<CInpSonota> InpSonota;
};

// A set of new objects, each with its defaults.
InputGroupSet FreshInputGroups();

// The objects the program-wide record holds now (some may be missing).
InputGroupSet CurrentInputGroups();

// Puts the objects of the set into the program-wide record.
void StoreInputGroups(const InputGroupSet& set);

// True when every object of the set is there.
bool IsComplete(const InputGroupSet& set);

// Checks what the file format and the calculations rely on: every choice field holds
// one of its values, every number is finite and no row list exceeds the file's bound.
// Gives 0, or the error number of the first fault.
long CheckInputValues(const InputGroupSet& set);

// Checks that the design title and every load name can be written and read back:
// no double quote, no line break, and a cp932 form. Gives 0 or the error number.
long CheckInputTexts(const InputGroupSet& set);

} // namespace kelpo
