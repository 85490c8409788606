// A plain-text dump of a Document: one line per page setting, contents node and
// display item, in order. Golden tests compare it whole.
#pragma once

#include <string>

#include "preview/core/page_model.h"

namespace preview {

std::string DumpDocument(const Document& document);

} // namespace preview
