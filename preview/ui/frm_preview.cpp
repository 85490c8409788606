/*
 * Runs the preview window: a toolbar made from a table, a contents tree beside the page view, and
 * a status bar. The caller sets the paths first, because Form_Load reads them while it restores
 * the geometry, shows the window and calls buildDocument. That method hands the loaded document to
 * the page view, and the contents tree, the page box, printing and the PDF and VDF exports all
 * read it back from there, while the Word export starts again from the file. Tool clicks meet in
 * toolClick under the tool's id, and closing the window goes through Form_Unload, which stores the
 * printer and the geometry.
 */
#include "preview/ui/frm_preview.h"

#include "preview/core/command_line.h"
#include "preview/core/header_footer.h"
#include "preview/core/path_tools.h"
#include "preview/core/print_interpreter.h"
#include "preview/core/settings_file.h"
#include "preview/ui/frm_about.h"
#include "preview/ui/document_files.h"
#include "preview/ui/frm_inp_pdf_option.h"
#include "preview/ui/frm_inp_word_option.h"
#include "preview/ui/frm_page_setup.h"
#include "preview/ui/inp_pdf_option.h"
#include "preview/ui/modal_runner.h"
#include "preview/ui/pdf_export.h"
#include "preview/ui/print_document.h"
#include "preview/ui/stored_geometry.h"
#include "preview/ui/version_info.h"
#include "preview/ui/word_report.h"
#include "model/qt/fixed_tool_bar.h"
#include "model/qt/help_key.h"
#include "model/qt/ui_services.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace preview {

