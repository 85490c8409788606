/*
 * Converts between the pixels of the window and the twips of the settings, with the same two keys
 * for reading and writing.
 */
#include "ui/window_position.h"

#include "ui/ini_settings.h"

#include <QWidget>

namespace kelpo {

void PlaceWindow(QWidget& window, const std::string& section)
{
    // Centring uses the current size, so the window should have its final size before this call.
    const long top = CentredOrStored(IniGetLong(section, "Top"), ScreenHeightTwips(),
                                     static_cast<long>(window.height()) * TwipsPerPixel);
    const long left = CentredOrStored(IniGetLong(section, "Left"), ScreenWidthTwips(),
                                      static_cast<long>(window.width()) * TwipsPerPixel);
    window.move(static_cast<int>(left / TwipsPerPixel), static_cast<int>(top / TwipsPerPixel));
}

void StoreWindowPosition(const QWidget& window, const std::string& section)
{
    // For a top-level window pos() includes the frame, as move() does, so a restored window does
    // not creep.
    IniSetLong(section, "Top", static_cast<long>(window.pos().y()) * TwipsPerPixel);
    IniSetLong(section, "Left", static_cast<long>(window.pos().x()) * TwipsPerPixel);
}

} // namespace kelpo
