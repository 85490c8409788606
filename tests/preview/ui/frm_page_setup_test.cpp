/*
 * Drives the page setup dialog without a user and compares three things: the stored keys of an ini
 * file, what the controls show after loading, and what is in the file after OK or Cancel. A test
 * usually prepares the file, loads a dialog, changes its controls directly and calls the button
 * handlers, then reads the file again or loads a second dialog. Messages, beeps and help requests
 * are caught by a scripted service object instead of reaching the screen. The expected texts and
 * numbers depend on the defaults that CreateINIFile writes.
 */
#include "preview/ui/frm_page_setup.h"

#include "preview/core/settings_file.h"
#include "preview/ui/int_field.h"
#include "model/private_profile.h"
#include "model/qt/ui_services.h"
#include "tests/ui/key_press.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace preview {
namespace {

using kelpo::CPrivateProfile;

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Each test gets its own temporary folder, so nothing stored by one test reaches another. SetUp
// settles the path of the ini file but does not create it; it comes into being with the first
// put(), CreateINIFile() or saving dialog.
class PageSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ini = dir.filePath("Preview.ini").toStdString();
    }

    // The path and the printer name are set before Form_Load, which fills the controls from them.
    // The dialog is returned without being shown; tests that need focus or a real close call
    // show() themselves.
    std::unique_ptr<frmPageSetup> load(const QString& printer = QString())
    {
        auto d = std::make_unique<frmPageSetup>();
        d->setPreviewIniPath(ini);
        d->setPrinterDeviceName(printer);
        d->Form_Load();
        return d;
    }
    // These tests rely on a missing key, or a missing file, reading as an empty string. An
    // expected "" therefore does not tell an absent key from one stored empty.
    std::string get(const char* section, const char* key) const
    {
        return CPrivateProfile::GetValueString(ini, section, key);
    }
    void put(const char* section, const char* key, const std::string& value) const
    {
        CPrivateProfile::SetValueString(ini, section, key, value);
    }

    QTemporaryDir dir;
    std::string ini;
    kelpo::ScopedScriptedUi ui;
};

// What the controls show of the settings, in one struct so that a table can name it.
struct Shown {
    QString paper;
    bool landscape;
    // In the order of numYohaku: top, bottom, left, right.
    long margins[4];
    long pageInit;
    // The part arrays here and below run left, centre, right.
    bool header, headerParts[3];
    long headerDistance;
    QString headerTexts[3];
    bool footer, footerParts[3];
    long footerDistance;
    QString footerTexts[3];
    QString bodyFont, size0, size1;
};

// Uses EXPECT throughout, so one call reports every control that differs instead of stopping at
// the first.
void ExpectShown(const frmPageSetup& d, const Shown& e)
{
    EXPECT_EQ(d.cboYSize->currentText(), e.paper);
    EXPECT_EQ(d.optMuki[1]->isChecked(), e.landscape);
    // Both option buttons are checked, so a state with neither or both of them on fails too.
    EXPECT_EQ(d.optMuki[0]->isChecked(), !e.landscape);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(d.numYohaku[i]->value(), e.margins[i]) << i;
    EXPECT_EQ(d.numPage->value(), e.pageInit);
    EXPECT_EQ(d.chkHeader->isChecked(), e.header);
    EXPECT_EQ(d.numHeaderMargin->value(), e.headerDistance);
    const QCheckBox* hp[] = {d.chkHeaderL, d.chkHeaderC, d.chkHeaderR};
    const QLineEdit* ht[] = {d.txtHeaderL, d.txtHeaderC, d.txtHeaderR};
    const QCheckBox* fp[] = {d.chkFooterL, d.chkFooterC, d.chkFooterR};
    const QLineEdit* ft[] = {d.txtFooterL, d.txtFooterC, d.txtFooterR};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hp[i]->isChecked(), e.headerParts[i]) << i;
        EXPECT_EQ(ht[i]->text(), e.headerTexts[i]) << i;
        EXPECT_EQ(fp[i]->isChecked(), e.footerParts[i]) << i;
        EXPECT_EQ(ft[i]->text(), e.footerTexts[i]) << i;
    }
    EXPECT_EQ(d.chkFooter->isChecked(), e.footer);
    EXPECT_EQ(d.numFooterMargin->value(), e.footerDistance);
    EXPECT_EQ(d.cboHFont->currentText(), e.bodyFont);
    EXPECT_EQ(d.cboHHSize->currentText(), e.size0);
    EXPECT_EQ(d.cboHSSize->currentText(), e.size1);
}