namespace {

// The smallest width the window is first given, and the screen size assumed when no primary screen
// is reported.
constexpr int kDesignWidth = 1000; // pixels
constexpr int kDesignHeight = 760;
// Stored geometry is in twips: at 96 dots per inch one pixel is 1440 / 96 = 15 twips.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kContentsShare = 0.2; // the contents pane's share of the inner width

// The id becomes the action's object name and is the key that tool() and toolClick compare, so a
// changed id must change there too.
struct ToolDesign {
    const char* id;
    const char* label;
    const char* tip;
    bool separatorBefore;
};

// Tools left to right, with the labels and tips of the window's design.
const ToolDesign kTools[] = {
    {"ID_TOC", "見出し", "見出し", false},
    {"ID_Print", "印刷(&P)...", "印刷", true},
    {"ID_PageSetup", "ﾍﾟｰｼﾞ設定", "ﾍﾟｰｼﾞ設定", true},
    {"ID_Update", "更新", "更新", false},
    {"ID_ExportPDF", "PDF形式でｴｸｽﾎﾟｰﾄ...", "PDF形式でｴｸｽﾎﾟｰﾄ...", true},
    {"ID_ExportVDF", "VDF形式でｴｸｽﾎﾟｰﾄ...", "VDF形式でｴｸｽﾎﾟｰﾄ...", false},
    {"ID_ExportWord", "Word形式でｴｸｽﾎﾟｰﾄ...", "Word形式でｴｸｽﾎﾟｰﾄ...", false},
    {"ID_ZoomOut", "縮小", "ズームアウト", true},
    {"ID_ZoomIn", "拡大", "ズームイン", false},
    {"ID_Zoom", "ズーム", "ズーム", false},
    {"ID_Top", "先頭ﾍﾟｰｼﾞ", "先頭ﾍﾟｰｼﾞ", true},
    {"ID_Back", "前ﾍﾟｰｼﾞ", "前ﾍﾟｰｼﾞ", false},
    {"ID_Page", "ページ№", "ページ№", false},
    {"ID_Forward", "次ﾍﾟｰｼﾞ", "次ﾍﾟｰｼﾞ", false},
    {"ID_Bottom", "最終ﾍﾟｰｼﾞ", "最終ﾍﾟｰｼﾞ", false},
    {"ID_Close", "閉じる(&C)", "閉じる", true},
    {"ID_About", "ﾊﾞｰｼﾞｮﾝ情報...", "ﾊﾞｰｼﾞｮﾝ情報...", false},
};

// Zoom box entries by index, and what each sets.
struct ZoomEntry {
    // The text is also a key. zoomBoxChosen finds the entry by it, and UpdateZoomDisplay compares
    // it with a number followed by "%", so a percent entry must be spelled exactly like "75%".
    const char* text;
    ZoomMode mode;
    double percent; // for ZoomMode::Percent
};
// The box is filled in this order and UpdateZoomDisplay uses a box index directly as an index
// here, so the two must stay in step.
const ZoomEntry kZoomEntries[] = {
    {"ﾍﾟｰｼﾞ全体", ZoomMode::WholePage, 0}, {"ﾍﾟｰｼﾞ幅", ZoomMode::PageWidth, 0},
    {"2ﾍﾟｰｼﾞ", ZoomMode::TwoPages, 0},    {"ｻﾑﾈｲﾙ", ZoomMode::Thumbnails, 0},
    {"150%", ZoomMode::Percent, 150},     {"125%", ZoomMode::Percent, 125},
    {"100%", ZoomMode::Percent, 100},     {"75%", ZoomMode::Percent, 75},
    {"50%", ZoomMode::Percent, 50},       {"25%", ZoomMode::Percent, 25},
};
// Counted from zero: the four fitted modes are 0 to 3, "150%" is 4, "125%" is 5 and "100%" is 6.
// It must move when entries are added before it.
constexpr int kZoomEntry100 = 6;

const char* const kHelpHint = "　ﾍﾙﾌﾟを表示するには[F1]を押して下さい。";
// The help pages of the page-setup dialog and of the two notices before an export.
const char* const kPageSetupHelpTopic = "preview/page_setup.html";
const char* const kPdfNoticeHelpTopic = "preview/export_pdf.html";
const char* const kWordNoticeHelpTopic = "preview/export_word.html";
const char* const kExportFailed = "ﾌｧｲﾙを保存できませんでした。";
// The status bar after an export: the format, then this, then the file.
const char* const kExportedTo = "でｴｸｽﾎﾟｰﾄしました：";
const char* const kPdfFormat = "PDF形式";
const char* const kVdfFormat = "VDF形式";
const char* const kWordFormat = "Word形式";
const char* const kPrintFailed = "印刷できませんでした。";

QString fromStd(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

// Only builds the widgets and their connections; the settings file is not read until Form_Load, as
// its path is set after construction. createTools must run before the resize, which asks the
// finished toolbar for its width.
frmPreview::frmPreview(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(ProductTitle());
    createTools();
    // The design size leaves room for every tool of the toolbar.
    resize(std::max(kDesignWidth, SSActiveToolBars1->sizeHint().width() + 16), kDesignHeight);

    SSSplitter1 = new QSplitter(Qt::Horizontal, this);
    TreeView1 = new QTreeWidget(SSSplitter1);
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    VSPrinter1 = new PageView(SSSplitter1);
    // The order of these two calls makes the tree pane 0 and the page view pane 1, which the
    // stretch factors and the size lists in showContentsPane rely on.
    SSSplitter1->addWidget(TreeView1);
    SSSplitter1->addWidget(VSPrinter1);
    // With these factors the page view takes the extra width when the window grows, and the tree
    // keeps its own.
    SSSplitter1->setStretchFactor(0, 0);
    SSSplitter1->setStretchFactor(1, 1);
    SSSplitter1->setChildrenCollapsible(true);
    setCentralWidget(SSSplitter1);

    for (QLabel*& panel : statusPanel) {
        panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    statusBar()->addWidget(statusPanel[0], 2);
    statusBar()->addWidget(statusPanel[1], 3);
    statusBar()->addPermanentWidget(statusPanel[2], 1);

    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { TreeView1_NodeClick(item); });
    // The view can change its zoom by itself, so the box follows the view's signal and not only
    // the toolbar's actions.
    connect(VSPrinter1, &PageView::zoomChanged, this, &frmPreview::UpdateZoomDisplay);
    // A page chosen in the view itself (a click on a thumbnail) shows in the page box too.
    connect(VSPrinter1, &PageView::pageChanged, this, &frmPreview::UpdatePageDisplay);
    // The topic is read when the function is called, so one set after construction still counts.
    kelpo::InstallHelp(this, nullptr, [this]() { return usrHelpTopic_; });
}

frmPreview::~frmPreview() = default;

// Turns each row of kTools into an action named by its id. The zoom and page rows become input
// boxes with slots of their own; the other rows report to toolClick.
void frmPreview::createTools()
{
    SSActiveToolBars1 = kelpo::AddFixedToolBar(*this, "SSActiveToolBars1");
    SSActiveToolBars1->setToolButtonStyle(Qt::ToolButtonTextOnly);

    for (const ToolDesign& d : kTools) {
        if (d.separatorBefore)
            SSActiveToolBars1->addSeparator();
        const QString id = QString::fromLatin1(d.id);
        const QString label = QString::fromUtf8(d.label);
        const QString tip = QString::fromUtf8(d.tip);
        if (id == QLatin1String("ID_Zoom")) {
            zoomBox = new QComboBox(SSActiveToolBars1);
            zoomBox->setObjectName(id);
            zoomBox->setToolTip(tip);
            zoomBox->setEditable(false);
            for (const ZoomEntry& e : kZoomEntries)
                zoomBox->addItem(QString::fromUtf8(e.text));
            // activated is sent for a user's choice only, so setCurrentIndex in UpdateZoomDisplay
            // does not come back as a new zoom request.
            connect(zoomBox, &QComboBox::activated, this, &frmPreview::zoomBoxChosen);
            // The toolbar wraps the box in an action. Naming that action lets tool() find the
            // box's place like any other tool.
            QAction* a = SSActiveToolBars1->addWidget(zoomBox);
            a->setObjectName(id);
            a->setText(label);
            continue;
        }
        if (id == QLatin1String("ID_Page")) {
            pageBox = new QLineEdit(SSActiveToolBars1);
            pageBox->setObjectName(id);
            pageBox->setToolTip(tip);
            pageBox->setAlignment(Qt::AlignCenter);
            // Wide enough for a five-digit page and a five-digit count, plus 12 pixels for the
            // frame and margins.
            pageBox->setMaximumWidth(pageBox->fontMetrics().horizontalAdvance(QStringLiteral("00000/00000")) + 12);
            connect(pageBox, &QLineEdit::returnPressed, this, &frmPreview::pageBoxEntered);
            QAction* a = SSActiveToolBars1->addWidget(pageBox);
            a->setObjectName(id);
            a->setText(label);
            continue;
        }
        QAction* a = SSActiveToolBars1->addAction(label);
        a->setObjectName(id);
        a->setToolTip(tip);
        if (id == QLatin1String("ID_TOC")) {
            // The contents pane starts as wanted; Form_Load reads this state to decide whether to
            // open it.
            a->setCheckable(true);
            a->setChecked(true);
        }
        // The id is captured by value because the loop's variable is gone by the time of the
        // click.
        connect(a, &QAction::triggered, this, [this, id]() { toolClick(id); });
    }
}

// Gives null for an unknown id. Form_Load, endOfDocument and toolClick use the result directly, so
// the ids they pass have to stay in kTools.
QAction* frmPreview::tool(const QString& id) const
{
    for (QAction* a : SSActiveToolBars1->actions())
        if (a->objectName() == id)
            return a;
    return nullptr;
}

// Sizes the window first and places it second, because PlacedAt is given the width and height that
// the resize has just set. Without a settings path a default WindowGeometry goes through the same
// steps.
void frmPreview::restoreGeometry()
{
    const WindowGeometry g = previewIniPath_.empty() ? WindowGeometry{} : ReadViewerGeometry(previewIniPath_);
    QRect screen(0, 0, kDesignWidth, kDesignHeight);
    QRect available = screen;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        screen = s->geometry();
        available = s->availableGeometry();
    }
    // A stored size larger than the screen is the window's own; and never wider or
    // taller than the screen's free area: the toolbar folds its last tools into its
    // extension button instead of running off the screen.
    const int w = StoredSize(g.width, logicalDpiX(), screen.width(), width());
    const int h = StoredSize(g.height, logicalDpiY(), screen.height(), height());
    resize(std::min(w, available.width()), std::min(h, available.height()));
    move(PlacedAt(g.left, logicalDpiX(), screen.left(), screen.width(), width()),
         PlacedAt(g.top, logicalDpiY(), screen.top(), screen.height(), height()));
}

// The window is shown before the contents pane is opened, so that the splitter has a real width to
// divide, and before the document is built, so that a load message appears over a visible window.
void frmPreview::Form_Load()
{
    if (!usrCaption_.isEmpty())
        setWindowTitle(usrCaption_);
    restoreGeometry();
    // 25 and 150 are also the lowest and highest percentages in kZoomEntries; change them
    // together.
    VSPrinter1->setZoomRange(25, 150, 25);
    VSPrinter1->setZoom(100);
    zoomBox->setCurrentIndex(kZoomEntry100);
    show();
    showContentsPane(tool(QStringLiteral("ID_TOC"))->isChecked());
    statusPanel[0]->setText(QString::fromUtf8(kHelpHint));
    statusPanel[2]->setText(QStringLiteral(" ") + LegalNotice());
    TreeView1->setRootIsDecorated(true);
    TreeView1->setItemsExpandable(true);
    UpdatePageDisplay();
    if (!usrPreviewFile_.isEmpty()) {
        // The kind is the last three characters in capitals, so "report.vdf" gives "VDF". It
        // selects the loader in buildDocument and whether contents entries are listed.
        previewFileKind_ = usrPreviewFile_.right(3).toUpper();
        buildDocument();
        if (previewFileKind_ == QLatin1String("RTF") || previewFileKind_ == QLatin1String("VDF"))
            tool(QStringLiteral("ID_ExportWord"))->setVisible(false);
    }
}

// Runs at load and again for the update tool. The settings are read afresh each time, which is how
// changes made in the page setup reach the pages.
void frmPreview::buildDocument()
{
    const std::string path = usrPreviewFile_.toStdString();
    statusPanel[1]->setText(usrPreviewFile_);
    BuildContext context;
    context.settings = previewIniPath_.empty() ? PageSettings{} : LoadSettings(previewIniPath_);
    // The context only borrows the metrics object; being a member of the window, it outlives the
    // load.
    context.metrics = &metrics_;
    context.program_folder = programFolder_;
    context.print_file_folder = printFileFolder_;
    context.macros = CurrentMacroValues(path);

    // The printer named in the settings when it is installed here, else the default one.
    const QString wanted = fromStd(context.settings.printer_device);
    // Each build sets this name anew, so a printer picked in the print dialog lasts until the next
    // build. An empty or unknown name in the settings leads to the default printer.
    printerDevice_ = QPrinterInfo::printerInfo(wanted).isNull() ? QPrinterInfo::defaultPrinterName() : wanted;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string failure;
    Document document = LoadDocument(previewFileKind_.toStdString(), path, context, &failure);
    // The wait cursor ends before the message box below, which would otherwise wait for a click
    // under it.
    QApplication::restoreOverrideCursor();
    // A print file that cannot be read (missing, a folder, a pipe) or that asks for more
    // work than any report does still gives its empty page, as before, but no longer
    // without a word.
    if (!failure.empty() && !path.empty())
        kelpo::Ui().messageBox(this, fromStd(failure + "。"), windowTitle(), kelpo::MsgButtons::Ok,
                               kelpo::MsgIcon::Warning);

    // The document moves into shared ownership with the view. This must come before the three
    // calls below, since they read the contents and the page count from the view.
    VSPrinter1->setDocument(std::make_shared<Document>(std::move(document)));
    fillContentsTree();
    UpdatePageDisplay();
    endOfDocument();
}

// Lists two levels, headings and their children. The page number is not stored apart:
// TreeView1_NodeClick takes it from the node's text.
void frmPreview::fillContentsTree()
{
    // Removes the entries of the previous build, which an update would otherwise list twice.
    TreeView1->clear();
    // A document file brings its pages and tags, but adds no contents entries.
    if (previewFileKind_ == QLatin1String("VDF"))
        return;
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const ContentsNode& node : VSPrinter1->document().contents) {
        auto* item = new QTreeWidgetItem(TreeView1, QStringList(fromStd(node.text)));
        item->setIcon(0, icon);
        for (const ContentsNode& child : node.children) {
            auto* sub = new QTreeWidgetItem(item, QStringList(fromStd(child.text)));
            sub->setIcon(0, icon);
        }
    }
    TreeView1->expandAll();
}

