/*
 * Decides from environment variables alone, so it can run before any application object exists and
 * never tries to connect to a display.
 */
#include "model/qt/graphical_session.h"

#include <cstdlib>

namespace kelpo {

namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset: with "DISPLAY=" alone the answer is false.
    return value != nullptr && *value != '\0';
}

} // namespace

bool HasGraphicalSession()
{
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

std::string NoGraphicalSessionMessage(std::string_view program)
{
    const std::string name(program);
    return name + " is a desktop program and needs a graphical session: start it from a terminal "
                  "of your desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).\n" +
           name + " はデスクトップ用のプログラムです。デスクトップの端末から起動してください"
                  "（DISPLAY も WAYLAND_DISPLAY も設定されていません）。\n";
}

} // namespace kelpo
