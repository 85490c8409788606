// Printing of a document on a Qt printer, page by page on the paper of each page.
#pragma once

#include "preview/core/page_model.h"

class QPrinter;

namespace preview {

// Prints pages fromPage to toPage (1-based, inclusive; 0 and 0 for all). False when the
// printer could not be started or a page could not be begun.
bool PrintDocument(QPrinter& printer, const Document& document, int fromPage = 0, int toPage = 0);

} // namespace preview
