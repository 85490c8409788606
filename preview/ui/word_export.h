// The Word export: a print file written as an Office Open XML document (.docx), the
// figures drawn as PNG pictures by the page renderer. Uses QtCore and QtGui only.
#pragma once

#include "preview/core/docx_report.h"

#include <QByteArray>

#include <string>
#include <vector>

namespace preview {

// One part of the package: its name in the container and its bytes.
struct DocxPart {
    std::string name;
    QByteArray data;
};

// Every part of the document, the content types first. False with *error set when a
// picture cannot be drawn or read.
bool MakeDocxParts(const WordDocument& document, const std::string& title, std::vector<DocxPart>& parts,
                   std::string* error);

// Writes the parts as a zip container at path.
bool WriteZip(const std::vector<DocxPart>& parts, const std::string& path, std::string* error);

// Writes the document at path: beside it first, renamed over it once complete, so an
// older file stays whole when the export fails.
bool WriteDocx(const WordDocument& document, const std::string& path, std::string* error);

struct WordExportInput {
    std::string print_file;
    std::string preview_ini_path; // empty: the settings of a fresh Preview.ini
    WordExportFolders folders;
};

// The whole export of a print file to target; false with *error set on any failure.
bool ExportWord(const WordExportInput& input, const std::string& target, std::string* error);

} // namespace preview
