// The distributed-load toolkit: piecewise-linear loads clipped and integrated, and
// load layers superposed along the base.
#pragma once

#include "model/calc_ld.h"
#include "model/pressure.h"
