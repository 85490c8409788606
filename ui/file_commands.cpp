// The file commands of the main window: New, Open, Save As, Save, the recent files,
// page setup and the About box.
#include "model/globals.h"
#include "model/ini_file.h"
#include "model/input_file.h"
#include "model/input_groups.h"
#include "model/qt/file_dialog.h"
#include "model/qt/page_setup_dialog.h"
#include "model/qt/ui_services.h"
#include "model/rounding.h"
#include "ui/frm_about.h"
#include "ui/frm_menu_main.h"
#include "ui/ini_settings.h"
#include "ui/product_info.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace kelpo {

namespace {

const char* const Filter = "入力ﾃﾞｰﾀ(*.klp)|*.klp";
constexpr long OpenFlags = 0x1804;
constexpr long SaveFlags = 0x1806;
constexpr long PageSetupFlags = 0x2A;
// The largest margin [Printer] holds, in millimetres.
constexpr long kLargestPrinterMarginMm = 999;

void readFailed(QWidget* parent, long code)
{
    Ui().messageBox(parent,
                    QString::fromStdString(
                        InputFileErrorMessage("指定された入力ﾃﾞｰﾀﾌｧｲﾙの読み込みができませんでした。", code)),
                    QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ読み込みｴﾗｰ"), MsgButtons::Ok, MsgIcon::Critical);
}

void writeFailed(QWidget* parent, long code)
{
    Ui().messageBox(parent,
                    QString::fromStdString(InputFileErrorMessage("入力ﾃﾞｰﾀﾌｧｲﾙを作成することができませんでした。", code)),
                    QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ書き込みｴﾗｰ"), MsgButtons::Ok, MsgIcon::Critical);
}

std::string recentKey(size_t i) { return "FileName" + std::to_string(i + 1); }

std::array<std::string, 4> readRecentList()
{
    std::array<std::string, 4> l;
    for (size_t i = 0; i < l.size(); ++i)
        l[i] = IniGetString("FileName", recentKey(i));
    return l;
}

} // namespace

QString StartFolder(const std::string& folder)
{
    const QString dir = QString::fromStdString(folder);
    if (!dir.isEmpty() && QFileInfo(dir).isDir())
        return dir;
    return QDir::homePath();
}

void frmMenuMain::setCaptionForFile(const QString& fileName)
{
    setWindowTitle(fileName.isEmpty() ? ProductInfo::Title() : ProductInfo::Title() + QStringLiteral(" - ") + fileName);
}

void frmMenuMain::rememberFolderOf(const QString& path) { currentFolder_ = QFileInfo(path).absolutePath(); }

void frmMenuMain::writeInitDir()
{
    // A folder whose name the settings file cannot hold is remembered by its nearest
    // parent that it can hold, so that the next Open still starts near the user's files.
    QString folder = currentFolder_;
    while (!IniValueStorable(folder.toStdString())) {
        const QString parent = QFileInfo(folder).path();
        if (parent == folder) {
            folder.clear();
            break;
        }
        folder = parent;
    }
    IniSetString("FileName", "InitDir", folder.toStdString());
}

bool frmMenuMain::offerSaveBeforeReplacing()
{
    ProgramRecord& g = Globals();
    if (!g.InputModified)
        return true;
    const QString text = QStringLiteral("現在編集中の入力ﾃﾞｰﾀがあります。上書き保存してから開きますか？\n\n編集中のﾌｧｲﾙ名：") +
                         QString::fromStdString(g.CurrentFileName);
    MsgResult r =
        Ui().messageBox(this, text, QStringLiteral("ﾌｧｲﾙを開く"), MsgButtons::YesNoCancel, MsgIcon::Information);
    if (r == MsgResult::Cancel)
        return false;
    if (r == MsgResult::Yes)
        return FileSave();
    return true;
}

void frmMenuMain::FileNew()
{
    MsgResult r = Ui().messageBox(this, QStringLiteral("現在編集中の入力ﾃﾞｰﾀを全て破棄し，入力ﾃﾞｰﾀを初期化します。"),
                                  QStringLiteral("新規作成"), MsgButtons::OkCancel, MsgIcon::Information);
    if (r != MsgResult::Ok)
        return;
    ResetInputData();
    Globals().CurrentFileName.clear();
    // The edits were discarded with the input: the fresh design has none.
    Globals().InputModified = false;
    setCaptionForFile(QString());
    MenuRefresh();
}

bool frmMenuMain::readInputFile(const QString& path, long* errCode)
{
    long code = 0;
    bool ok = false;
    if (path.right(3).toUpper() == QLatin1String("KLP")) {
        // A file that cannot be read at all (missing, not permitted, empty) is reported
        // with that reason, not as a file of an unknown version.
        code = InputFileReadProblem(path.toStdString());
        if (code == 0) {
            const std::string version = ReadInputFileVersion(path.toStdString());
            if (version != InputFileVersion) {
                Ui().messageBox(this,
                                QStringLiteral("入力ﾃﾞｰﾀﾌｧｲﾙの書式（Ver.") + QString::fromStdString(version) +
                                    QStringLiteral("）には現在対応しておりません。"),
                                QStringLiteral("ﾌｧｲﾙを開く"), MsgButtons::Ok, MsgIcon::Critical);
            } else {
                ok = LoadInputFile(path.toStdString(), code);
            }
        }
    }
    MenuRefresh();
    // A failed read leaves the design in memory as it was, so it keeps its file name too.
    if (!ok)
        readFailed(this, code);
    if (errCode)
        *errCode = code;
    return ok;
}

void frmMenuMain::FileOpen()
{
    if (!offerSaveBeforeReplacing())
        return;
    CFileDialog dlg;
    dlg.hWndParent = this;
    dlg.DialogTitle = "ﾌｧｲﾙを開く...";
    dlg.DefaultExt = ".klp";
    dlg.Filter = Filter;
    dlg.FilterIndex = 1;
    dlg.Flags = OpenFlags;
    dlg.MaxFileSize = 255;
    dlg.InitialDir = StartFolder(IniGetString("FileName", "InitDir")).toStdString();
    dlg.FileName.clear();
    if (dlg.Show(true)) {
        const QString path = QString::fromStdString(dlg.FileName);
        rememberFolderOf(path);
        if (readInputFile(path)) {
            setCaptionForFile(QString::fromStdString(dlg.FileTitle));
            Globals().CurrentFileName = dlg.FileName;
            // The design is the file's as read: nothing of it is unsaved.
            Globals().InputModified = false;
            AddRecentFile(dlg.FileName);
        }
    }
    writeInitDir();
}

bool frmMenuMain::FileSaveAs()
{
    ProgramRecord& g = Globals();
    CFileDialog dlg;
    dlg.hWndParent = this;
    dlg.DialogTitle = "ﾌｧｲﾙに名前を付けて保存...";
    dlg.DefaultExt = ".klp";
    dlg.Filter = Filter;
    dlg.FilterIndex = 1;
    dlg.Flags = SaveFlags;
    dlg.MaxFileSize = 255;
    dlg.FileName = g.CurrentFileName;
    // An untitled input is offered the folder of the last file.
    dlg.InitialDir = StartFolder(currentFolder_.toStdString()).toStdString();
    bool ok = false;
    if (dlg.Show(false)) {
        rememberFolderOf(QString::fromStdString(dlg.FileName));
        long code = 0;
        ok = SaveInputFile(dlg.FileName, code);
        if (ok) {
            setCaptionForFile(QFileInfo(QString::fromStdString(dlg.FileName)).fileName());
            g.CurrentFileName = dlg.FileName;
            AddRecentFile(dlg.FileName);
            g.InputModified = false;
        } else {
            writeFailed(this, code);
        }
    }
    writeInitDir();
    return ok;
}

bool frmMenuMain::FileSave()
{
    ProgramRecord& g = Globals();
    if (g.CurrentFileName.empty())
        return FileSaveAs();
    long code = 0;
    if (!SaveInputFile(g.CurrentFileName, code)) {
        writeFailed(this, code);
        return false;
    }
    AddRecentFile(g.CurrentFileName);
    g.InputModified = false;
    return true;
}

void frmMenuMain::FileOpenRecent(int index)
{
    if (index < 0 || index > 3)
        return;
    // The entry clicked is read first: saving the current input moves the list.
    const std::string path = IniGetString("FileName", "FileName" + std::to_string(index + 1));
    if (!offerSaveBeforeReplacing())
        return;
    const QString p = QString::fromStdString(path);
    long code = 0;
    if (!readInputFile(p, &code)) {
        if (code == InputFileErrors::FileNotFound || code == InputFileErrors::PathNotFound)
            offerToForgetRecentFile(path);
        return;
    }
    setCaptionForFile(QFileInfo(p).fileName());
    Globals().CurrentFileName = path;
    Globals().InputModified = false;
    rememberFolderOf(p);
    writeInitDir();
}

void frmMenuMain::AddRecentFile(const std::string& path)
{
    // The list is kept in the settings file; a path it cannot hold would be shown in
    // the menu but read back as another file, so it stays out of the list.
    if (!IniValueStorable(path)) {
        if (path != unstorableRecentTold_) {
            unstorableRecentTold_ = path;
            Ui().messageBox(this,
                            QStringLiteral("このﾌｧｲﾙ名には設定ﾌｧｲﾙに保存できない文字が含まれているため，"
                                           "最近使ったﾌｧｲﾙの一覧には加えません。\n\n") +
                                QString::fromStdString(path),
                            QStringLiteral("最近使ったﾌｧｲﾙ"), MsgButtons::Ok, MsgIcon::Information);
        }
        return;
    }
    std::array<std::string, 4> old = readRecentList();
    int k = 0;
    for (int i = 1; i <= 4; ++i)
        if (old[static_cast<size_t>(i - 1)] == path)
            k = i;
    std::array<std::string, 4> list;
    list[0] = path;
    size_t n = 1;
    for (int i = 1; i <= 4 && n < 4; ++i) {
        if (i == k)
            continue;
        list[n++] = old[static_cast<size_t>(i - 1)];
    }
    writeRecentList(list);
}

void frmMenuMain::writeRecentList(const std::array<std::string, 4>& list)
{
    // A failed write is reported by IniSetString; the menu shows what the file holds.
    for (size_t i = 0; i < list.size(); ++i)
        IniSetString("FileName", recentKey(i), list[i]);
    showRecentEntries(readRecentList());
}

void frmMenuMain::offerToForgetRecentFile(const std::string& path)
{
    const MsgResult r = Ui().messageBox(
        this,
        QStringLiteral("このﾌｧｲﾙは見つかりません。最近使ったﾌｧｲﾙの一覧から削除しますか？\n\n") +
            QString::fromStdString(path),
        QStringLiteral("ﾌｧｲﾙを開く"), MsgButtons::YesNo, MsgIcon::Question);
    if (r != MsgResult::Yes)
        return;
    const std::array<std::string, 4> old = readRecentList();
    std::array<std::string, 4> list;
    size_t n = 0;
    for (const std::string& e : old)
        if (e != path)
            list[n++] = e;
    writeRecentList(list);
}

void frmMenuMain::PageSetup()
{
    // A margin outside what the key holds (whole millimetres, three digits at most) is
    // that of no settings: 0.
    const auto margin = [](const char* key) {
        const long mm = IniGetLong("Printer", key);
        return mm >= 0 && mm <= kLargestPrinterMarginMm ? mm : 0L;
    };
    const long top = margin("MarginTop(mm)");
    const long left = margin("MarginLeft(mm)");
    setEnabled(false);
    CPageSetupDialog dlg;
    dlg.Flags = PageSetupFlags;
    dlg.MarginTop = top * 100;
    dlg.MarginLeft = left * 100;
    dlg.MarginBottom = 0;
    dlg.MarginRight = 0;
    dlg.hWndParent = nullptr;
    if (dlg.Show()) {
        IniSetLong("Printer", "MarginTop(mm)", static_cast<long>(RoundHalfUp(dlg.MarginTop / 100.0, 0)));
        IniSetLong("Printer", "MarginLeft(mm)", static_cast<long>(RoundHalfUp(dlg.MarginLeft / 100.0, 0)));
    }
    setEnabled(true);
    raise();
    activateWindow();
}

void frmMenuMain::ShowAbout()
{
    frmAbout about(this);
    runModal(about);
    MenuRefresh();
}

void frmMenuMain::tbrMenu_ButtonClick(const QString& key)
{
    if (key == QLatin1String("New"))
        FileNew();
    else if (key == QLatin1String("Open"))
        FileOpen();
    else if (key == QLatin1String("SaveAs"))
        FileSaveAs();
    else if (key == QLatin1String("Save"))
        FileSave();
    else if (key == QLatin1String("Printer"))
        PageSetup();
}

} // namespace kelpo
