/*
 * Rates a number of reflections by how far its calculated band areas lie from the measured ones,
 * and walks three evenly spaced candidates toward the least deviation. TRYNRF makes one rating,
 * while search_nrf sees ratings only through its try_nrf callback. TRYNRF overwrites PCALC at each
 * call, so the buffer holds the latest spectrum tried, which need not be the best.
 */
#include "nrf-calibrate/search.h"

#include <cmath>
#include <utility>

#include "platform/failure.h"
#include "refinement/patr.h"

namespace lombirax {

using platform::Extended;
using platform::single;

Trial TRYNRF(platform::Route route, float NRF, const BANDCOM& bands, const Axis& axis,
             std::span<const float> Rs, std::span<float> PCALC) {
    for (std::size_t i = 0; i < Rs.size(); ++i) {
        PCALC[i] = refinement::patr(route, Rs[i], NRF);
    }
    const Areas AREA = BANDAREA(bands, axis, PCALC);

    float squares = 0;
    for (int range = 0; range < bands.NRANGE; ++range) {
        const float difference = AREA[range] - bands.AEXPT[range];
        const Extended relative = Extended{difference} / bands.AEXPT[range];
        squares = single(relative * relative + squares);
        // A measured area of 0 ends up here as infinity or NaN. A NaN would make the comparisons
        // in search_nrf false and send it downward.
        if (!std::isfinite(squares)) {
            throw platform::Error(axis.path, "at NRF ", NRF, " the deviation in ", bands.describe(range),
                                  " is not finite; the calculated area is ", AREA[range],
                                  ", the measured one ", bands.AEXPT[range]);
        }
    }
    // Relative deviations of 0.03 and 0.04 in two ranges give squares of 0.0025 and a result of
    // about 3.54 %.
    return {NRF, single(std::sqrt(Extended{squares} / bands.NRANGE) * 100.0F), AREA};
}

std::optional<Trial> search_nrf(float NRF, float STEP0, float STEPMIN,
                                const std::function<Trial(float)>& try_nrf,
                                const std::function<void(const Trial&)>& on_move) {
    constexpr int most_idle_moves = 100;
    float STEP = STEP0;
    Trial below = try_nrf(NRF - STEP);
    Trial middle = try_nrf(NRF);
    Trial above = try_nrf(NRF + STEP);
    bool middle_was_best = false;
    bool moved_up = false;
    bool moved_down = false;
    for (int idle_moves = 0; idle_moves < most_idle_moves;) {
        if (middle.RMSPD < below.RMSPD && middle.RMSPD < above.RMSPD) {
            // The last step is itself below STEPMIN: from 1 with a limit of 0.1, the steps are 1,
            // 0.455, 0.207 and 0.094.
            if (STEP < STEPMIN) {
                return middle;
            }
            middle_was_best = true;
            STEP /= 2.2F;
            below = try_nrf(middle.NRF - STEP);
            above = try_nrf(middle.NRF + STEP);
            continue;
        }
        on_move(middle);
        const float former_RMSPD = middle.RMSPD;
        if (below.RMSPD > above.RMSPD) {
            moved_up = true;
            // Shifting the trials by one leaves a single new one to calculate per move.
            below = std::exchange(middle, above);
            above = try_nrf(middle.NRF + STEP);
        } else {
            moved_down = true;
            above = std::exchange(middle, below);
            below = try_nrf(middle.NRF - STEP);
        }
        // An equal deviation counts as idle too, which ends a walk along a plateau.
        idle_moves = middle.RMSPD < former_RMSPD ? 0 : idle_moves + 1;
    }
    const bool bracketed = middle_was_best || (moved_up && moved_down);
    return bracketed ? std::optional(middle) : std::nullopt;
}

}  // namespace lombirax
