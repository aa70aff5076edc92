/*
 * Reduces the spectrum to the calibration points, then walks NRF in one direction while the
 * deviation keeps falling. Each trial calculates PCALC in the shared arrays and compares it with
 * PMEAS, so the arrays reflect the latest trial until the search restores the best one. It needs
 * PMEAS and the indices that resample puts in place.
 */
#include "nrf-calibrate-manual/search.h"

#include <cmath>
#include <vector>

#include "nrf-calibrate-manual/model.h"

namespace lombirax_manual {
namespace {

using platform::Error;
using platform::Extended;

void calculate(platform::Terminal& terminal, float NRF, const CALTAB& table, ARRUNIT& arrays) {
    terminal.write_line("calculating pATR....");
    PATRCALC(static_cast<int>(table.size()), NRF, arrays);
}

/// `RMSPD` at `NRF`, not finite if the model has no value there.
float try_nrf(platform::Terminal& terminal, float NRF, const CALTAB& table, ARRUNIT& arrays) {
    calculate(terminal, NRF, table, arrays);
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The deviation divides by the observed value. A calculated value of 0 is exempt because
        // GETRMSPD skips that point before dividing.
        if (arrays.PMEAS[i] == 0 && arrays.PCALC[i] != 0) {
            throw Error(table[i].place, "the observed pATR at ", table[i].wavenumber,
                        " cm-1 is 0, so no relative deviation can be formed");
        }
    }
    return GETRMSPD(static_cast<int>(table.size()), arrays.PMEAS, arrays.PCALC);
}

/// Names the first point from which on the deviation has no value.
[[noreturn]] void reject_start(float NRF, const CALTAB& table, const ARRUNIT& arrays) {
    // Requires that the deviation over the full table is not finite, since that is what ends the
    // loop at or before the last row.
    int count = 1;
    while (std::isfinite(GETRMSPD(count, arrays.PMEAS, arrays.PCALC))) {
        ++count;
    }
    const CalibrationPoint& point = table[count - 1];
    throw Error(point.place, "for ", NRF, " reflections the pATR at ", point.wavenumber,
                " cm-1 or its deviation is out of range");
}

}  // namespace

void resample(const CALTAB& table, const SPCUNIT& spectrum, ARRUNIT& arrays) {
    std::vector<float> observed;
    for (const CalibrationPoint& point : table) {
        // XSTEP carries the sign of the axis, so falling spectra work too: from 4000 in steps of
        // -2, 3001.5 gives 499.25 and so point 499. A wavenumber less than half a step beyond an
        // end still rounds to the end point.
        const Extended nearest =
            std::nearbyint((Extended{point.wavenumber} - spectrum.FIRST) / spectrum.XSTEP);
        if (nearest < 0 || nearest >= spectrum.NPTS) {
            throw Error(point.place, "the wavenumber ", point.wavenumber, " lies outside ", spectrum.INNAME,
                        ", which runs from ", spectrum.FIRST, " to ", spectrum.LAST, " cm-1");
        }
        // The values are collected apart because PMEAS is both source and target: if row 0 needs
        // point 5 and row 1 needs point 0, writing row 0 in place would destroy point 0.
        observed.push_back(arrays.PMEAS[static_cast<int>(nearest)]);
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        arrays.PMEAS[i] = observed[i];
        arrays.NRODSPEC[i] = table[i].rod_index;
        arrays.NSPEC[i] = table[i].n;
        arrays.KSPEC[i] = table[i].k;
    }
}

Best search_nrf(platform::Terminal& terminal, float NRF, float STEP, const CALTAB& table, ARRUNIT& arrays) {
    constexpr float hopeless_RMSPD = 200.0F;
    Best best{NRF, try_nrf(terminal, NRF, table, arrays)};
    if (!std::isfinite(best.BESTRMS)) {
        reject_start(NRF, table, arrays);
    }
    for (bool improving = best.BESTRMS < hopeless_RMSPD; improving;) {
        NRF += STEP;
        const float RMSPD = try_nrf(terminal, NRF, table, arrays);
        // A NaN compares false and ends the search, as does an equal deviation, so a STEP of 0
        // stops after one further trial.
        improving = RMSPD < best.BESTRMS;
        if (improving) {
            best = {NRF, RMSPD};
        }
    }
    // The last trial was usually the one that failed to improve. With deviations 5, 3 and 4, PCALC
    // holds the third trial while the second is returned, so it is calculated again.
    calculate(terminal, best.BESTNRF, table, arrays);
    return best;
}

}  // namespace lombirax_manual
