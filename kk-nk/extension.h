// MIRQ's k below the measured range. It never goes beyond the run's arrays, nor beyond `NLOW` points: those
// from `LAST` down to the first below 0 cm-1.
#pragma once

#include "refinement/run.h"

namespace mirq {

/// Appends the extra k spectrum to the measured range, and returns `NK`, the number of points that now hold
/// k. Its resolution and memo pass into all files written from now on. It stops the run if it does not
/// overlap the measured range, is too coarse, or lies between the grid's points.
int KEXTRA(refinement::Run& run, int NLOW);

/// Appends to the first `NK` points a straight line that ends at `KLAST`, to make the whole extension
/// |`NADD`| points long. Returns the new `NK`.
int KADDPTS(refinement::Run& run, int NK, int NLOW);

}  // namespace mirq
