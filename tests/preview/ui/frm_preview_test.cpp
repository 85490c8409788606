#include "preview/ui/frm_preview.h"

#include "preview/core/print_bounds.h"

#include "preview/core/settings_file.h"
#include "preview/ui/frm_about.h"
#include "preview/ui/frm_inp_pdf_option.h"
#include "preview/ui/frm_inp_word_option.h"
#include "preview/ui/frm_page_setup.h"
#include "preview/ui/int_field.h"
#include "preview/ui/inp_pdf_option.h"
#include "preview/ui/modal_runner.h"
#include "preview/ui/notice_dialog.h"
#include "preview/ui/version_info.h"
#include "model/cp932.h"
#include "model/private_profile.h"
#include "model/qt/help_window.h"
#include "model/qt/system_info.h"
#include "model/qt/ui_services.h"
#include "tests/support/guarded_fifo.h"
#include "tests/ui/key_press.h"

// The qpdf headers read this macro as they are included, so it has to stand above them. Level 4
// selects the interface built on std::shared_ptr, without the older PointerHolder type.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>

#include <QStatusBar>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QDir>
#include <QEvent>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace preview {
namespace {

using kelpo::CPrivateProfile;

// A print file of three pages with two level-1 headings and one level-2 heading.
const char* const kReport =
    "?R11. 設計条件\r\n"
    "  ?R21.1 形状寸法\r\n"
    "      Ｈ１＝ 0.500 m\r\n"
    "\f?R12. 安定計算\r\n"
    "      本文\r\n"
    "\f      三ページ目\r\n";

// No line carries a ?R mark, so the contents tree stays empty. The single form feed separates two
// pages, just as the two in kReport make three.
const char* const kPlain = "本文だけの文書\r\n\fニページ目\r\n";

// Test texts are UTF-8 literals, while a print file holds CP932. The conversion result is
// dereferenced directly, so the text must be representable in CP932. Binary mode keeps the \r\n
// and \f bytes exactly as given, and the stream closes on return, so the file is complete before a
// window opens it.
void WriteCp932(const std::string& path, const std::string& utf8)
{
    std::ofstream out(path, std::ios::binary);
    out << *kelpo::Utf8ToCp932(utf8);
}

// GoogleTest builds a new fixture for each test, so folder, settings file and recorded dialogs
// start fresh. Windows are locals of the test bodies and are therefore destroyed before the
// fixture members they work with.
class Viewer : public ::testing::Test {
protected:
    // The settings file is created before a window reads it. The PDF options are reached through a
    // free function and outlive a test, so they are reset here; otherwise a compression choice
    // made in one test would show up in the next.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ini = file("Preview.ini");
        CreateINIFile(ini);
        ResetPDFOption();
    }
    // Gives a path inside the temporary folder without creating anything. Tests use this for
    // targets whose folder is deliberately absent, such as missing/out.pdf.
    std::string file(const char* name) const { return dir.filePath(name).toStdString(); }

    // Writes the text first and then loads it. Calling it twice in a test with the default name
    // overwrites the same print file, which suits tests that reopen a window to look at the stored
    // geometry.
    std::unique_ptr<frmPreview> open(const std::string& text, const char* name = "~MT1.tmp")
    {
        const std::string path = file(name);
        WriteCp932(path, text);
        return openPath(QString::fromStdString(path));
    }
    // The setters come before Form_Load because loading works from them: the settings path, the
    // folder, the caption and the print file. An empty path is allowed and gives a window without
    // a document. The caller owns the window.
    std::unique_ptr<frmPreview> openPath(const QString& path)
    {
        auto w = std::make_unique<frmPreview>();
        w->setPreviewIniPath(ini);
        w->setPrintFileFolder(dir.path().toStdString());
        w->setUsrCaption(QStringLiteral("caption"));
        w->setUsrPreviewFile(path);
        w->Form_Load();
        return w;
    }

    // Deletes the folder and its contents when the fixture is destroyed, so tests needn't remove
    // what they export.
    QTemporaryDir dir;
    std::string ini;
    // Replaces the user-interface services while the fixture lives. Answers are queued in
    // fileAnswers, and what the window asked or said is found in fileRequests, messages,
    // helpTopics and started.
    kelpo::ScopedScriptedUi ui;
};

