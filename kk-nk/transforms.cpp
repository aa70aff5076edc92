#include "kk-nk/transforms.h"

#include <algorithm>
#include <cmath>

namespace mirq {
namespace {

using platform::Extended;
using platform::single;

/// Sums for the points from `begin` up to `end`, each over the k of the other parity from `first_k` on.
void sum_range(int begin, int end, int first_k, const Terms& terms, std::span<float> NSPEC) {
    const int NK = static_cast<int>(terms.KXPROD.size());
    for (const int IBEG : {begin, begin + 1}) {
        const int JBEG = (IBEG - first_k) % 2 == 0 ? first_k + 1 : first_k;
        MACSUM(IBEG, end, 2, JBEG, NK, terms, NSPEC);
    }
}

/// Where the points that take a sum end.
int end_of_sums(int NPTS, const Terms& terms) {
    return std::ssize(terms.KXPROD) == NPTS ? NPTS - 1 : NPTS;
}

void copy_end_points(int NPTS, const Terms& terms, std::span<float> NSPEC) {
    NSPEC[0] = NSPEC[1];
    NSPEC[NPTS - 1] = NSPEC[end_of_sums(NPTS, terms) - 1];
}

/// Puts the points between `from` and `to` on the straight line through those two.
void interpolate(int from, int to, std::span<float> NSPEC) {
    const float rise = NSPEC[to] - NSPEC[from];
    for (int i = from + 1; i < to; ++i) {
        NSPEC[i] = single(NSPEC[from] + (i - from) * Extended{rise} / (to - from));
    }
}

}  // namespace

float maclaurin_factor(float DX) {
    constexpr double four_over_pi = 1.2732395447;  // To ten decimals only; results depend on that.
    return single(Extended{std::abs(DX)} * four_over_pi);
}

void KKT(int NPTS, const Terms& terms, std::span<float> NSPEC) {
    sum_range(1, end_of_sums(NPTS, terms), 0, terms, NSPEC);
    copy_end_points(NPTS, terms, NSPEC);
}

void KKTM(int NCRIT, int NPTS, const Terms& terms, std::span<float> NSPEC) {
    constexpr int coarse_step = 100;
    constexpr int band_width = 200;
    const int critical = NCRIT - 1;
    const int band_end = std::min(NCRIT + band_width, static_cast<int>(NSPEC.size()));

    MACSUM(1, NCRIT, coarse_step, 0, static_cast<int>(terms.KXPROD.size()), terms, NSPEC);
    sum_range(critical, band_end, 0, terms, NSPEC);
    sum_range(band_end, end_of_sums(NPTS, terms), critical - 1, terms, NSPEC);
    for (int coarse = 1; coarse < critical; coarse += coarse_step) {
        interpolate(coarse, std::min(coarse + coarse_step, critical), NSPEC);
    }
    copy_end_points(NPTS, terms, NSPEC);
}

}  // namespace mirq
