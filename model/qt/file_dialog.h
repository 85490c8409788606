// The open-file and save-file dialogs as an object with properties: the caller sets
// what it needs, calls Show and reads FileName and FileTitle. The dialog itself goes
// through the program's UI services, so tests answer it in advance.
#pragma once

#include <QString>

#include <memory>
#include <string>

class QFileDialog;
class QWidget;

namespace kelpo {

// File-dialog flags the wrapper acts on; the others are kept but have no effect here.
inline constexpr long FileDialogFlagOverwritePrompt = 0x2;

class CFileDialog {
public:
    std::string DefaultExt;  // extension given to a saved name that has none (with or without ".")
    std::string DialogTitle;
    std::string FileName;    // in: initial name or full path; out: the chosen full path
    std::string FileTitle;   // out: the chosen file name without its folder
    std::string Filter;      // "description|pattern|description|pattern...", patterns split by ";"
    short FilterIndex = 0;   // 1-based filter the dialog starts on (0: the first)
    long Flags = 0;
    QWidget* hWndParent = nullptr;
    std::string InitialDir;
    short MaxFileSize = 0;   // kept only: names are not limited in length

    // Shows the open dialog (fOpen true) or the save dialog. True when the user
    // confirmed a file: FileName and FileTitle then hold it. Otherwise nothing changes.
    bool Show(bool fOpen);

    // The filter list in the dialog's own form: "description (pattern pattern)" items
    // joined by ";;"; a description already ending with its patterns is kept as it is.
    static QString QtFilter(const std::string& filter);
};

struct FileDialogRequest;

// Qt's file dialog for a request, set up but not shown. Its detail view shows the
// size, type and date of every file whole: the dialog opens wide enough for them, and
// those columns take the width of what each folder holds once it is read.
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const FileDialogRequest& request);

} // namespace kelpo
