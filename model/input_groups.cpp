/*
 * Puts a newly made default object into each input group of the program-wide record, giving up the
 * record's hold on the earlier ones.
 */
#include "model/input_groups.h"

#include "model/globals.h"
#include "model/object_pool.h"

#include <memory>

namespace kelpo {

bool ResetInputData()
{
    ProgramRecord& g = Globals();
    // Pointers to the old groups taken before the call do not follow to the new objects.
    g.InpJyoken = MakeShared<CInpJyoken>();
    g.InpQa = MakeShared<CInpQa>();
    g.InpZairyo = MakeShared<CInpZairyo>();
    g.InpKeijyo = MakeShared<CInpKeijyo>();
    g.InpMorido = MakeShared<CInpMorido>();
    g.InpTokki = MakeShared<CInpTokki>();
    g.InpSpMethod = MakeShared<CInpSpMethod>();
    g.InpSp[1] = MakeShared<CInpSp>();
    g.InpSp[2] = MakeShared<CInpSp>();
    g.InpSonota = MakeShared<CInpSonota>();
    return true;
}

} // namespace kelpo
