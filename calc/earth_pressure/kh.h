// Seismic coefficients of a soil column for a layered earth-pressure calculation: the
// layers are split at the water level and at extra levels, and each layer gets its
// water heads and pressures, the unit weight to use, its weights and its seismic
// coefficients at the top and the bottom.
//
// Levels in m, unit weights kN/m3, weights and pressures kN/m2.
#pragma once

#include "model/collection.h"

#include <memory>

namespace kelpo {

struct clsKhJiban {
    long No = 0;        // layer number (a split gives both pieces the same number)
    double EU = 0;      // level of the top
    double EL = 0;      // level of the bottom
    double h = 0;       // height
    double Gs1 = 0;     // wet unit weight
    double Gs2 = 0;     // saturated unit weight
    double Gs3 = 0;     // unit weight used (given submerged weight, then chosen by Calc)
    double Gs1Hi = 0;   // Gs1 * h, 2 decimals
    double Gs2Hi = 0;   // Gs2 * h, 2 decimals
    double Gs22Hi = 0;  // (Gs2 - 10) * h, 2 decimals
    double GHj = 0;     // formula 1: sum of Gs2Hi of the submerged layers above
    double GHj2 = 0;    // formula 1: sum of Gs22Hi of the submerged layers above
    double Gs3Hi = 0;   // Gs3 * h, 2 decimals
    double Gs3HU = 0;
    double Gs3HL = 0;
    double HwU = 0;     // water head at the top
    double HwL = 0;     // water head at the bottom
    double GwHU = 0;    // water pressure at the top
    double GwHL = 0;    // water pressure at the bottom
    double KhU = 0;     // seismic coefficient at the top
    double KhL = 0;     // seismic coefficient at the bottom
};

class colKhJiban : public Collection<clsKhJiban> {
public:
    using Collection<clsKhJiban>::Add;
    // Creates the layer with EL = dblEU - dblH, Gs1 = dblGs, Gs2 = dblGsat, Gs3 = dblGsd.
    std::shared_ptr<clsKhJiban> Add(long lngNo, double dblEU, double dblH, double dblGs, double dblGsat,
                                    double dblGsd, long lngIndex = 0, bool blnBefore = false);
};

struct clsKhAddEL {
    double EL = 0;
};

class colKhAddEL : public Collection<clsKhAddEL> {
public:
    using Collection<clsKhAddEL>::Add;
    // Always appends.
    std::shared_ptr<clsKhAddEL> Add(double dblEL);
};

class CKh {
public:
    CKh();

    long Error() const { return Error_; }

    // Formula for the seismic coefficients: 0 Kh in every layer, 1 by the weights above
    // the layer, 2 by the layer's unit weights. Values outside 0..2 are ignored.
    long Siki() const { return Siki_; }
    void Siki(long value);

    double Kh = 0.15;  // design horizontal seismic coefficient
    double Q = 0;      // surcharge on the column (formula 1)
    double Gw = 10.1;  // unit weight of water
    long RWLKh = 1;    // 2: the layer whose top lies at RWL takes Kh as its top coefficient
    double RWL = 0;    // water level

    const std::shared_ptr<colKhAddEL>& AddEL() const;
    const std::shared_ptr<colKhJiban>& Jiban() const;
    double GtHi() const { return GtHi_; }  // formula 1: weight of the layers above the water

    void Calc();

private:
    void CalcSteps();
    static void SplitJiban(double level, colKhJiban& layers);

    long Error_ = 0;
    long Siki_ = 0;
    mutable std::shared_ptr<colKhAddEL> AddEL_;
    mutable std::shared_ptr<colKhJiban> Jiban_;
    double GtHi_ = 0;
};

} // namespace kelpo
