// A fresh program-wide record with the input groups at their defaults, and a plain
// wall: 5 m high (base 0.5, stem 4.5), vertical back face, level dry backfill without
// surcharge.
#pragma once

#include "model/globals.h"
#include "model/input_groups.h"

#include <gtest/gtest.h>

namespace kelpo {

class EarthPressureFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        ResetInputData();
        CInpKeijyo& k = Keijyo();
        k.H1 = 0.5;
        k.H2 = 4.5;
        k.B1 = 0.8;
        k.B2 = 0.5;
        k.B3 = 0.5;
        k.B4 = 0;
        Morido().Q = 0;
    }
    void TearDown() override { ResetGlobals(); }

    static CInpJyoken& Jyoken() { return *Globals().InpJyoken; }
    static CInpZairyo& Zairyo() { return *Globals().InpZairyo; }
    static CInpKeijyo& Keijyo() { return *Globals().InpKeijyo; }
    static CInpMorido& Morido() { return *Globals().InpMorido; }
    static CInpSpMethod& SpMethod() { return *Globals().InpSpMethod; }
    static CInpSp& Sp(int i) { return *Globals().InpSp[i]; }
};

} // namespace kelpo
