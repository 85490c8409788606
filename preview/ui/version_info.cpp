/*
 * Builds the title, version and legal notice as QStrings from constants and literals.
 */
#include "preview/ui/version_info.h"

#include "preview/core/command_line.h"

namespace preview {

QString ProductTitle()
{
    return QString::fromUtf8(kProgramTitle.data(), static_cast<qsizetype>(kProgramTitle.size()));
}

QString VersionText()
{
    // Zero-padded to width 3 in base 10, a revision of 7 reads 007.
    return QStringLiteral("Version %1.%2.%3")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision, 3, 10, QLatin1Char('0'));
}

QString LegalNotice()
{
    return QStringLiteral("著作権所有 (C) Morvenda　無断複製・転載を禁じます。");
}

} // namespace preview
