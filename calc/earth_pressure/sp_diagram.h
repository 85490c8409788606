// Layered earth-pressure diagrams on the back of the wall: clsSpAnt builds its
// intensities from the vertical stress and per-layer coefficients, clsSpInp takes
// them as given. Both give the horizontal resultant with its height and moment about
// ELCL, and the vertical component with its lever and moment.
#pragma once

#include "calc/earth_pressure/sp_jiban.h"
#include "model/load_toolkit.h"

#include <memory>

namespace kelpo {

// Members and resultant steps shared by both diagrams.
class SpDiagram {
public:
    SpDiagram();

    // Inputs. Elevations in m, angles in degrees.
    double Q = 0;      // vertical surface load at the top of the first layer (clsSpAnt only)
    double ELGL = 0;   // top of the diagram (upper clipping bound)
    double ELCL = 0;   // bottom of the diagram (lower clipping bound, moment base)
    double B = 0;      // x of the wedge point, the foot of the back face
    double Jei = 0;    // back-face angle
    double Delta = 0;  // wall friction angle

    long Error() const { return Error_; }
    const std::shared_ptr<colSpJiban>& Jiban() const;
    const std::shared_ptr<clsPressure>& Pressure() const { return Pressure_; }
    double Ph() const { return Ph_; }  // horizontal resultant
    double y() const { return y_; }    // height of Ph above ELCL
    double My() const { return My_; }  // moment of Ph about ELCL
    double Pv() const { return Pv_; }  // vertical component
    double X() const { return X_; }    // x at which Pv acts
    double Mx() const { return Mx_; }  // Pv * X

protected:
    // Diagram from the layers' PaU, PaL, and the resultants.
    void Resultants();

    long Error_ = 0;

private:
    mutable std::shared_ptr<colSpJiban> Jiban_;  // created on first use
    std::shared_ptr<clsPressure> Pressure_;
    double Ph_ = 0;
    double y_ = 0;
    double My_ = 0;
    double Pv_ = 0;
    double X_ = 0;
    double Mx_ = 0;
};

// Diagram from the vertical stress (starting from Q) times each layer's KaU, KaL.
class clsSpAnt : public SpDiagram {
public:
    void Calc();
    // Coulomb active coefficient, angles in radians (as CSpCoulomb::GetKa).
    double GetKa(double dblFai, double dblBeta, double dblJei, double dblDelta, double dblTheta) const;
};

// Diagram from the layers' given PaU, PaL; Q plays no part.
class clsSpInp : public SpDiagram {
public:
    void Calc();
};

} // namespace kelpo