TEST_F(PageSetup, AFileWithoutTheKeysOpensWithTheFreshFilesValues)
{
    // No file at all, a file holding only other sections and the fresh file open alike,
    // on the values the viewer then uses: a key that is missing takes the fresh file's.
    enum class File { None, OtherKeys, Fresh };
    for (File file : {File::None, File::OtherKeys, File::Fresh}) {
        SCOPED_TRACE(static_cast<int>(file));
        // Each state starts without a file, so that the keys of the state before cannot stand in
        // for missing ones. For File::None nothing is written afterwards and the dialog has to
        // open without any file.
        QFile::remove(QString::fromStdString(ini));
        if (file == File::OtherKeys)
            put("Printer", "Device", "P1");
        if (file == File::Fresh)
            CreateINIFile(ini);
        auto d = load(QStringLiteral("Printer-A"));
        ExpectShown(*d, Shown{U("A4"), false, {25, 25, 25, 25}, 1,
                              true, {true, false, true}, 15, {U("(日付)%d (時間)%t"), U("（未定義）"), U("(ﾌｧｲﾙ名)%f")},
                              true, {false, true, false}, 15, {U("（未定義）"), U("- %p -"), U("（未定義）")},
                              U("ＭＳ 明朝"), U("10.0"), U("8.0")});
        // Slot 1 holds the header's font and slot 2 the footer's, the same order as the rows of
        // lstHeader.
        EXPECT_EQ(d->slot(1).name, U("ＭＳ 明朝"));
        EXPECT_EQ(d->slot(1).size, U("8.0"));
        EXPECT_EQ(d->slot(2).name, U("Courier New"));
        EXPECT_EQ(d->slot(2).size, U("8.0"));
        // Bold, italic and underline are off in both slots; one sum covers the three flags.
        for (int k = 1; k <= 2; ++k)
            EXPECT_EQ(d->slot(k).bold + d->slot(k).italic + d->slot(k).underline, 0);
        EXPECT_EQ(d->lstHeader->currentRow(), 0);
        EXPECT_EQ(d->cboFont->currentText(), U("ＭＳ 明朝"));
        EXPECT_EQ(d->cboSize->currentText(), U("8.0"));
        EXPECT_EQ(d->lblPrinter->text(), QStringLiteral("Printer-A"));
        EXPECT_EQ(d->TabStrip1->currentIndex(), 0);
        EXPECT_EQ(d->pages->currentWidget(), d->fraYoushi);
        EXPECT_EQ(d->picMukiStack->currentWidget(), d->PicMuki[0]);
    }
}

TEST_F(PageSetup, NoPrinterShowsTheUnchosenMark)
{
    auto d = load();
    EXPECT_EQ(d->lblPrinter->text(), U("(未選択)"));
}

