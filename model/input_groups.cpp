#include "model/input_groups.h"

#include "model/globals.h"

#include <memory>

namespace kelpo {

bool ResetInputData()
{
    ProgramRecord& g = Globals();
    g.InpJyoken = std::make_shared<CInpJyoken>();
    g.InpQa = std::make_shared<CInpQa>();
    g.InpZairyo = std::make_shared<CInpZairyo>();
    g.InpKeijyo = std::make_shared<CInpKeijyo>();
    g.InpMorido = std::make_shared<CInpMorido>();
    g.InpTokki = std::make_shared<CInpTokki>();
    g.InpSpMethod = std::make_shared<CInpSpMethod>();
    g.InpSp[1] = std::make_shared<CInpSp>();
    g.InpSp[2] = std::make_shared<CInpSp>();
    g.InpSonota = std::make_shared<CInpSonota>();
    return true;
}

} // namespace kelpo
