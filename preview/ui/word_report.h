// One Word export from the viewer window: the document is written, or the failure is
// shown in a message box over the owner window.
#pragma once

#include "preview/ui/word_export.h"

class QWidget;

namespace preview {

// The message of a failed Word export (the reason and the file follow it).
inline constexpr const char* kWordExportFailed = "Word形式でエクスポート中にエラーを検出しました。Word出力を中止します。";

class CWordReport {
public:
    // The owner of the message box.
    QWidget* hWnd = nullptr;

    // Exports input.print_file to target. True when the document was written; on a
    // failure the message has been shown and any older file at target is whole.
    bool Run(const WordExportInput& input, const std::string& target);
};

} // namespace preview