// Each case stores a single key in an otherwise empty file and looks at the one control that shows
// it. Numbers are checked on reading, while paper names, font names and sizes are shown just as
// stored, even when they are not in the list.
TEST_F(PageSetup, StoredValuesThatCountAsMissingOrAreKeptAsTheyStand)
{
    struct Case {
        const char* section;
        const char* key;
        const char* stored;
        const char* expected; // what the control shows
    };
    // For the margins 0 counts as missing and gives 25, a fraction is dropped (12.5 gives 12) and
    // an exponent is understood (1e1 gives 10). The first page number treats 0 as missing too, yet
    // keeps a negative value such as -3.
    const Case cases[] = {
        {"Page", "Top(mm)", "0", "25"},
        {"Page", "Bottom(mm)", "12.5", "12"},
        {"Page", "Left(mm)", "abc", "25"},
        // Numbers that cannot be read or lie outside their fields' ranges read as missing,
        // as the viewer reads them.
        {"Page", "Right(mm)", "150", "25"},
        {"Page", "Top(mm)", "1e308", "25"},
        {"Page", "Left(mm)", "1e1", "10"},
        {"Page", "PageInit", "0", "1"},
        {"Page", "PageInit", "-3", "-3"},
        {"Page", "PageInit", "10000", "1"},
        {"Header", "Margin(mm)", "0", "15"},
        {"Header", "Margin(mm)", "1000", "15"},
        {"Footer", "Margin(mm)", "7", "7"},
        {"Footer", "Margin(mm)", "NaN", "15"},
        {"Page", "PaperSize", "Letter", "Letter"},
        {"Page", "PaperSize", "b5", "b5"},
        {"Header", "strC", "", "（未定義）"},
        {"Footer", "strL", "左の文字", "左の文字"},
        {"StdFont", "Name", "NoSuchFace", "NoSuchFace"},
        {"StdFont", "Size0", "12pt", "12pt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.key + "=" + c.stored);
        QFile::remove(QString::fromStdString(ini));
        put(c.section, c.key, c.stored);
        auto d = load();
        // Stays empty if no branch below matches, so a case with a key the chain does not know
        // fails unless it expects an empty text. The branches for strC and strL do not look at the
        // section: strC is read from the header and strL from the footer, and new cases have to
        // keep to those pairings or extend the chain.
        QString shown;
        const std::string section = c.section;
        const std::string key = c.key;
        if (section == "Page" && key == "PaperSize")
            shown = d->cboYSize->currentText();
        else if (section == "Page" && key == "PageInit")
            shown = d->numPage->text();
        else if (section == "Page") {
            const char* keys[] = {"Top(mm)", "Bottom(mm)", "Left(mm)", "Right(mm)"};
            for (std::size_t i = 0; i < 4; ++i)
                if (key == keys[i])
                    shown = d->numYohaku[i]->text();
        } else if (key == "Margin(mm)")
            shown = (section == "Header" ? d->numHeaderMargin : d->numFooterMargin)->text();
        else if (key == "strC")
            shown = d->txtHeaderC->text();
        else if (key == "strL")
            shown = d->txtFooterL->text();
        else if (key == "Name")
            shown = d->cboHFont->currentText();
        else if (key == "Size0")
            shown = d->cboHHSize->currentText();
        EXPECT_EQ(shown, U(c.expected));
    }
}

// The comparison is exact: a lower-case y, a doubled YY, another letter and an empty value all
// open as portrait. The picture beside the options has to agree with the chosen one from the
// start, not just after a click.
TEST_F(PageSetup, OrientationOpensLandscapeOnlyForAnUpperCaseY)
{
    const struct {
        const char* stored;
        bool landscape;
    } cases[] = {{"Y", true}, {"y", false}, {"T", false}, {"", false}, {"YY", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        put("Page", "Orientation", c.stored);
        auto d = load();
        EXPECT_EQ(d->optMuki[1]->isChecked(), c.landscape);
        EXPECT_EQ(d->picMukiStack->currentWidget(), d->PicMuki[c.landscape ? 1 : 0]);
        // Choosing the other option brings its picture to the front.
        d->optMuki[c.landscape ? 0 : 1]->setChecked(true);
        EXPECT_EQ(d->picMukiStack->currentWidget(), d->PicMuki[c.landscape ? 0 : 1]);
    }
}

TEST_F(PageSetup, OkWritesEveryValueInItsForm)
{
    CreateINIFile(ini);
    // Given a value of its own before loading, so that the check at the end can tell a key left
    // alone from one rewritten.
    put("Header", "FontColor", "7");
    auto d = load();
    d->cboYSize->setEditText(QStringLiteral("B4"));
    d->optMuki[1]->setChecked(true);
    d->numYohaku[0]->setValue(10);
    d->numYohaku[3]->setValue(0);
    d->numPage->setValue(-3);
    // The flag goes off while the parts keep their state: the table below expects flg 0 together
    // with flgL 1.
    d->chkHeader->setChecked(false); // switched off: its texts are still written
    d->txtHeaderL->setText(QStringLiteral("L %p"));
    d->chkFooterL->setChecked(true);
    d->txtFooterR->setText(QString());
    d->numFooterMargin->setValue(999);
    d->cboHFont->setEditText(QStringLiteral("Typed Face"));
    d->cboHHSize->setEditText(QStringLiteral("11.5"));
    d->btnOk_Click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_TRUE(ui.services.messages.empty());

    // Mixes edited values with untouched ones, because OK writes the whole set and must not
    // disturb what was not edited. The Printer and Font1 rows stand for sections this test does
    // not touch. An empty expected value, as for the footer's strR, also replaces the default text
    // rather than leaving it.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } expected[] = {
        {"Page", "PaperSize", "B4"},       {"Page", "Orientation", "Y"},
        {"Page", "Top(mm)", "10"},         {"Page", "Bottom(mm)", "25"},
        {"Page", "Right(mm)", "0"},        {"Page", "PageInit", "-3"},
        {"Header", "flg", "0"},            {"Header", "Margin(mm)", "15"},
        {"Header", "flgL", "1"},           {"Header", "flgC", "0"},
        {"Header", "strL", "L %p"},        {"Header", "strC", "（未定義）"},
        {"Header", "strR", "(ﾌｧｲﾙ名)%f"}, {"Footer", "flg", "1"},
        {"Footer", "Margin(mm)", "999"},   {"Footer", "flgL", "1"},
        {"Footer", "strR", ""},            {"Footer", "strC", "- %p -"},
        {"StdFont", "Name", "Typed Face"}, {"StdFont", "Size0", "11.5"},
        {"StdFont", "Size1", "8.0"},       {"Header", "FontName", "ＭＳ 明朝"},
        {"Header", "FontSize", "8.0"},     {"Header", "FontBold", "0"},
        {"Footer", "FontName", "Courier New"},
        {"Header", "FontColor", "7"}, // colour keys are not the dialog's
        {"Printer", "Device", ""},         {"Font1", "Size", "10"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(get(e.section, e.key), e.value) << e.section << " " << e.key;
    // The window position goes under the dialog's own section; the section named Preview must not
    // receive one.
    EXPECT_NE(get("frmPageSetup", "Top"), "");
    EXPECT_EQ(get("Preview", "Top"), "");
}

// The match with the list is exact, so a lower-case a4 and an A4 with a trailing blank are both
// written as an empty value. This concerns what OK writes; a foreign name already in the file is
// still shown as it stands when the dialog opens.
TEST_F(PageSetup, PaperTextsOutsideTheListAreWrittenEmptyAndReopenAsA4)
{
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"A3", "A3"}, {"A5", "A5"}, {"B5", "B5"}, {"a4", ""}, {"User", ""}, {"A4 ", ""}, {"", ""}};
    // The file is kept from case to case on purpose: before a4 is typed it still holds B5, so
    // finding an empty value afterwards proves that OK overwrote the key.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto d = load();
        d->cboYSize->setEditText(QString::fromUtf8(c.typed));
        d->btnOk_Click();
        EXPECT_EQ(get("Page", "PaperSize"), c.written);
        auto again = load();
        // An empty value counts as missing on the next opening, hence A4.
        EXPECT_EQ(again->cboYSize->currentText(), *c.written ? U(c.written) : U("A4"));
    }
}

