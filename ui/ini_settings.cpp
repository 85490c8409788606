/*
 * Reads and writes single settings in the file named by Globals().IniFilePath, which is looked up
 * again on each call, and converts the primary screen's pixel size to twips. Whole numbers are
 * written as text through IniSetString, so both writers share one failure flag: the first failed
 * write shows a warning, and later ones stay silent until a write succeeds or
 * ResetSettingsWriteReport clears the flag.
 */
#include "ui/ini_settings.h"

#include "model/globals.h"
#include "model/ini_file.h"
#include "model/private_profile.h"
#include "model/qt/ui_services.h"
#include "ui/product_info.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace kelpo {

namespace {

// True while writes fail and the user has been told.
bool writeFailureReported = false;

void reportWriteFailure()
{
    if (writeFailureReported)
        return;
    // Set before the message box opens, so that another failed write while it is showing returns
    // at the test above.
    writeFailureReported = true;
    Ui().messageBox(QApplication::activeWindow(),
                    QStringLiteral("設定ﾌｧｲﾙに書き込めませんでした。\n\n") +
                        QString::fromStdString(Globals().IniFilePath) +
                        QStringLiteral("\n\nｳｨﾝﾄﾞｳの位置や最近使ったﾌｧｲﾙの一覧などの設定は保存されません。"),
                    ProductInfo::Title(), MsgButtons::Ok, MsgIcon::Warning);
}

} // namespace

void ResetSettingsWriteReport() { writeFailureReported = false; }

long IniGetLong(const std::string& section, const std::string& key)
{
    return CPrivateProfile::GetValueLong(Globals().IniFilePath, section, key);
}

std::string IniGetString(const std::string& section, const std::string& key)
{
    return GetIniString(section, key, Globals().IniFilePath);
}

bool IniSetString(const std::string& section, const std::string& key, const std::string& value)
{
    // Tested before the file is touched: a refused value neither raises the warning nor clears the
    // flag.
    if (!IniValueStorable(value))
        return false;
    if (!CPrivateProfile::SetValueString(Globals().IniFilePath, section, key, value)) {
        reportWriteFailure();
        return false;
    }
    writeFailureReported = false;
    return true;
}

bool IniSetLong(const std::string& section, const std::string& key, long value)
{
    return IniSetString(section, key, std::to_string(value));
}

namespace {
QRect screenRect()
{
    QScreen* s = QGuiApplication::primaryScreen();
    // With no primary screen, 1024 x 768 pixels are assumed, which gives 15360 x 11520 twips.
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}
} // namespace

long ScreenWidthTwips() { return static_cast<long>(screenRect().width()) * TwipsPerPixel; }
long ScreenHeightTwips() { return static_cast<long>(screenRect().height()) * TwipsPerPixel; }

} // namespace kelpo
