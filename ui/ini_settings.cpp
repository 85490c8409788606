#include "ui/ini_settings.h"

#include "model/globals.h"
#include "model/private_profile.h"

#include <QGuiApplication>
#include <QScreen>

namespace kelpo {

long IniGetLong(const std::string& section, const std::string& key)
{
    return CPrivateProfile::GetValueLong(Globals().IniFilePath, section, key);
}

std::string IniGetString(const std::string& section, const std::string& key)
{
    return GetIniString(section, key, Globals().IniFilePath);
}

void IniSetString(const std::string& section, const std::string& key, const std::string& value)
{
    // A failed write of a setting is not reported.
    CPrivateProfile::SetValueString(Globals().IniFilePath, section, key, value);
}

void IniSetLong(const std::string& section, const std::string& key, long value)
{
    IniSetString(section, key, std::to_string(value));
}

long CentredOrStored(long stored, long screenTwips, long windowTwips)
{
    if (stored >= 1)
        return stored;
    long centred = (screenTwips - windowTwips) / 2;
    return centred < 0 ? 0 : centred;
}

namespace {
QRect screenRect()
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}
} // namespace

long ScreenWidthTwips() { return static_cast<long>(screenRect().width()) * TwipsPerPixel; }
long ScreenHeightTwips() { return static_cast<long>(screenRect().height()) * TwipsPerPixel; }

} // namespace kelpo
