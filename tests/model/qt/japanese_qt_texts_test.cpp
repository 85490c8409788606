#include "model/qt/japanese_qt_texts.h"
#include "tests/support/scoped_japanese_qt_texts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace kelpo {
namespace {

// Installs the Japanese texts for one test and takes them out again afterwards, so
// that the other tests of the program see Qt as it was.
class JapaneseQtTexts : public ::testing::Test {
protected:
    void SetUp() override { before = QLocale(); }
    void TearDown() override { test::RemoveQtTranslations(before); }
    QLocale before;
};

TEST_F(JapaneseQtTexts, StandardButtonsAndDialogTextsAreJapanese)
{
    ASSERT_TRUE(InstallJapaneseQtTexts(*qApp)) << "Qt's Japanese translations (qt6-translations-l10n) are missing";
    QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel |
                         QDialogButtonBox::Ok);
    EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text(), QStringLiteral("はい(&Y)"));
    EXPECT_EQ(box.button(QDialogButtonBox::No)->text(), QStringLiteral("いいえ(&N)"));
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    // The file dialog's question before overwriting and the page-setup dialog.
    EXPECT_TRUE(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                    .startsWith(QStringLiteral("%1 は既に存在します。")));
    EXPECT_EQ(QCoreApplication::translate("QPageSetupWidget", "Margins"), QStringLiteral("余白"));
    // A text Qt's catalog lacks: the file dialog's type of a folder.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
              QStringLiteral("フォルダー"));
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
}

TEST_F(JapaneseQtTexts, WithoutThemQtSpeaksEnglish)
{
    QDialogButtonBox box(QDialogButtonBox::Yes);
    EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Yes"));
}

} // namespace
} // namespace kelpo