// Must follow fillContentsTree, as it judges by the filled tree. It only closes the pane; a later
// build that has entries does not open it again.
void frmPreview::endOfDocument()
{
    // A document without contents entries releases the contents tool and its pane.
    if (TreeView1->topLevelItemCount() == 0) {
        // setChecked does not send triggered, so toolClick does not run and the pane has to be
        // closed by the next call.
        tool(QStringLiteral("ID_TOC"))->setChecked(false);
        showContentsPane(false);
    }
}

// Gives the tree a fifth of the width: of 1000 pixels, 200 go to the tree and 800 to the pages.
// The tool's checked state is left to the caller.
void frmPreview::showContentsPane(bool show)
{
    if (show) {
        TreeView1->show();
        // Before the first layout the splitter may have no width, and the window's width stands in
        // for it.
        const int inner = SSSplitter1->width() > 0 ? SSSplitter1->width() : width();
        const int pane = static_cast<int>(std::lround(kContentsShare * inner));
        SSSplitter1->setSizes({pane, std::max(1, inner - pane)});
    } else {
        SSSplitter1->setSizes({0, std::max(1, SSSplitter1->width())});
        TreeView1->hide();
    }
}

// Dispatches by id and ignores an unknown one. The zoom and page boxes have no branch here,
// because their own signals lead to zoomBoxChosen and pageBoxEntered.
void frmPreview::toolClick(const QString& id)
{
    if (id == QLatin1String("ID_TOC")) {
        // On a click the action has already switched its state, so this applies the new one. A
        // direct call to toolClick switches nothing and applies the state as it is.
        showContentsPane(tool(id)->isChecked());
    } else if (id == QLatin1String("ID_Print")) {
        printDocument();
    } else if (id == QLatin1String("ID_PageSetup")) {
        // The dialog changes only Preview.ini; the document shows the new settings when
        // it is next built.
        frmPageSetup setup(this);
        setup.setUsrHelpTopic(QString::fromLatin1(kPageSetupHelpTopic));
        setup.setPreviewIniPath(previewIniPath_);
        setup.setPrinterDeviceName(printerDevice_);
        RunModal(setup);
    } else if (id == QLatin1String("ID_Update")) {
        buildDocument();
    } else if (id == QLatin1String("ID_ExportPDF")) {
        exportPdf();
    } else if (id == QLatin1String("ID_ExportVDF")) {
        exportVdf();
    } else if (id == QLatin1String("ID_ExportWord")) {
        exportWord();
    } else if (id == QLatin1String("ID_ZoomOut") || id == QLatin1String("ID_ZoomIn")) {
        // The fraction of the step is dropped. With a step of 25 and a zoom of 100, zooming out
        // asks for 75 and zooming in for 125.
        const double step = std::trunc(VSPrinter1->zoomStep());
        VSPrinter1->setZoom(VSPrinter1->zoom() + (id == QLatin1String("ID_ZoomIn") ? step : -step));
        UpdateZoomDisplay();
    } else if (id == QLatin1String("ID_Top")) {
        VSPrinter1->setPage(1);
        UpdatePageDisplay();
    } else if (id == QLatin1String("ID_Back")) {
        // On page 1 this asks for page 0. The limits are left to setPage, and the page box then
        // shows the page the view really has.
        VSPrinter1->setPage(VSPrinter1->page() - 1);
        UpdatePageDisplay();
    } else if (id == QLatin1String("ID_Forward")) {
        VSPrinter1->setPage(VSPrinter1->page() + 1);
        UpdatePageDisplay();
    } else if (id == QLatin1String("ID_Bottom")) {
        VSPrinter1->setPage(VSPrinter1->pageCount());
        UpdatePageDisplay();
    } else if (id == QLatin1String("ID_Close")) {
        // Leads to closeEvent, so this way out stores the geometry as well.
        close();
    } else if (id == QLatin1String("ID_About")) {
        frmAbout about(this);
        about.setPreviewIniPath(previewIniPath_);
        RunModal(about);
    }
}

