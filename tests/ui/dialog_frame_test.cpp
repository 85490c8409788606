/*
 * Opens the input dialogs and checks the behaviour they share: what OK, Cancel, Escape and the
 * close box do to the stored input, where a dialog is placed, and how focus moves through it. The
 * tests of stored values attach a dialog, load it from Globals(), type or press something, and
 * then compare Globals() and UsrTag. Messages, beeps and help requests are read back from
 * services(). Positions are kept in the settings in twips, so they are scaled by TwipsPerPixel
 * before they are compared with widget positions.
 */
#include "model/private_profile.h"
#include "ui/frm_inp_jyoken.h"
#include "ui/frm_inp_keijyo.h"
#include "ui/frm_inp_sonota.h"
#include "ui/frm_inp_sp.h"
#include "ui/frm_inp_tokki.h"
#include "ui/ini_settings.h"
#include "ui/input_handlers.h"
#include "ui/number_field.h"
#include "ui/text_field.h"
#include "key_press.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <memory>

namespace kelpo {
namespace {

using DialogFrame = UiTest;

TEST_F(DialogFrame, OkWithoutChangesConfirmsTheGroupAndMarksTheInputModified)
{
    frmInpKeijyo d;
    Attach(d);
    d.Load();
    // A dialog without a help topic has no help: the button is disabled, F1 asks nothing.
    EXPECT_FALSE(d.cmdHelp->isEnabled());
    PressHelpKey(&d);
    d.hide();
    EXPECT_TRUE(services().helpTopics.empty());
    // Read before ClickOK, so the true that follows comes from the OK itself and not from Load.
    EXPECT_FALSE(Globals().InpKeijyo->InpFlg);
    d.ClickOK();
    EXPECT_EQ(d.UsrTag, QStringLiteral("OK"));
    EXPECT_TRUE(Globals().InpKeijyo->InpFlg);
    EXPECT_TRUE(Globals().InputModified);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(DialogFrame, CancelAndTheCloseBoxLeaveTheInputAsItWas)
{
    for (bool byCloseBox : {false, true}) {
        // H2 starts at a nonzero value and B1 is expected at zero, so a leak would show in a field
        // that had a value and in one that had none. H2 is set anew on each pass, which keeps the
        // second pass independent of the first.
        Globals().InpKeijyo->H2 = 3.0;
        frmInpKeijyo d;
        Attach(d);
        d.Load();
        d.show();
        d.numH2->typeText(QStringLiteral("7.25"));
        d.numB1->typeText(QStringLiteral("2"));
        if (byCloseBox)
            d.close();
        else
            d.ClickCancel();
        // UsrTag tells the two ways out apart: the close box leaves it empty, Cancel sets its own
        // text.
        EXPECT_EQ(d.UsrTag, byCloseBox ? QString() : QStringLiteral("ｷｬﾝｾﾙ"));
        EXPECT_DOUBLE_EQ(Globals().InpKeijyo->H2, 3.0);
        EXPECT_DOUBLE_EQ(Globals().InpKeijyo->B1, 0.0);
        EXPECT_FALSE(Globals().InpKeijyo->InpFlg);
        EXPECT_FALSE(Globals().InputModified);
        // Closing writes the position, in twips.
        EXPECT_EQ(IniGetLong("InpKeijyo", "Top"), static_cast<long>(d.pos().y()) * TwipsPerPixel);
        EXPECT_EQ(IniGetLong("InpKeijyo", "Left"), static_cast<long>(d.pos().x()) * TwipsPerPixel);
    }
}

TEST_F(DialogFrame, EscapeActsAsCancel)
{
    frmInpKeijyo d;
    Attach(d);
    d.Load();
    d.show();
    // The key goes to the dialog itself, not to one of its fields.
    PressKey(&d, Qt::Key_Escape);
    EXPECT_EQ(d.UsrTag, QStringLiteral("ｷｬﾝｾﾙ"));
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(Globals().InpKeijyo->InpFlg);
}

TEST_F(DialogFrame, SavedValuesAreUnroundedAndReopeningShowsThem)
{
    // The field shows 1.23 but keeps 1.23456. If OK read the shown text back, an untouched value
    // would lose its last decimals.
    Globals().InpKeijyo->B3 = 1.23456;
    frmInpKeijyo d;
    Attach(d);
    d.Load();
    EXPECT_EQ(d.numB3->text(), QStringLiteral("1.23"));
    d.ClickOK();
    EXPECT_DOUBLE_EQ(Globals().InpKeijyo->B3, 1.23456);
}

TEST_F(DialogFrame, StoredPositionOrCentred)
{
    // Positions are in twips, and the flags say on which axis the dialog is expected centred. The
    // axes are decided separately: {-30, 150} centres the height only and keeps the left edge.
    struct Case {
        long top, left;
        bool centredV, centredH;
    } cases[] = {{0, 0, true, true},
                 {1, 1, false, false},
                 {-30, 150, true, false},
                 {300, 0, false, true},
                 // Off the screen: centred, as with no stored position.
                 {ScreenHeightTwips(), 2147483647, true, true},
                 {ScreenHeightTwips() - 15, ScreenWidthTwips() - 15, false, false}};
    for (const Case& c : cases) {
        // The settings must be written before Load, which places the dialog; the test reads its
        // position without showing it.
        IniSetLong("InpTokki", "Top", c.top);
        IniSetLong("InpTokki", "Left", c.left);
        frmInpTokki d;
        d.Load();
        long h = static_cast<long>(d.height()) * TwipsPerPixel;
        long w = static_cast<long>(d.width()) * TwipsPerPixel;
        // The expected centre comes from CentredOrStored itself, so this test covers only that the
        // frame applies the rule; CentringRule below checks the arithmetic.
        long top = c.centredV ? CentredOrStored(0, ScreenHeightTwips(), h) : c.top;
        long left = c.centredH ? CentredOrStored(0, ScreenWidthTwips(), w) : c.left;
        // Division drops what is less than a whole pixel: at 15 twips per pixel a stored 1 becomes
        // pixel 0 and 150 becomes pixel 10.
        EXPECT_EQ(d.pos().y(), top / TwipsPerPixel) << c.top;
        EXPECT_EQ(d.pos().x(), left / TwipsPerPixel) << c.left;
    }
}

TEST(DialogPosition, CentringRule)
{
    // The arguments are stored position, screen length and dialog length. A position from 1 to
    // 14999 is kept here; the others give half the free length, (15000 - 5000) / 2 = 5000. A
    // dialog longer than its screen would give -500 and is held at 0.
    EXPECT_EQ(CentredOrStored(0, 15000, 5000), 5000);
    EXPECT_EQ(CentredOrStored(-5, 15001, 5000), 5000); // fraction dropped
    EXPECT_EQ(CentredOrStored(0, 4000, 5000), 0);      // never negative
    EXPECT_EQ(CentredOrStored(1, 15000, 5000), 1);
    EXPECT_EQ(CentredOrStored(14999, 15000, 5000), 14999);
    EXPECT_EQ(CentredOrStored(15000, 15000, 5000), 5000); // off the screen
    EXPECT_EQ(CentredOrStored(99999, 15000, 5000), 5000);
}

TEST_F(DialogFrame, OkIsRefusedWhileAFieldIsOutOfRange)
{
    frmInpJyoken d;
    Attach(d);
    d.Load();
    d.show();
    // Keyboard focus is given only inside the active window, so without this the ASSERT on
    // hasFocus could stop the test.
    QApplication::setActiveWindow(&d);
    d.numKh->lineEdit()->setFocus();
    ASSERT_TRUE(d.numKh->lineEdit()->hasFocus());
    d.numKh->typeText(QStringLiteral("1.5"));
    d.ClickOK();
    EXPECT_FALSE(Globals().InpJyoken->InpFlg);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(services().messages.size(), 1u);
    EXPECT_EQ(services().messages[0].text, QStringLiteral("入力範囲：0.00 ～ 1.00"));
    EXPECT_EQ(services().messages[0].title, QStringLiteral("Ｋh"));
    EXPECT_EQ(services().beeps, 1);
    // Pressing OK again while the error stands does not repeat the box.
    d.ClickOK();
    EXPECT_EQ(services().messages.size(), 1u);
    EXPECT_FALSE(Globals().InpJyoken->InpFlg);
    // A value in range ends the standing error, and the same OK that was refused now stores it.
    d.numKh->typeText(QStringLiteral("0.2"));
    d.ClickOK();
    EXPECT_TRUE(Globals().InpJyoken->InpFlg);
    EXPECT_DOUBLE_EQ(Globals().InpJyoken->Kh, 0.2);
}

TEST_F(DialogFrame, InputDialogsHaveAFixedBorderAndTheGridDialogsNot)
{
    frmInpTokki fixed;
    fixed.Load();
    EXPECT_EQ(fixed.minimumSize(), fixed.maximumSize());
    EXPECT_EQ(fixed.size(), fixed.minimumSize());
    frmInpSonota grid;
    grid.UsrRecMax = 10;
    grid.Load();
    EXPECT_NE(grid.minimumSize(), grid.maximumSize());
}

// The widgets the Tab key reaches after w, up to n of them.
std::vector<QWidget*> tabChainAfter(QWidget* w, size_t n)
{
    std::vector<QWidget*> out;
    // The focus chain is a ring, so meeting w again ends the walk, and the result may then hold
    // fewer than n widgets. Widgets count only while visible, so the dialog must be shown first.
    for (QWidget* x = w->nextInFocusChain(); x && x != w && out.size() < n; x = x->nextInFocusChain())
        if ((x->focusPolicy() & Qt::TabFocus) && x->isEnabled() && x->isVisible())
            out.push_back(x);
    return out;
}

TEST_F(DialogFrame, FocusStartsInTheFirstFieldAndReachesTheButtonsLast)
{
    // first and last are functions so that their widgets are looked up after Load and show. The
    // buttons are copied while the cases are built, so they must exist once the dialog is
    // constructed.
    struct Case {
        std::unique_ptr<InputDialogFrame> dialog;
        std::function<QWidget*()> first;
        std::function<QWidget*()> last;
        std::vector<QPushButton*> buttons;
    };
    // The raw pointers give access to each dialog's own fields; the unique_ptr in its case owns
    // and deletes it.
    auto* jyoken = new frmInpJyoken;
    auto* tokki = new frmInpTokki;
    auto* keijyo = new frmInpKeijyo;
    auto* sp = new frmInpSp;
    auto* sonota = new frmInpSonota;
    Case cases[] = {
        {std::unique_ptr<InputDialogFrame>(jyoken), [=] { return jyoken->txtTitle->lineEdit(); },
         [=] { return jyoken->numD->lineEdit(); }, {jyoken->cmdOK, jyoken->cmdCancel}},
        {std::unique_ptr<InputDialogFrame>(tokki), [=] { return static_cast<QWidget*>(tokki->chkTokki); },
         [=] { return tokki->numCB->lineEdit(); }, {tokki->cmdOK, tokki->cmdCancel}},
        {std::unique_ptr<InputDialogFrame>(keijyo), [=] { return keijyo->numH1->lineEdit(); },
         [=] { return keijyo->numHs->lineEdit(); }, {keijyo->cmdOK, keijyo->cmdCancel}},
        {std::unique_ptr<InputDialogFrame>(sp), [=] { return sp->numXp->lineEdit(); },
         [=] { return static_cast<QWidget*>(sp->vaSpread1); }, {sp->cmdOK, sp->cmdCancel, sp->cmdDefault}},
        {std::unique_ptr<InputDialogFrame>(sonota), [=] { return static_cast<QWidget*>(sonota->vaSpread1); },
         [=] { return static_cast<QWidget*>(sonota->vaSpread1); }, {sonota->cmdOK, sonota->cmdCancel}},
    };
    for (Case& c : cases) {
        InputDialogFrame& d = *c.dialog;
        d.Load();
        d.show();
        QApplication::setActiveWindow(&d);
        // Pending show and activation events are handled here, before the focus is read.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), c.first()) << d.windowTitle().toStdString();
        const auto after = tabChainAfter(c.last(), c.buttons.size());
        ASSERT_EQ(after.size(), c.buttons.size()) << d.windowTitle().toStdString();
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i], c.buttons[i]) << d.windowTitle().toStdString() << " " << i;
        d.hide();
    }
}

TEST_F(DialogFrame, UsrCaptionReplacesTheDesignCaption)
{
    frmInpJyoken a;
    a.Load();
    EXPECT_EQ(a.windowTitle(), QStringLiteral("設計条件の入力"));
    frmInpJyoken b;
    // Caption and help topic are both set before Load; the click must then pass on exactly this
    // topic, once.
    b.UsrCaption = QStringLiteral("別の題");
    b.UsrHelpTopic = QStringLiteral("kelpo/some_page.html");
    b.Load();
    EXPECT_EQ(b.windowTitle(), QStringLiteral("別の題"));
    EXPECT_TRUE(b.cmdHelp->isEnabled());
    b.cmdHelp->click();
    EXPECT_EQ(services().helpTopics, std::vector<QString>{QStringLiteral("kelpo/some_page.html")});
}

} // namespace
} // namespace kelpo
