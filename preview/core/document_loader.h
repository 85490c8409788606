// The three loaders of Preview, chosen by the shown file's name.
#pragma once

#include <string>
#include <string_view>

#include "preview/core/print_interpreter.h"

namespace preview {

enum class PreviewFileKind { Print, Rtf, Vdf };

// By the upper-cased last three characters of the path: "RTF", "VDF", anything
// else a print file.
PreviewFileKind KindOfPreviewFile(std::string_view path);

// The document file loader: the saved document, its pages as they were saved;
// the printer of the settings. A file that cannot be read gives no pages.
Document ShowVdfFile(const std::string& path, const BuildContext& context);

// Builds the document of the file with the loader its name chooses.
Document LoadPreviewDocument(const std::string& path, const BuildContext& context);

} // namespace preview
