/*
 * Checks the optics, the real Fourier transform and the step from k to n on reproducible noise.
 * Where the exact result matters, a fingerprint of the output is compared with a stored number, so
 * a change in rounding can fail a test. The transform is also held against a directly computed
 * sum, within a tolerance.
 */
#include <gmock/gmock.h>

#include <complex>
#include <numbers>

#include "hilbert-nk/fft.h"
#include "hilbert-nk/hilbert.h"
#include "hilbert-nk/optics.h"
#include "tests/support/spectra.h"

namespace zavo {
namespace {

using namespace support;
using platform::Route;

TEST(ZavoOptics, AreExactToTheLastBit) {
    const std::vector<float> NRODSPEC = noise(1, 500, 2.3, 2.5);
    std::vector<float> values(500);
    REFLCALC(Route::fast, 6.3F, NRODSPEC, noise(3, 500, 0.001, 0.3), values, noise(2, 500, 1.2, 1.8));
    EXPECT_EQ(fingerprint(values), 0x035FBB76U);

    values = noise(4, 500, 0.01, 2);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Each k is replaced by its result, and value() throws if there is none, which fails the
        // test.
        values[i] = apparent_k(values[i], NRODSPEC[i], 1.33F, 6.3F).value();
    }
    EXPECT_EQ(fingerprint(values), 0xF2AD76F4U);
}

TEST(RealFft, AgreesWithTheDirectSumAndHasTheSameBitsOnBothRoutes) {
    for (int LFFT = 1; LFFT <= 14; ++LFFT) {
        SCOPED_TRACE(LFFT);
        const int NFFT = 1 << LFFT;
        const std::vector<float> even = noise(LFFT, NFFT, -1, 1);
        const std::vector<float> odd = noise(100 + LFFT, NFFT, -1, 1);
        std::vector<float> FFTRE = even, FFTIM = odd, plain_re = even, plain_im = odd;
        REALFFT(Route::fast, LFFT, FFTRE, FFTIM);
        REALFFT(Route::plain, LFFT, plain_re, plain_im);
        // Comparing bits also tells 0 from -0, which == on floats would not.
        EXPECT_EQ(bits_of(FFTRE), bits_of(plain_re));
        EXPECT_EQ(bits_of(FFTIM), bits_of(plain_im));

        // Coefficients are about sqrt(NFFT) in size, and the unpacking's twiddle drifts with every step.
        const double tolerance = std::sqrt(NFFT) * (1E-6 + 6E-8 * NFFT);
        // Up to 99 points each coefficient is checked; beyond that the step keeps the slow sum to
        // at most 100 of them. For 16384 points it is 164.
        for (int k = 0; k < NFFT; k += NFFT / 100 + 1) {
            std::complex<double> sum;
            for (int m = 0; m < 2 * NFFT; ++m) {
                // The two inputs are the even and odd elements of one real sequence of 2 * NFFT
                // values.
                sum += double{(m % 2 == 0 ? even : odd)[m / 2]} *
                       std::polar(1.0, -std::numbers::pi * m * k / NFFT);
            }
            ASSERT_LT(std::abs(sum - std::complex<double>(FFTRE[k], FFTIM[k])), tolerance) << k;
        }
    }
}

TEST(Hilbert, IsExactToTheLastBitWithAndWithoutZeroFill) {
    FftArrays arrays;
    std::vector<float> NSPEC(180);
    // 200 is no power of two, while the 256 below is 2^8. The second call reuses arrays that the
    // first has filled, so leftovers must not affect its result.
    n_from_k(Route::fast, 0.125F, noise(3, 200, 0.001, 0.3), 2, NSPEC, arrays);
    EXPECT_EQ(fingerprint(NSPEC), 0x6260E70EU);
    n_from_k(Route::fast, 0.125F, noise(3, 256, 0.001, 0.3), 0, NSPEC, arrays);
    EXPECT_EQ(fingerprint(NSPEC), 0xFD661899U);
}

}  // namespace
}  // namespace zavo
