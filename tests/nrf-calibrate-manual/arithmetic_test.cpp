/*
 * Checks the number format, the model and the resampling behind the manual calibration, partly
 * against values that can be worked out by hand and partly against bit-exact results for generated
 * noise.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "nrf-calibrate-manual/model.h"
#include "nrf-calibrate-manual/search.h"
#include "tests/support/spectra.h"

namespace lombirax_manual {
namespace {

using namespace support;

// The halfway value between 1 and its 40-bit neighbour 1 + 2^-39 goes outwards for either sign,
// while a value 2^-63 below halfway goes back to 1.
TEST(SixByteReal, HasFortyBitsRoundsHalvesAwayAndHasItsOwnRange) {
    EXPECT_EQ(six_byte(1 + 0x1p-40L), 1 + 0x1p-39L);
    EXPECT_EQ(six_byte(-1 - 0x1p-40L), -1 - 0x1p-39L);
    EXPECT_EQ(six_byte(1 + 0x1p-40L - 0x1p-63L), 1);
    EXPECT_GT(six_byte(3E-39L), 0);
    EXPECT_EQ(six_byte(2.9E-39L), 0);
    EXPECT_TRUE(std::isfinite(six_byte(1.7E38L)));
    EXPECT_FALSE(std::isfinite(six_byte(1.71E38L)));
}

TEST(ManualModel, IsExactToTheLastBit) {
    ARRUNIT arrays{noise(4, 500, 0.01, 2), noise(1, 500, 2.3, 2.5), noise(2, 500, 1.2, 1.8),
                   noise(3, 500, 0.001, 0.3), noise(5, 500, 0.01, 2)};
    EXPECT_EQ(GETRMSPD(500, arrays.PMEAS, arrays.PCALC), 0x1.064a32p+9F);
    PATRCALC(500, 6.3F, arrays);
    EXPECT_EQ(fingerprint(arrays.PCALC), 0x95505B3BU);
}

// A calculated zero of either sign marks a skipped point. Deviations of 10 %, 10 % and a skipped 0
// give sqrt((100 + 100 + 0) / 3) = 8.16497.
TEST(ManualModel, ASkippedPointCountsAsNoDeviationUnlessAllAreSkipped) {
    const std::vector<float> PMEAS{1, 2, 0.5F};
    EXPECT_NEAR(GETRMSPD(3, PMEAS, std::vector{0.9F, 2.2F, -0.0F}), 8.16497, 1E-5);
    EXPECT_EQ(GETRMSPD(3, PMEAS, std::vector{-0.0F, 0.0F, -0.0F}), 100);
}

TEST(Resampling, TakesTheNearestPointOfTheSpectrumAsLoaded) {
    ARRUNIT arrays = ALLOCARR();
    std::ranges::copy(std::array{10.0F, 11.0F, 12.0F, 13.0F, 14.0F}, arrays.PMEAS.begin());
    SPCUNIT spectrum;
    spectrum.NPTS = 5;
    spectrum.FIRST = 4000;
    spectrum.XSTEP = -2;
    CALTAB table;
    for (const float wavenumber : {3992.0F, 4000.9F, 3997.0F, 3995.0F}) {
        table.push_back({wavenumber, 0, 0, 0, ""});
    }
    // The points lie at 4000, 3998 down to 3992, so 3997 (position 1.5) and 3995 (position 2.5)
    // both take index 2. Results overwrite PMEAS from the front, so 4000.9 must still read the
    // loaded 10 and not the 14 just stored there.
    resample(table, spectrum, arrays);
    EXPECT_THAT(std::vector(arrays.PMEAS.begin(), arrays.PMEAS.begin() + 4),
                testing::ElementsAre(14, 10, 12, 12));
}

}  // namespace
}  // namespace lombirax_manual
