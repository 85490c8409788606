/*
 * Chooses a loader by the kind of file and exports documents through SaveAtomically. Only the
 * print-file path reports a failure text.
 */
#include "preview/ui/document_files.h"

#include "preview/core/document_file.h"
#include "preview/core/rtf_reader.h"
#include "preview/ui/atomic_save.h"

#include <fstream>
#include <optional>

namespace preview {

Document LoadDocument(const std::string& kind, const std::string& path, const BuildContext& context,
                      std::string* failure)
{
    // Cleared up front because the RTF and VDF branches return without touching it.
    if (failure)
        failure->clear();
    if (kind == "RTF")
        return ShowRtfFile(path, context);
    if (kind == "VDF") {
        // A document file that cannot be read leaves the view without a document.
        Document document;
        // A new Document is returned so that nothing a failed load put into the other gets
        // through.
        if (!LoadDocumentFile(path, document))
            return Document{};
        return document;
    }
    const BoundedPrintFile file = ReadBoundedPrintFile(path);
    if (failure)
        *failure = file.failure;
    PrintInterpreter interpreter(context);
    // An unreadable file is built as empty bytes, so the context still applies.
    return interpreter.Build(file.bytes.value_or(std::string()));
}

bool ExportVdf(const Document& document, const std::string& path, std::string* error)
{
    return SaveAtomically(
        path,
        [&document](const std::string& temp, std::string* why) {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << WriteDocumentText(document);
            // Closing flushes the buffer, so a write error that shows only then is caught by the
            // test below.
            out.close();
            if (!out) {
                *why = "文書ﾌｧｲﾙを書き込めません";
                return false;
            }
            return true;
        },
        error);
}

} // namespace preview
