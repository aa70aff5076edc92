// The calibration data file (.cal): what to compare, and how to search.
#pragma once

#include <string>

#include "nrf-calibrate/band_areas.h"
#include "platform/files.h"
#include "spcfile/file_name.h"

namespace lombirax {

struct Calibration {
    spcfile::FileName RSNAME;  ///< spectrum of Rs, the s-polarised reflectance of one reflection
    float NRF = 0;             ///< where the search starts; later, the result for the spectrum before
    float STEP0 = 0;           ///< first step of NRF
    float STEPMIN = 0;         ///< the search ends once its step is below this
    std::string steps_place;   ///< where those two stand, for messages
    BANDCOM bands;
};

Calibration read_calibration(platform::File file);

}  // namespace lombirax