void frmPreview::UpdatePageDisplay()
{
    if (VSPrinter1->pageCount() == 0)
        pageBox->setText(QStringLiteral("0/0"));
    else
        pageBox->setText(QStringLiteral("%1/%2").arg(VSPrinter1->page()).arg(VSPrinter1->pageCount()));
}

// Twelve significant digits print 100 as "100" and 87.5 as "87.5". The first matches the entry
// "100%"; the second matches none, and the box keeps its former selection.
void frmPreview::UpdateZoomDisplay()
{
    const QString text = QString::number(VSPrinter1->zoom(), 'g', 12) + QLatin1Char('%');
    for (int i = 0; i < zoomBox->count(); ++i) {
        if (kZoomEntries[i].mode == ZoomMode::Percent && zoomBox->itemText(i) == text) {
            zoomBox->setCurrentIndex(i);
            return;
        }
    }
}

void frmPreview::pageBoxEntered()
{
    const int page = RoundHalfEvenToInt(LeadingNumber(pageBox->text().toStdString()));
    VSPrinter1->setPage(page);
    // Replaces the typed text with the view's actual page, even when the request changed nothing.
    UpdatePageDisplay();
}

// Looks the entry up by its text, not by the index. An index outside the box gives an empty text,
// which matches no entry, so nothing happens.
void frmPreview::zoomBoxChosen(int index)
{
    const QString chosen = zoomBox->itemText(index);
    for (const ZoomEntry& e : kZoomEntries) {
        if (chosen != QString::fromUtf8(e.text))
            continue;
        // The percent value counts only for this mode; the fitted modes carry 0, which is never
        // used as a zoom.
        if (e.mode == ZoomMode::Percent)
            VSPrinter1->setZoom(e.percent);
        else
            VSPrinter1->setZoomMode(e.mode);
        return;
    }
}

