// The viewer window of Preview: toolbar, contents tree, page surface and status bar.
// It builds the document from the file it is given, shows it, prints it and exports it.
#pragma once

#include "preview/core/page_model.h"
#include "preview/ui/page_view.h"
#include "preview/ui/qt_text_metrics.h"

#include <QMainWindow>
#include <QString>

#include <memory>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QSplitter;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace preview {

class frmInpPDFOption;

class frmPreview : public QMainWindow {
    Q_OBJECT
public:
    explicit frmPreview(QWidget* parent = nullptr);
    ~frmPreview() override;

    // Set by the caller before the window loads.
    QString UsrCaption() const { return usrCaption_; }
    void setUsrCaption(const QString& v) { usrCaption_ = v; }
    QString UsrPreviewFile() const { return usrPreviewFile_; }
    void setUsrPreviewFile(const QString& v) { usrPreviewFile_ = v; }
    // The window's help page ("preview/viewer.html"), shown by F1; empty: no help.
    QString UsrHelpTopic() const { return usrHelpTopic_; }
    void setUsrHelpTopic(const QString& v) { usrHelpTopic_ = v; }

    // The program state the start-up decided: the settings file, the value of
    // "%TMPDIR%" and the folder of the style files and of "%APPDIR%".
    void setPreviewIniPath(const std::string& v) { previewIniPath_ = v; }
    void setPrintFileFolder(const std::string& v) { printFileFolder_ = v; }
    void setProgramFolder(const std::string& v) { programFolder_ = v; }

    // Restores the geometry, sets up the view, shows the window and builds the document.
    void Form_Load();
    // Writes the printer and the window's geometry to Preview.ini, once: when the window
    // closes, or when a signal ends the program without a close.
    void Form_Unload();

    // Runs a tool as a click on it would.
    void toolClick(const QString& id);
    QAction* tool(const QString& id) const;

    // Page box: the shown page and the page count ("0/0" without pages).
    void UpdatePageDisplay();
    // Zoom box: selects the entry of the shown zoom when there is one.
    void UpdateZoomDisplay();
    // The page-box event: goes to the page typed in the page box.
    void pageBoxEntered();
    // The zoom-box event: applies the entry chosen.
    void zoomBoxChosen(int index);
    // Goes to the page of a contents node.
    void TreeView1_NodeClick(QTreeWidgetItem* node);

    QString PreviewFileKind() const { return previewFileKind_; }
    // The printer the document goes to (kept in Preview.ini when the window closes).
    QString printerDeviceName() const { return printerDevice_; }

    QToolBar* SSActiveToolBars1 = nullptr;
    QSplitter* SSSplitter1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    PageView* VSPrinter1 = nullptr;
    QComboBox* zoomBox = nullptr;
    QLineEdit* pageBox = nullptr;
    QLabel* statusPanel[3] = {nullptr, nullptr, nullptr};

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createTools();
    void restoreGeometry();
    void buildDocument();
    void fillContentsTree();
    void endOfDocument();
    void showContentsPane(bool show);
    void printDocument();
    void exportPdf();
    void exportVdf();
    void exportWord();
    void showExportFailure(const QString& path, const std::string& reason);
    // After a written export: the status bar says where the file went, and the next
    // save dialog starts in its folder.
    void exportDone(const char* format, const QString& path);
    void objInpPDFOption_LoadData();
    void objInpPDFOption_SaveData(bool& cancel);
    QString askSavePath(const QString& title, const QString& filter, const QString& extension);

    QString usrCaption_;
    QString usrPreviewFile_;
    QString usrHelpTopic_;
    QString previewFileKind_;
    std::string previewIniPath_;
    std::string printFileFolder_;
    std::string programFolder_;
    QString lastExportFolder_; // empty until a file was exported
    QString printerDevice_;
    frmInpPDFOption* objInpPDFOption = nullptr;
    QtTextMetrics metrics_;
    bool unloaded_ = false;
};

} // namespace preview
