// The search for the number of reflections whose band areas deviate least from the measured ones.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "nrf-calibrate/band_areas.h"
#include "platform/estimate.h"

namespace lombirax {

struct Trial {
    float NRF = 0;
    float RMSPD = 0;  ///< RMS of the relative deviations of the areas from the measured ones [%]
    Areas AREA{};
};

/// Calculates the pATR of the spectrum `Rs` into `PCALC`, and compares its areas with `AEXPT`. A deviation
/// that is not finite is an error.
Trial TRYNRF(platform::Route route, float NRF, const BANDCOM& bands, const Axis& axis,
             std::span<const float> Rs, std::span<float> PCALC);

/// Holds three trials one step apart. While the middle one is not strictly best, all move toward the better
/// neighbour, downward in a tie, after `on_move` has seen the middle one. When it is best, the step is
/// divided by 2.2, unless it is below `STEPMIN` already and the search is over.
///
/// The search also ends after 100 moves in a row that gained nothing. The middle trial is then the result if
/// a minimum has been bracketed: a middle trial was once best, or the search has moved both up and down.
/// Otherwise the deviation does not depend on NRF, and there is no result.
std::optional<Trial> search_nrf(float NRF, float STEP0, float STEPMIN,
                                const std::function<Trial(float)>& try_nrf,
                                const std::function<void(const Trial&)>& on_move);

}  // namespace lombirax