void frmPreview::TreeView1_NodeClick(QTreeWidgetItem* node)
{
    if (!node)
        return;
    // The node text ends in the heading's page as "(0012)".
    const QString last6 = node->text(0).right(6);
    // From "(0012)" the four characters after the bracket are "0012", giving page 12. Wider page
    // numbers would not fit this fixed cut.
    const int page = RoundHalfEvenToInt(LeadingNumber(last6.mid(1, 4).toStdString()));
    // A node whose text yields no page of this document leaves the view where it is.
    if (page < 1 || page > VSPrinter1->pageCount())
        return;
    VSPrinter1->setPage(page);
    UpdatePageDisplay();
}

// Saves first, while the window still has the position and size the user left.
void frmPreview::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QMainWindow::closeEvent(event);
}

void frmPreview::Form_Unload()
{
    // Without a settings path nothing is written and the flag stays clear. With one, the flag is
    // set before the writes, so a second call returns at once.
    if (unloaded_ || previewIniPath_.empty())
        return;
    unloaded_ = true;
    WritePrinterDevice(previewIniPath_, printerDevice_.toStdString());
    // The reverse of the restoring step: at 96 dots per inch the factor is 15, and a width of 1000
    // pixels is stored as 15000.
    const double twipsPerPxX = kTwipsPerInch / logicalDpiX();
    const double twipsPerPxY = kTwipsPerInch / logicalDpiY();
    WindowGeometry g;
    // x() and y() include the window frame while width() and height() leave it out, just as move()
    // and resize() do in restoreGeometry, so the values fit when read back.
    g.top = std::lround(y() * twipsPerPxY);
    g.left = std::lround(x() * twipsPerPxX);
    g.width = std::lround(width() * twipsPerPxX);
    g.height = std::lround(height() * twipsPerPxY);
    WriteViewerGeometry(previewIniPath_, g);
}

