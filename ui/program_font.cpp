/*
 * Copies the given font and replaces only its families, so its size stays.
 */
#include "ui/program_font.h"

#include <QStringList>

namespace kelpo {

QFont ProgramFont(const QFont& base)
{
    QFont font = base;
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")});
    return font;
}

} // namespace kelpo
