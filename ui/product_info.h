// What the program's version information says about it.
#pragma once

#include <QString>

namespace kelpo {

struct ProductInfo {
    static QString Title() { return QStringLiteral("ケルポミナトゥス"); }
    static constexpr int Major = 1;
    static constexpr int Minor = 0;
    static constexpr int Revision = 0;
    static QString Copyright() { return QStringLiteral("Copyright (C) Morvenda. All rights reserved."); }
};

} // namespace kelpo
