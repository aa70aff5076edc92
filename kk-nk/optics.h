// From the optical constants to pATR, at 45 degrees of incidence, with MIRQ's double-precision terms.
#pragma once

#include <span>

#include "platform/estimate.h"

namespace mirq {

/// The pATR after `NRF` reflections, by the Fresnel formula, at each point of `PCALC`.
void REFLCALC(platform::Route route, float NRF, std::span<const float> NRODSPEC, std::span<const float> KSPEC,
              std::span<float> PCALC, std::span<const float> NSPEC);

}  // namespace mirq