// The dialog works directly on the local printer object, so once accepted that object holds the
// user's choices. Printing uses the document in the view, not the file.
void frmPreview::printDocument()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!printerDevice_.isEmpty())
        printer.setPrinterName(printerDevice_);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    // The page limits are set only when there are pages, since a range from 1 to 0 would make no
    // sense.
    if (VSPrinter1->pageCount() > 0)
        dialog.setMinMax(1, VSPrinter1->pageCount());
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    // Output to a file from the dialog does not replace the remembered printer, which Form_Unload
    // writes to the settings.
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty())
        printerDevice_ = printer.printerName();
    // Both stay 0 when the user chose neither a range nor the current page.
    int from = 0;
    int to = 0;
    if (printer.printRange() == QPrinter::PageRange) {
        from = printer.fromPage();
        to = printer.toPage();
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        // The current page is passed as a range of one: page 4 becomes 4 to 4.
        from = to = VSPrinter1->page();
    }
    if (!PrintDocument(printer, VSPrinter1->document(), from, to))
        kelpo::Ui().messageBox(this, QString::fromUtf8(kPrintFailed), windowTitle(), kelpo::MsgButtons::Ok,
                               kelpo::MsgIcon::Critical);
}

// Puts the path under the message and the reason in brackets on a line of its own; an empty reason
// adds no brackets.
void frmPreview::showExportFailure(const QString& path, const std::string& reason)
{
    QString text = QString::fromUtf8(kExportFailed) + QStringLiteral("\n\n") + path;
    if (!reason.empty())
        text += QStringLiteral("\n(") + fromStd(reason) + QLatin1Char(')');
    kelpo::Ui().messageBox(this, text, windowTitle(), kelpo::MsgButtons::Ok, kelpo::MsgIcon::Critical);
}

