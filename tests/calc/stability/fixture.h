// A fresh program-wide record with default input, for the tests of the calculation
// steps.
#pragma once

#include "model/globals.h"
#include "model/input_groups.h"

#include <gtest/gtest.h>

namespace kelpo {

class FreshRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        ResetInputData();
    }
    void TearDown() override { ResetGlobals(); }

    CInpKeijyo& Keijyo() { return *Globals().InpKeijyo; }
    CInpZairyo& Zairyo() { return *Globals().InpZairyo; }
    CInpJyoken& Jyoken() { return *Globals().InpJyoken; }

    // The wall of the worked weight and uplift cases: B = 3.2, height 4.6.
    void WorkedShape()
    {
        CInpKeijyo& k = Keijyo();
        k.H1 = 0.6;
        k.H2 = 4.0;
        k.B1 = 0.8;
        k.B2 = 0.8;
        k.B3 = 0.4;
        k.B4 = 1.2;
    }
};

} // namespace kelpo