TEST_F(Viewer, LoadsThePrintFileWithPagesAndContents)
{
    auto w = open(kReport);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("caption"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->VSPrinter1->pageCount(), 3);
    EXPECT_EQ(w->pageBox->text(), QStringLiteral("1/3"));
    EXPECT_EQ(w->statusPanel[1]->text(), QString::fromStdString(file("~MT1.tmp")));
    EXPECT_TRUE(w->statusPanel[0]->text().startsWith(QString::fromUtf8("　ﾍﾙﾌﾟ")));
    ASSERT_EQ(w->TreeView1->topLevelItemCount(), 2);
    // The digit after ?R is the level and the rest is the heading, followed by its page in four
    // digits. "?R11. 設計条件" is thus level 1 with the text "1. 設計条件", and "?R21.1 形状寸法" is level 2
    // with "1.1 形状寸法", placed under it; both stand on page 0001.
    EXPECT_EQ(w->TreeView1->topLevelItem(0)->text(0), QString::fromUtf8("1. 設計条件(0001)"));
    ASSERT_EQ(w->TreeView1->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(w->TreeView1->topLevelItem(0)->child(0)->text(0), QString::fromUtf8("1.1 形状寸法(0001)"));
    EXPECT_EQ(w->TreeView1->topLevelItem(1)->text(0), QString::fromUtf8("2. 安定計算(0002)"));
    EXPECT_TRUE(w->tool("ID_TOC")->isChecked());
    EXPECT_TRUE(w->TreeView1->isVisible());
    EXPECT_TRUE(w->tool("ID_ExportWord")->isVisible());
    // Entry 6 is 100 percent, as the zoom test below shows, so this is the zoom a new window
    // starts with.
    EXPECT_EQ(w->zoomBox->currentIndex(), 6);
    EXPECT_EQ(w->PreviewFileKind(), QStringLiteral("TMP"));
}

// A temporary message in a QStatusBar covers the ordinary widgets in it. Hovering must therefore
// show no message, or the help hint and the file path would vanish while the pointer rests on a
// tool.
TEST_F(Viewer, HoveringAToolKeepsTheStatusPanels)
{
    auto w = open(kReport);
    const QString hint = w->statusPanel[0]->text();
    for (const char* id : {"ID_Print", "ID_ExportPDF", "ID_TOC"}) {
        QAction* a = w->tool(QString::fromLatin1(id));
        ASSERT_NE(a, nullptr) << id;
        a->hover();
        EXPECT_TRUE(w->statusBar()->currentMessage().isEmpty()) << id;
        // isHidden is asked instead of isVisible because it reports whether the panel itself was
        // hidden, whatever the state of the window around it.
        EXPECT_FALSE(w->statusPanel[0]->isHidden()) << id;
        EXPECT_FALSE(w->statusPanel[1]->isHidden()) << id;
        EXPECT_EQ(w->statusPanel[0]->text(), hint) << id;
    }
}

// The second heading is clicked first, so the later click on the child, which stands on page 1, is
// a real move back and not merely the starting page. The stray and null nodes then have to leave
// that page alone.
TEST_F(Viewer, NodeClickGoesToTheHeadingsPage)
{
    auto w = open(kReport);
    w->TreeView1_NodeClick(w->TreeView1->topLevelItem(1));
    EXPECT_EQ(w->VSPrinter1->page(), 2);
    EXPECT_EQ(w->pageBox->text(), QStringLiteral("2/3"));
    w->TreeView1_NodeClick(w->TreeView1->topLevelItem(0)->child(0));
    EXPECT_EQ(w->VSPrinter1->page(), 1);
    // A node whose page the document does not hold is ignored.
    QTreeWidgetItem stray(QStringList(QStringLiteral("x(0099)")));
    w->TreeView1_NodeClick(&stray);
    EXPECT_EQ(w->VSPrinter1->page(), 1);
    w->TreeView1_NodeClick(nullptr);
    EXPECT_EQ(w->VSPrinter1->page(), 1);
}

// The steps run in one window, each starting from the page the previous one left, so their order
// matters. Forward on page 3 and Back on page 1 stay put.
TEST_F(Viewer, PageToolsAndPageBoxStayInsideTheDocument)
{
    auto w = open(kReport);
    struct Step {
        const char* tool; // or nullptr: type `typed` in the page box
        const char* typed;
        int page;
        const char* shown;
    } steps[] = {
        {"ID_Forward", nullptr, 2, "2/3"}, {"ID_Bottom", nullptr, 3, "3/3"},
        {"ID_Forward", nullptr, 3, "3/3"}, {"ID_Top", nullptr, 1, "1/3"},
        {"ID_Back", nullptr, 1, "1/3"},    {nullptr, "2/3", 2, "2/3"},
        {nullptr, "7/12", 3, "3/3"},       {nullptr, "abc", 1, "1/3"},
        {nullptr, " 2.5", 2, "2/3"},       {nullptr, "3.5", 3, "3/3"},
        {"ID_Back", nullptr, 2, "2/3"},
    };
    // Typed text is reduced to a page inside the document, and the box is then rewritten as
    // page/count. "7/12" asks for page 7 and is held to 3, so the box reads "3/3"; "abc" holds no
    // number and ends on page 1; " 2.5" goes to page 2 in spite of the leading space.
    for (const Step& s : steps) {
        if (s.tool) {
            w->toolClick(s.tool);
        } else {
            w->pageBox->setText(QString::fromUtf8(s.typed));
            w->pageBoxEntered();
        }
        EXPECT_EQ(w->VSPrinter1->page(), s.page) << (s.tool ? s.tool : s.typed);
        EXPECT_EQ(w->pageBox->text(), QString::fromUtf8(s.shown)) << (s.tool ? s.tool : s.typed);
    }
}

// The position of a thumbnail isn't known to the test, so it is found in a picture of the view.
// The fixed window size gives the row of thumbnails a predictable amount of room.
TEST_F(Viewer, AThumbnailClickedShowsItsPageInThePageBox)
{
    auto w = open(kReport);
    w->resize(900, 700);
    w->zoomBoxChosen(3);
    ASSERT_EQ(w->VSPrinter1->zoomMode(), ZoomMode::Thumbnails);
    // The thumbnails stand in a row from the left; find the second one by its ink.
    const QImage shot = w->VSPrinter1->viewport()->grab().toImage();
    // The lower right corner serves as the sample of the background, which holds as long as three
    // small pages in a row from the left don't reach it.
    const QRgb background = shot.pixel(shot.width() - 2, shot.height() - 2);
    int x = -1;
    int edges = 0;
    const int row = shot.height() / 8;
    // Walks along one row and counts the places where paper begins, that is, a nearly white pixel
    // that isn't background after one that isn't paper. The second such edge is the left side of
    // the second page. If pages began at columns 10 and 160, x would become 165, five pixels
    // inside the border. The row must cross no print on the first page, since ink would split the
    // paper and count as another edge.
    for (int px = 1; px < shot.width() && x < 0; ++px) {
        const bool paper = qGray(shot.pixel(px, row)) > 240 && shot.pixel(px, row) != background;
        const bool before = qGray(shot.pixel(px - 1, row)) > 240 && shot.pixel(px - 1, row) != background;
        if (paper && !before && ++edges == 2)
            x = px + 5;
    }
    ASSERT_GT(x, 0);
    // The picture's column and row are used directly as widget coordinates, which holds at a
    // device pixel ratio of 1. sendEvent delivers the press at once, so the page can be checked on
    // the next line without running an event loop.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, row), w->VSPrinter1->viewport()->mapToGlobal(QPointF(x, row)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->VSPrinter1->viewport(), &press);
    EXPECT_EQ(w->VSPrinter1->page(), 2);
    EXPECT_EQ(w->pageBox->text(), QStringLiteral("2/3"));
}

// Entries 0 to 3 are view modes; 4 to 9 are percentages in falling order: 150, 125, 100, 75, 50,
// 25. Zooming in therefore moves up the list and stops at entry 4, zooming out moves down and
// stops at entry 9. From 75 (entry 7) one step out gives 50 (entry 8).
TEST_F(Viewer, ZoomToolsAndZoomBox)
{
    auto w = open(kReport);
    struct Step {
        const char* tool;
        int entry; // zoom box entry chosen when tool is nullptr
        double zoom;
        int shownEntry;
    } steps[] = {
        {"ID_ZoomIn", -1, 125, 5}, {"ID_ZoomIn", -1, 150, 4}, {"ID_ZoomIn", -1, 150, 4},
        {"ID_ZoomOut", -1, 125, 5}, {nullptr, 9, 25, 9},       {"ID_ZoomOut", -1, 25, 9},
        {nullptr, 7, 75, 7},        {"ID_ZoomOut", -1, 50, 8}, {nullptr, 6, 100, 6},
    };
    for (const Step& s : steps) {
        if (s.tool) {
            w->toolClick(s.tool);
        } else {
            // A choice by the user changes the box and then reaches the handler, so both are done
            // here. The expected entry is then compared with what the box shows afterwards.
            w->zoomBox->setCurrentIndex(s.entry);
            w->zoomBoxChosen(s.entry);
        }
        EXPECT_EQ(w->VSPrinter1->zoomMode(), ZoomMode::Percent);
        EXPECT_DOUBLE_EQ(w->VSPrinter1->zoom(), s.zoom) << (s.tool ? s.tool : "entry");
        EXPECT_EQ(w->zoomBox->currentIndex(), s.shownEntry) << (s.tool ? s.tool : "entry");
    }
}

TEST_F(Viewer, ViewModesFitThePageAndLeaveAnUnlistedZoomAlone)
{
    auto w = open(kReport);
    w->resize(900, 700);
    const struct {
        int entry;
        ZoomMode mode;
    } modes[] = {{0, ZoomMode::WholePage}, {1, ZoomMode::PageWidth}, {2, ZoomMode::TwoPages}, {3, ZoomMode::Thumbnails}};
    // The fitted zoom of a view mode is usually not one of the listed percentages. The box has to
    // stay on the mode's entry and must not jump to some percentage.
    for (const auto& m : modes) {
        w->zoomBox->setCurrentIndex(m.entry);
        w->zoomBoxChosen(m.entry);
        EXPECT_EQ(w->VSPrinter1->zoomMode(), m.mode);
        EXPECT_EQ(w->zoomBox->currentIndex(), m.entry);
    }
    // The loop ended in the thumbnail mode, so the whole-page mode is chosen again to get its
    // fitted zoom for the comparison. zoom() reports the fitted percentage while a view mode is
    // active.
    w->zoomBoxChosen(0);
    const double whole = w->VSPrinter1->zoom();
    w->zoomBoxChosen(1);
    EXPECT_GT(w->VSPrinter1->zoom(), whole); // a page's width is fitted larger than the whole page
    // A percentage ends the view mode.
    w->zoomBoxChosen(5);
    EXPECT_EQ(w->VSPrinter1->zoomMode(), ZoomMode::Percent);
    EXPECT_DOUBLE_EQ(w->VSPrinter1->zoom(), 125);
}

TEST_F(Viewer, DocumentWithoutHeadingsReleasesTheContentsTool)
{
    auto w = open(kPlain);
    EXPECT_EQ(w->VSPrinter1->pageCount(), 2);
    EXPECT_EQ(w->TreeView1->topLevelItemCount(), 0);
    EXPECT_FALSE(w->tool("ID_TOC")->isChecked());
    EXPECT_FALSE(w->TreeView1->isVisible());
    // Pressing the tool shows the pane again at a fifth of the width.
    w->tool("ID_TOC")->setChecked(true);
    w->toolClick("ID_TOC");
    EXPECT_TRUE(w->TreeView1->isVisible());
    const QList<int> sizes = w->SSSplitter1->sizes();
    // The splitter rounds to whole pixels, so the share is checked to within 2 percent of the
    // total: for 1000 pixels the pane may be 180 to 220 wide.
    EXPECT_NEAR(sizes[0], 0.2 * (sizes[0] + sizes[1]), 0.02 * (sizes[0] + sizes[1]));
}

// The decision rests on the file name and not on the content: each file holds the same "x", and
// upper and lower case extensions behave alike. The kind is the last three characters in capitals,
// so c.vdf gives VDF.
TEST_F(Viewer, WordToolIsWithdrawnForRtfAndDocumentFilesOnly)
{
    const struct {
        const char* name;
        bool wordTool;
    } cases[] = {{"a.tmp", true}, {"A.RTF", false}, {"b.rtf", false}, {"C.VDF", false}, {"c.vdf", false}, {"d.prn", true}};
    for (const auto& c : cases) {
        const std::string path = file(c.name);
        WriteCp932(path, "x\r\n");
        auto w = openPath(QString::fromStdString(path));
        EXPECT_EQ(w->tool("ID_ExportWord")->isVisible(), c.wordTool) << c.name;
        EXPECT_EQ(w->PreviewFileKind(), QString::fromLatin1(c.name).right(3).toUpper());
    }
}

TEST_F(Viewer, RtfFileIsLaidOutWithoutContents)
{
    const std::string path = file("memo.rtf");
    {
        // The \' escapes hold the CP932 bytes of 計算書, which the font code page makes readable, and
        // \page starts the second page. The inner block closes the stream before the window reads
        // the file.
        std::ofstream out(path, std::ios::binary);
        out << "{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0 MS Mincho;}}\\f0\\fs20 "
               "\\'8c\\'76\\'8e\\'5a\\'8f\\'91\\par\\page Second page\\par}";
    }
    auto w = openPath(QString::fromStdString(path));
    EXPECT_EQ(w->VSPrinter1->pageCount(), 2);
    EXPECT_EQ(w->TreeView1->topLevelItemCount(), 0);
    EXPECT_FALSE(w->tool("ID_TOC")->isChecked());
    // Page items are a variant, so std::get_if skips those that aren't text. Finding the Japanese
    // word shows that the escaped bytes were joined in pairs and decoded, not taken as single
    // characters.
    bool found = false;
    for (const PageItem& item : w->VSPrinter1->document().pages[0].items)
        if (const auto* t = std::get_if<TextItem>(&item))
            found = found || t->text.find("計算書") != std::string::npos;
    EXPECT_TRUE(found);
}

// An empty file name means that no document was asked for, so neither loading nor Update may
// complain. A name whose file is missing is another case: that one gives a warning, as a later
// test checks.
TEST_F(Viewer, WithoutAFileThereIsNoDocumentAndUpdateStillWorks)
{
    auto w = openPath(QString());
    EXPECT_EQ(w->VSPrinter1->pageCount(), 0);
    EXPECT_EQ(w->pageBox->text(), QStringLiteral("0/0"));
    EXPECT_EQ(w->TreeView1->topLevelItemCount(), 0);
    w->toolClick("ID_Forward");
    EXPECT_EQ(w->VSPrinter1->page(), 0);
    w->toolClick("ID_Update");
    EXPECT_TRUE(ui.services.messages.empty());
}

// The file is replaced under the open window. Going from 2 pages and no headings to 3 pages and 2
// headings shows that Update reads the file again and rebuilds both the pages and the tree.
TEST_F(Viewer, UpdateRebuildsFromTheSameFile)
{
    auto w = open(kPlain);
    EXPECT_EQ(w->VSPrinter1->pageCount(), 2);
    WriteCp932(file("~MT1.tmp"), kReport);
    w->toolClick("ID_Update");
    EXPECT_EQ(w->VSPrinter1->pageCount(), 3);
    EXPECT_EQ(w->TreeView1->topLevelItemCount(), 2);
}

TEST_F(Viewer, PageSetupOpensTheDialogModallyAndLeavesTheDocumentAsItWas)
{
    auto w = open(kReport);
    ASSERT_GT(w->VSPrinter1->pageCount(), 0);
    // A copy, not a reference, because Update replaces the document this text belongs to.
    const std::string footerBefore = w->VSPrinter1->document().pages[0].footer.centre;
    ASSERT_EQ(footerBefore, "- 1 -");
    // Expectations inside the callback count for nothing if the dialog never opens. The counter
    // proves that it opened exactly once.
    int shown = 0;
    {
        ScopedModalRunner runner([&](QDialog& dialog) {
            auto* setup = qobject_cast<frmPageSetup*>(&dialog);
            // The enum is cast to int so that both return statements of the lambda have one type;
            // result() already returns int.
            if (!setup)
                return static_cast<int>(QDialog::Rejected);
            ++shown;
            EXPECT_EQ(setup->UsrCaption(), QString());
            setup->Form_Load();
            EXPECT_EQ(setup->windowTitle(), QString::fromUtf8("ﾍﾟｰｼﾞ設定"));
            EXPECT_EQ(setup->lblPrinter->text(),
                      w->printerDeviceName().isEmpty() ? QString::fromUtf8("(未選択)") : w->printerDeviceName());
            // The value travels through the settings file: 5 in the dialog is stored as PageInit=5
            // under Page, and the next build numbers the first page "- 5 -" where it was "- 1 -".
            setup->numPage->setValue(5);
            setup->btnOk_Click();
            return setup->result();
        });
        w->toolClick("ID_PageSetup");
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ui.services.messages.empty());
    EXPECT_EQ(CPrivateProfile::GetValueString(ini, "Page", "PageInit"), "5");
    // The settings show at the next build, not before.
    EXPECT_EQ(w->VSPrinter1->document().pages[0].footer.centre, footerBefore);
    w->toolClick("ID_Update");
    EXPECT_EQ(w->VSPrinter1->document().pages[0].footer.centre, "- 5 -");
}

// The inner scope destroys the first window, so the second can know the size only from the
// settings file.
TEST_F(Viewer, ClosingStoresGeometryAndPrinterAndTheNextWindowRestoresIt)
{
    {
        auto w = open(kReport);
        w->resize(640, 480);
        w->move(100, 50);
        w->toolClick("ID_Close");
        EXPECT_FALSE(w->isVisible());
    }
    // Geometry is stored in twips, 1440 to the inch. At 96 dots per inch a pixel is 15 twips, so
    // 640 by 480 pixels are stored as 9600 by 7200.
    const double twipsPerPixel = 1440.0 / QWidget().logicalDpiX();
    EXPECT_EQ(CPrivateProfile::GetValueLong(ini, "Preview", "Width"), std::lround(640 * twipsPerPixel));
    EXPECT_EQ(CPrivateProfile::GetValueLong(ini, "Preview", "Height"), std::lround(480 * twipsPerPixel));
    EXPECT_NE(CPrivateProfile::GetValueString(ini, "Preview", "Top"), "");
    auto w = open(kReport);
    EXPECT_EQ(w->width(), 640);
    EXPECT_EQ(w->height(), 480);
}

TEST_F(Viewer, WithoutStoredGeometryTheDesignSizeIsCentredAndClosingStillStoresIt)
{
    // A file without the sections Printer and Preview.
    std::filesystem::remove(ini);
    // Writing one key makes the file again with the section Page alone, so the window finds a
    // settings file but no stored geometry or printer.
    CPrivateProfile::SetValueString(ini, "Page", "PaperSize", "A4");
    {
        auto w = open(kReport);
        // This window is never loaded, so it keeps the size its constructor gives and serves as
        // the measure for the loaded one.
        const frmPreview design;
        // The design size (room for every tool), never more than the screen holds:
        // the offscreen screen is narrower than the toolbar.
        const QRect room = w->screen()->availableGeometry();
        // The premise of the next check: with a screen wide enough for the design size, holding
        // the window to the screen would have no effect and nothing would be tested.
        ASSERT_GT(design.width(), room.width());
        EXPECT_EQ(w->size(), design.size().boundedTo(room.size()));
        const QRect screen = w->screen()->geometry();
        EXPECT_EQ(w->x(), std::max(0, (screen.width() - w->width()) / 2));
        EXPECT_EQ(w->y(), std::max(0, (screen.height() - w->height()) / 2));
        w->toolClick("ID_Close");
    }
    // Written although the window never moved; the printer key even when no printer is known.
    std::ifstream in(ini, std::ios::binary);
    // The file is read raw because an empty value and an absent key both come back as an empty
    // string from the profile reader. The extra parentheses around the first iterator keep the
    // line from being parsed as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("[Printer]"), std::string::npos);
    EXPECT_NE(text.find("Device="), std::string::npos);
    for (const char* key : {"Top", "Left", "Width", "Height"})
        EXPECT_NE(CPrivateProfile::GetValueString(ini, "Preview", key), "") << key;
}

TEST_F(Viewer, StoredPositionBelowOneOrOffTheScreenCentres)
{
    // Each axis is judged by itself. Top 0 is below one, so the window is centred vertically,
    // while Left 1500 is kept: at 96 dots per inch that is 1500 * 96 / 1440 = 100 pixels.
    CPrivateProfile::SetValueString(ini, "Preview", "Top", "0");
    CPrivateProfile::SetValueString(ini, "Preview", "Left", "1500");
    CPrivateProfile::SetValueString(ini, "Preview", "Width", "9000");
    CPrivateProfile::SetValueString(ini, "Preview", "Height", "6000");
    auto w = open(kReport);
    const QRect screen = w->screen()->geometry();
    EXPECT_EQ(w->y(), std::max(0, (screen.height() - w->height()) / 2));
    EXPECT_EQ(w->x(), std::lround(1500 * w->logicalDpiX() / 1440.0));

    // A negative Left centres the window horizontally. As the width is held to the screen, no
    // margin is left to share out and the window starts at column 0.
    CPrivateProfile::SetValueString(ini, "Preview", "Left", "-5");
    CPrivateProfile::SetValueString(ini, "Preview", "Width", "999999");
    auto wide = open(kReport);
    EXPECT_EQ(wide->x(), 0);
    EXPECT_EQ(wide->width(), wide->screen()->availableGeometry().width()); // held to the screen

    // A position off the screen centres the window, as none does; a size larger than the
    // screen is the window's own, held to the screen.
    CPrivateProfile::SetValueString(ini, "Preview", "Top", "99999999999");
    // Left becomes exactly the screen width in twips, the first column past the right edge: on a
    // screen 800 pixels wide, pixel 800 is outside 0 to 799. The other values test numbers too
    // large for 32 bits, the largest 64-bit number and text that is no number.
    CPrivateProfile::SetValueString(ini, "Preview", "Left", std::to_string(std::lround(screen.width() * 1440.0 / w->logicalDpiX())));
    CPrivateProfile::SetValueString(ini, "Preview", "Width", "9223372036854775807");
    CPrivateProfile::SetValueString(ini, "Preview", "Height", "NaN");
    auto huge = open(kReport);
    EXPECT_LE(huge->width(), huge->screen()->availableGeometry().width());
    EXPECT_LE(huge->height(), huge->screen()->availableGeometry().height());
    EXPECT_EQ(huge->y(), std::max(0, (screen.height() - huge->height()) / 2));
    EXPECT_EQ(huge->x(), std::max(0, (screen.width() - huge->width()) / 2));
}

// Records the enabled state of a widget at each change.
class EnabledLog : public QObject {
public:
    // One entry for each change, oldest first, holding the state after the change.
    std::vector<bool> states;
    // EnabledChange is sent after the widget has changed, so isEnabled already gives the new
    // state. Returning false lets the event go on to the widget; true would swallow it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            states.push_back(static_cast<QWidget*>(watched)->isEnabled());
        return false;
    }
};

