// The makings of k below the measured range: points of an extra k spectrum, and a straight tail.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "refinement/grid.h"
#include "spcfile/io.h"
#include "spcfile/spectrum_file.h"

namespace refinement {

/// An extra k spectrum, and how it meets the measured grid.
struct ExtraK {
    std::string path;
    spcfile::SPCREC record;
    std::vector<float> KEXT;  ///< its points
    Grid own_grid;
    float TOL = 0;    ///< how closely wavenumbers must agree [cm-1]: a hundredth of a measured step
    int ISTRIDE = 0;  ///< how many of its steps make one measured step; 0 if it is too coarse
    int J0 = 0;       ///< its point that lands one step below `LAST`, or its count if none does
};

/// It is an error unless the file holds 2 to 4096 points in falling wavenumber.
ExtraK read_extra_k(spcfile::Io& io, const spcfile::FileName& KXFILE, const Grid& grid);

/// The console lines about a spectrum that is too coarse, around the delimited text `finding`.
void show_too_coarse(spcfile::Screen& screen, std::string_view finding);

/// Copies every `ISTRIDE`-th point from `J0` on into `room`, as far as whole strides and the room go, and
/// returns their number `NJ`. It is an error if those points would not lie on `grid`.
int copy_extra_k(const ExtraK& extra, const Grid& grid, std::span<float> room);

/// Fills `KSPEC` from `NK` up to `NEND` with the straight line from the point before them to `KLAST`.
/// Returns the new number of k points, which is `NK` if there is nothing to fill.
int draw_tail(std::span<float> KSPEC, int NK, int NEND, float KLAST);

}  // namespace refinement
