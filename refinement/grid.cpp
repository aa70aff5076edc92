/*
 * Builds the measured grid from a spectrum's record and checks other spectra against it. Both
 * functions judge by point count and end points alone, without looking at the spectral values.
 */
#include "refinement/grid.h"

#include <cmath>

namespace refinement {

using platform::Error;
using platform::Extended;

Grid falling_grid(std::string_view path, const spcfile::SPCREC& record) {
    const Grid grid{record.NPTS, record.FIRST, record.LAST};
    if (grid.NPTS < 2) {
        throw Error(path, "at least 2 points are needed, found ", grid.NPTS);
    }
    // A NaN spacing passes the first test, so the second is needed too.
    if (grid.DX() <= 0 || !std::isfinite(grid.DX())) {
        throw Error(path, "the wavenumbers must descend in even steps, but run from ", grid.FIRST, " to ",
                    grid.LAST, " cm-1");
    }
    return grid;
}

void require_on_grid(std::string_view path, const spcfile::SPCREC& record, const Grid& grid) {
    const Grid own{record.NPTS, record.FIRST, record.LAST};
    const auto agree = [&](Extended found, float wanted) {
        return std::abs(found - wanted) <= grid.spacing() / 100;
    };
    // A file of 151 points from 4000 to 3700 fits a grid of 101 from 4000 to 3800: its 101st point
    // lies at 4000 - 100 * 2 = 3800.
    if (own.NPTS < grid.NPTS || !agree(own.FIRST, grid.FIRST) ||
        !agree(own.FIRST - (grid.NPTS - 1) * own.spacing(), grid.LAST)) {
        throw Error(path, "its ", own.NPTS, " points from ", own.FIRST, " to ", own.LAST,
                    " cm-1 are not on the measured grid of ", grid.NPTS, " points from ", grid.FIRST, " to ",
                    grid.LAST);
    }
}

}  // namespace refinement
