// Stress check of a rectangular plain-concrete section under an axial force, a bending
// moment and a shear force (the shear key, the stem base and the toe slab).
#pragma once

namespace kelpo {

class CStress {
public:
    long Error = 0;

    // Inputs: forces per metre of wall with the width 1000 mm.
    double N = 0;     // axial force (kN), compression positive
    double M = 0;     // bending moment (kN*m)
    double S = 0;     // shear force (kN)
    double h = 500;   // depth of the section in the direction of bending (mm)
    double B = 1000;  // width of the section (mm)
    double Sca = 0;   // allowable compressive stress (N/mm2)
    double Scat = 0;  // allowable tensile stress, a positive number (N/mm2)
    double Tca = 0;   // allowable shear stress (N/mm2)

    // Results.
    double A = 0;   // area (mm2)
    double Z = 0;   // section modulus (mm3)
    double Sc = 0;  // edge stress on the side a positive M compresses, compression positive
    double Sct = 0; // edge stress on the opposite side, tension negative
    double Tc = 0;  // mean shear stress
    bool HanteiSc = false;
    bool HanteiSct = false;
    bool HanteiTc = false;
    double Fsc = 0;  // compression margin
    double Fsct = 0; // tension margin
    double Ftc = 0;  // shear margin

    // Computes every result. Both edges are checked in compression and in tension and
    // the shear stress by its magnitude, whatever the signs of M and S. A zero width or
    // depth leaves Error set and the stresses uncomputed.
    void Calc();
};

} // namespace kelpo