TEST_F(PageSetup, CancelAndTheCloseBoxWriteOnlyThePosition)
{
    CreateINIFile(ini);
    for (bool closeBox : {false, true}) {
        auto d = load();
        d->numPage->setValue(9);
        d->txtHeaderL->setText(QStringLiteral("changed"));
        d->cboYSize->setEditText(QStringLiteral("A3"));
        d->move(160, 96);
        if (closeBox) {
            // QDialog's own close handling rejects a dialog while it is visible, so it has to be
            // shown before it is closed.
            d->show();
            d->close();
        } else {
            d->btnCancel_Click();
        }
        EXPECT_EQ(d->result(), QDialog::Rejected);
        // Walks through all default settings rather than the three edited ones, so a stray write
        // to any of these keys is noticed.
        for (const DefaultSetting& s : kDefaultSettings)
            EXPECT_EQ(get(std::string(s.section).c_str(), std::string(s.key).c_str()), s.value)
                << s.section << " " << s.key;
        // Positions are stored in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, so the
        // position 160, 96 is stored as Left 2400 and Top 1440. The actual x() and y() are used
        // because a window system may place the window elsewhere than asked.
        const double twipsX = 1440.0 / d->logicalDpiX();
        const double twipsY = 1440.0 / d->logicalDpiY();
        EXPECT_EQ(CPrivateProfile::GetValueLong(ini, "frmPageSetup", "Left"),
                  static_cast<long>(std::nearbyint(d->x() * twipsX)));
        EXPECT_EQ(CPrivateProfile::GetValueLong(ini, "frmPageSetup", "Top"),
                  static_cast<long>(std::nearbyint(d->y() * twipsY)));
        // The second pass needs a fresh file; otherwise the position saved by the first would
        // still be there to satisfy the checks.
        QFile::remove(QString::fromStdString(ini));
        CreateINIFile(ini);
    }
}

// Top and left are judged separately: with 0 and 720 the dialog is centred vertically but takes
// its stored place horizontally. The last case lies far outside any screen and also tries the
// largest 32-bit value.
TEST_F(PageSetup, AStoredPositionIsUsedAndOneBelowOneOrOffTheScreenCentres)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const struct {
        long top;
        long left;
    } cases[] = {{0, 0}, {1440, 0}, {0, 720}, {-5, 1440}, {720, 1440}, {99999999, 2147483647}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.top) + "," + std::to_string(c.left));
        put("frmPageSetup", "Top", std::to_string(c.top));
        put("frmPageSetup", "Left", std::to_string(c.left));
        auto d = load();
        // Below 1 or off the screen: centred.
        const auto at = [](long stored, double dpi, int start, int extent, int window) {
            const double px = std::nearbyint(stored * dpi / 1440.0);
            return stored < 1 || px >= extent ? start + std::max(0, (extent - window) / 2) : static_cast<int>(px);
        };
        const int y = at(c.top, d->logicalDpiY(), screen.top(), screen.height(), d->height());
        const int x = at(c.left, d->logicalDpiX(), screen.left(), screen.width(), d->width());
        EXPECT_EQ(d->y(), y);
        EXPECT_EQ(d->x(), x);
        // Cancel saves the position as well. Pixels are whole, so the way back to twips can be off
        // by a fraction of one; the tolerance is one pixel's worth, 15 twips at 96 dpi.
        d->btnCancel_Click();
        // The position written back reads as the one stored (twips, to the pixel).
        EXPECT_NEAR(CPrivateProfile::GetValueLong(ini, "frmPageSetup", "Top"), std::nearbyint(y * 1440.0 / d->logicalDpiY()),
                    1440.0 / d->logicalDpiY());
    }
}

