/*
 * Reads the calibration data in the fixed order of its records: the name of the Rs spectrum, the
 * starting NRF, the two steps, the baseline switch with the number of ranges, and then the limits
 * of each range.
 */
#include "nrf-calibrate/calibration_file.h"

#include <utility>

#include "spcfile/records.h"

namespace lombirax {

Calibration read_calibration(platform::File file) {
    spcfile::RecordReader records(std::move(file));
    Calibration calibration;
    std::string name;
    records.read(name);
    calibration.RSNAME = spcfile::FileName(name);
    records.read(calibration.NRF);
    records.read(calibration.STEP0, calibration.STEPMIN);
    // Noted before reading on, so that a later message can point to the steps.
    calibration.steps_place = records.place();

    BANDCOM& bands = calibration.bands;
    records.read(bands.IBASE, bands.NRANGE);
    // The limits go into arrays of most_ranges elements, so the count is checked before the loop
    // uses it.
    if (bands.NRANGE < 1 || bands.NRANGE > most_ranges) {
        throw platform::Error(records.place(), "NRANGE must be from 1 to ", most_ranges, ", found ",
                              bands.NRANGE);
    }
    records.start_record();
    for (int range = 0; range < bands.NRANGE; ++range) {
        records.read_on(bands.XFROM[range], bands.XTO[range]);
    }
    return calibration;
}

}  // namespace lombirax
