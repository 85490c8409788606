// The viewer's loaders and its document-file export, by the kind of file.
#pragma once

#include "preview/core/page_model.h"
#include "preview/core/print_interpreter.h"

#include <string>

namespace preview {

// Builds the document of a file by its kind (the upper-cased last three characters of
// its name): "RTF" an RTF file, "VDF" a document file, anything else a print file.
// A print file that cannot be read (missing, no regular file, too large) or that passes
// the bounds of its work (print_bounds.h) gives the empty document of a missing file,
// and *failure, when given, says why; it is left empty otherwise.
Document LoadDocument(const std::string& kind, const std::string& path, const BuildContext& context,
                      std::string* failure = nullptr);

// Writes the document as a document file (VDF) at path, beside it first and renamed
// over it when complete; an older file stays whole when the export fails.
bool ExportVdf(const Document& document, const std::string& path, std::string* error);

} // namespace preview
