// The calfile (.asc): the reference sample at up to 50 calibration points, as a free stream of numbers.
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/terminal.h"

namespace lombirax_manual {

struct CalibrationPoint {
    float wavenumber;  ///< [cm-1]
    float rod_index;
    float n;
    float k;
    std::string place;  ///< where the point stands in the calfile, for messages
};

/// Its size is `NCAL`.
using CALTAB = std::vector<CalibrationPoint>;

/// Every complete group of four numbers. It is an error if there is none, or more than 50.
CALTAB read_calibration_points(platform::File file);

/// Asks on row 6 for the calfile until one opens, and reads it.
CALTAB READCAL(platform::Terminal& terminal);

}  // namespace lombirax_manual
