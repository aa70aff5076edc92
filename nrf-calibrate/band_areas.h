// The areas of a spectrum's bands, by which LOMBIRAX compares it with another.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace lombirax {

inline constexpr int most_ranges = 20;

/// One value for each band range [cm-1].
using Areas = std::array<float, most_ranges>;

/// The band ranges of a run.
struct BANDCOM {
    int NRANGE = 0;                          ///< how many there are
    int IBASE = 0;                           ///< above 0 to take a baseline off each area
    std::array<float, most_ranges> XFROM{};  ///< one limit of each range [cm-1]
    std::array<float, most_ranges> XTO{};    ///< the other, which may be higher or lower
    Areas AEXPT{};                           ///< areas of the measured spectrum

    /// How a message names a range.
    [[nodiscard]] std::string describe(int range) const;
};

/// The falling wavenumbers of a spectrum.
struct Axis {
    std::string path;          ///< the spectrum's file, for messages
    float DX = 0;              ///< positive spacing [cm-1]
    std::vector<float> XAXIS;  ///< wavenumber of each point [cm-1]
};

/// The axis of the spectrum `Y` read from `path`, which is reversed if its wavenumbers rise. Fewer than five
/// points, or no distance between `FIRST` and `LAST`, are an error.
Axis DESCAXIS(const std::string& path, float FIRST, float LAST, std::span<float> Y);

/// Integrates `Y` over each range by the trapezoid rule, between the points at or just above its limits.
/// The baseline is flat, at the mean level of five points around either end. So a range stops two points
/// short of the spectrum's ends, and one that lies wholly beyond that is an error.
Areas BANDAREA(const BANDCOM& bands, const Axis& axis, std::span<const float> Y);

}  // namespace lombirax
