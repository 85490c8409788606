#include "model/qt/message_text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTextLayout>
#include <QTextOption>
#include <gtest/gtest.h>

namespace kelpo {
namespace {

const QString kJoiner(QChar(0x2060));
const QString kNoBreakSpace(QChar(0x00A0));

TEST(MessageText, ShortBracketedPartsAreJoinedAndOthersStandAsTheyAre)
{
    const QString j = kJoiner;
    const QString nb = kNoBreakSpace;
    struct Case {
        QString text;
        QString shown;
    } const cases[] = {
        {QStringLiteral("読めません。（ｴﾗｰｺｰﾄﾞ ： 1,003）\n理由"),
         QStringLiteral("読めません。（") + j + "ｴ" + j + "ﾗ" + j + "ｰ" + j + "ｺ" + j + "ｰ" + j + "ﾄ" + j + "ﾞ" + j + nb + j +
             "：" + j + nb + j + "1" + j + "," + j + "0" + j + "0" + j + "3" + j + "）\n理由"},
        // Two parts, one a character outside the basic plane: its halves stay together.
        {QStringLiteral("（a）と（😀）"), QStringLiteral("（") + j + "a" + j + "）と（" + j + QStringLiteral("😀") + j + "）"},
        // A part over a line break, a long one, one without its end and a nested one.
        {QStringLiteral("（改行\nをまたぐ）"), QStringLiteral("（改行\nをまたぐ）")},
        {QStringLiteral("（/home/user/ずっと長いフォルダの名前/その中のファイル.klp）"),
         QStringLiteral("（/home/user/ずっと長いフォルダの名前/その中のファイル.klp）")},
        {QStringLiteral("（閉じない"), QStringLiteral("（閉じない")},
        {QStringLiteral("（外（内）"), QStringLiteral("（外（") + j + "内" + j + "）"},
        {QStringLiteral("括弧なし (ASCII)"), QStringLiteral("括弧なし (ASCII)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(UnbrokenBrackets(c.text), c.shown);
    }
}

// The lines a text breaks into at width pixels.
QStringList Lines(const QString& text, int width)
{
    QTextLayout layout(text, QApplication::font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

TEST(MessageText, TheErrorCodeStaysOnOneLineWithItsBrackets)
{
    const QString text = QStringLiteral("指定された入力ﾃﾞｰﾀﾌｧｲﾙの読み込みができませんでした。（ｴﾗｰｺｰﾄﾞ ： 1,003）");
    const QFontMetrics metrics(QApplication::font());
    // A width at which the plain text breaks after the colon, as the box did.
    const int width = metrics.horizontalAdvance(text.left(text.indexOf(QStringLiteral("：")) + 1)) + 2;
    const QStringList plain = Lines(text, width);
    ASSERT_EQ(plain.size(), 2);
    ASSERT_TRUE(plain[1].startsWith(QStringLiteral("1,003）")));

    const QStringList shown = Lines(UnbrokenBrackets(text), width);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("でした。")));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("（")));
    EXPECT_TRUE(shown[1].endsWith(QStringLiteral("1") + kJoiner + "," + kJoiner + "0" + kJoiner + "0" + kJoiner + "3" +
                                  kJoiner + "）"));
}

} // namespace
} // namespace kelpo
