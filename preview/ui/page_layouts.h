// The paper of a page-model page for Qt's paged devices (PDF writer, printer).
#pragma once

#include "preview/core/page_model.h"

#include <QPageLayout>

namespace preview {

// The page's paper as it lies, without margins (the model draws from the paper's corner).
QPageLayout PageLayoutOf(const Page& page);

} // namespace preview