TEST_F(PageSetup, EnableRulesFollowTheCheckBoxesAtOpeningAndLater)
{
    // The flag is stored alike for header and footer. The last case holds a 2, neither on nor off,
    // to reach the fallback.
    const struct {
        long flg;
        long parts[3];
    } cases[] = {
        {0, {1, 1, 1}}, {1, {1, 0, 1}}, {1, {0, 0, 0}}, {1, {1, 1, 1}}, {0, {0, 0, 0}}, {2, {1, 1, 1}},
    };
    const char* partKeys[] = {"flgL", "flgC", "flgR"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.flg) + std::to_string(c.parts[0]) + std::to_string(c.parts[1]) +
                     std::to_string(c.parts[2]));
        for (const char* section : {"Header", "Footer"}) {
            put(section, "flg", std::to_string(c.flg));
            for (int i = 0; i < 3; ++i)
                put(section, partKeys[i], std::to_string(c.parts[i]));
        }
        auto d = load();
        // Gathers the controls that depend on one another, so that the header and the footer go
        // through the same checks.
        struct Group {
            QCheckBox* flag;
            IntField* distance;
            QCheckBox* parts[3];
            QLineEdit* texts[3];
        };
        const Group groups[] = {
            {d->chkHeader, d->numHeaderMargin, {d->chkHeaderL, d->chkHeaderC, d->chkHeaderR},
             {d->txtHeaderL, d->txtHeaderC, d->txtHeaderR}},
            {d->chkFooter, d->numFooterMargin, {d->chkFooterL, d->chkFooterC, d->chkFooterR},
             {d->txtFooterL, d->txtFooterC, d->txtFooterR}},
        };
        // Takes the expected state from the boxes as they are at that moment, so it can be called
        // again after each change. The distance and the part boxes follow the main box; a text
        // field needs both the main box and its own part box.
        const auto check = [](const Group& g) {
            const bool on = g.flag->isChecked();
            EXPECT_EQ(g.distance->isEnabled(), on);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(g.parts[i]->isEnabled(), on);
                EXPECT_EQ(g.texts[i]->isEnabled(), on && g.parts[i]->isChecked());
            }
        };
        for (const Group& g : groups) {
            // A flag other than 0 or 1 takes the fresh file's, which shows both lines.
            EXPECT_EQ(g.flag->isChecked(), c.flg != 0);
            check(g);
            // Every change of a box applies the rules again.
            g.flag->setChecked(!g.flag->isChecked());
            check(g);
            // The centre part is flipped while the main box is in its opposite state, then the
            // main box returns. With flag 1 and parts 1, 0, 1 the centre box is ticked while
            // everything is disabled, and its text field must become enabled once the main box is
            // back on.
            g.parts[1]->setChecked(!g.parts[1]->isChecked());
            check(g);
            g.flag->setChecked(!g.flag->isChecked());
            check(g);
        }
    }
}

TEST_F(PageSetup, RangeChecksGiveTheFieldsMessageAndKeepOkFromActing)
{
    struct Case {
        // A pointer to member, since the table is made before any dialog exists; it is applied to
        // each case's own dialog further down. The margins are an array and are reached by index
        // instead.
        IntField* frmPageSetup::*single;
        int yohaku; // index into numYohaku when single is null
        long value;
        const char* title;
        const char* message; // nullptr: in range
    };
    // Includes the limits themselves, 0, 99, 999 and -9999, which are accepted, and values one
    // step beyond them, which are not.
    const Case cases[] = {
        {nullptr, 0, 100, "上端(mm)", "入力範囲：0 ～ 99"},
        {nullptr, 1, -1, "下端(mm)", "入力範囲：0 ～ 99"},
        {nullptr, 2, 99, "左端(mm)", nullptr},
        {nullptr, 3, 0, "右端(mm)", nullptr},
        {&frmPageSetup::numHeaderMargin, 0, 1000, "位置(mm)", "入力範囲：0 ～ 999"},
        {&frmPageSetup::numFooterMargin, 0, 999, "位置(mm)", nullptr},
        {&frmPageSetup::numPage, 0, -10000, "ページNo初期値", "入力範囲：-9999 ～ 9999"},
        {&frmPageSetup::numPage, 0, 10000, "ページNo初期値", "入力範囲：-9999 ～ 9999"},
        {&frmPageSetup::numPage, 0, -9999, "ページNo初期値", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + std::to_string(c.value));
        QFile::remove(QString::fromStdString(ini));
        ui.services.messages.clear();
        ui.services.beeps = 0;
        auto d = load();
        IntField* field = c.single ? (*d).*c.single : d->numYohaku[static_cast<std::size_t>(c.yohaku)];
        EXPECT_EQ(field->label(), U(c.title));
        // Moves to the font page, which holds none of the tested fields, so that the check has to
        // bring the right page forward by itself.
        d->TabStrip1->setCurrentIndex(2);
        field->setValue(c.value);
        // checkRange returns true for a value in range; otherwise it returns false and shows the
        // message itself.
        EXPECT_EQ(field->checkRange(), c.message == nullptr);
        d->btnOk_Click();
        if (!c.message) {
            EXPECT_TRUE(ui.services.messages.empty());
            EXPECT_EQ(d->result(), QDialog::Accepted);
            // The file was removed at the start of the case, so the paper size serves as the sign
            // that OK wrote the settings. In the failing cases below the same key must still be
            // empty.
            EXPECT_EQ(get("Page", "PaperSize"), "A4");
            continue;
        }
        // The check showed the message once; OK after it does not show it again and
        // writes nothing.
        ASSERT_EQ(ui.services.messages.size(), 1u);
        EXPECT_EQ(ui.services.beeps, 1);
        EXPECT_EQ(ui.services.messages[0].text, U(c.message));
        EXPECT_EQ(ui.services.messages[0].title, U(c.title));
        EXPECT_EQ(ui.services.messages[0].icon, kelpo::MsgIcon::Information);
        EXPECT_NE(d->result(), QDialog::Accepted);
        EXPECT_EQ(get("Page", "PaperSize"), "");
        // The field's page comes to the front so that the field can hold the focus.
        EXPECT_TRUE(d->pages->currentWidget()->isAncestorOf(field));
        EXPECT_EQ(d->pages->currentIndex(), d->TabStrip1->currentIndex());
        // A second OK after another value out of range checks again.
        field->setValue(c.value * 2);
        d->btnOk_Click();
        EXPECT_EQ(ui.services.messages.size(), 2u);
        // 0 and 5 lie within the range of every field in the table, so OK goes through and the
        // count of messages stays at two.
        field->setValue(c.value < 0 ? 0 : 5);
        d->btnOk_Click();
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(ui.services.messages.size(), 2u);
    }
}

