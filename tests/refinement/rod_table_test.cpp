/*
 * Feeds rod tables as text to the READROD of zavo and of mirq and checks the index interpolated
 * onto a grid, or the error. Both must agree on ordinary tables and on the error texts. They
 * differ in how pairs may be laid out in records, in rounding and in the largest number of pairs,
 * so those cases have expectations of their own.
 */
#include "refinement/rod_table.h"

#include <gmock/gmock.h>

#include "hilbert-nk/inputs.h"
#include "kk-nk/inputs.h"
#include "tests/support/runs.h"
#include "tests/support/scratch.h"
#include "tests/support/spectra.h"

namespace refinement {
namespace {

using namespace support;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

// The points are 250 apart: 2500, 2250, 2000, 1750 and 1500.
constexpr Grid five_points{5, 2500, 1500};

// The pointer type is taken from zavo, but mirq::READROD has to fit it too, so the two signatures
// must stay the same.
std::vector<float> rod_from(decltype(&zavo::READROD) READROD, const std::string& text,
                            const Grid& grid = five_points) {
    const Scratch scratch;
    write_file("rod.txt", text);
    std::vector<float> NRODSPEC(grid.NPTS);
    Host host;
    READROD(host.io, FileName("rod.txt"), grid, NRODSPEC);
    return NRODSPEC;
}

TEST(RodTable, IsInterpolatedLinearly) {
    // For example, 1750 lies a quarter of the way from 2000 to 1000, so it gets 1.6 + 0.25 * 0.4 =
    // 1.70.
    const auto expected = Pointwise(FloatNear(1E-6F), {1.55F, 1.575F, 1.60F, 1.70F, 1.80F});
    for (const auto READROD : {zavo::READROD, mirq::READROD}) {
        // In the last text the order is broken only outside the grid, by 2600 before 3000 and by
        // 4000 after 1000, and the values of 9 there must not be used.
        for (const char* text : {"3000 1.5\n2000 1.6\n1000 2.0", "2500, 1.55\n2000\n1.6\n1500 1.8\n/ remark",
                                 "2600 9\n3000 1.5\n2000 1.6\n1000 2.0\n4000 9"}) {
            EXPECT_THAT(rod_from(READROD, text), expected) << text;
        }
    }
    // zavo reads the numbers as one stream, so a pair may start in the middle of a record. mirq
    // starts each pair on a new record and ignores what follows the pair.
    EXPECT_THAT(rod_from(zavo::READROD, "3000 1.5 2000\n1.6 1000 2.0"), expected);
    EXPECT_THAT(rod_from(mirq::READROD, "3000 1.5 remark\n2000 1.6 99\n1000 2.0"), expected);
}

TEST(RodTable, AccumulatesTheWavenumberInEachProgramsPrecision) {
    const std::string text = "4000 2.40\n3000 2.42\n2000 2.43\n1000 2.45\n500 2.50\n";
    const Grid grid{500, 3900.7F, 600.2F};
    // The two fingerprints differ on purpose; making both programs step the wavenumber in the same
    // way would break one of them.
    EXPECT_EQ(fingerprint(rod_from(zavo::READROD, text, grid)), 0x88C7A11FU);
    EXPECT_EQ(fingerprint(rod_from(mirq::READROD, text, grid)), 0x8854D7FCU);
}

TEST(RodTable, MayEndExactlyAtTheLastPointHoweverTheWavenumberDrifts) {
    // Most of these counts give a step that is not exact in binary, so the summed wavenumber can
    // end slightly off 700. That must not count as leaving the table.
    for (int NPTS = 990; NPTS < 1010; ++NPTS) {
        EXPECT_NEAR(rod_from(zavo::READROD, "4000 2.4 700 2.3", {NPTS, 4000, 700}).back(), 2.3, 1E-5);
    }
}

TEST(RodTable, MustCoverTheGridAndFall) {
    // A wavenumber without its index, whether cut off by the end, a slash or a null, ends the
    // table before that pair, so 900 is not reached. Two equal wavenumbers count as not falling.
    const std::pair<std::string, std::string> cases[] = {
        {"", "holds no pair"},
        {"2499 1.5\n1000 2", "covers 2499 to 1000"},
        {"3000 1.5\n2000 1.6\n1000", "covers 3000 to 2000"},
        {"3000 1.5\n2000 1.6\n1000 /\n900 2", "covers 3000 to 2000"},
        {"3000 1.5\n2000 1.6\n1000,,", "covers 3000 to 2000"},
        {"1000 2\n3000 1.5", "covers 1000 to 3000 and does not fall from 1000 to 3000"},
        {"3000 1.5\n2000 1.6\n2000 1.7\n1000 2", "covers 3000 to 1000 and does not fall from 2000 to 2000"},
    };
    for (const auto READROD : {zavo::READROD, mirq::READROD}) {
        for (const auto& c : cases) {
            EXPECT_EQ(failure_of([&] { rod_from(READROD, c.first); }),
                      "rod.txt: the table " + c.second + ", but the spectrum runs from 2500 to 1500 cm-1");
        }
    }
}

TEST(RodTable, EndsAfterAHundredPairsInZavoAndFiftyInMirq) {
    // All 120 pairs would reach 1410 and cover the grid. The hundredth is at 2600 - 990 = 1610 and
    // the fiftieth at 2600 - 490 = 2110, both short of 1500.
    std::string text;
    for (int pair = 0; pair < 120; ++pair) {
        text += platform::join(2600 - 10 * pair, " 2.4\n");
    }
    EXPECT_THAT(failure_of([&] { rod_from(zavo::READROD, text); }), HasSubstr("covers 2600 to 1610"));
    EXPECT_THAT(failure_of([&] { rod_from(mirq::READROD, text); }), HasSubstr("covers 2600 to 2110"));
}

}  // namespace
}  // namespace refinement
