#include "refinement/patr.h"

#include <cmath>
#include <numbers>

namespace refinement {
namespace {

using platform::Estimate;
using platform::Extended;

/// Narrowing `Rs` costs one roundoff, which the power multiplies by |NRF|. Twice that is allowed, which
/// covers the higher orders for any `NRF` that is estimated at all.
Estimate estimate_power(Extended Rs, float NRF) {
    const auto base = static_cast<double>(Rs);
    if (!std::isnormal(base) || !(std::abs(NRF) <= 1e6F)) {
        return platform::no_estimate;
    }
    return platform::library_estimate(std::pow(base, double{NRF}), 2.0 * std::abs(NRF));
}

/// For R from 1/16 to 16 the mean is exact, since (R + 1) * R has at most 53 bits. Further out it carries two
/// roundoffs, but its logarithm is then above 2 in size and feels less than one. The factor adds two.
Estimate estimate_absorbance(double R) {
    if (!(R > 0)) {
        return platform::no_estimate;
    }
    return platform::library_estimate(-std::log((R + 1.0) * R * 0.5) * std::numbers::log10e, 3.0);
}

}  // namespace

float patr(platform::Route route, Extended Rs, float NRF) {
    const float R = platform::rounded(
        route, [&] { return std::pow(Rs, Extended{NRF}); }, [&] { return estimate_power(Rs, NRF); });
    return platform::rounded(
        route, [&] { return -std::log10((Extended{R} + 1.0F) * R * 0.5F); },
        [&] { return estimate_absorbance(R); });
}

}  // namespace refinement