// The notice dialog answered in advance: the check box as given, then OK or Cancel.
ModalRunner NoticeAnswer(bool compress, bool ok, std::vector<bool>* shownChecks = nullptr)
{
    // Captures by value, so the pointer is copied and the list it points to must outlive the
    // runner. Callers declare the list before the runner for that reason.
    return [=](QDialog& dialog) {
        auto* notice = qobject_cast<frmInpPDFOption*>(&dialog);
        if (!notice)
            return static_cast<int>(QDialog::Rejected);
        // Loading puts the stored choice into the check box, so it must come before the box is
        // read or changed.
        notice->loadForm();
        if (shownChecks)
            shownChecks->push_back(notice->chkPDFComp->isChecked());
        // The dialog is not shown on a screen here, so plain isVisible would be false. isVisibleTo
        // asks whether the button would appear if the dialog did.
        EXPECT_TRUE(notice->btnHelp->isVisibleTo(notice));
        // The box is set even when Cancel follows, so that a test can tell whether a cancelled
        // change was dropped.
        notice->chkPDFComp->setChecked(compress);
        (ok ? notice->btnOk : notice->btnCancel)->click();
        return notice->result();
    };
}

TEST_F(Viewer, PdfExportWritesTheChosenFileWithTheChosenCompression)
{
    auto w = open(kReport);
    std::vector<bool> shown;
    ScopedModalRunner runner(NoticeAnswer(false, true, &shown));
    // The name has no extension on purpose. The scripted file dialog hands it back unchanged, so
    // the ".pdf" found later was added by the window.
    const std::string target = file("out");
    ui.services.fileAnswers.push_back(QString::fromStdString(target));
    EnabledLog log;
    w->installEventFilter(&log);
    w->toolClick("ID_ExportPDF");
    w->removeEventFilter(&log);
    // The window is disabled while the file is written, and enabled again after.
    EXPECT_EQ(log.states, (std::vector<bool>{false, true}));
    ASSERT_EQ(ui.services.fileRequests.size(), 1u);
    EXPECT_EQ(ui.services.fileRequests[0].title, QString::fromUtf8("PDF形式でｴｸｽﾎﾟｰﾄ..."));
    EXPECT_TRUE(ui.services.fileRequests[0].save);
    EXPECT_TRUE(ui.services.fileRequests[0].confirmOverwrite);
    EXPECT_EQ(ui.services.fileRequests[0].filter, QString::fromUtf8("PDFﾌｧｲﾙ (*.pdf);;すべてのﾌｧｲﾙ (*.*)"));
    // The dialog adds the extension before it asks about overwriting.
    EXPECT_EQ(ui.services.fileRequests[0].defaultSuffix, QStringLiteral("pdf"));
    // The default extension is added to a name without one.
    ASSERT_TRUE(std::filesystem::exists(target + ".pdf"));
    EXPECT_EQ(PDFOption().IsCompress, 0);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(ui.services.messages.empty());
    // qpdf reads the file independently of the code that wrote it. Two top-level bookmarks match
    // the two level-1 headings of kReport; the level-2 heading isn't counted at the top.
    QPDF pdf;
    pdf.processFile((target + ".pdf").c_str());
    EXPECT_EQ(QPDFOutlineDocumentHelper(pdf).getTopLevelOutlines().size(), 2u);

    // The next export shows the box as it was left.
    ui.services.fileAnswers.push_back(QString());
    w->toolClick("ID_ExportPDF");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0]);
    EXPECT_FALSE(shown[1]);
}

