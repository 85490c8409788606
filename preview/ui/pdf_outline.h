// Finishing of a PDF file written by Qt: the contents entries become the file's outline
// (bookmarks), and the streams are written compressed or plain as the user chose.
#pragma once

#include <string>
#include <vector>

namespace preview {

struct PdfOutlineEntry {
    int level = 1;          // 1 or 2; a level-2 entry hangs under the level-1 entry before it
    std::string title;      // UTF-8
    int pageIndex = 0;      // 0-based page of the PDF
    double topPoints = 0;   // distance of the heading from the page's top edge, in points
};

// Reads inPath, adds the outline and writes outPath (a different path). Level-2 entries
// without a level-1 entry before them are left out, as the contents tree leaves them out.
// compress: streams compressed and objects packed; otherwise every stream is written
// uncompressed. Returns false with *error set when the file cannot be read or written.
bool FinishPdf(const std::string& inPath, const std::string& outPath,
               const std::vector<PdfOutlineEntry>& entries, bool compress, std::string* error);

} // namespace preview
