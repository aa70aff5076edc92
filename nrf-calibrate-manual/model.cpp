#include "nrf-calibrate-manual/model.h"

#include <cmath>
#include <limits>

namespace lombirax_manual {
namespace {

using platform::Extended;
using platform::single;

/// Rs. With z = (n + ik)^2 - rod_index^2 / 2: e is the real part of z, f its modulus, and g the real part of
/// its square root.
Extended reflectance(Extended rod_index, Extended n, Extended k) {
    constexpr Extended cos_45 = 0.707106781L;  // To nine decimals only; results depend on that.
    const Extended n2 = six_byte(n * n);
    const Extended k2 = six_byte(k * k);
    const Extended d = six_byte(0.5L * six_byte(rod_index * rod_index));
    const Extended e = six_byte(n2 - k2 - d);
    const Extended f = six_byte(std::sqrt(e * e + 4.0L * n2 * k2));
    const Extended g = std::sqrt((f + e) / 2.0L);
    const Extended h = six_byte(2.0L * rod_index * cos_45 * g);
    return six_byte(six_byte(d - h + f) / six_byte(d + h + f));
}

}  // namespace

Extended six_byte(Extended value) {
    constexpr int significand_bits = 40;
    int exponent = 0;
    const Extended significand = std::round(std::ldexp(std::frexp(value, &exponent), significand_bits));
    const Extended rounded = std::ldexp(significand, exponent - significand_bits);
    if (std::abs(rounded) < 0x1p-128L) {
        return 0;
    }
    return std::abs(rounded) < 0x1p127L ? rounded : std::numeric_limits<Extended>::quiet_NaN();
}

void PATRCALC(int NCAL, float NRF, ARRUNIT& arrays) {
    constexpr Extended ln_10 = 2.302585093L;  // To nine decimals only; results depend on that.
    for (int i = 0; i < NCAL; ++i) {
        const Extended Rs = reflectance(arrays.NRODSPEC[i], arrays.NSPEC[i], arrays.KSPEC[i]);
        const Extended s_polarised = six_byte(std::exp(std::log(Rs) * NRF));
        const Extended p_polarised = six_byte(s_polarised * s_polarised);
        arrays.PCALC[i] = single(-std::log((s_polarised + p_polarised) / 2.0L) / ln_10);
    }
}

float GETRMSPD(int NCAL, std::span<const float> PMEAS, std::span<const float> PCALC) {
    float squares = 0;
    bool any_compared = false;
    for (int i = 0; i < NCAL; ++i) {
        if (PCALC[i] != 0) {
            const Extended relative = six_byte((Extended{PMEAS[i]} - PCALC[i]) / PMEAS[i]);
            squares = single(squares + relative * relative);
            any_compared = true;
        }
    }
    const float mean = squares / static_cast<float>(NCAL);
    return any_compared ? single(100.0L * std::sqrt(Extended{mean})) : 100.0F;
}

}  // namespace lombirax_manual