void frmPreview::exportDone(const char* format, const QString& path)
{
    // Made absolute first, so that the remembered folder does not depend on the working directory
    // later.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    statusPanel[0]->setText(QStringLiteral("　") + QString::fromUtf8(format) + QString::fromUtf8(kExportedTo) + absolute);
    // The tip holds the full path in case the panel is too narrow for it.
    statusPanel[0]->setToolTip(absolute);
    lastExportFolder_ = QFileInfo(absolute).absolutePath();
}

// Returns an empty path when nothing was chosen, which each export takes as a cancel. The
// extension is passed with its dot, as ".pdf", and the dot is cut off for the dialog.
QString frmPreview::askSavePath(const QString& title, const QString& filter, const QString& extension)
{
    kelpo::FileDialogRequest request;
    request.title = title;
    request.directory = lastExportFolder_;
    request.filter = filter;
    request.filterIndex = 1;
    // The dialog gives the extension to a bare name before its overwrite question,
    // so the file that question names is the one written.
    request.defaultSuffix = extension.mid(1);
    request.save = true;
    request.confirmOverwrite = true;
    QString path = kelpo::Ui().fileDialog(this, request);
    // Covers a name that comes back bare: "report" becomes "report.pdf", while "report.txt" keeps
    // its own ending.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += extension;
    return path;
}

// Runs on the notice's signal. The pointer is set only while exportPdf has the notice open.
void frmPreview::objInpPDFOption_LoadData()
{
    if (objInpPDFOption)
        objInpPDFOption->chkPDFComp->setChecked(PDFOption().IsCompress != 0);
}

// Stores the check box as 1 or 0 in the shared PDF options, where exportPdf reads it after the
// notice has closed and the next notice finds it again.
void frmPreview::objInpPDFOption_SaveData(bool& cancel)
{
    cancel = false;
    if (!objInpPDFOption)
        return;
    PDFOption().IsCompress = objInpPDFOption->chkPDFComp->isChecked() ? 1 : 0;
    PDFOption().InpFlg = true;
}