// Covers the check that runs when the focus leaves a field, as opposed to the one made by OK. It
// needs a shown, active window and real focus events, hence the calls to processEvents between the
// steps.
TEST_F(PageSetup, LeavingAFieldOutOfRangeBringsTheMessageAndTheFocusBack)
{
    auto d = load();
    d->show();
    QApplication::setActiveWindow(d.get());
    d->TabStrip1->setCurrentIndex(0);
    d->numYohaku[0]->setFocus();
    QApplication::processEvents();
    // Without focus nothing could leave the field and the rest would fail for reasons outside the
    // dialog, so the test is skipped.
    if (!d->numYohaku[0]->hasFocus())
        GTEST_SKIP() << "the platform gives no focus";
    // Above the limit of 99. The check must wait until the focus moves to the next field below.
    d->numYohaku[0]->setText(QStringLiteral("120"));
    d->numYohaku[1]->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(ui.services.messages.size(), 1u);
    EXPECT_EQ(ui.services.messages[0].text, U("入力範囲：0 ～ 99"));
    EXPECT_EQ(ui.services.messages[0].title, U("上端(mm)"));
    EXPECT_TRUE(d->numYohaku[0]->hasFocus());
    // Another tab cannot take the page away while the field is out of range.
    d->TabStrip1->setCurrentIndex(2);
    QApplication::processEvents();
    // The tab strip and the page stack must both stay on the first page; if one of them moved
    // alone, the tab would no longer match the page shown.
    EXPECT_EQ(d->TabStrip1->currentIndex(), 0);
    EXPECT_EQ(d->pages->currentWidget(), d->fraYoushi);
    ASSERT_EQ(ui.services.messages.size(), 2u);
    EXPECT_EQ(ui.services.messages[1].title, U("上端(mm)"));
    EXPECT_TRUE(d->numYohaku[0]->hasFocus());
    // In range, leaving is quiet.
    d->numYohaku[0]->setText(QStringLiteral("30"));
    d->numYohaku[1]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(ui.services.messages.size(), 2u);
    EXPECT_TRUE(d->numYohaku[1]->hasFocus());
    d->TabStrip1->setCurrentIndex(2);
    EXPECT_EQ(d->pages->currentWidget(), d->fraFont);
    d->btnCancel_Click();
}

TEST_F(PageSetup, FontSlotsKeepTheEditsOfBothAndOkWritesThem)
{
    CreateINIFile(ini);
    // Starts the footer's italic switched on, so that the test can see it load with its slot, be
    // switched off and be saved as 0.
    put("Footer", "FontItalic", "1");
    // The two passes press OK with a different slot on show. Edits of the shown slot may exist
    // only in the controls until then, so OK has to collect them, while those of the other slot
    // must have been kept when the row changed.
    for (bool okOnFooter : {false, true}) {
        SCOPED_TRACE(okOnFooter);
        auto d = load();
        // Header slot shown first.
        EXPECT_EQ(d->cboFont->currentText(), U("ＭＳ 明朝"));
        // chkE holds bold, italic and underline at 0, 1 and 2, as the keys checked at the end
        // show.
        d->cboFont->setEditText(QStringLiteral("IPAGothic"));
        d->cboSize->setEditText(QStringLiteral("12.0"));
        d->chkE[0]->setChecked(true);
        // Changing the row has to store the header's edits before the footer's values replace them
        // in the same controls.
        d->lstHeader->setCurrentRow(1);
        EXPECT_EQ(d->cboFont->currentText(), U("Courier New"));
        EXPECT_EQ(d->cboSize->currentText(), U("8.0"));
        EXPECT_FALSE(d->chkE[0]->isChecked());
        EXPECT_TRUE(d->chkE[1]->isChecked());
        d->cboFont->setEditText(QStringLiteral("Typed Footer Face"));
        d->chkE[2]->setChecked(true);
        d->chkE[1]->setChecked(false);
        if (!okOnFooter) {
            d->lstHeader->setCurrentRow(0);
            EXPECT_EQ(d->cboFont->currentText(), U("IPAGothic"));
            EXPECT_EQ(d->cboSize->currentText(), U("12.0"));
            EXPECT_TRUE(d->chkE[0]->isChecked());
            // Returning to the header must likewise have put the footer's typed name into its
            // slot.
            EXPECT_EQ(d->slot(2).name, U("Typed Footer Face"));
        }
        d->btnOk_Click();
        EXPECT_EQ(get("Header", "FontName"), "IPAGothic");
        EXPECT_EQ(get("Header", "FontSize"), "12.0");
        EXPECT_EQ(get("Header", "FontBold"), "1");
        EXPECT_EQ(get("Header", "FontItalic"), "0");
        EXPECT_EQ(get("Footer", "FontName"), "Typed Footer Face");
        EXPECT_EQ(get("Footer", "FontSize"), "8.0");
        EXPECT_EQ(get("Footer", "FontItalic"), "0");
        EXPECT_EQ(get("Footer", "FontUnderLine"), "1");
        EXPECT_EQ(get("Footer", "FontBold"), "0");
        // Undoes what OK wrote, so that the second pass finds the same defaults and the same
        // italic footer.
        QFile::remove(QString::fromStdString(ini));
        CreateINIFile(ini);
        put("Footer", "FontItalic", "1");
    }
}

