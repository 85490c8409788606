#include "preview/core/failure_reasons.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace preview {
namespace {

// The reasons are words of the user's language, never the system's English.
TEST(FailureReasons, SystemReasonsAreJapanese)
{
    struct Case {
        int error_number;
        const char* reason;
    };
    const Case cases[] = {
        {EROFS, "読み取り専用のﾌｫﾙﾀﾞです"},
        {EACCES, "ﾌｧｲﾙまたはﾌｫﾙﾀﾞへのｱｸｾｽ権限がありません"},
        {ENOENT, "ﾌｧｲﾙまたはﾌｫﾙﾀﾞが見つかりません"},
        {ENOSPC, "ﾃﾞｨｽｸの空き容量が足りません"},
        {ENAMETOOLONG, "ﾌｧｲﾙ名が長すぎます"},
        {EOVERFLOW, "ｼｽﾃﾑｴﾗｰ 75 が発生しました"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemErrorReason(c.error_number), c.reason) << c.error_number;
    EXPECT_EQ(CannotCreateInFolder(EROFS), "ﾌｫﾙﾀﾞにﾌｧｲﾙを作成できません：読み取り専用のﾌｫﾙﾀﾞです");
}

} // namespace
} // namespace preview
