// What lasts as long as the program: its work arrays, and its first screen.
#pragma once

#include <vector>

#include "nrf-calibrate-manual/spcunit.h"
#include "platform/terminal.h"

namespace lombirax_manual {

/// The most points of a spectrum.
inline constexpr int capacity = 8192;

/// Values at the calibration points, in the order of the calfile.
struct ARRUNIT {
    std::vector<float> PMEAS;     ///< observed pATR; until it is resampled, the whole spectrum
    std::vector<float> NRODSPEC;  ///< refractive index of the rod
    std::vector<float> NSPEC;     ///< n of the reference sample
    std::vector<float> KSPEC;     ///< k of the reference sample
    std::vector<float> PCALC;     ///< pATR calculated for the latest NRF
};

ARRUNIT ALLOCARR();
void FREEARR(ARRUNIT& arrays);

/// Forgets the spectrum file of the total run before.
void CLRSPC(SPCUNIT& spectrum);

/// Draws the title box on a 40-column screen, and leaves white on blue selected.
void TITLESCR(platform::Terminal& terminal);

}  // namespace lombirax_manual
