// Access of the result chapters to the input objects and the result store: a
// missing object is a failure of the chapter entry, never a null dereference.
#pragma once

#include <memory>
#include <string>

#include "model/globals.h"
#include "report/chapters/designed_conditions.h"
#include "report/required_object.h"

namespace kelpo {

inline const CInpJyoken& JyokenInput() { return Required(Globals().InpJyoken, "設計条件の入力"); }
inline const CInpKeijyo& KeijyoInput() { return Required(Globals().InpKeijyo, "形状の入力"); }
inline const CInpZairyo& ZairyoInput() { return Required(Globals().InpZairyo, "材料の入力"); }

} // namespace kelpo
