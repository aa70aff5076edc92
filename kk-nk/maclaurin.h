// Maclaurin's sum, in which MIRQ spends nearly all its time.
#pragma once

#include <span>

#include "platform/estimate.h"

namespace mirq {

/// What the sums of one transform are made of.
struct Terms {
    std::span<const float> XAXIS2;  ///< square of the wavenumber at each point [cm-2]
    std::span<const float> KXPROD;  ///< k times the wavenumber at each of the `NK` points that hold k [cm-1]
    float KKFACT;                   ///< 4 / pi times the grid spacing [cm-1]
    platform::Route route;
};

/// NSPEC[i] = KKFACT * sum of KXPROD[j] / (XAXIS2[j] - XAXIS2[i]), over every second j from `JBEG` up to
/// `JEND`, for every `ISTEP`-th i from `IBEG` up to `IEND`. The sum is rounded only at the end.
/// i and j must differ in parity, which keeps the pole j = i out.
void MACSUM(int IBEG, int IEND, int ISTEP, int JBEG, int JEND, const Terms& terms, std::span<float> NSPEC);

}  // namespace mirq
