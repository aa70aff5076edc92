// The refractive index of the rod, n(rod): from the user's short table onto the grid.
#pragma once

#include <concepts>
#include <span>
#include <string>
#include <vector>

#include "refinement/grid.h"
#include "spcfile/records.h"

namespace refinement {

struct RodPair {
    float wavenumber;  ///< [cm-1]
    float index;
};

struct RodTable {
    std::string path;
    std::vector<RodPair> pairs = {};
};

/// Adds the next two values of the current record to `table`, unless a null value stands for either. False
/// if a slash or the end of the file comes first, which ends the table.
bool read_rod_pair(spcfile::RecordReader& records, RodTable& table);

/// n(rod) at each grid point, interpolated linearly. It is an error unless the table falls strictly from
/// `FIRST` or above to `LAST` or below. `Walk` is the precision in which the wavenumber is accumulated.
template <std::floating_point Walk>
void interpolate_rod(const RodTable& table, const Grid& grid, std::span<float> NRODSPEC);

}  // namespace refinement
