/*
 * Picks a loader from the end of the path alone, without opening the file, and returns the
 * document that loader builds.
 */
#include "preview/core/document_loader.h"

#include "preview/core/document_file.h"
#include "preview/core/rtf_reader.h"

namespace preview {

PreviewFileKind KindOfPreviewFile(std::string_view path)
{
    // Shorter paths are taken whole, since size() - 3 would wrap around; no dot is required, so
    // "xrtf" also counts as RTF.
    std::string last(path.size() >= 3 ? path.substr(path.size() - 3) : path);
    for (char& c : last)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (last == "RTF")
        return PreviewFileKind::Rtf;
    if (last == "VDF")
        return PreviewFileKind::Vdf;
    return PreviewFileKind::Print;
}

Document ShowVdfFile(const std::string& path, const BuildContext& context)
{
    Document document;
    if (!LoadDocumentFile(path, document))
        document = Document{};
    // Replaces the device name read from the file, and is set even when loading failed.
    document.printer_device = context.settings.printer_device;
    return document;
}

Document LoadPreviewDocument(const std::string& path, const BuildContext& context)
{
    switch (KindOfPreviewFile(path)) {
    case PreviewFileKind::Rtf:
        return ShowRtfFile(path, context);
    case PreviewFileKind::Vdf:
        return ShowVdfFile(path, context);
    case PreviewFileKind::Print:
        break;
    }
    return ShowPrintFile(path, context);
}

} // namespace preview
