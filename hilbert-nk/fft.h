// The discrete Fourier transform of a real sequence, in place and in single precision.
#pragma once

#include <span>

#include "platform/estimate.h"

namespace zavo {

/// Y(k) = sum over m of y(m) * exp(-i * pi * m * k / NFFT), unscaled, for 2 * NFFT real values y.
///
/// NFFT = 2^`LFFT`, with `LFFT` at least 1; both arrays hold NFFT elements or more. On entry element j of
/// `FFTRE` is y(2j) and of `FFTIM` y(2j + 1). On exit element k is the real and the imaginary part of Y(k),
/// for k below NFFT. Stored results depend on the order and the rounding of every step inside.
void REALFFT(platform::Route route, int LFFT, std::span<float> FFTRE, std::span<float> FFTIM);

}  // namespace zavo
