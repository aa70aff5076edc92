/*
 * Checks band areas, a whole trial and the search for the best number of reflections. Areas are
 * compared with plain geometry, the trial with bit-exact results. The search is run on simple
 * deviation functions in place of real trials, while the fixture logs which values it tried and
 * which ones it moved away from.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "nrf-calibrate/search.h"
#include "tests/support/spectra.h"

namespace lombirax {
namespace {

using namespace support;
using testing::ElementsAre;

TEST(BandArea, RunsBetweenThePointsAtOrAboveItsLimits) {
    // A plateau of 3 with a triangle of area 400 at 1650 cm-1, stored in rising wavenumber.
    std::vector<float> Y = liquid::sampled(
        1000, 4000, 1501, [](double x) { return 3 + std::max(0.0, 20 - std::abs(x - 1650)); });
    const Axis axis = DESCAXIS("a.spc", 1000, 4000, Y);
    // The points are 2 cm-1 apart, so the limits 1701 and 1599 become 1702 and 1600, a width of
    // 102. Limits beyond the axis stop at 3996 and 1004, two steps inside its ends. 2001 and
    // 2001.5 meet at the same point, which still counts as one step of 3 * 2, even with IBASE 1.
    const struct {
        float XFROM, XTO;
        int IBASE;
        float area;
    } cases[] = {{1700, 1600, 0, 400 + 3 * 100}, {1600, 1700, -1, 400 + 3 * 100},
                 {1701, 1599, 0, 400 + 3 * 102}, {1700, 1600, 1, 400},
                 {1E30F, 3900, 0, 3 * 96},       {1100, -1E30F, 0, 3 * 96},
                 {2001, 2001.5F, 1, 3 * 2}};
    for (const auto& [XFROM, XTO, IBASE, area] : cases) {
        EXPECT_NEAR(BANDAREA({1, IBASE, {XFROM}, {XTO}}, axis, Y)[0], area, 1E-3) << XFROM << " to " << XTO;
    }
}

TEST(Trial, IsExactToTheLastBit) {
    BANDCOM bands{.NRANGE = 20, .IBASE = 1};
    for (int range = 0; range < 20; ++range) {
        // The bands are 250 wide but only 160 apart, so they overlap, and the first one starts
        // above the axis end at 3900.7.
        bands.XFROM[range] = static_cast<float>(3950 - 160 * range);
        bands.XTO[range] = bands.XFROM[range] - 250;
        bands.AEXPT[range] = 30;
    }
    std::vector<float> Rs = noise(7, 500, 0.5, 1);
    std::vector<float> PCALC(500);
    const Trial trial =
        TRYNRF(platform::Route::fast, 6.3F, bands, DESCAXIS("rs.spc", 3900.7F, 600.2F, Rs), Rs, PCALC);
    EXPECT_EQ(fingerprint(trial.AREA), 0x56220B97U);
    EXPECT_EQ(trial.RMSPD, 0x1.954978p+7F);
}

class Search : public testing::Test {
protected:
    // Clears both logs first, so that they describe the latest search only.
    std::optional<float> minimum_of(float (*deviation)(float), float NRF, float STEP0, float STEPMIN) {
        tried.clear();
        moved_from.clear();
        const auto try_nrf = [&](float value) { return Trial{tried.emplace_back(value), deviation(value)}; };
        const auto on_move = [&](const Trial& trial) { moved_from.push_back(trial.NRF); };
        const std::optional<Trial> best = search_nrf(NRF, STEP0, STEPMIN, try_nrf, on_move);
        return best ? std::optional(best->NRF) : std::nullopt;
    }

    std::vector<float> tried;
    std::vector<float> moved_from;
};

float distance_from_seven(float NRF) {
    return std::abs(NRF - 7);
}

TEST_F(Search, MovesThenShrinksItsStepUntilThatIsBelowTheSmallest) {
    // From 5 the search moves to 6 and then to 7, where neither neighbour is better. The step
    // shrinks to 1 / 2.2, is tried once around 7, and ends the search because it is below 1.
    EXPECT_EQ(minimum_of(distance_from_seven, 5, 1, 1), 7);
    EXPECT_THAT(tried, ElementsAre(4, 5, 6, 7, 8, 7 - 1 / 2.2F, 7 + 1 / 2.2F));
    EXPECT_THAT(moved_from, ElementsAre(5, 6));

    EXPECT_EQ(minimum_of(distance_from_seven, 300, 1, 2), 7) << "moves that gain something have no limit";
}

TEST_F(Search, ATieMovesDown) {
    // At 0 the deviation is 2, and both -1 and 1 give 1; going down leads to -2 and not to 2.
    EXPECT_EQ(minimum_of([](float NRF) { return std::abs(std::abs(NRF) - 2); }, 0, 1, 2), -2);
}

TEST_F(Search, EndsAfterAHundredIdleMovesWithAResultOnlyIfItHadAMinimum) {
    // With a smallest step of 0 the step shrinks until 7 plus or minus the step is 7 again. From
    // then on all three values tie and each move gains nothing, until the hundredth ends the
    // search.
    EXPECT_EQ(minimum_of(distance_from_seven, 7, 1, 0), 7);
    EXPECT_EQ(moved_from.size(), 100U);
    // A constant deviation ties from the start, so no middle value is ever better than its
    // neighbours and there is no result.
    EXPECT_EQ(minimum_of([](float) { return 100.0F; }, 7, 1, 0.1F), std::nullopt);
    EXPECT_EQ(moved_from.size(), 100U);

    for (const float start : {4.5F, 6.5F, 9.5F}) {  // Each comes to swing between two neighbours that tie.
        EXPECT_THAT(minimum_of(distance_from_seven, start, 1, 0.1F),
                    testing::Optional(testing::AnyOf(6.5F, 7.5F)));
    }
}

}  // namespace
}  // namespace lombirax