TEST_F(Viewer, CancelledNoticeAsksNoFileAndKeepsTheChoice)
{
    auto w = open(kReport);
    {
        // The runner is limited to this block so that the next one can answer the same notice
        // differently.
        ScopedModalRunner runner(NoticeAnswer(false, false));
        w->toolClick("ID_ExportPDF");
    }
    EXPECT_TRUE(ui.services.fileRequests.empty());
    EXPECT_EQ(PDFOption().IsCompress, 1);

    // The close box leaves the tag empty: no save dialog either.
    {
        // The starting text differs from the expected empty one, so the check below also proves
        // that the callback ran and read the tag.
        QString tag = QStringLiteral("unset");
        ScopedModalRunner runner([&tag](QDialog& dialog) {
            auto* notice = qobject_cast<frmInpPDFOption*>(&dialog);
            if (!notice)
                return static_cast<int>(QDialog::Rejected);
            notice->loadForm();
            notice->chkPDFComp->setChecked(false);
            // reject() is what QDialog calls when its close box is used, so the test goes the same
            // way as the user without pressing Cancel.
            notice->reject();
            tag = notice->UsrTag();
            return notice->result();
        });
        w->toolClick("ID_ExportPDF");
        EXPECT_EQ(tag, QString());
    }
    EXPECT_TRUE(ui.services.fileRequests.empty());
    EXPECT_EQ(PDFOption().IsCompress, 1);

    // OK in the notice, then Cancel in the save dialog: no file, the choice stays.
    ScopedModalRunner runner(NoticeAnswer(false, true));
    w->toolClick("ID_ExportPDF");
    EXPECT_EQ(ui.services.fileRequests.size(), 1u);
    EXPECT_EQ(PDFOption().IsCompress, 0);
    EXPECT_EQ(QDir(dir.path()).entryList({"*.pdf"}).size(), 0);
}

