/*
 * Checks that an estimate, a value with its error bound, yields a float only if its whole range
 * rounds to that same float.
 */
#include "platform/estimate.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Estimate, SettlesOnlyWhatEveryValueInItsRangeAgreesOn) {
    // This lies midway between the floats 1 and 1 + 2^-23. An offset of 2^-40 with a bound of
    // 2^-41 stays on one side of it; a bound of 2^-39 reaches across.
    constexpr double halfway = 1 + 0x1p-24;
    EXPECT_EQ(settled({halfway + 0x1p-40, 0x1p-41}), 1 + 0x1p-23F);
    EXPECT_EQ(settled({halfway - 0x1p-40, 0x1p-41}), 1.0F);
    EXPECT_EQ(settled({1e-60, 1e-70}), 0.0F);

    EXPECT_FALSE(settled({halfway + 0x1p-40, 0x1p-39}));
    EXPECT_FALSE(settled({0, 1e-70})) << "the sign of the zero is open";
    EXPECT_FALSE(settled({NAN, 0}));
    EXPECT_FALSE(settled(no_estimate));
}

}  // namespace
}  // namespace platform
