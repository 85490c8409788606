// Earth pressure: trial wedge, layered diagrams, the drivers that fill the result
// store, the seismic coefficients of the front soil and the Coulomb earth pressure.
#pragma once

#include "calc/earth_pressure/calc_sp_inp.h"
#include "calc/earth_pressure/calc_sp_try.h"
#include "calc/earth_pressure/calc_sp_try_x.h"
#include "calc/earth_pressure/kh.h"
#include "calc/earth_pressure/polygon.h"
#include "calc/earth_pressure/sp_coulomb.h"
#include "calc/earth_pressure/sp_diagram.h"
#include "calc/earth_pressure/sp_jiban.h"
#include "calc/earth_pressure/sp_try.h"
#include "calc/earth_pressure/sp_try_phi.h"
