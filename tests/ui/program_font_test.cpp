#include "ui/program_font.h"

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace kelpo {
namespace {

TEST(ProgramFont, JapaneseFirstAndEveryOtherCharacterFromAnInstalledFace)
{
    const QFont font = ProgramFont(QApplication::font());
    ASSERT_FALSE(font.families().isEmpty());
    EXPECT_EQ(font.families().constFirst(), QStringLiteral("IPAGothic"));
    // Hangul, a kanji beyond JIS X 0208 and a Latin letter with accent, as in a path:
    // each is drawn by one of the installed faces (Qt falls back along them), not as a box.
    const QFontMetrics metrics(font);
    for (char32_t c : {U'ｶ', U'한', U'글', U'\U00020BB7', U'é'})
        EXPECT_TRUE(metrics.inFontUcs4(c)) << std::hex << static_cast<unsigned>(c);
}

} // namespace
} // namespace kelpo
