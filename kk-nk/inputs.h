// MIRQ's text inputs: its control file, with the echo of it in the listing, and the rod table.
#pragma once

#include <span>

#include "refinement/control_file.h"
#include "refinement/grid.h"
#include "refinement/listing.h"
#include "spcfile/io.h"

namespace mirq {

/// The initial k is always read. `MODE` "KRK" transforms it into the initial n; any other reads that too.
struct Settings : refinement::Settings {
    float CRITWN = 0;     ///< critical wavenumber of the approximate transform [cm-1]; 0 for the full one
    float SSDLIM = 0;     ///< the fit has converged when `SSD` is below this
    float RMSLIM = 0;     ///< and `RMSPD` below this [%]
    float SSDSWITCH = 0;  ///< an `SSD` below this sets `CRITWN` to 0 for the rest of the run
};

/// Records 1 to 8.
Settings read_settings(refinement::ControlFile& control);

void echo_settings(const Settings& settings, refinement::Listing& listing);

/// n(rod) on the grid, from up to 50 pairs that each begin a line.
void READROD(spcfile::Io& io, const spcfile::FileName& NRODFILE, const refinement::Grid& grid,
             std::span<float> NRODSPEC);

}  // namespace mirq
