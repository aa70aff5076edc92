/*
 * Measures the misfit and corrects k in place in a single pass, so the deviations describe the
 * pATR passed in, not the corrected k.
 */
#include "refinement/refining.h"

#include <cmath>

#include "platform/arithmetic.h"

namespace refinement {

using platform::Extended;
using platform::single;

Deviations REFINING(int NPTS, float DAMPFACT, std::span<const float> PMEAS, std::span<const float> PCALC,
                    std::span<float> KSPEC) {
    constexpr float least_patr = 1.6E-5F;
    Deviations deviations;
    double relative_squares = 0;
    for (int i = 0; i < NPTS; ++i) {
        // This also keeps zero out of both divisions, and a NaN fails the test.
        if (PMEAS[i] > least_patr && PCALC[i] > least_patr) {
            const Extended difference = Extended{PMEAS[i]} - PCALC[i];
            const Extended relative = difference / PMEAS[i];
            deviations.SSD = static_cast<double>(deviations.SSD + difference * difference);
            relative_squares = static_cast<double>(relative_squares + relative * relative);
            ++deviations.points_used;

            const float ratio = PMEAS[i] / PCALC[i];
            // Measured 0.2 against calculated 0.1 at a damping of 0.5 gives a factor of (2 - 1) *
            // 0.5 + 1 = 1.5.
            KSPEC[i] = std::abs(single(((Extended{ratio} - 1.0F) * DAMPFACT + 1.0F) * KSPEC[i]));
        }
    }
    // The 10000 is 100 squared and turns the root into percent.
    deviations.RMSPD = static_cast<double>(std::sqrt(Extended{10000.0} / NPTS * relative_squares));
    return deviations;
}

}  // namespace refinement