// A slot flag other than 0 or 1 reads as 0, as the viewer reads it (off), whether or
// not its slot is shown; OK writes that back.
TEST_F(PageSetup, ASlotFlagOtherThanZeroOrOneReadsAsOff)
{
    // The footer's slot is not on show after loading, the header's is, so one flag of each kind is
    // covered.
    put("Footer", "FontBold", "5");
    put("Header", "FontItalic", "-1");
    put("Header", "FontUnderLine", "1");
    auto d = load();
    EXPECT_FALSE(d->chkE[1]->isChecked());
    EXPECT_TRUE(d->chkE[2]->isChecked());
    d->btnOk_Click();
    EXPECT_EQ(get("Footer", "FontBold"), "0");
    // This key was never put into the file; OK writes the flags that were left at their defaults
    // too.
    EXPECT_EQ(get("Header", "FontBold"), "0");
    EXPECT_EQ(get("Header", "FontItalic"), "0");
    EXPECT_EQ(get("Header", "FontUnderLine"), "1");
}

TEST_F(PageSetup, ListsOfFontsAndSizes)
{
    auto d = load();
    ASSERT_GT(d->cboHFont->count(), 0);
    // The editor's font list and the body font's list must hold the same names in the same order.
    ASSERT_EQ(d->cboFont->count(), d->cboHFont->count());
    for (int i = 0; i < d->cboHFont->count(); ++i) {
        EXPECT_EQ(d->cboFont->itemText(i), d->cboHFont->itemText(i));
        EXPECT_FALSE(d->cboHFont->itemText(i).isEmpty());
        // On Windows a leading @ marks the variant of a font for vertical writing, which has no
        // place in these lists.
        EXPECT_FALSE(d->cboHFont->itemText(i).startsWith(QLatin1Char('@')));
    }
    // The fonts named in these tests have to be installed where they run.
    EXPECT_GE(d->cboHFont->findText(QStringLiteral("IPAGothic")), 0);
    for (QComboBox* box : {d->cboHHSize, d->cboHSSize, d->cboSize}) {
        // One entry per whole point from 5 to 20, so index i stands for 5 + i points: index 5 is
        // 10.0 and index 15 is 20.0.
        ASSERT_EQ(box->count(), 16);
        EXPECT_EQ(box->itemText(0), QStringLiteral("5.0"));
        EXPECT_EQ(box->itemText(5), QStringLiteral("10.0"));
        EXPECT_EQ(box->itemText(15), QStringLiteral("20.0"));
        EXPECT_TRUE(box->isEditable());
    }
    ASSERT_EQ(d->cboYSize->count(), 5);
    EXPECT_EQ(d->cboYSize->itemText(0), QStringLiteral("A3"));
    EXPECT_EQ(d->cboYSize->itemText(4), QStringLiteral("B5"));
    EXPECT_EQ(d->txtHeaderL->maxLength(), 40);
    EXPECT_EQ(d->txtFooterR->maxLength(), 40);
}

