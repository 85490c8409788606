/*
 * Turns an errno value into a Japanese message; the number is passed in, so later calls that
 * change errno do not matter.
 */
#include "model/system_error_reason.h"

#include <cerrno>

namespace kelpo {

std::string SystemErrorReason(int error_number)
{
    switch (error_number) {
    case EROFS:
        return "読み取り専用のﾌｫﾙﾀﾞです";
    case EACCES:
    case EPERM:
        return "ﾌｧｲﾙまたはﾌｫﾙﾀﾞへのｱｸｾｽ権限がありません";
    case ENOENT:
        return "ﾌｧｲﾙまたはﾌｫﾙﾀﾞが見つかりません";
    case ENOTDIR:
        return "ﾌｫﾙﾀﾞの名前にﾌｫﾙﾀﾞでないものが含まれています";
    case EISDIR:
        return "同じ名前のﾌｫﾙﾀﾞがあります";
    case ENOSPC:
    // An exhausted quota reads the same as a full disk.
    case EDQUOT:
        return "ﾃﾞｨｽｸの空き容量が足りません";
    case ENAMETOOLONG:
        return "ﾌｧｲﾙ名が長すぎます";
    case EMFILE:
    case ENFILE:
        return "開いているﾌｧｲﾙが多すぎます";
    case EIO:
        return "ﾃﾞｨｽｸの読み書きでｴﾗｰが発生しました";
    case ENOMEM:
        return "ﾒﾓﾘが足りません";
    default:
        // Keeps the number in the text, so an unlisted error can still be identified.
        return "ｼｽﾃﾑｴﾗｰ " + std::to_string(error_number) + " が発生しました";
    }
}

} // namespace kelpo
