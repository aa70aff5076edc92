// From the reflectance of one reflection to the pATR of the whole cell.
#pragma once

#include "platform/estimate.h"

namespace refinement {

/// pATR = -log10((R + R^2) / 2) with R = Rs^NRF, for the s-polarised reflectance `Rs` and `NRF` reflections.
/// At 45 degrees Rp = Rs^2, so this is the mean of both polarisations. R is rounded to a float on the way.
float patr(platform::Route route, platform::Extended Rs, float NRF);

}  // namespace refinement
