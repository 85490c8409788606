/*
 * Checks what a user meets when typing into a NumberField or a TextField. For a number, the
 * picture string fixes the decimals shown, the characters the validator lets through and the
 * wording of the range message, while the field keeps the full value beside the text. checkRange
 * decides whether the field may be left; tests that run it first create a ScopedScriptedUi, whose
 * services record beeps and messages for the assertions. For text, the limit counts cp932 bytes
 * and applies to typing, not to text set by the program.
 */
#include "model/qt/ui_services.h"
#include "ui/cp932_validator.h"
#include "ui/number_field.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QLineEdit>
#include "key_press.h"
#include <gtest/gtest.h>

namespace kelpo {
namespace {

TEST(NumberField, RangeMessageUsesThePicture)
{
    struct Case {
        const char* picture;
        double min, max;
        const char* message;
    } cases[] = {
        {"#0.00", 0, 60, "入力範囲：0.00 ～ 60.00"},  {"#0.00", 0, 1, "入力範囲：0.00 ～ 1.00"},
        {"#0.0", 1, 9.9, "入力範囲：1.0 ～ 9.9"},     {"###0", 0, 9999, "入力範囲：0 ～ 9999"},
        {"#0.00", 0, 99, "入力範囲：0.00 ～ 99.00"},  {"#0.00", 0, 99.9, "入力範囲：0.00 ～ 99.90"},
        {"#0.0", 0, 60, "入力範囲：0.0 ～ 60.0"},     {"#0.000", 0, 99.999, "入力範囲：0.000 ～ 99.999"},
    };
    // Both limits are written with the decimals of the picture, not with those of the number: 99.9
    // under "#0.00" reads 99.90, and 60 under "#0.0" reads 60.0.
    for (const Case& c : cases) {
        NumberField f(QStringLiteral("cap"), c.picture, c.min, c.max);
        EXPECT_EQ(f.rangeMessage(), QString::fromUtf8(c.message)) << c.picture << " " << c.max;
    }
}

TEST(NumberField, KeepsTheUnroundedValueAndShowsItByPicture)
{
    NumberField f(QString(), "#0.00", 0, 99.99);
    // The picture rounds the shown text only. Reading the text back would give 1.23 and lose
    // digits the user never touched; typing is what replaces the stored value.
    f.setValue(1.23456);
    EXPECT_EQ(f.text(), QStringLiteral("1.23"));
    EXPECT_DOUBLE_EQ(f.value(), 1.23456);
    f.typeText(QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(f.value(), 2.5);
}

TEST(NumberField, LeavingOutOfRangeBeepsAndShowsTheMessageTitledWithItsCaption)
{
    ScopedScriptedUi ui;
    NumberField f(QStringLiteral("擁壁底面と基礎地盤の境界面の摩擦係数　μ"), "#0.00", 0, 1);
    struct Case {
        const char* typed;
        bool ok;
    } cases[] = {{"1.00", true}, {"1.01", false}, {"0", true}, {"1.50", false}};
    // Running totals over all cases: a passing value must leave them as they were, so a stray beep
    // or message on "0" fails as surely as a missing one on "1.01". The last case has to stay a
    // refused one, because the checks after the loop read the latest message and expect the value
    // 1.5.
    int beeps = 0;
    size_t messages = 0;
    for (const Case& c : cases) {
        f.typeText(QString::fromUtf8(c.typed));
        EXPECT_EQ(f.checkRange(), c.ok) << c.typed;
        EXPECT_EQ(f.rangeErrorPending(), !c.ok) << c.typed;
        if (!c.ok) {
            ++beeps;
            ++messages;
        }
        EXPECT_EQ(ui.services.beeps, beeps);
        ASSERT_EQ(ui.services.messages.size(), messages);
    }
    const auto& m = ui.services.messages.back();
    EXPECT_EQ(m.text, QStringLiteral("入力範囲：0.00 ～ 1.00"));
    EXPECT_EQ(m.title, QStringLiteral("擁壁底面と基礎地盤の境界面の摩擦係数　μ"));
    EXPECT_EQ(m.icon, MsgIcon::Information);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    // The value stays as typed.
    EXPECT_DOUBLE_EQ(f.value(), 1.5);
}

TEST(NumberField, LeavingByTabKeepsTheFocusInAFieldOutOfRange)
{
    ScopedScriptedUi ui;
    QWidget w;
    // The window owns both fields through the parent argument, so they are not deleted here.
    auto* a = new NumberField(QStringLiteral("Ａ"), "#0.0", 0, 60, &w);
    auto* b = new NumberField(QStringLiteral("Ｂ"), "#0.0", 0, 60, &w);
    b->move(0, 40);
    w.show();
    // Focus can only be tested in a shown, active window. After each Tab the event loop is run
    // once, so that queued focus changes are done before hasFocus is asked.
    QApplication::setActiveWindow(&w);
    a->lineEdit()->setFocus();
    a->typeText(QStringLiteral("61"));
    PressKey(a->lineEdit(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(ui.services.beeps, 1);
    ASSERT_EQ(ui.services.messages.size(), 1u);
    EXPECT_EQ(ui.services.messages[0].title, QStringLiteral("Ａ"));
    EXPECT_TRUE(a->lineEdit()->hasFocus());
    // The upper limit itself is valid: 60 lets the focus move on to the second field, and the
    // message count stays at one.
    a->typeText(QStringLiteral("60"));
    PressKey(a->lineEdit(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(b->lineEdit()->hasFocus());
    EXPECT_EQ(ui.services.messages.size(), 1u);
}

TEST(NumberField, AnEmptiedFieldGetsItsValueBackAndPasses)
{
    ScopedScriptedUi ui;
    NumberField f(QString(), "#0.0", 0, 60);
    f.setValue(30);
    f.typeText(QString());
    // The call does more than check: on an empty text it writes the last value back by the
    // picture, 30 becoming "30.0", and reports success without a beep.
    EXPECT_TRUE(f.checkRange());
    EXPECT_EQ(f.text(), QStringLiteral("30.0"));
    EXPECT_DOUBLE_EQ(f.value(), 30);
    EXPECT_EQ(ui.services.beeps, 0);
}

TEST(NumberField, TypingIsLimitedToThePictureDigits)
{
    NumberField f(QString(), "#0.00", 0, 99.99);
    const QValidator* v = f.lineEdit()->validator();
    ASSERT_NE(v, nullptr);
    struct Case {
        const char* text;
        bool acceptable;
    } cases[] = {{"99.99", true}, {"100", false}, {"1.234", false}, {"-1", false}, {"12.", true}};
    // Only Invalid counts as refused, since a half-typed number such as "12." must be allowed to
    // stand while typing goes on. "100" has a digit too many before the point for "#0.00", "1.234"
    // one too many after it.
    for (const Case& c : cases) {
        QString s = QString::fromUtf8(c.text);
        int pos = 0;
        EXPECT_EQ(v->validate(s, pos) != QValidator::Invalid, c.acceptable) << c.text;
    }
}

TEST(TextField, CountsCp932BytesAndRefusesWhatTheFileCannotHold)
{
    TextField t(QStringLiteral("件名"), 80);
    // Each of these characters takes two bytes in cp932, so 40 of them fill the 80 bytes exactly
    // and a 41st makes 82. A refused text leaves the former one in place. Single-byte letters
    // reach the same limit at 80 characters.
    QString forty = QString(40, QChar(0x3042)); // あ
    EXPECT_TRUE(t.typeText(forty));
    EXPECT_EQ(t.text(), forty);
    EXPECT_FALSE(t.typeText(forty + QChar(0x3042)));
    EXPECT_EQ(t.text(), forty);
    EXPECT_TRUE(t.typeText(QString(80, QLatin1Char('a'))));
    EXPECT_FALSE(t.typeText(QString(81, QLatin1Char('a'))));
    struct Case {
        QString text;
        bool ok;
    } cases[] = {
        {QStringLiteral("ｶﾀｶﾅ擁壁"), true},        {QStringLiteral("a\"b"), false},
        {QStringLiteral("a\nb"), false},            {QStringLiteral("a\rb"), false},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), false}, // a character cp932 has no form for
        {QString(), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cp932Validator::Acceptable(c.text, 80, true), c.ok) << c.text.toStdString();
}

TEST(TextField, LoadedTextIsShownUnchanged)
{
    TextField t(QStringLiteral("件名"), 4);
    // Seven characters of two bytes make 14, well above the limit of 4. Text from a file must not
    // be cut or dropped just because it could not be typed.
    t.setText(QStringLiteral("長い件名のまま"));
    EXPECT_EQ(t.text(), QStringLiteral("長い件名のまま"));
}

} // namespace
} // namespace kelpo
