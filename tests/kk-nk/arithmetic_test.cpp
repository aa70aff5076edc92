#include <gmock/gmock.h>

#include <cmath>

#include "kk-nk/driver.h"
#include "kk-nk/optics.h"
#include "kk-nk/transforms.h"
#include "tests/support/spectra.h"

namespace mirq {
namespace {

using namespace support;
using platform::Route;

TEST(MirqOptics, AreExactToTheLastBit) {
    std::vector<float> PCALC(500);
    REFLCALC(Route::fast, 6.3F, noise(1, 500, 2.3, 2.5), noise(3, 500, 0.001, 0.3), PCALC,
             noise(2, 500, 1.2, 1.8));
    EXPECT_EQ(fingerprint(PCALC), 0x55752EA0U);
}

TEST(KramersKronig, GivesTheAnalyticIndexOfLorentzBands) {
    constexpr int NK = 4000;
    NKCOM nkcom({NK, 8000, 2});
    for (int i = 0; i < NK; ++i) {
        nkcom.KXPROD[i] = static_cast<float>(nkcom.XAXIS[i] * liquid::k(nkcom.XAXIS[i]));
    }
    std::vector<float> NSPEC(NK);
    KKT(NK, {nkcom.XAXIS2, std::span(nkcom.KXPROD).first(NK), maclaurin_factor(2), Route::fast}, NSPEC);
    for (int i = 1000; i < 3900; ++i) {
        ASSERT_NEAR(liquid::n_infinity + NSPEC[i], liquid::n(nkcom.XAXIS[i]), 2E-6) << nkcom.XAXIS[i];
    }
}

TEST(KramersKronig, TheAxisOfAnInstrumentIsExactToTheLastBit) {
    const NKCOM nkcom({1712, 3999.64F, 700.0313F});  // 1.928468 cm-1 apart
    EXPECT_EQ(fingerprint(nkcom.XAXIS), 0x86617228U);
    EXPECT_EQ(fingerprint(nkcom.XAXIS2), 0xA64C12B0U);
}

std::vector<float> squares_of_wavenumbers(int count) {
    std::vector<float> XAXIS2(count);
    for (int i = 0; i < count; ++i) {
        const platform::Extended x = 4000 - i * platform::Extended{3.3F};
        XAXIS2[i] = platform::single(x * x);
    }
    return XAXIS2;
}

TEST(KramersKronig, BothTransformsAreExactToTheLastBit) {
    const struct {
        int NPTS, NK, NCRIT;
        std::uint32_t expected;
    } cases[] = {{120, 120, 0, 0x12349500},
                 {121, 150, 0, 0x26E79034},
                 {480, 500, 250, 0x5AB16817},
                 {500, 500, 202, 0x3350BC38},
                 {260, 280, 304, 0x22E0FABF}};
    for (const auto& [NPTS, NK, NCRIT, expected] : cases) {
        // The arrays end with the k points or soon after, so that the last case clips its band.
        std::vector<float> NSPEC(std::max(NK, NCRIT));
        const std::vector<float> XAXIS2 = squares_of_wavenumbers(static_cast<int>(NSPEC.size()));
        const std::vector<float> KXPROD = noise(6, NK, 0, 100);
        const Terms terms{XAXIS2, KXPROD, maclaurin_factor(3.3F), Route::fast};
        NCRIT == 0 ? KKT(NPTS, terms, NSPEC) : KKTM(NCRIT, NPTS, terms, NSPEC);
        EXPECT_EQ(fingerprint(std::span(NSPEC).first(NPTS)), expected) << NPTS;
    }
}

std::vector<float> sums(Route route, const std::vector<float>& XAXIS2, const std::vector<float>& KXPROD) {
    const int NK = static_cast<int>(KXPROD.size());
    std::vector<float> NSPEC(NK);
    MACSUM(1, NK, 2, 0, NK, {XAXIS2, KXPROD, 1, route}, NSPEC);
    MACSUM(0, NK, 2, 1, NK, {XAXIS2, KXPROD, 1, route}, NSPEC);
    return NSPEC;
}

TEST(MaclaurinSum, HasTheSameBitsOnBothRoutes) {
    // Either sign, zeros of either sign, and sums that end as subnormal floats or underflow altogether.
    const std::pair<double, double> ranges[] = {{0, 100},   {-1, 1},         {0, 0},   {-1E-50, 0},
                                                {0, 1E-36}, {-1E-42, 1E-42}, {0, 1E38}};
    std::uint32_t seed = 0;
    for (const auto& [low, high] : ranges) {
        for (const int NK : {1, 2, 7, 64, 65, 1001, 1200}) {
            const std::vector<float> XAXIS2 = squares_of_wavenumbers(NK);
            const std::vector<float> KXPROD = noise(++seed, NK, low, high);
            EXPECT_EQ(bits_of(sums(Route::fast, XAXIS2, KXPROD)), bits_of(sums(Route::plain, XAXIS2, KXPROD)))
                << low << " to " << high << ", " << NK << " points";
        }
    }
}

/// `KKFACT` times the sum of `fractions`, each a numerator and a denominator, on the fast route.
float sum_of(const std::vector<std::pair<float, float>>& fractions, float KKFACT = 1) {
    std::vector<float> XAXIS2;
    std::vector<float> KXPROD;
    for (const auto& [numerator, denominator] : fractions) {
        XAXIS2.insert(XAXIS2.end(), {0, denominator});
        KXPROD.insert(KXPROD.end(), {0, numerator});
    }
    float sum = 0;
    MACSUM(0, 1, 2, 1, static_cast<int>(KXPROD.size()), {XAXIS2, KXPROD, KKFACT, Route::fast}, {&sum, 1});
    return sum;
}

TEST(MaclaurinSum, FallsBackWhereADoubleLosesWhatThePlainSumKeeps) {
    EXPECT_EQ(sum_of({{0x1p55F, 1}, {1, 1}, {-0x1p55F, 1}}), 1);

    // The terms of one pair cancel: n / (n + 1) - (n + 1) / (n + 2) = -1 / ((n + 1) (n + 2)).
    EXPECT_EQ(sum_of({{100'000, 100'001}, {-100'001, 100'002}}), platform::single(-1.0L / 100'001 / 100'002));

    // The first pair ends just short of halfway between two floats. Each further pair is under half the last
    // place of a double, but together they carry the sum across.
    std::vector<std::pair<float, float>> fractions{{1, 1}, {0x1p-24F - 0x1p-48F, 1}};
    fractions.resize(200, {0x1.Fp-55F, 1});
    for (const float KKFACT : {1.0F, 1024.0F}) {
        EXPECT_EQ(sum_of(fractions, KKFACT), KKFACT * (1 + 0x1p-23F));
    }
}

}  // namespace
}  // namespace mirq
