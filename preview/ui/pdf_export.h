// PDF export of a document: Qt writes the pages with embedded, searchable fonts; the
// contents tags become the outline; the file is written beside the target and renamed
// over it only when complete.
#pragma once

#include "preview/core/page_model.h"
#include "preview/ui/pdf_outline.h"

#include <string>
#include <vector>

namespace preview {

// The outline entries of the contents tags ("%TOC|1|title", "%TOC|2|title") in page order.
std::vector<PdfOutlineEntry> OutlineOfTags(const Document& document, const std::string& tagPrefix = "%TOC|");

// Writes the pages as they are, without outline (a document without pages gives one
// blank A4 page). False with *error set when the file cannot be written.
bool WriteQtPdf(const Document& document, const std::string& path, const std::string& title, std::string* error);

// The whole export to path: pages, outline, compression (on: compressed streams; off:
// every stream plain). An older file at path stays whole when the export fails.
bool ExportPdf(const Document& document, const std::string& path, bool compress, std::string* error);

} // namespace preview
