// The refinement step: compare the calculated pATR with the measured one, and correct k.
#pragma once

#include <span>

namespace refinement {

/// Over the points used: those whose measured and calculated pATR both exceed 1.6E-5.
struct Deviations {
    double SSD = 0;    ///< sum of the squared deviations
    double RMSPD = 0;  ///< RMS of the relative deviations [%], in which a skipped point counts as 0
    int points_used = 0;
};

/// Multiplies k by (PMEAS / PCALC - 1) * DAMPFACT + 1 at every point used among the first `NPTS`, and keeps
/// the magnitude. The model sees only k squared, so a negative k would converge to minus the true one, and a
/// k cut off at 0 would never move again.
Deviations REFINING(int NPTS, float DAMPFACT, std::span<const float> PMEAS, std::span<const float> PCALC,
                    std::span<float> KSPEC);

}  // namespace refinement
