// The shared tools of the program: rounding, geometry, text layout, units, and the
// file, folder, settings and process tools.
#pragma once

#include "model/file_tools.h"
#include "model/folders.h"
#include "model/geometry.h"
#include "model/option_index.h"
#include "model/private_profile.h"
#include "model/rounding.h"
#include "model/system_shell.h"
#include "model/text_tools.h"
#include "model/units.h"
