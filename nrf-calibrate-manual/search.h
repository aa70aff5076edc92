// The search for the number of reflections, at the calibration points alone.
#pragma once

#include "nrf-calibrate-manual/arrunit.h"
#include "nrf-calibrate-manual/calfile.h"
#include "nrf-calibrate-manual/spcunit.h"
#include "platform/terminal.h"

namespace lombirax_manual {

struct Best {
    float BESTNRF;
    float BESTRMS;  ///< its `RMSPD` [%]
};

/// Replaces the spectrum in `PMEAS` by its point nearest to each calibration wavenumber, and fills in the
/// indices. A wavenumber outside the spectrum is an error.
void resample(const CALTAB& table, const SPCUNIT& spectrum, ARRUNIT& arrays);

/// Adds `STEP` to `NRF` for as long as the deviation falls strictly and is below 200 %, and leaves `PCALC` at
/// the best value. A trial that has no value is no improvement; if it is the first, it is an error.
Best search_nrf(platform::Terminal& terminal, float NRF, float STEP, const CALTAB& table, ARRUNIT& arrays);

}  // namespace lombirax_manual
