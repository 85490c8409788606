// The document file (VDF) of Preview: the page model written as versioned text
// and read back exactly (every number, text, item and contents node).
//
// Format, UTF-8 text, one record per line, fields separated by one blank, texts
// in double quotes with \\, \", \n, \r and \t escaped, reals in their shortest
// exact decimal form:
//   PREVIEW-DOCUMENT <version>
//   printer "<device>"
//   contents <count>            then per node, depth first:
//   node <level> <page> "<title>" "<text>" <children>
//   pages <count>               then per page:
//   page <paper> <orientation> <width> <height> <left> <top> <right> <bottom> <number>
//   header|footer <enabled> <distance> <font> "<left>" "<centre>" "<right>"
//   items <count>               then one line per item:
//   T <x> <y> <angle> <font> "<text>" <n> <x1> .. <xn>
//   L <x1> <y1> <x2> <y2> <pen width> <pen style>
//   E <left> <top> <right> <bottom> <pen width> <pen style>
//   P <x> <y> <width> <height> "<path>"
//   G <x> <y> "<text>"
//   end
// where <font> is "<name>" <size> <bold> <italic> <underline>.
#pragma once

#include <string>

#include "preview/core/page_model.h"

namespace preview {

inline constexpr int kDocumentFileVersion = 1;

// The document as the text of a document file.
std::string WriteDocumentText(const Document& document);

// Reads document-file text; false (document untouched) when the text is not a
// document file of a known version or any record is malformed or out of range.
bool ReadDocumentText(const std::string& text, Document& document, std::string* error = nullptr);

// Saves to a temporary file beside path and renames it over path, so that a
// failed save leaves an older file whole. False on any failure.
bool SaveDocumentFile(const std::string& path, const Document& document);

// Loads a document file; false (document untouched) on any failure.
bool LoadDocumentFile(const std::string& path, Document& document, std::string* error = nullptr);

} // namespace preview
