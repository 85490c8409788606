// The trial wedge on a planar backfill against the closed-form Coulomb and
// Mononobe-Okabe coefficients. The scan tries whole degrees only, so its largest
// thrust lies a little below the true maximum.
#include "calc/earth_pressure/angles.h"
#include "calc/earth_pressure/coulomb_coefficients.h"
#include "calc/earth_pressure/sp_try.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelpo {
namespace {

struct PlanarCase {
    double jei, beta, delta, kh, fai;
};

class ClosedForm : public ::testing::TestWithParam<PlanarCase> {};

TEST_P(ClosedForm, WedgeAgreesWithinTheScanStep)
{
    const PlanarCase& c = GetParam();
    constexpr double kH = 6;
    constexpr double kGamma = 18;
    clsSpTry w;
    w.h = kH;
    w.Gs = kGamma;
    w.Gsd = 10;
    w.Fai = c.fai;
    w.Kh = c.kh;
    w.Jei = c.jei;
    w.Delta = c.delta;
    w.Morido = c.beta > 0 ? 2 : 1;
    w.Beta = c.beta;
    w.Calc();
    ASSERT_EQ(w.Error(), 0);

    const double k = CoulombKa(Rad(c.fai), Rad(c.beta), Rad(c.jei), Rad(c.delta), std::atan(c.kh));
    const double closed = 0.5 * kGamma * kH * kH * k;
    const double rel = (closed - w.Pa()) / closed;
    EXPECT_GE(rel, -1e-9) << "wedge above the closed form: " << w.Pa() << " > " << closed;
    EXPECT_LE(rel, 1e-3) << "wedge " << w.Pa() << " vs closed form " << closed;
}

INSTANTIATE_TEST_SUITE_P(Planar, ClosedForm,
                         ::testing::Values(PlanarCase{0, 0, 0, 0, 30},        // Rankine
                                           PlanarCase{10, 0, 20, 0, 30},      // batter, friction
                                           PlanarCase{-10, 0, 15, 0, 35},     // batter the other way
                                           PlanarCase{0, 15, 20, 0, 35},      // slope
                                           PlanarCase{0, 0, 15, 0.15, 30},    // seismic
                                           PlanarCase{5, 10, 15, 0.2, 40},    // all together
                                           PlanarCase{-5, 5, 0, 0.1, 32}));

} // namespace
} // namespace kelpo
