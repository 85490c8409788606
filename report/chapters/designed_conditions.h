// Which conditions a chapter prints: the normal condition always, the seismic one
// only when the design seismic coefficient exceeds 0.001.
#pragma once

namespace kelpo {

inline constexpr double kSeismicKhMin = 0.001;

inline bool SeismicDesigned(double kh) { return kh > kSeismicKhMin; }

// 1 (normal only) or 2 (normal and seismic).
inline int DesignedConditions(double kh) { return SeismicDesigned(kh) ? 2 : 1; }

} // namespace kelpo
