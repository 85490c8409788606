// Allowable bearing capacity of the ground under the base by the bearing-capacity
// formula: the factor tables (CNcNrNq), the capacity (CQa) and the driver step CalcQa.
#pragma once

namespace kelpo {

// Bearing-capacity factors looked up by the friction angle, interpolated in the
// common logarithm between the table points.
class CNcNrNq {
public:
    long Error = 0;
    double Fai = 0; // friction angle of the bearing ground (degrees)
    double Nc = 0;
    double Nr = 0;  // factor N-gamma
    double Nq = 0;

    void Calc();

private:
    static double GetNc(double x);
    static double GetNr(double x);
    static double GetNq(double x);
    static double GetLog10(double x);
    static double GetPow10(double x);
    static double Lookup(const double* phi, const double* factor, int n, double x);
};

// Allowable bearing capacity of the normal and the seismic condition.
class CQa {
public:
    long Error = 0;
    double B = 0;   // width of the base (m)
    double C = 0;   // cohesion of the bearing ground (kN/m2)
    double G1 = 0;  // unit weight of the ground below the base (kN/m3)
    double G2 = 0;  // unit weight of the soil above the base level (kN/m3)
    double Df = 0;  // embedment depth (m)
    double Nc = 0;
    double Nr = 0;
    double Nq = 0;
    double Alpha = 1.0; // shape factor of the cohesion term
    double Beta = 0.5;  // shape factor of the width term
    double Qa = 0;      // normal condition (kN/m2), whole number
    double Qae = 0;     // seismic condition (kN/m2), whole number

    void Calc();
};

// Step of the calculation run: computes ResQa when the input asks for the formula;
// leaves the result store alone when the capacity is given directly. Throws
// StepFailure when an input group is missing or the computation fails.
void CalcQa();

} // namespace kelpo
