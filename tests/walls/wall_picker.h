// Numbers for the generated walls as a user types them, drawn from std::mt19937
// outputs through integer steps so that the same seed gives the same wall on every
// machine.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace kelpo::test_walls {

// Numbers as a user types them: a whole number of steps between two bounds.
class Picker {
public:
    explicit Picker(std::uint32_t seed) : gen_(seed) {}

    // lo + k·step for a k in 0 .. (hi − lo) / step, the bounds included.
    double Steps(double lo, double hi, double step)
    {
        const auto n = static_cast<std::uint32_t>(std::llround((hi - lo) / step));
        const std::uint32_t k = gen_() % (n + 1);
        return Snap(lo + k * step, step);
    }

    // One of n choices, 0 .. n − 1.
    int Choice(int n) { return static_cast<int>(gen_() % static_cast<std::uint32_t>(n)); }

    // True with the given chance in percent.
    bool Chance(int percent) { return static_cast<int>(gen_() % 100) < percent; }

private:
    // The decimal the user would have typed, not the sum's binary neighbour.
    static double Snap(double v, double step)
    {
        // The decimals of the step: 2 for 0.05, 1 for 0.5, 0 for 5.
        const double decimals = std::ceil(-std::log10(step) - 1e-9);
        const double scale = std::pow(10.0, std::max(0.0, decimals));
        return std::round(v * scale) / scale;
    }

    std::mt19937 gen_;
};

} // namespace kelpo::test_walls
