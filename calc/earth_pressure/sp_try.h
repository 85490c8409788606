// Active earth pressure of the backfill on one back face by the trial-wedge method,
// for one condition (normal or seismic).
//
// Frame: origin at the wedge point (the foot of the back face), x positive into the
// backfill, y upwards; m, kN/m3, kN/m2, kN/m; angles in degrees. The back face runs
// from the origin to the wall-top point (-Hc tan Jei, Hc).
#pragma once

#include "calc/earth_pressure/sp_try_rows.h"

#include <memory>
#include <vector>

namespace kelpo {

class clsSpTry {
public:
    clsSpTry();

    // Inputs.
    double Kh = 0;      // horizontal seismic coefficient (0 in the normal condition)
    double Xp = 0;      // x of the wedge point in the wall's frame (only for Xg)
    double YP = 0;      // height of the wedge point above the base
    double h = 0;       // height of the wall top above the base
    double Hw = 0;      // height of the water table above the base
    double Jei = 0;     // back-face angle from the vertical
    long DeltaSW = 1;   // wall friction: 1 Delta, 2 surface slope, 3 virtual back face
    double Delta = 0;   // wall friction angle under rule 1
    double Gs = 0;      // unit weight above the water table
    double Gsd = 0;     // submerged unit weight
    double C = 0;       // cohesion
    double Fai = 0;     // internal friction angle
    long Morido = 1;    // ground: 1 level, 2 constant slope, 3 broken slope from the wall top,
                        // 4 broken slope behind a level strip
    double Beta = 0;    // slope angle (kind 2)
    double Ho = 0;      // rise of the sloping part (kinds 3, 4)
    double B1 = 0;      // width of the level strip (kind 4)
    double B2 = 0;      // horizontal width of the sloping part (kinds 3, 4)
    double Xq = 0;      // distance from the wall top to the start of the surcharge (kinds 1, 2)
    double Q1 = 0;      // surcharge (kinds 1, 2) or surcharge on B1 (kinds 3, 4)
    double Q2 = 0;      // surcharge on B2 (kinds 3, 4)
    double Q3 = 0;      // surcharge beyond B1 + B2 (kinds 3, 4)
    long Bunpu = 1;     // diagram for Ka: 1 triangular, other trapezoid with surface load Q1

    // Results.
    long Error() const { return Error_; }
    double Hc() const { return Hc_; }     // wedge height h - YP, at least 0
    double Hcw() const { return Hcw_; }   // water height above the wedge point, 0..Hc
    const std::shared_ptr<colSpTryOmega>& Omega() const { return Omega_; }
    long Pmax() const { return Pmax_; }   // position in Omega of the governing trial
    double Ka() const { return Ka_; }
    double Pa() const { return Pa_; }
    double Pv() const { return Pv_; }
    double Ph() const { return Ph_; }
    double Xg() const { return Xg_; }
    double Yg() const { return Yg_; }
    double Mx() const { return Mx_; }
    double My() const { return My_; }
    double Zc() const { return Zc_; }     // depth of the tension crack

    // Runs the whole calculation. A fault ends it early and is kept in Error.
    void Calc();

private:
    struct SlipPoint {
        double xb = 0, yb = 0;  // crack-bottom point (on the lowered line)
        double xs = 0, ys = 0;  // surface point
        long s = 0;             // segment of the hit
        bool found = false;
    };

    // A polyline of the working state: its points in the order of increasing x.
    using Line = std::vector<clsPoint>;

    void CalcSteps();
    void BuildLines();
    // The slip line of a trial is given by its slope tan(omega).
    SlipPoint GetSlipPoint(double slope) const;
    SlipPoint GetSlipPointW(double slope) const;
    double GetWedgeArea(double xb, double yb, double xs, double ys, long s) const;
    double GetWedgeAreaW(double slope) const;
    double GetSurcharge(double xs) const;
    double GetSurfaceBeta(double xs, double ys) const;
    double GetDeltaVirtual(double thetaK, double beta) const;
    static double ArcSin(double x);
    static SlipPoint SlipSearch(const Line& line, const Line& lowered, double slope);
    double WedgePolygonArea(const Line& line, long s, double xs, double ys, double xb, double yb) const;

    long Error_ = 0;
    double Hc_ = 0;
    double Hcw_ = 0;
    std::shared_ptr<colSpTryOmega> Omega_;
    long Pmax_ = 0;
    double Ka_ = 0;
    double Pa_ = 0;
    double Pv_ = 0;
    double Ph_ = 0;
    double Xg_ = 0;
    double Yg_ = 0;
    double Mx_ = 0;
    double My_ = 0;
    double Zc_ = 0;

    // Working state of Calc, kept between trials so that a trial allocates nothing.
    Line ground_, groundLow_, water_, waterLow_;
    mutable Line wedge_;            // the polygon of the wedge being weighed
    std::vector<double> rowDelta_;  // wall friction of each row in radians
    double phi_ = 0;
    double hoPerB2_ = 0;
};

} // namespace kelpo
