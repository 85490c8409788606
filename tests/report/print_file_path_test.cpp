/*
 * Checks which paths can stand in a print file and in what form: absolute, as cp932 bytes that
 * read back as the same text. PrintFilePath answers with those bytes or with nothing,
 * UnprintableFolderReason with an empty string or a message that names the folder and the reason.
 */
#include "report/print_file_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "model/cp932.h"

namespace kelpo {
namespace {

// A relative path is expected under the current folder, which depends on where the tests are run.
std::string Cwd()
{
    return std::filesystem::current_path().string();
}

struct PathCase {
    const char* name;
    std::string path;
    std::optional<std::string> expected; // the UTF-8 form the bytes hold; nullopt: refused
};

TEST(PrintFilePath, AbsoluteCp932OrRefused)
{
    const PathCase cases[] = {
        {"absolute ASCII", "/tmp/a/~MT1.tmp", "/tmp/a/~MT1.tmp"},
        {"relative", "out/~MT1.tmp", Cwd() + "/out/~MT1.tmp"},
        {"Japanese folders", "/home/u/デスクトップ/表示2/~MT1.tmp", "/home/u/デスクトップ/表示2/~MT1.tmp"},
        {"relative Japanese", "ドキュメント/a.tmp", Cwd() + "/ドキュメント/a.tmp"},
        {"blank and backslash", "/tmp/a b\\c.tmp", "/tmp/a b\\c.tmp"},
        {"emoji", "/tmp/\xF0\x9F\x98\x80/a.tmp", std::nullopt},
        {"line feed", "/tmp/a\nb/a.tmp", std::nullopt},
        {"carriage return", "/tmp/a\rb/a.tmp", std::nullopt},
        {"form feed", "/tmp/a\fb/a.tmp", std::nullopt},
        // U+301C has a cp932 form that reads back as U+FF5E: another folder.
        {"wave dash",
         "/tmp/a\xE3\x80\x9C"
         "b/a.tmp",
         std::nullopt},
        {"invalid UTF-8", "/tmp/\xFF/a.tmp", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> bytes = PrintFilePath(c.path);
        // Must be an ASSERT: if a refused path came back with bytes, the lines below would
        // dereference an empty expected value.
        ASSERT_EQ(bytes.has_value(), c.expected.has_value());
        if (bytes) {
            EXPECT_EQ(*bytes, *Utf8ToCp932(*c.expected));
            // Reading the bytes back catches a character that cp932 maps to a different one.
            EXPECT_EQ(Cp932ToUtf8(*bytes), c.expected);
        }
    }
}

TEST(PrintFilePath, AFolderThatCannotStandInAPrintFileIsNamed)
{
    EXPECT_EQ(UnprintableFolderReason("一時ﾌｫﾙﾀﾞ", "/tmp/表示2"), "");
    EXPECT_EQ(UnprintableFolderReason("出力ﾌｫﾙﾀﾞ", "/tmp/\xF0\x9F\x98\x80"),
              "出力ﾌｫﾙﾀﾞ「/tmp/\xF0\x9F\x98\x80」の名前に cp932 にない文字か改行があります");
    // The message shows the folder made absolute, so the relative name appears behind the current
    // folder.
    EXPECT_EQ(UnprintableFolderReason("一時ﾌｫﾙﾀﾞ", "a\nb"),
              "一時ﾌｫﾙﾀﾞ「" + Cwd() + "/a\nb」の名前に cp932 にない文字か改行があります");
    // A comma or a double quote alone stands in a layout line; both together cannot.
    EXPECT_EQ(UnprintableFolderReason("出力ﾌｫﾙﾀﾞ", "/tmp/a,b"), "");
    EXPECT_EQ(UnprintableFolderReason("出力ﾌｫﾙﾀﾞ", "/tmp/a\"b"), "");
    EXPECT_EQ(UnprintableFolderReason("出力ﾌｫﾙﾀﾞ", "/tmp/a,b\"c/out"),
              "出力ﾌｫﾙﾀﾞ「/tmp/a,b\"c/out」の名前にｶﾝﾏ（,）と二重引用符（\"）の両方があります");
}

} // namespace
} // namespace kelpo
