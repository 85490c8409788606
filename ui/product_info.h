// What the program's version information says about it.
#pragma once

#include <QString>

namespace kelpo {

struct ProductInfo {
    static QString Title() { return QStringLiteral("ケルポミナトゥス"); }
    static constexpr int Major = 1;
    static constexpr int Minor = 0;
    static constexpr int Revision = 0;
    static QString Copyright() { return QStringLiteral("著作権所有 (C) Morvenda"); }
};

} // namespace kelpo