// Asks for the options, then for the path, and only then writes. Leaving either question ends the
// export without a file.
void frmPreview::exportPdf()
{
    QString tag;
    {
        frmInpPDFOption notice(this);
        // Set before the notice runs, because both slots reach the check box through it, and
        // cleared before the notice is destroyed at the end of the block.
        objInpPDFOption = &notice;
        notice.setUsrCaption(QString());
        notice.setUsrHelpTopic(QString::fromLatin1(kPdfNoticeHelpTopic));
        connect(&notice, &frmInpPDFOption::LoadData, this, &frmPreview::objInpPDFOption_LoadData);
        connect(&notice, &frmInpPDFOption::SaveData, this, &frmPreview::objInpPDFOption_SaveData);
        RunModal(notice);
        tag = notice.UsrTag();
        objInpPDFOption = nullptr;
    }
    if (tag != QLatin1String("OK"))
        return;
    const QString path = askSavePath(QString::fromUtf8("PDF形式でｴｸｽﾎﾟｰﾄ..."),
                                     QString::fromUtf8("PDFﾌｧｲﾙ (*.pdf);;すべてのﾌｧｲﾙ (*.*)"), QStringLiteral(".pdf"));
    if (path.isEmpty())
        return;
    // Keeps the user from starting another tool during the export. repaint draws at once, as the
    // event loop does not run until the export returns.
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    repaint();
    std::string error;
    const bool ok = ExportPdf(VSPrinter1->document(), path.toStdString(), PDFOption().IsCompress != 0, &error);
    // The window and the cursor are restored before the result is reported, so the failure box
    // opens over a usable window.
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    repaint();
    if (ok)
        exportDone(kPdfFormat, path);
    else
        showExportFailure(path, error);
}

void frmPreview::exportWord()
{
    QString tag;
    {
        frmInpWordOption notice(this);
        notice.setUsrCaption(QString());
        notice.setUsrHelpTopic(QString::fromLatin1(kWordNoticeHelpTopic));
        RunModal(notice);
        // The tag is copied out because the notice is gone after this block.
        tag = notice.UsrTag();
    }
    if (tag != QLatin1String("OK"))
        return;
    const QString path = askSavePath(QString::fromUtf8("Word形式でｴｸｽﾎﾟｰﾄ..."),
                                     QString::fromUtf8("Wordﾌｧｲﾙ (*.docx);;すべてのﾌｧｲﾙ (*.*)"), QStringLiteral(".docx"));
    if (path.isEmpty())
        return;
    // The export reads the print file and its figures again from disk.
    WordExportInput input;
    // The Word file follows the print file as it is now, so it can differ from the pages on screen
    // if the file changed after the last build.
    input.print_file = usrPreviewFile_.toStdString();
    input.preview_ini_path = previewIniPath_;
    input.folders.program_folder = programFolder_;
    input.folders.print_file_folder = printFileFolder_;
    setEnabled(false);
    repaint();
    CWordReport report;
    report.hWnd = this;
    const bool ok = report.Run(input, path.toStdString());
    setEnabled(true);
    repaint();
    if (ok)
        exportDone(kWordFormat, path);
}

// Has no options to ask for, so it begins with the path and writes the document held by the view.
void frmPreview::exportVdf()
{
    const QString path = askSavePath(QString::fromUtf8("VDF形式でｴｸｽﾎﾟｰﾄ..."),
                                     QString::fromUtf8("VDFﾌｧｲﾙ (*.vdf);;すべてのﾌｧｲﾙ (*.*)"), QStringLiteral(".vdf"));
    if (path.isEmpty())
        return;
    std::string error;
    if (ExportVdf(VSPrinter1->document(), path.toStdString(), &error))
        exportDone(kVdfFormat, path);
    else
        showExportFailure(path, error);
}

} // namespace preview