// Two ways to fail: the target's folder does not exist, or a folder already bears the target's
// name. Each gives one critical message, and the window must be enabled again, or it could no
// longer be used after a failure.
TEST_F(Viewer, FailedExportSaysSoAndLeavesTheOlderFileWhole)
{
    auto w = open(kReport);
    ScopedModalRunner runner(NoticeAnswer(true, true));
    ui.services.fileAnswers.push_back(QString::fromStdString(file("missing/out.pdf")));
    w->toolClick("ID_ExportPDF");
    ASSERT_EQ(ui.services.messages.size(), 1u);
    EXPECT_EQ(ui.services.messages[0].icon, kelpo::MsgIcon::Critical);
    EXPECT_TRUE(ui.services.messages[0].text.contains(QString::fromStdString(file("missing/out.pdf"))));
    EXPECT_TRUE(w->isEnabled());

    // A folder in the way of the file: the folder stays as it was.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.pdf"));
    ui.services.fileAnswers.push_back(QString::fromStdString(file("taken.pdf")));
    w->toolClick("ID_ExportPDF");
    EXPECT_EQ(ui.services.messages.size(), 2u);
    EXPECT_TRUE(std::filesystem::is_directory(file("taken.pdf")));
}

TEST_F(Viewer, AboutBoxShowsTheVersionInJapanese)
{
    auto w = open(kReport);
    EXPECT_EQ(w->tool("ID_About")->text(), QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報..."));
    EXPECT_EQ(w->tool("ID_About")->toolTip(), QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報..."));
    EXPECT_EQ(w->statusPanel[2]->text(), QStringLiteral(" ") + LegalNotice());
    // The dialog is available only while the callback runs, so its texts are copied out and
    // checked after the tool returns.
    QString title, version, copyright, info;
    ScopedModalRunner runner([&](QDialog& dialog) {
        if (auto* about = qobject_cast<frmAbout*>(&dialog)) {
            title = about->windowTitle();
            version = about->lblVersion->text();
            copyright = about->lblCopyright->text();
            // No system-information tool here: the window with the facts.
            about->FindExecutable = [](const QString&) { return QString(); };
            // With no program found, the button opens a window inside the application instead. It
            // is a child of the about box, which is how findChild reaches it, and the empty
            // started list below confirms that no outside program ran.
            about->cmdSysInfo->click();
            if (auto* window = about->findChild<kelpo::SystemInfoWindow*>())
                info = window->txtInfo->toPlainText();
        }
        return static_cast<int>(QDialog::Accepted);
    });
    w->toolClick("ID_About");
    EXPECT_EQ(title, QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(version, QStringLiteral("Version 1.0.000"));
    EXPECT_EQ(copyright, LegalNotice());
    EXPECT_TRUE(copyright.contains(QString::fromUtf8("著作権"))) << copyright.toStdString();
    EXPECT_FALSE(copyright.contains(QStringLiteral("All rights reserved")));
    // The system information names the settings of the run and the fonts of its grid.
    EXPECT_TRUE(info.contains(QString::fromUtf8("印刷ﾌﾟﾚﾋﾞｭｰ Version 1.0.000"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QString::fromUtf8("設定ﾌｧｲﾙのﾌｫﾙﾀﾞ：") +
                              QFileInfo(QString::fromStdString(ini)).absolutePath()));
    // Each line pairs the font asked for with the font really used. The expected names depend on
    // the fonts installed where the tests run.
    EXPECT_TRUE(info.contains(QString::fromUtf8("本文（ＭＳ 明朝）：IPAMincho")));
    EXPECT_TRUE(info.contains(QString::fromUtf8("フッタ（Courier New）：Courier New")));
    EXPECT_TRUE(info.contains(QString::fromUtf8("外字（MVD外字）：IPAGothic")));
    EXPECT_TRUE(ui.services.started.empty());
    EXPECT_TRUE(ui.services.messages.empty());
}

TEST_F(Viewer, EveryDialogOpensItsOwnHelpPage)
{
    auto w = open(kReport);
    // The page-setup dialog has no Help button, only F1; the notices have both.
    struct Case {
        // requests counts how often help is asked for in one visit: F1 alone gives 1, the Help
        // button followed by F1 gives 2.
        const char* tool;
        const char* topic;
        int requests;
    } const cases[] = {
        {"ID_PageSetup", "preview/page_setup.html", 1},
        {"ID_ExportPDF", "preview/export_pdf.html", 2},
        {"ID_ExportWord", "preview/export_word.html", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // The fixture's services record across the whole test, so the list is emptied or the
        // topics of the previous dialog would be counted again.
        ui.services.helpTopics.clear();
        ScopedModalRunner runner([](QDialog& dialog) {
            // Both export notices derive from NoticeDialog, so one branch serves them. The
            // page-setup dialog is of another type and is loaded by its own method.
            if (auto* notice = qobject_cast<NoticeDialog*>(&dialog)) {
                notice->loadForm();
                EXPECT_TRUE(notice->btnHelp->isVisibleTo(notice));
                notice->btnHelp->click();
            } else if (auto* setup = qobject_cast<frmPageSetup*>(&dialog)) {
                setup->Form_Load();
            }
            kelpo::PressHelpKey(&dialog);
            dialog.hide();
            return static_cast<int>(QDialog::Rejected);
        });
        w->toolClick(c.tool);
        const QString topic = QString::fromLatin1(c.topic);
        EXPECT_EQ(ui.services.helpTopics, std::vector<QString>(static_cast<size_t>(c.requests), topic));
        // Knowing the topic name isn't enough; the page it leads to must also exist as a file.
        EXPECT_TRUE(QFileInfo(kelpo::HelpPageUrl(topic).toLocalFile()).isFile());
    }
}

} // namespace
} // namespace preview

namespace preview {
namespace {

// This export shows no notice first, so no modal runner is needed. Comparing the pages as a whole
// shows that saving and reading back loses nothing of the layout.
TEST_F(Viewer, DocumentFileExportIsShownAgainAsItWasBuilt)
{
    auto w = open(kReport);
    const std::string target = file("saved");
    ui.services.fileAnswers.push_back(QString::fromStdString(target));
    w->toolClick("ID_ExportVDF");
    ASSERT_EQ(ui.services.fileRequests.size(), 1u);
    EXPECT_EQ(ui.services.fileRequests[0].title, QString::fromUtf8("VDF形式でｴｸｽﾎﾟｰﾄ..."));
    ASSERT_TRUE(std::filesystem::exists(target + ".vdf"));
    EXPECT_TRUE(ui.services.messages.empty());

    auto again = openPath(QString::fromStdString(target + ".vdf"));
    EXPECT_EQ(again->VSPrinter1->document().pages, w->VSPrinter1->document().pages);
    EXPECT_EQ(again->pageBox->text(), QStringLiteral("1/3"));
    EXPECT_FALSE(again->tool("ID_ExportWord")->isVisible());
    // The document file adds no contents entries; its tags still make PDF bookmarks.
    EXPECT_EQ(again->TreeView1->topLevelItemCount(), 0);
    EXPECT_FALSE(again->tool("ID_TOC")->isChecked());
}

// The text would do as a plain print file, but the .vdf name decides how it is read. It isn't laid
// out as text, and the window stays empty.
TEST_F(Viewer, UnreadableDocumentFileGivesNoDocument)
{
    const std::string path = file("broken.vdf");
    WriteCp932(path, "not a document\r\n");
    auto w = openPath(QString::fromStdString(path));
    EXPECT_EQ(w->VSPrinter1->pageCount(), 0);
    EXPECT_EQ(w->pageBox->text(), QStringLiteral("0/0"));
}

// The window on a missing file is the reference for the other two. It is opened first, so its
// warning is the first of the three and the list of names must follow the same order.
TEST_F(Viewer, PrintFileThatIsAFolderOrPipeShowsAsAMissingOneAndSaysSo)
{
    // Opening a pipe for reading normally blocks until something writes to it. The guard notes
    // whether the viewer got that far; it must recognise the pipe beforehand, or opening it would
    // hang the window.
    kelpo::test::GuardedFifo fifo(file("pipe.tmp"));
    ASSERT_TRUE(fifo.made());
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.tmp"));
    auto missing = openPath(QString::fromStdString(file("missing.tmp")));
    for (const std::string& path : {file("folder.tmp"), fifo.path()}) {
        auto w = openPath(QString::fromStdString(path));
        // The same pages; only the file name and the time in a header may differ.
        const auto& pages = w->VSPrinter1->document().pages;
        const auto& expected = missing->VSPrinter1->document().pages;
        ASSERT_EQ(pages.size(), expected.size()) << path;
        for (std::size_t k = 0; k < pages.size(); ++k)
            EXPECT_EQ(pages[k].items, expected[k].items) << path;
        EXPECT_EQ(w->pageBox->text(), missing->pageBox->text()) << path;
    }
    // Each says that its print file cannot be read, naming it.
    const std::string names[] = {file("missing.tmp"), file("folder.tmp"), fifo.path()};
    ASSERT_EQ(ui.services.messages.size(), std::size(names));
    for (std::size_t k = 0; k < std::size(names); ++k) {
        EXPECT_EQ(ui.services.messages[k].icon, kelpo::MsgIcon::Warning);
        EXPECT_EQ(ui.services.messages[k].text,
                  QString::fromStdString("印刷ﾌｧｲﾙ " + names[k] + " を読み込めません。"));
    }
    EXPECT_FALSE(fifo.waitedOn());
}

// A print file past the bounds of its work shows as a missing one, at once, and says
// which bound it passes.
TEST_F(Viewer, PrintFilePastABoundShowsAsAMissingOneAndSaysWhy)
{
    // Each text is just one past its bound. Form feeds separate pages, so 2000 of them make 2001
    // pages; the second text is a single line of 1000001 characters.
    const std::pair<std::string, std::string> floods[] = {
        {std::string(kMaxPrintPages, '\f'), "ﾍﾟｰｼﾞ数が 2000 を超えています"},
        {std::string(kMaxPrintLineChars + 1, 'a'), "行 1 の文字数が 1000000 を超えています"},
    };
    auto missing = openPath(QString::fromStdString(file("missing.tmp")));
    // Opening the missing file has already given its own warning. It is dropped so that each round
    // can expect exactly one message.
    ui.services.messages.clear();
    for (const auto& [bytes, reason] : floods) {
        const std::string path = file("flood.tmp");
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        auto w = openPath(QString::fromStdString(path));
        const auto& pages = w->VSPrinter1->document().pages;
        const auto& expected = missing->VSPrinter1->document().pages;
        ASSERT_EQ(pages.size(), expected.size()) << reason;
        EXPECT_EQ(pages[0].items, expected[0].items) << reason;
        ASSERT_EQ(ui.services.messages.size(), 1u) << reason;
        EXPECT_EQ(ui.services.messages[0].icon, kelpo::MsgIcon::Warning);
        EXPECT_EQ(ui.services.messages[0].text,
                  QString::fromStdString("印刷ﾌｧｲﾙ " + path + " を読み込めません：" + reason + "。"));
        ui.services.messages.clear();
    }
}

// The answers are taken in the order they were queued: the first export meets a folder with the
// target's name, the second a target in a folder that does not exist. The failed export must not
// create that folder either.
TEST_F(Viewer, FailedDocumentFileExportSaysSo)
{
    auto w = open(kReport);
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.vdf"));
    ui.services.fileAnswers.push_back(QString::fromStdString(file("taken.vdf")));
    ui.services.fileAnswers.push_back(QString::fromStdString(file("missing/x.vdf")));
    w->toolClick("ID_ExportVDF");
    w->toolClick("ID_ExportVDF");
    ASSERT_EQ(ui.services.messages.size(), 2u);
    for (const auto& m : ui.services.messages)
        EXPECT_EQ(m.icon, kelpo::MsgIcon::Critical);
    EXPECT_TRUE(std::filesystem::is_directory(file("taken.vdf")));
    EXPECT_FALSE(std::filesystem::exists(file("missing")));
}

// The Word notice answered in advance with OK or Cancel; what it showed is kept.
ModalRunner WordNoticeAnswer(bool ok, QStringList* shown = nullptr)
{
    // Works like the PDF answer above, with copied pointers and loading before reading. The title
    // is appended first and the text second, so a list of two entries also proves that the notice
    // appeared once.
    return [=](QDialog& dialog) {
        auto* notice = qobject_cast<frmInpWordOption*>(&dialog);
        if (!notice)
            return static_cast<int>(QDialog::Rejected);
        notice->loadForm();
        if (shown)
            *shown << notice->windowTitle() << notice->Text1->toPlainText();
        EXPECT_TRUE(notice->btnHelp->isVisibleTo(notice));
        (ok ? notice->btnOk : notice->btnCancel)->click();
        return notice->result();
    };
}

TEST_F(Viewer, WordExportWritesTheChosenDocumentAfterTheNotice)
{
    auto w = open(kReport);
    QStringList shown;
    ScopedModalRunner runner(WordNoticeAnswer(true, &shown));
    const std::string target = file("report");
    ui.services.fileAnswers.push_back(QString::fromStdString(target));
    EnabledLog log;
    w->installEventFilter(&log);
    w->toolClick("ID_ExportWord");
    w->removeEventFilter(&log);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], QString::fromUtf8("Word形式のｴｸｽﾎﾟｰﾄ..."));
    // Six lines, each ended by its line end: which programs open the file, what it
    // carries and what it leaves out; nothing asks for a word processor here.
    EXPECT_EQ(shown[1], QString::fromUtf8("Word形式（.docx）のﾌｧｲﾙを作成します。作成したﾌｧｲﾙは Word 2007 以降\n"
                                          "または LibreOffice Writer など Word形式を読めるﾜｰﾌﾟﾛｿﾌﾄで開けます。\n"
                                          "本文の文字と大きさ，太字・下線，改ページ，用紙の向きと図が移ります。\n"
                                          "ヘッダ・フッタ，ページ番号，見出しの一覧は入りません。\n"
                                          "使用するフォント・その他の問題でﾌﾟﾚﾋﾞｭｰ画面と同一の変換結果を得られ\n"
                                          "ない場合があります。予めご了承下さい。\n"));
    ASSERT_EQ(ui.services.fileRequests.size(), 1u);
    const kelpo::FileDialogRequest& request = ui.services.fileRequests[0];
    EXPECT_EQ(request.title, QString::fromUtf8("Word形式でｴｸｽﾎﾟｰﾄ..."));
    EXPECT_TRUE(request.save);
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_EQ(request.filter, QString::fromUtf8("Wordﾌｧｲﾙ (*.docx);;すべてのﾌｧｲﾙ (*.*)"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("docx"));
    EXPECT_EQ(log.states, (std::vector<bool>{false, true}));
    EXPECT_TRUE(ui.services.messages.empty());
    // A .docx file is a ZIP package, whose first two bytes are the letters PK. That is enough to
    // tell it from an empty file or plain text.
    std::ifstream in(target + ".docx", std::ios::binary);
    std::string head(2, '\0');
    in.read(head.data(), 2);
    EXPECT_EQ(head, "PK");
}

TEST_F(Viewer, WordExportCancelledInTheNoticeOrTheSaveDialogWritesNothing)
{
    auto w = open(kReport);
    {
        ScopedModalRunner runner(WordNoticeAnswer(false));
        w->toolClick("ID_ExportWord");
    }
    {
        // The close box leaves the tag empty.
        ScopedModalRunner runner([](QDialog& dialog) {
            dialog.reject();
            return static_cast<int>(QDialog::Rejected);
        });
        w->toolClick("ID_ExportWord");
    }
    EXPECT_TRUE(ui.services.fileRequests.empty());
    // No file answer is queued this time: the notice is accepted, the save dialog is asked for
    // once and gives no name, so nothing is written.
    ScopedModalRunner runner(WordNoticeAnswer(true));
    w->toolClick("ID_ExportWord");
    EXPECT_EQ(ui.services.fileRequests.size(), 1u);
    EXPECT_EQ(QDir(dir.path()).entryList({"*.docx"}).size(), 0);
    EXPECT_TRUE(ui.services.messages.empty());
}

TEST_F(Viewer, FailedWordExportSaysSoAndLeavesTheOlderDocumentWhole)
{
    auto w = open(kReport);
    // The export reads the print file again: gone since it was shown.
    std::filesystem::remove(file("~MT1.tmp"));
    // The target exists beforehand with known content. The export fails on reading its source, and
    // the older document must come through unchanged.
    const std::string target = file("old.docx");
    WriteCp932(target, "older");
    ScopedModalRunner runner(WordNoticeAnswer(true));
    ui.services.fileAnswers.push_back(QString::fromStdString(target));
    w->toolClick("ID_ExportWord");
    ASSERT_EQ(ui.services.messages.size(), 1u);
    const auto& m = ui.services.messages[0];
    EXPECT_TRUE(m.text.startsWith(QString::fromUtf8("Word形式でエクスポート中にエラーを検出しました。Word出力を中止します。")));
    EXPECT_TRUE(m.text.contains(QStringLiteral("~MT1.tmp")));
    EXPECT_EQ(m.title, QString::fromUtf8("印刷ﾌﾟﾚﾋﾞｭｰ"));
    EXPECT_EQ(m.icon, kelpo::MsgIcon::Critical);
    EXPECT_TRUE(w->isEnabled());
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "older");
}

// After each kind of export the status bar says where the file went, and the next
// save dialog, of any kind, starts in that file's folder.
TEST_F(Viewer, ExportSaysWhereTheFileWentAndTheNextDialogStartsThere)
{
    struct Case {
        const char* tool;
        const char* format;
        const char* folder;
        const char* name;
    };
    const Case cases[] = {
        {"ID_ExportPDF", "PDF形式", "pdf", "out.pdf"},
        {"ID_ExportVDF", "VDF形式", "vdf", "out.vdf"},
        {"ID_ExportWord", "Word形式", "word", "out.docx"},
    };
    auto w = open(kReport);
    // One runner serves the whole loop, so it has to recognise both notices. The VDF export opens
    // none and never gets here.
    ScopedModalRunner runner([](QDialog& dialog) {
        if (auto* pdf = qobject_cast<frmInpPDFOption*>(&dialog)) {
            pdf->loadForm();
            pdf->btnOk->click();
            return pdf->result();
        }
        auto* word = qobject_cast<frmInpWordOption*>(&dialog);
        if (!word)
            return static_cast<int>(QDialog::Rejected);
        word->loadForm();
        word->btnOk->click();
        return word->result();
    });
    // Empty at first, since before the first export there is no folder to remember. After that it
    // holds the folder of the last file written, whatever its format.
    QString previous;
    for (const Case& c : cases) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QLatin1String(c.folder)));
        const QString target = QDir(dir.filePath(QLatin1String(c.folder))).filePath(QLatin1String(c.name));
        ui.services.fileAnswers.push_back(target);
        const std::size_t asked = ui.services.fileRequests.size();
        w->toolClick(c.tool);
        ASSERT_EQ(ui.services.fileRequests.size(), asked + 1) << c.tool;
        // The folders differ per case, so the directory offered can only come from the export
        // before: the VDF dialog starts in pdf, the Word dialog in vdf.
        EXPECT_EQ(ui.services.fileRequests.back().directory, previous) << c.tool;
        EXPECT_TRUE(ui.services.messages.empty()) << c.tool;
        ASSERT_TRUE(QFileInfo::exists(target)) << c.tool;
        EXPECT_EQ(w->statusPanel[0]->text(),
                  QString::fromUtf8("　") + QString::fromUtf8(c.format) + QString::fromUtf8("でｴｸｽﾎﾟｰﾄしました：") + target)
            << c.tool;
        previous = dir.filePath(QLatin1String(c.folder));
    }
    // A failed export changes neither.
    const QString hint = w->statusPanel[0]->text();
    // The remembered folder shows only in the next request. The failing export is therefore
    // followed by a cancelled one, whose starting directory must still be the folder of the Word
    // file.
    ui.services.fileAnswers.push_back(QString::fromStdString(file("missing/x.vdf")));
    w->toolClick("ID_ExportVDF");
    ui.services.fileAnswers.push_back(QString());
    w->toolClick("ID_ExportVDF");
    EXPECT_EQ(ui.services.fileRequests.back().directory, previous);
    EXPECT_EQ(w->statusPanel[0]->text(), hint);
}

