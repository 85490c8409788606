// Angles are kept in degrees and turned into radians only inside a computation, always
// with this value of pi (not the library's), also on the way back to degrees.
#pragma once

namespace kelpo {

inline constexpr double kPi = 3.141592654;

// degrees * pi / 180
inline double Rad(double degrees) { return degrees * kPi / 180; }

// radians * 180 / pi
inline double Deg(double radians) { return radians * 180 / kPi; }

} // namespace kelpo
