// Weights of the wall body (clsWc) and of the front soil over the toe (clsWsf), cut
// into rectangles and right triangles, with the driver steps CalcWc and CalcWsf.
#pragma once

#include "model/collection.h"

#include <memory>
#include <string>

namespace kelpo {

// One part, or one of the two total rows "合計" and "単位幅当り".
class clsWeightItem {
public:
    std::string Title;
    long SectType = 0; // 1 rectangle, 2 right triangle, 0 on the total rows
    double Size1 = 0;  // width (m)
    double Size2 = 0;  // height (m)
    double Size3 = 0;  // length along the wall (m)
    long N = 0;        // number of equal parts
    double Vol = 0;    // volume (m3)
    double G = 0;      // unit weight (kN/m3)
    double Weight = 0; // weight (kN)
    double X = 0;      // centroid from the toe (m)
    double y = 0;      // centroid above the base bottom (m)
    double Mx = 0;     // Weight * X
    double My = 0;     // Weight * y
};

class colWeightItem : public Collection<clsWeightItem> {
public:
    using Collection<clsWeightItem>::Add;
    using Collection<clsWeightItem>::Item;

    std::shared_ptr<clsWeightItem> Add(const std::string& strTitle, long lngSectType, double dblSize1,
                                       double dblSize2, double dblSize3, long lngN, double dblVol,
                                       double dblG, double dblWeight, double dblX, double dblY,
                                       double dblMx, double dblMy, long lngIndex = 0,
                                       bool blnBefore = false);

    // A text that reads as a whole number is a position; any other text gives the first
    // row whose Title equals it, or a null reference.
    std::shared_ptr<clsWeightItem> Item(const std::string& vntIndexKey) const;
    std::shared_ptr<clsWeightItem> Item(const char* vntIndexKey) const { return Item(std::string(vntIndexKey)); }
};

// Members shared by the body and the soil weights.
class WeightTable {
public:
    virtual ~WeightTable() = default;

    long Error = 0;
    long Origin() const { return origin_; }
    // 0: X from the toe, 1: X from the heel; any other value is ignored.
    void SetOrigin(long value)
    {
        if (value == 0 || value == 1)
            origin_ = value;
    }
    double Kh = 0;
    double KV = 0;
    double H1 = 0;
    double H2 = 1;
    double B1 = 0;
    double B2 = 1;
    double B3 = 1;
    double B4 = 1;
    double L = 1;
    double Hwf = 0;
    double Hwb = 0;
    double Hs = 0;
    double Gc = 23;
    double Gs = 18;
    double Gsat = 19;

    colWeightItem Weight;
    double V = 0;   // total weight (kN)
    double Xg = 0;  // centroid x of the total (m)
    double Yg = 0;  // centroid level of the total (m)
    double He = 0;  // horizontal inertia force (kN)
    double MHe = 0; // its moment (kN*m)
    double Ve = 0;  // vertical inertia force (kN)
    double MVe = 0; // its moment (kN*m)

    // Builds the parts and totals and the inertia forces; a failure stays in Error.
    void Calc();

protected:
    virtual void MakeItems() = 0;
    // Completes every part row and appends the two totals; volumes to volDigits decimals.
    void SumItems(colWeightItem& items, int volDigits);

private:
    long origin_ = 0;
};

// The wall body: front batter triangle, crest rectangle, back batter triangle, base.
class clsWc : public WeightTable {
protected:
    void MakeItems() override { MakeWcItems(); }

private:
    void MakeWcItems();
    void SumWcItems(colWeightItem& items) { SumItems(items, 3); }
};

// The front soil over the toe slab, split at the front water level.
class clsWsf : public WeightTable {
protected:
    void MakeItems() override { MakeWsfItems(); }

private:
    void MakeWsfItems();
    void SumWsfItems(colWeightItem& items) { SumItems(items, 2); }
};

// Steps of the calculation run; they fill ResWc and ResWsf (1 normal, 2 seismic) and
// throw StepFailure when the input is missing or a weight cannot be computed.
void CalcWc();
void CalcWsf();

} // namespace kelpo
