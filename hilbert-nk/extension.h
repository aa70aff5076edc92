// ZAVO's k below the measured range. `KSPEC` here is the whole grid of `NGRID` points, down to about 0 cm-1.
#pragma once

#include <span>

#include "refinement/control_file.h"
#include "refinement/grid.h"
#include "spcfile/io.h"

namespace zavo {

/// Appends the extra k spectrum to the measured range, and returns `NK`, the number of points that now hold
/// k. If none of its points lands on the grid, nothing is appended. One that is too coarse stops the run.
int KEXTRA(spcfile::Io& io, const spcfile::FileName& KXFILE, const refinement::Grid& grid,
           std::span<float> KSPEC);

/// Appends to the first `NK` points |`NADD`| more that run straight to `KLAST`. Returns the new `NK`.
int KADDPTS(const refinement::Settings& settings, std::span<float> KSPEC, int NK);

}  // namespace zavo
