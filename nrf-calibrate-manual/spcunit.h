// LOMBIRAX-manual's own reader of spectrum files. Unlike the library's, it rounds the number of points and
// takes nothing from the header but the scale and the axis.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/terminal.h"

namespace lombirax_manual {

/// The spectrum file of a total run.
struct SPCUNIT {
    std::string INNAME;     ///< its name
    platform::File file;    ///< open from `GETSPCNM` until its points are read
    std::int16_t IEXP = 0;  ///< a stored integer stands for itself times 2^(IEXP - 32)
    int NPTS = 0;           ///< number of points
    float FIRST = 0;        ///< wavenumber of the first point [cm-1]
    float LAST = 0;         ///< wavenumber of the last point [cm-1]
    float XSTEP = 0;        ///< signed step from one point to the next [cm-1]
};

/// Asks at the cursor for the file that holds the spectrum `SPCLABEL`, until one opens.
void GETSPCNM(platform::Terminal& terminal, std::string_view SPCLABEL, SPCUNIT& spectrum);

/// Reads the open file's points into the start of `Y`, and leaves its progress text open on the screen.
/// It is an error unless there are 2 or more, `Y` has room for them, and they span some wavenumbers.
void LOADSPC(platform::Terminal& terminal, SPCUNIT& spectrum, std::span<float> Y);

}  // namespace lombirax_manual
