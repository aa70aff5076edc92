/*
 * Puts a spectrum on a falling, evenly spaced axis and integrates it over the band ranges.
 * DESCAXIS comes first, since BANDAREA turns wavenumbers into point indices by assuming that order
 * and a positive DX. Both the measured and the calculated spectrum can pass through the same
 * integration, which makes their areas comparable.
 */
#include "nrf-calibrate/band_areas.h"

#include <algorithm>
#include <utility>

#include "platform/arithmetic.h"
#include "platform/failure.h"

namespace lombirax {
namespace {

using platform::Error;
using platform::Extended;
using platform::single;

/// Points on either side of the middle one in a five-point mean.
constexpr int margin = 2;

// Adding 1 before truncating and taking it off afterwards makes positions just before the first
// point give -1 and not 0. With a first point of 4000 and DX 2, 3001 gives 500.5, then 500, then
// 499, which is the point at 3002.
int point_at_or_above(const Axis& axis, float wavenumber) {
    return platform::truncated((Extended{axis.XAXIS.front()} - wavenumber) / axis.DX + 1.0F) - 1;
}

float level_around(std::span<const float> Y, int j) {
    return single((Extended{Y[j - 2]} + Y[j - 1] + Y[j + 2] + Y[j + 1] + Y[j]) * 0.2F);
}

/// From point `J1` to point `J2`, both included.
float area_between(int J1, int J2, bool less_baseline, const Axis& axis, std::span<const float> Y) {
    // The end points count half and the inner ones fully: values 1, 3, 5 with DX 2 give (3 + 3) *
    // 2 = 12.
    float sum = single((Extended{Y[J1]} + Y[J2]) * 0.5F);
    for (int j = J1 + 1; j < J2; ++j) {
        sum += Y[j];
    }
    const float area = axis.DX * sum;
    if (!less_baseline) {
        return area;
    }
    // Reads two points beyond J1 and J2, which BANDAREA guarantees by keeping both indices inside
    // the margin.
    const float BASE = single((Extended{level_around(Y, J2)} + level_around(Y, J1)) * 0.5F);
    return single(area - (Extended{axis.XAXIS[J1]} - axis.XAXIS[J2]) * BASE);
}

}  // namespace

std::string BANDCOM::describe(int range) const {
    return platform::join("range ", range + 1, " (", XFROM[range], " to ", XTO[range], " cm-1)");
}

Axis DESCAXIS(const std::string& path, float FIRST, float LAST, std::span<float> Y) {
    const int NPTS = static_cast<int>(Y.size());
    if (NPTS < 2 * margin + 1) {
        throw Error(path, "at least 5 points are needed, found ", NPTS);
    }
    if (LAST > FIRST) {
        std::swap(FIRST, LAST);
        // Limits and values are turned round together, so each value keeps its own wavenumber.
        std::ranges::reverse(Y);
    }
    Axis axis{path, single((Extended{FIRST} - LAST) / (NPTS - 1)), std::vector<float>(NPTS)};
    if (axis.DX == 0) {
        throw Error(path, "the spectrum has no width: it runs from ", FIRST, " to ", LAST, " cm-1");
    }
    for (int i = 0; i < NPTS; ++i) {
        // Each wavenumber is worked out from FIRST, so rounding errors do not add up along the
        // axis.
        axis.XAXIS[i] = single(FIRST - i * Extended{axis.DX});
    }
    return axis;
}

Areas BANDAREA(const BANDCOM& bands, const Axis& axis, std::span<const float> Y) {
    const int last_usable = static_cast<int>(axis.XAXIS.size()) - 1 - margin;
    Areas AREA{};
    for (int range = 0; range < bands.NRANGE; ++range) {
        const auto [low, high] = std::minmax(bands.XFROM[range], bands.XTO[range]);
        const int J1 = std::max(point_at_or_above(axis, high), margin);
        const int J2 = std::min(point_at_or_above(axis, low), last_usable);
        // Clamping makes the indices cross when a range lies beyond the usable points. With 10
        // points these are 2 to 7, so a range at points 8 to 9 gives J1 = 8 and J2 = 7.
        if (J1 > J2) {
            throw Error(axis.path, bands.describe(range), " lies outside the spectrum, which is usable from ",
                        axis.XAXIS[margin], " to ", axis.XAXIS[last_usable]);
        }
        AREA[range] = area_between(J1, J2, bands.IBASE > 0, axis, Y);
    }
    return AREA;
}

}  // namespace lombirax
