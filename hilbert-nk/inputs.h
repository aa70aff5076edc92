// ZAVO's text inputs: its control file and the rod table.
#pragma once

#include <span>

#include "refinement/control_file.h"
#include "refinement/grid.h"
#include "spcfile/io.h"

namespace zavo {

/// `MODE` is "HRH" to read k and transform it, "RHR" to read k and n, or "CRH" to calculate both.
struct Settings : refinement::Settings {
    int NZEXP = 0;      ///< zeros lengthen the transform 2^NZEXP times
    double SSDLIM = 0;  ///< the fit has converged when `SSD` is below this
    double RMSLIM = 0;  ///< and `RMSPD` below this [%]
};

/// Records 1 to 8. An unknown mode stops the run.
Settings read_settings(refinement::ControlFile& control, spcfile::Screen& screen);

/// n(rod) on the grid, from up to 100 pairs that may be spread over the file's lines in any way.
void READROD(spcfile::Io& io, const spcfile::FileName& NRODFILE, const refinement::Grid& grid,
             std::span<float> NRODSPEC);

}  // namespace zavo
