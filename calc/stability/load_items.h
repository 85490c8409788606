// Load items of a stability or stem case: one force with its moments per row.
#pragma once

#include "model/collection.h"
#include "model/object_pool.h"

#include <memory>
#include <string>

namespace kelpo {

class clsAnteiKajyu {
public:
    std::string Title; // label, 12 single-byte widths
    double V = 0;      // vertical force, downward positive (kN/m)
    double h = 0;      // horizontal force, toward the front positive (kN/m)
    double Mx = 0;     // moment of V about the toe (or the stem front), resisting positive
    double My = 0;     // moment of h about the base bottom (or the stem base), overturning positive
};

class colAnteiKajyu : public Collection<clsAnteiKajyu> {
public:
    using Collection<clsAnteiKajyu>::Add;

    std::shared_ptr<clsAnteiKajyu> Add(const std::string& strTitle, double dblV, double dblH,
                                       double dblMx, double dblMy, long lngIndex = 0,
                                       bool blnBefore = false)
    {
        auto item = MakeShared<clsAnteiKajyu>();
        item->Title = strTitle;
        item->V = dblV;
        item->h = dblH;
        item->Mx = dblMx;
        item->My = dblMy;
        return Collection<clsAnteiKajyu>::Add(item, lngIndex, blnBefore);
    }
};

// The fixed labels of the load items.
inline constexpr const char* kLabelBodyWeight = "  躯体自重  ";
inline constexpr const char* kLabelSoilWeight = "  土砂自重  ";
inline constexpr const char* kLabelEarthPressure = "  土    圧  ";
inline constexpr const char* kLabelWaterPressure = "\u3000水    圧\u3000";
inline constexpr const char* kLabelBuoyancy = "\u3000浮\u3000\u3000力\u3000";

} // namespace kelpo