// Every reason a failed export gives is Japanese, as the rest of the message is.
TEST_F(Viewer, FailedExportsGiveTheirReasonInJapanese)
{
    // The print file is removed only before the last export. Earlier, its absence would hide the
    // failures that come from the target.
    auto w = open(kReport);
    ScopedModalRunner runner(WordNoticeAnswer(true));
    ui.services.fileAnswers.push_back(QString::fromStdString(file("missing/x.vdf")));
    w->toolClick("ID_ExportVDF");
    ui.services.fileAnswers.push_back(QString::fromStdString(file("missing/x.docx")));
    w->toolClick("ID_ExportWord");
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.docx"));
    ui.services.fileAnswers.push_back(QString::fromStdString(file("taken.docx")));
    w->toolClick("ID_ExportWord");
    std::filesystem::remove(file("~MT1.tmp"));
    ui.services.fileAnswers.push_back(QString::fromStdString(file("x.docx")));
    w->toolClick("ID_ExportWord");
    // In the order of the exports above: twice a missing folder, once a folder with the target's
    // name, once the missing print file. The last entry is just the end of its reason, as a path
    // stands before it; the beginning is checked separately below.
    const char* const reasons[] = {
        "(ﾌｫﾙﾀﾞにﾌｧｲﾙを作成できません：ﾌｧｲﾙまたはﾌｫﾙﾀﾞが見つかりません)",
        "(ﾌｫﾙﾀﾞにﾌｧｲﾙを作成できません：ﾌｧｲﾙまたはﾌｫﾙﾀﾞが見つかりません)",
        "(同じ名前のﾌｫﾙﾀﾞがあります)",
        "を読み込めません)",
    };
    ASSERT_EQ(ui.services.messages.size(), std::size(reasons));
    for (std::size_t k = 0; k < std::size(reasons); ++k)
        EXPECT_TRUE(ui.services.messages[k].text.endsWith(QString::fromUtf8(reasons[k])))
            << ui.services.messages[k].text.toStdString();
    EXPECT_TRUE(ui.services.messages[3].text.contains(QString::fromUtf8("(印刷ﾌｧｲﾙ ")));
}

