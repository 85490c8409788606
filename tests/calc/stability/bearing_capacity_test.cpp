/*
 * Checks the bearing factor lookup by angle, the allowable-bearing formula fed with those factors,
 * and the CalcQa step that works on the program-wide record. The factors must be calculated before
 * they are copied into the formula object. The step tests reset the shared record first.
 */
#include "calc/stability/bearing_capacity.h"

#include "calc/stability/calc_error.h"
#include "model/globals.h"
#include "model/input_groups.h"

#include <gtest/gtest.h>

namespace kelpo {
namespace {

struct FactorCase {
    double fai, Nc, Nr, Nq;
};

// Angles below 0 take the row for 0, and angles above 40 the row for 40.
const FactorCase kFactors[] = {
    {30, 15.4, 6.8, 12.1},      {0, 5.3, 0, 3.0},         {0.0005, 5.3, 0, 3.0},
    {-5, 5.3, 0, 3.0},          {13.2005, 6.0, 0, 4.4},   {13.21, 6.0, 1.0, 4.4},
    {14, 6.2, 1.1, 4.5},        {28.0005, 11.4, 4.4, 9.1}, {39.9995, 95.7, 114.0, 83.2},
    {40, 95.7, 114.0, 83.2},    {45, 95.7, 114.0, 83.2},
    // Table points inside the range are returned exactly; within 0.001 of one counts
    // as on it.
    {15, 6.5, 1.2, 4.7},        {10.0005, 5.3, 0, 3.9},
};

TEST(BearingFactors, Table)
{
    for (const FactorCase& c : kFactors) {
        CNcNrNq f;
        f.Fai = c.fai;
        f.Calc();
        EXPECT_EQ(f.Error, 0);
        EXPECT_DOUBLE_EQ(f.Nr, c.Nr) << "phi " << c.fai;
        EXPECT_DOUBLE_EQ(f.Nc, c.Nc) << "phi " << c.fai;
        EXPECT_DOUBLE_EQ(f.Nq, c.Nq) << "phi " << c.fai;
    }
}

struct QaCase {
    double C, G2, Df, Qa, Qae;
};

TEST(AllowableBearing, WorkedCases)
{
    // Second case: C·Nc = 154, Beta·G1·B·Nr = 193.8, G2·Df·Nq = 217.8. A third of the sum gives
    // 189; Qae is (2·(154 + 193.8) + 217.8) / 3 = 304, so the depth term is not doubled.
    const QaCase cases[] = {{0, 10, 0, 65, 129}, {10, 18, 1.0, 189, 304}};
    for (const QaCase& c : cases) {
        CNcNrNq f;
        f.Fai = 30;
        f.Calc();
        CQa q;
        q.B = 3.0;
        q.C = c.C;
        q.G1 = 19;
        q.G2 = c.G2;
        q.Df = c.Df;
        q.Nc = f.Nc;
        q.Nr = f.Nr;
        q.Nq = f.Nq;
        q.Calc();
        EXPECT_EQ(q.Error, 0);
        EXPECT_DOUBLE_EQ(q.Qa, c.Qa);
        EXPECT_DOUBLE_EQ(q.Qae, c.Qae);
        EXPECT_DOUBLE_EQ(q.Alpha, 1.0);
        EXPECT_DOUBLE_EQ(q.Beta, 0.5);
    }
}

TEST(AllowableBearing, StepFillsResultOnlyByFormula)
{
    ResetGlobals();
    ResetInputData();
    Globals().InpQa->Siji = 1;
    CalcQa();
    EXPECT_EQ(Globals().ResQa, nullptr);

    Globals().InpQa->Siji = 2;
    Globals().InpQa->Fai = 30;
    Globals().InpQa->C = 0;
    Globals().InpQa->G1 = 19;
    Globals().InpQa->G2 = 10;
    Globals().InpQa->Df = 0;
    // The four widths add up to B = 3.0, so the first worked case must come out again.
    Globals().InpKeijyo->B1 = 0.5;
    Globals().InpKeijyo->B2 = 0.5;
    Globals().InpKeijyo->B3 = 1.0;
    Globals().InpKeijyo->B4 = 1.0;
    CalcQa();
    // Stops here on null, because the next lines dereference the result.
    ASSERT_NE(Globals().ResQa, nullptr);
    EXPECT_DOUBLE_EQ(Globals().ResQa->B, 3.0);
    EXPECT_DOUBLE_EQ(Globals().ResQa->Qa, 65);
    EXPECT_DOUBLE_EQ(Globals().ResQa->Qae, 129);
}

TEST(AllowableBearing, MissingInputFailsTheStep)
{
    // Without ResetInputData the step finds no input groups.
    ResetGlobals();
    EXPECT_THROW(CalcQa(), StepFailure);
}

} // namespace
} // namespace kelpo