TEST_F(PageSetup, TheSampleShowsTheEditorsFontCentredInItsBox)
{
    const struct {
        const char* face;
        const char* size;
        const char* text;
        double points; // 0: the size before
    } cases[] = {
        {"IPAGothic", "12.0", "Aaあぁアァ亜宇", 12},
        {"ＭＳ 明朝", "10.0", "Aaあぁアァ亜宇", 10}, // drawn with the face the document uses
        {"IPAMincho", "20.0", "Aaあぁアァ亜宇", 20},
        {"DejaVu Sans", "9.5pt", "AaBbYyZz", 9.5},
        {"DejaVu Sans", "big", "AaBbYyZz", 0},
    };
    auto d = load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        // Taken before the editor is changed, because the case without a readable size is compared
        // with it.
        const double before = d->lblSample->font().pointSizeF();
        d->cboFont->setEditText(QString::fromUtf8(c.face));
        d->cboSize->setEditText(QString::fromUtf8(c.size));
        d->chkE[1]->setChecked(true);
        // Called directly, since setting the edit text alone does not renew the sample.
        d->UpdateSample();
        EXPECT_EQ(d->lblSample->text(), U(c.text));
        EXPECT_DOUBLE_EQ(d->lblSample->font().pointSizeF(), c.points > 0 ? c.points : before);
        EXPECT_TRUE(d->lblSample->font().italic());
        // The family is compared through SampleFamily because the face drawn may differ from the
        // one named: ＭＳ 明朝 is drawn with IPAMincho.
        EXPECT_EQ(d->lblSample->font().family(), SampleFamily(U(c.face)));
        EXPECT_FALSE(d->lblSample->font().bold());
        const QRect box = d->picPreview->rect();
        const QRect label = d->lblSample->geometry();
        // The same whole-number division as in the dialog is expected, and a label wider or higher
        // than the box begins at its edge instead of at a negative offset.
        EXPECT_EQ(label.left(), std::max(0, (box.width() - label.width()) / 2));
        EXPECT_EQ(label.top(), std::max(0, (box.height() - label.height()) / 2));
    }
    EXPECT_EQ(SampleFamily(U("ＭＳ 明朝")), QStringLiteral("IPAMincho"));
    // Typing alone does not refresh the sample; a choice from the list does.
    d->cboFont->setEditText(QStringLiteral("IPAGothic"));
    d->UpdateSample();
    d->cboFont->setEditText(QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(d->lblSample->text(), U("Aaあぁアァ亜宇"));
    const int dejavu = d->cboFont->findText(QStringLiteral("DejaVu Sans"));
    ASSERT_GE(dejavu, 0);
    d->cboFont->setCurrentIndex(dejavu);
    // Qt sends activated when a user picks an entry, not when the index is set from code, so the
    // signal is emitted by hand.
    emit d->cboFont->activated(dejavu);
    EXPECT_EQ(d->lblSample->text(), U("AaBbYyZz"));
}

TEST_F(PageSetup, TabsBringTheirPagesToTheFront)
{
    auto d = load();
    QWidget* const expected[] = {d->fraYoushi, d->fraHF, d->fraFont};
    EXPECT_EQ(d->TabStrip1->count(), 3);
    EXPECT_EQ(d->TabStrip1->tabText(1), U("ヘッダ・フッタ"));
    // The dialog opens on tab 0, so starting with 2 makes each of the three steps a real change of
    // page.
    for (int i : {2, 0, 1}) {
        d->TabStrip1->setCurrentIndex(i);
        EXPECT_EQ(d->pages->currentWidget(), expected[i]);
    }
}

TEST_F(PageSetup, LongPartTextsTravelWholeThroughTheFile)
{
    // Forty of these characters take 120 bytes in UTF-8 and 80 in cp932, so a limit counted in
    // bytes anywhere on the way would cut the text.
    const QString forty = QString(U("あ")).repeated(40);
    auto d = load();
    d->txtHeaderC->setText(forty + U("い")); // the field takes 40 characters
    EXPECT_EQ(d->txtHeaderC->text(), forty);
    d->btnOk_Click();
    auto again = load();
    EXPECT_EQ(again->txtHeaderC->text(), forty);
}

TEST_F(PageSetup, CaptionAndHelpAreTakenFromTheCaller)
{
    // Built by hand instead of through load(), because the caption and the help topic have to be
    // set before Form_Load.
    auto d = std::make_unique<frmPageSetup>();
    d->setPreviewIniPath(ini);
    d->setUsrCaption(QStringLiteral("own caption"));
    d->setUsrHelpTopic(QStringLiteral("preview/some_page.html"));
    d->Form_Load();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("own caption"));
    kelpo::PressHelpKey(d.get());
    d->hide();
    // Without a topic F1 asks for nothing.
    auto plain = load();
    kelpo::PressHelpKey(plain.get());
    plain->hide();
    // Checked after both key presses: the single entry comes from the first dialog, which shows
    // that the second added none.
    EXPECT_EQ(ui.services.helpTopics, std::vector<QString>{QStringLiteral("preview/some_page.html")});
    // A dialog given no caption falls back to its own title.
    EXPECT_EQ(plain->windowTitle(), U("ﾍﾟｰｼﾞ設定"));
    EXPECT_EQ(plain->btnOk->text(), U("OK(&O)"));
    EXPECT_EQ(plain->btnCancel->text(), U("ｷｬﾝｾﾙ(&C)"));
}

} // namespace
} // namespace preview
