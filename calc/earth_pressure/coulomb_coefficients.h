// Coulomb earth-pressure coefficients extended by a seismic angle. All angles in
// radians: phi internal friction, beta ground slope, alpha wall face from the
// vertical, delta wall friction, theta seismic angle.
#pragma once

namespace kelpo {

// Passive coefficient; 0 when the arithmetic fails.
double CoulombKp(double phi, double beta, double alpha, double delta, double theta);

// Active coefficient; 0 when the arithmetic fails.
double CoulombKa(double phi, double beta, double alpha, double delta, double theta);

// Failure-plane angle of the active wedge; beta when the arithmetic fails.
double CoulombOmega(double phi, double beta, double alpha, double delta, double theta);

} // namespace kelpo
