// The main window of the design program: start-up, the main menu of input groups and
// actions, the File menu with the recent files, the toolbar, and closing.
#pragma once

#include "report/print_driver.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <string>

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class QToolBar;

namespace kelpo {

class frmMenuMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMenuMain(QWidget* parent = nullptr);

    // Runs a modal window; the program runs it with exec(), tests answer in its place.
    std::function<int(QDialog&)> RunModal;
    // The chapter writers of the print dialog and the result window's summary.
    ChapterWriters ReportWriters;

    // The main-menu refresh: button colours by InpFlg and the enable rules.
    void MenuRefresh();
    // The click of main-menu element index (0 to 12).
    void cmdMenu_Click(int index);
    // The close handling; true when the window may close.
    bool QueryClose();
    // Writes the window's position to [MenuMain], as a close does; the program calls it
    // when a signal ends it without a close.
    void WriteWindowPosition();

    // File commands.
    void FileNew();
    void FileOpen();
    // True when the input was written.
    bool FileSaveAs();
    bool FileSave();
    void FileOpenRecent(int index);
    void AddRecentFile(const std::string& path);
    void PageSetup();
    void ShowAbout();
    // A toolbar button by its key: "New", "Open", "SaveAs", "Save", "Printer".
    void tbrMenu_ButtonClick(const QString& key);

    // True when the button shows the confirmed caption colour.
    bool IsConfirmedColour(int index) const;
    // The folder the program treats as current (the last folder confirmed in a file dialog).
    const QString& CurrentFolder() const { return currentFolder_; }

    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileSave = nullptr;
    std::array<QAction*, 4> mnuFileName{};
    QAction* mnuFileExit = nullptr;
    QAction* mnuAbout = nullptr;
    QToolBar* tbrMenu = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QPushButton*, 13> cmdMenu{};
    QPushButton* cmdExit = nullptr;

    static constexpr const char* Tags[13] = {"InpJyoken", "InpQa",     "InpZairyo", "InpKeijyo", "InpMorido",
                                             "InpTokki",  "InpSpMethod", "InpSp1",  "InpSp2",    "InpSonota",
                                             "InpKekka",  "MenuPrint", "InpRenban"};

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void StartUp();
    void setConfirmedColour(int index, bool confirmed);
    void showRecentEntries(const std::array<std::string, 4>& entries);
    int runModal(QDialog& dlg);
    void runCalculation(int index);
    void setCaptionForFile(const QString& fileName);
    void rememberFolderOf(const QString& path);
    void writeInitDir();
    // Open step 2: read the confirmed path; true when the input was read. errCode, when
    // given, receives the error number of a failure (0 when nothing was read).
    bool readInputFile(const QString& path, long* errCode = nullptr);
    // Writes the recent-file list and shows in the menu what the settings file holds.
    void writeRecentList(const std::array<std::string, 4>& list);
    // Asks whether a recent entry whose file has gone is to leave the list.
    void offerToForgetRecentFile(const std::string& path);
    // The question before input is replaced; false when the user cancelled or the save failed.
    bool offerSaveBeforeReplacing();

    std::array<bool, 13> confirmed_{};
    QString currentFolder_;
    // The last path that the recent list could not hold and the user was told about.
    std::string unstorableRecentTold_;
};

// The folder a file dialog starts in when no file names one: folder when it exists,
// otherwise the user's home folder.
QString StartFolder(const std::string& folder);

} // namespace kelpo
