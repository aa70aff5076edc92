// A faster way to the same bits.
//
// Most extended-precision formulas are rounded to a float at once. An estimate in double precision is many
// times cheaper, and if it comes with a bound on its distance from the formula's value, it usually settles
// the matter: rounding is monotonic, so when both ends of the bound round to one float, so does everything
// between them. In the rare other case the plain formula decides. It remains the definition of the result.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

#include "platform/arithmetic.h"

namespace platform {

/// The programs take the fast route; tests and benchmarks hold it against the plain one.
enum class Route { fast, plain };

/// The plain formula's value lies within `error` of `value`. The bound must have a `roundoff` of `value` to
/// spare, because its two ends are themselves rounded.
struct Estimate {
    double value;
    double error;
};

/// Leaves the decision to the plain formula.
inline constexpr Estimate no_estimate{0.0, std::numeric_limits<double>::infinity()};

/// The largest relative error of one operation in double precision.
inline constexpr double roundoff = 0x1p-53;

/// Estimate from one call of pow, log, sin or cos, whose argument and further treatment add `roundoffs`.
/// C libraries keep these functions within one or two units of the last place; 32 are allowed for here.
inline Estimate library_estimate(double value, double roundoffs = 0.0) {
    return {value, std::abs(value) * (64.0 + roundoffs) * roundoff};
}

/// The float that the whole of the estimate's range rounds to, if there is one. The two zeros count as two.
inline std::optional<float> settled(const Estimate& estimate) {
    const auto low = static_cast<float>(estimate.value - estimate.error);
    const auto high = static_cast<float>(estimate.value + estimate.error);
    if (low == high && std::signbit(low) == std::signbit(high)) {
        return low;
    }
    return std::nullopt;
}

/// `single(formula())`, taken from `estimate()` where that settles it.
template <class Formula, class Estimator>
float rounded(Route route, Formula formula, Estimator estimate) {
    if (route == Route::fast) {
        if (const std::optional<float> result = settled(estimate())) {
            return *result;
        }
    }
    return single(formula());
}

}  // namespace platform

/// Compiles a function for AVX2 as well as for plain x86-64; the loader picks the one the processor has.
#if defined(__x86_64__) && defined(__GLIBC__)
#define WITH_WIDEST_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define WITH_WIDEST_VECTORS
#endif
