/*
 * Builds two Japanese failure messages by joining fixed wording with a system reason or a path.
 */
#include "preview/core/failure_reasons.h"

namespace preview {

std::string CannotCreateInFolder(int error_number)
{
    return "ﾌｫﾙﾀﾞにﾌｧｲﾙを作成できません：" + SystemErrorReason(error_number);
}

std::string CannotReadPrintFile(const std::string& path)
{
    return "印刷ﾌｧｲﾙ " + path + " を読み込めません";
}

} // namespace preview
