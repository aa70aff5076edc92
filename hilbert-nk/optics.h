// Between the optical constants and pATR, at 45 degrees of incidence, with ZAVO's single-precision terms.
#pragma once

#include <optional>
#include <span>

#include "platform/estimate.h"

namespace zavo {

/// The pATR after `NRF` reflections, by the Fresnel formula, at each point of `PCALC`.
void REFLCALC(platform::Route route, float NRF, std::span<const float> NRODSPEC, std::span<const float> KSPEC,
              std::span<float> PCALC, std::span<const float> NSPEC);

/// A first guess of k, as if the absorption were weak and n were `NINF`. It is 0 where the measured pATR is
/// not above 0, and there is none where such a sample would not reflect totally.
std::optional<float> apparent_k(float measured_patr, float rod_index, float NINF, float NRF);

}  // namespace zavo
