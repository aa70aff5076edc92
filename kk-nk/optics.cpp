#include "kk-nk/optics.h"

#include <cmath>
#include <numbers>

#include "refinement/patr.h"

namespace mirq {
namespace {

using platform::Extended;

/// Rs. With z = (n + ik)^2 - rod_index^2 / 2: a is the real part of z, s its modulus, and p the real part of
/// its square root. The square of a float is exact in double precision.
Extended reflectance(double rod_index, double n, double k) {
    const double t = rod_index * rod_index * 0.5;
    const double n2 = n * n;
    const double k2 = k * k;
    const auto a = static_cast<double>(Extended{n2} - k2 - t);
    const auto s = static_cast<double>(std::sqrt(Extended{a} * a + Extended{4.0} * n2 * k2));
    const auto p = static_cast<double>(std::sqrt((Extended{s} + a) * 0.5));
    const auto q = static_cast<double>(std::numbers::sqrt2_v<Extended> * p * rod_index);
    return 1.0 - Extended{2.0} * q / (Extended{q} + s + t);
}

}  // namespace

void REFLCALC(platform::Route route, float NRF, std::span<const float> NRODSPEC, std::span<const float> KSPEC,
              std::span<float> PCALC, std::span<const float> NSPEC) {
    for (std::size_t i = 0; i < PCALC.size(); ++i) {
        PCALC[i] = refinement::patr(route, reflectance(NRODSPEC[i], NSPEC[i], KSPEC[i]), NRF);
    }
}

}  // namespace mirq
