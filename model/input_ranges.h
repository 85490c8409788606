// The range and display picture of every number that the input dialogs take: one
// table, read by the dialogs' fields and by the check that the calculation makes of a
// design read from a file (which may carry any finite number).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kelpo {

struct ProgramRecord;

struct InputRange {
    const char* picture;  // display picture, e.g. "#0.00"
    double minimum;
    double maximum;
};

// Digits behind the point of a range's picture.
int PictureDecimals(const InputRange& r);

// "min ～ max", both with the picture's decimals.
std::string RangeText(const InputRange& r);

namespace input_range {

// Design conditions.
inline constexpr InputRange Kh{"#0.00", 0, 1};
inline constexpr InputRange N{"#0.0", 1, 9.9};       // allowable eccentricity B/n
inline constexpr InputRange Fa{"#0.0", 1, 9.9};      // required sliding safety factor
inline constexpr InputRange Myu{"#0.0", 0, 1};
inline constexpr InputRange CB{"##0.0", 0, 999.9};
inline constexpr InputRange D{"#0.00", 0, 9.99};
// Allowable bearing capacity.
inline constexpr InputRange Qa{"###0", 0, 9999};
inline constexpr InputRange QaC{"##0.0", 0, 999.9};
inline constexpr InputRange QaFai{"#0.0", 0, 99.9};
inline constexpr InputRange QaG{"#0.0", 0, 99.9};    // unit weights below and above the base
inline constexpr InputRange Df{"#0.00", 0, 99};
// Materials.
inline constexpr InputRange SoilWeight{"#0.0", 0, 99.9};  // Gs, Gsat, Gsd of both soils
inline constexpr InputRange SoilFai{"#0.0", 0, 60};
inline constexpr InputRange SoilC{"##0.0", 0, 999.9};
inline constexpr InputRange Gc{"#0.0", 0, 99.9};
inline constexpr InputRange Sck{"#0", 0, 99};
inline constexpr InputRange Sca{"#0.00", 0, 99.99};       // bending compression and tension
inline constexpr InputRange Tca{"#0.000", 0, 99.999};
inline constexpr InputRange Gw{"#0.0", 0, 99.9};
// Wall shape and water levels.
inline constexpr InputRange Shape{"#0.00", 0, 99.99};     // H1, H2, B1 to B4, water levels, Hs
// Embankment.
inline constexpr InputRange MoridoN{"##0.0", 0, 999.9};
inline constexpr InputRange MoridoX{"#0.00", 0, 99.99};
inline constexpr InputRange Surcharge{"#0.0", 0, 99.9};   // Q and Q1 to Q3 of both conditions
inline constexpr InputRange Trapezoid{"#0.00", 0, 99.9};  // X1, X2, Ho
// Shear key.
inline constexpr InputRange KeyX{"#0.00", 0, 99.99};
inline constexpr InputRange KeySize{"#0.00", 0, 9.99};    // width and height
inline constexpr InputRange KeyFai{"#0.0", 0, 60};
inline constexpr InputRange KeyC{"##0.0", 0, 999.9};
inline constexpr InputRange KeyMyu{"#0.00", 0, 1};
// Earth-pressure method.
inline constexpr InputRange Delta{"#0.00", 0, 60};
inline constexpr InputRange KiridoX{"#0.00", 0, 99.99};
inline constexpr InputRange KiridoAngle{"#0.0", 0, 99.9}; // gradient and friction angle
// Given earth-pressure distribution.
inline constexpr InputRange SpLength{"#0.00", 0, 99.99};  // Xp and H
inline constexpr InputRange SpAngle{"#0.00", 0, 45};      // inclination and wall friction
inline constexpr InputRange SpLayer{"#0.00", 0.1, 99.99}; // layer thickness
inline constexpr InputRange SpPressure{"#0.00", 0, 999.99};
// Other external loads.
inline constexpr InputRange LoadForce{"#0.00", -999.99, 999.99};
inline constexpr InputRange LoadArm{"#0.00", -99.99, 99.99};

} // namespace input_range

// One number of the design as its dialog takes it: the name the range message gives
// it, its range and picture, and where the input object holds it.
struct InputNumber {
    std::string Name;
    const InputRange* Range = nullptr;
    double* Value = nullptr;
};

// Every number of the design, in the order of the dialogs (the given distributions
// only when the earth pressure is given).
std::vector<InputNumber> InputNumbers(ProgramRecord& g);

// The first number of the design that lies outside the range of its dialog (or is not
// a number at all), as the reason for the user: the field, its value and its range.
// Nothing when every number is within its range. The given distributions are checked
// only when the earth pressure is given (their dialog serves that method alone).
std::optional<std::string> OutOfRangeInput(const ProgramRecord& g);

} // namespace kelpo
