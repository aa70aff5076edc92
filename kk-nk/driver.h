// From the run's k to its n: extends k, picks the full or the approximate transform, and times it.
#pragma once

#include <string>
#include <vector>

#include "platform/clock.h"
#include "refinement/run.h"

namespace mirq {

/// The most points of a spectrum, its extension included.
inline constexpr int capacity = 9336;

/// What lasts from one transform to the next.
struct NKCOM {
    explicit NKCOM(const refinement::Grid& grid);

    int NK = 0;                 ///< number of k points, the extension included
    std::vector<float> XAXIS;   ///< wavenumber of each point, going on below the measured range [cm-1]
    std::vector<float> XAXIS2;  ///< its square
    std::vector<float> KXPROD;  ///< its product with k
};

/// Replaces the run's n. The transform is the full one if `CRITWN` is 0 or within about 200 points of
/// `FIRST`. With a negative `NADD`, the extension made for the first transform serves all later ones.
void KKNCALC(refinement::Run& run, float CRITWN, NKCOM& nkcom);

/// The timing lines around a transform.
std::string line_before_transform(const platform::DateTime& time);
std::string line_after_transform(const platform::DateTime& time);

}  // namespace mirq
