#include "preview/core/failure_reasons.h"

namespace preview {

std::string CannotCreateInFolder(int error_number)
{
    return "ﾌｫﾙﾀﾞにﾌｧｲﾙを作成できません：" + SystemErrorReason(error_number);
}

} // namespace preview