// The PDF notice speaks of what opens a PDF here, not of one maker's programs.
TEST(NoticeDialog, PdfNoticeSaysWhatOpensTheFileAndWhatItCarries)
{
    kelpo::ScopedScriptedUi ui;
    frmInpPDFOption notice;
    notice.loadForm();
    const QString text = notice.txtNotice->toPlainText();
    // The first list must be absent and the second present, so a change to the notice's wording
    // has to keep both sides in mind.
    for (const char* absent : {"Adobe", "Acrobat", "Reader"})
        EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
    for (const char* present : {"PDFﾋﾞｭｰｱ", "ヘッダ・フッタ", "しおり"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(present))) << present;
    EXPECT_TRUE(notice.chkPDFComp->isVisibleTo(&notice));
}

TEST(NoticeDialog, HelpButtonShowsOnlyWithAHelpTopicAndOpensIt)
{
    kelpo::ScopedScriptedUi ui;
    {
        frmInpPDFOption without;
        without.loadForm();
        EXPECT_FALSE(without.btnHelp->isVisibleTo(&without));
    }
    {
        frmInpPDFOption with;
        // The topic is set before loadForm, which decides whether the Help button appears. The
        // first dialog has no topic and so hides it.
        with.setUsrHelpTopic(QStringLiteral("preview/some_page.html"));
        with.loadForm();
        EXPECT_TRUE(with.btnHelp->isVisibleTo(&with));
        EXPECT_EQ(with.windowTitle(), QString::fromUtf8("PDF形式のｴｸｽﾎﾟｰﾄ..."));
        with.btnHelp->click();
    }
    // Exactly one entry, so the request came from the click on the second dialog and building the
    // first asked for no help.
    EXPECT_EQ(ui.services.helpTopics, std::vector<QString>{QStringLiteral("preview/some_page.html")});
}

} // namespace
} // namespace preview
