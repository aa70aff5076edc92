/*
 * Checks one refinement step of K against hand-worked and bit-exact results, and checks that the
 * fast and plain routes of patr agree in every bit. The REFINING tests update KSPEC in place from
 * measured and calculated spectra. The patr tests send random, extreme and nearly tied arguments
 * through expect_same_bits.
 */
#include "refinement/refining.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>

#include "refinement/patr.h"
#include "tests/support/spectra.h"

namespace refinement {
namespace {

using namespace support;
using platform::Extended;
using platform::Route;

// Only the first point moves: 2 * (1 + 0.5 * (1 / 0.5 - 1)) = 3. The others have a measured or
// calculated value at 1.6E-5 or below, and the fifth K lies beyond the count of 4.
TEST(Refining, SkipsPointsAtTheThresholdButCountsThem) {
    const std::vector<float> PMEAS{1, 1.6E-5F, 1, -1};
    const std::vector<float> PCALC{0.5F, 1, 1.6E-5F, 1};
    std::vector<float> KSPEC{2, 2, 2, 2, 2};
    EXPECT_THAT(REFINING(4, 0.5F, PMEAS, PCALC, KSPEC), testing::FieldsAre(0.25, 25.0, 1));
    EXPECT_THAT(KSPEC, testing::ElementsAre(3, 2, 2, 2, 2));
    EXPECT_THAT(REFINING(4, 1, PMEAS, std::vector<float>(4), KSPEC), testing::FieldsAre(0, 0, 0));
}

// The first K becomes 2 * (1 + 1.5 * (2 / 1 - 1)) = 5 although it starts at -2. The second gets 2
// * (1 + 1.5 * (1 / 4 - 1)) = -0.25 and keeps the magnitude 0.25. A skipped point keeps even its
// sign.
TEST(Refining, KeepsTheMagnitudeOfAKThatStartsOrOvershootsBelowZero) {
    const std::vector<float> PMEAS{2, 1, 0};
    const std::vector<float> PCALC{1, 4, 1};
    std::vector<float> KSPEC{-2, 2, -2};
    REFINING(3, 1.5F, PMEAS, PCALC, KSPEC);
    EXPECT_THAT(KSPEC, testing::ElementsAre(5, 0.25, -2)) << "the last point is skipped";
}

TEST(Refining, IsExactToTheLastBit) {
    std::vector<float> KSPEC = noise(3, 500, 0.001, 0.3);
    EXPECT_THAT(REFINING(500, 0.7F, noise(4, 500, 0.01, 2), noise(5, 500, 0.01, 2), KSPEC),
                testing::FieldsAre(0x1.44496f7620c0cp+8, 0x1.064a2f6b19008p+9, 500));
    EXPECT_EQ(fingerprint(KSPEC), 0xF658C5F6U);
}

// Comparing bits tells 0 from -0, which == would not. A failed ASSERT leaves only this helper, so
// the caller's loop goes on.
void expect_same_bits(Extended Rs, float NRF) {
    ASSERT_EQ(std::bit_cast<std::uint32_t>(patr(Route::fast, Rs, NRF)),
              std::bit_cast<std::uint32_t>(patr(Route::plain, Rs, NRF)))
        << std::hexfloat << Rs << " to the power " << NRF;
}

TEST(Patr, HasTheSameBitsOnBothRoutes) {
    // Weak to total absorption, with R from above 1 down through the subnormal floats to 0.
    constexpr int count = 300'000;
    const std::vector<float> weakness = noise(1, count, -3, 20);
    const std::vector<float> reflections = noise(2, count, -2, 14);
    for (int i = 0; i < count; ++i) {
        // The double exponential crowds Rs towards 1: a weakness of -3 gives about 2E-9, and 20
        // gives about 1 - 2E-9.
        expect_same_bits(std::exp(-std::exp(-Extended{weakness[i]})), reflections[i]);
    }
    // Several of these do not survive a conversion to double: 1E-4000 would become 0, 1E400
    // infinity and 1 - 2^-60 exactly 1.
    for (const Extended Rs :
         {0.0L, -0.0L, 1.0L, -0.5L, 1E-30L, 1E-320L, 1E-4000L, 1 - 0x1p-60L, 3.0L, 1E400L}) {
        for (const float NRF : {0.0F, -0.0F, 1.0F, 3.0F, -3.0F, 6.25F, 1E-45F, 1E5F, 1E19F, 1E38F}) {
            expect_same_bits(Rs, NRF);
        }
    }
}

TEST(Patr, FallsBackWhereDoublePrecisionWouldRoundTheWrongWay) {
    // Rs^NRF lies a hair to one side of halfway between two floats, closer than a double can tell.
    for (const float R : noise(3, 2000, 0.5, 1)) {
        for (const float NRF : {1.0F, 6.25F, 300.0F}) {
            // Floats from 0.5 to 1 are 2^-24 apart, so R + 2^-25 is the midpoint, and the root
            // undoes the power that patr takes. The factors 1 + 2^-60 and 1 - 2^-60 then shift it
            // by less than the 2^-53 or so that a double resolves.
            const Extended halfway = std::pow(R + 0x1p-25L, 1 / Extended{NRF});
            expect_same_bits(halfway * (1 + 0x1p-60L), NRF);
            expect_same_bits(halfway * (1 - 0x1p-60L), NRF);
        }
    }
}

}  // namespace
}  // namespace refinement
