// Load layers along the base: segments laid end to end from the left end, the list of
// layers keyed by name, and the breakpoints at which the layers are cut.
#pragma once

#include "model/collection.h"
#include "model/object_pool.h"

#include <memory>
#include <string>
#include <string_view>

namespace kelpo {

// A linear segment of a load layer: QL at its left end, QR at its right end.
class clsCalcLdQ {
public:
    double B = 0;  // width, positive
    double QL = 0; // intensity at the left end
    double QR = 0; // intensity at the right end
};

// One load layer: its name and its segments from left to right.
class colCalcLdQ : public Collection<clsCalcLdQ> {
public:
    std::string Key;

    using Collection<clsCalcLdQ>::Add;

    std::shared_ptr<clsCalcLdQ> Add(double dblB, double dblQL, double dblQR, long lngIndex = 0,
                                    bool blnBefore = false)
    {
        auto item = MakeShared<clsCalcLdQ>();
        item->B = dblB;
        item->QL = dblQL;
        item->QR = dblQR;
        return Collection<clsCalcLdQ>::Add(item, lngIndex, blnBefore);
    }

    // The segment at lngIndex; a null reference outside 1..Count.
    std::shared_ptr<clsCalcLdQ> Q(long lngIndex) const { return Item(lngIndex); }
};

// The list of load layers; keys are unique, compared without regard to letter case.
class ccolCalcLdQ : public Collection<colCalcLdQ> {
public:
    // Makes a new empty layer named strKey and stores it. A key that a layer already
    // has, or a position that names no layer, stores nothing and gives a null reference.
    std::shared_ptr<colCalcLdQ> Add(const std::string& strKey, long lngIndex = 0,
                                    bool blnBefore = false);

    // The layer at a position; a null reference outside 1..Count.
    std::shared_ptr<colCalcLdQ> Qi(long lngIndex) const { return Item(lngIndex); }
    // A text that reads as a number is a position; any other text selects the first
    // layer whose Key equals it exactly. A null reference when nothing matches.
    std::shared_ptr<colCalcLdQ> Qi(std::string_view vntIndexKey) const;
};

// A breakpoint: a distance from the left end.
class clsCalcLdDivX {
public:
    double X = 0;
};

class colCalcLdDivX : public Collection<clsCalcLdDivX> {
public:
    using Collection<clsCalcLdDivX>::Add;

    std::shared_ptr<clsCalcLdDivX> Add(double dblX, long lngIndex = 0, bool blnBefore = false)
    {
        auto item = MakeShared<clsCalcLdDivX>();
        item->X = dblX;
        return Collection<clsCalcLdDivX>::Add(item, lngIndex, blnBefore);
    }
};

} // namespace kelpo
