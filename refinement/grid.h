// The evenly spaced, falling wavenumbers of the measured spectrum, on which a whole refinement works.
#pragma once

#include <string_view>

#include "platform/arithmetic.h"
#include "spcfile/spectrum_file.h"

namespace refinement {

struct Grid {
    int NPTS = 0;     ///< number of measured points
    float FIRST = 0;  ///< highest wavenumber [cm-1]
    float LAST = 0;   ///< lowest measured wavenumber [cm-1]

    /// The positive spacing [cm-1], before and after its rounding.
    [[nodiscard]] platform::Extended spacing() const {
        return (platform::Extended{FIRST} - LAST) / (NPTS - 1);
    }
    [[nodiscard]] float DX() const { return platform::single(spacing()); }

    /// The grid goes on below `LAST`, so `point` may be `NPTS` or more.
    [[nodiscard]] platform::Extended wavenumber(int point) const {
        return FIRST - point * platform::Extended{DX()};
    }
};

/// The grid of the spectrum read from `path`. It is an error unless there are two points or more and the
/// wavenumbers fall.
Grid falling_grid(std::string_view path, const spcfile::SPCREC& record);

/// It is an error unless the spectrum read from `path` begins with the points of `grid`, to within a
/// hundredth of a step. It may go on below them.
void require_on_grid(std::string_view path, const spcfile::SPCREC& record, const Grid& grid);

}  // namespace refinement
