// The pATR of the reference sample at 45 degrees, and its deviation from the observed one.
//
// Terms are held as 6-byte reals. Where one overflows, or a logarithm meets 0, the result is not finite.
#pragma once

#include <span>

#include "nrf-calibrate-manual/arrunit.h"
#include "platform/arithmetic.h"

namespace lombirax_manual {

/// `value` as a 6-byte real: 40 bits of significand, halves away from zero. Magnitudes below 2^-128 become 0,
/// and those from 2^127 up have no value.
platform::Extended six_byte(platform::Extended value);

/// `PCALC` at the first `NCAL` points, for `NRF` reflections. Total reflection gives negative zero.
void PATRCALC(int NCAL, float NRF, ARRUNIT& arrays);

/// `RMSPD`, the RMS of the relative deviations at the first `NCAL` points [%]. A point whose calculated pATR
/// is 0 is skipped and counts as no deviation; if all are, the result is 100, by which a pATR of 0 misses.
float GETRMSPD(int NCAL, std::span<const float> PMEAS, std::span<const float> PCALC);

}  // namespace lombirax_manual
