#include "hilbert-nk/optics.h"

#include <cmath>

#include "refinement/patr.h"

namespace zavo {
namespace {

using platform::Extended;
using platform::single;

/// Rs. With z = (n + ik)^2 - rod_index^2 / 2: a is the real part of z, b its modulus, and p the real part of
/// its square root.
Extended reflectance(float rod_index, float n, float k) {
    constexpr float root_of_two = 1.4142136F;  // One unit above the nearest float; results depend on that.
    const Extended t = Extended{rod_index} * rod_index * 0.5F;
    const float n2 = n * n;
    const float k2 = k * k;
    const float a = single(Extended{n2} - k2 - t);
    const Extended unrounded_b = std::sqrt(Extended{a} * a + Extended{n2} * k2 * 4.0F);
    const float b = single(unrounded_b);
    const float p = single(std::sqrt((unrounded_b + a) * 0.5F));
    const float d = single(Extended{rod_index} * p * root_of_two);
    return (b + t - d) / (b + t + d);
}

}  // namespace

void REFLCALC(platform::Route route, float NRF, std::span<const float> NRODSPEC, std::span<const float> KSPEC,
              std::span<float> PCALC, std::span<const float> NSPEC) {
    for (std::size_t i = 0; i < PCALC.size(); ++i) {
        PCALC[i] = refinement::patr(route, reflectance(NRODSPEC[i], NSPEC[i], KSPEC[i]), NRF);
    }
}

std::optional<float> apparent_k(float measured_patr, float rod_index, float NINF, float NRF) {
    const Extended ratio = Extended{NINF} / rod_index;
    const Extended radicand = 0.5F - ratio * ratio;
    if (!(radicand >= 0)) {
        return std::nullopt;
    }
    if (measured_patr <= 0) {
        return 0.0F;
    }
    const float k = single(Extended{0.576F} * rod_index / NRF * measured_patr * std::sqrt(radicand));
    return single(k * (std::sqrt(Extended{k}) + 1.0F));
}

}  // namespace zavo
