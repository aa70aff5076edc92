/*
 * Runs the MIRQ program, which refines the optical constants n and k of a liquid from its pATR
 * spectrum, and checks the listing, the screen and the spectra it writes. The tests edit the
 * settings in mirq.ASC or replace an input spectrum, run the job and load the result files. They
 * follow the switch from the approximate transform (KKTM on the screen) to the full one (KKT), the
 * points added to k below the measured range, and the messages for input that does not fit. An
 * edit made on the job itself stays for the later runs of that test, while an edit on Job(job)
 * touches a copy.
 */
#include <gmock/gmock.h>

#include "tests/support/expectations.h"
#include "tests/support/jobs.h"
#include "tests/support/spectra.h"

namespace {

using namespace support;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;

class Mirq : public testing::Test {
protected:
    Scratch scratch;
    Job job = mirq_job(330);  // 10 cm-1 apart
};

TEST_F(Mirq, RecoversTheLiquidsOpticalConstantsThroughTheSwitchToTheFullTransform) {
    // At 1650 steps the grid is 2 cm-1 wide, so 160 added points would end at 380 cm-1. It takes
    // 350 of them to get from 700 down to 0.
    const Outcome outcome = mirq_job(1650).edit("mirq.ASC", "-160", "-350").run_executable();
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    // The order matters here: the approximate transform has to show up before the full one.
    EXPECT_THAT(outcome.output, ContainsRegex("KKTM\\.\\.\\.PLEASE.*KKT\\.\\.\\.PLEASE"));
    EXPECT_THAT(read_file("run.lst"),
                ContainsRegex("CONVERGES AT CYCLE:          [2-6]\n  ITERATION SUCCEEDED!\n$"));
    EXPECT_LT(largest_error(load_spectrum("nfinal.spc"), liquid::n), 2E-4);
    // The tolerance for k is scaled by its value at 1060 cm-1, whereas the one for n is absolute.
    EXPECT_LT(largest_error(load_spectrum("kfinal.spc"), liquid::k), 2E-4 * liquid::k(1060));
}

TEST_F(Mirq, EchoesItsSettingsAndTimesItsTransforms) {
    // A limit of 0 for the squared deviations keeps the run from converging, so it uses up its
    // five cycles and ends with the message that the limit was not reached.
    const Outcome outcome = job.edit("mirq.ASC", "12\n", "5\n").edit("mirq.ASC", "1E-6", "0").run();
    const std::string listing = read_file("run.lst");
    EXPECT_THAT(listing, testing::StartsWith(
                             " MIRQ (Version 01/1993)\n \n KRK\n \n"
                             " The pATR to be converted is p.spc       \n"
                             " The initial k spectrum is k0.spc      \n"
                             " The input/calculated n spectrum is n0.spc      \n"
                             " The input n of rod file is rod.txt     \n \n"
                             " n(infinity) =  1.3300\n"
                             " damping factor = 1.00\n"
                             " number of reflection (NRF) =  6.2500\n"
                             " critic cm-1 for the approx. KK = 3100.00\n"
                             " # of pts to be added in k spectrum = -160\n"
                             "      with the value at the last point =  .0000\n \n"
                             " Convergence limits are set to  .0000000 for sum squared deviations and \n"
                             "                                .00200   for RMS percent deviation\n \n"
                             " The program will switch to the full KK\n"
                             " when the sum of squared deviation reaches  .0100000\n \n"
                             " The final k spectrum is output to kfinal.spc  \n"
                             " The final n spectrum is output to nfinal.spc  \n"
                             " The calculated pATR spectrum is output to pfinal.spc  \n \n"
                             " The extra k spectrum below the low limit is from kx.spc      \n \n"
                             "  File p.spc        contains  331 pts, starting at 4000.0, ending at  700.0\n"
                             "  File k0.spc       contains  331 pts, starting at 4000.0, ending at  700.0\n"
                             "  CYCLE:          1\n"));
    // The two times are expected to be equal to the hundredth of a second, so this check needs a
    // run whose clock stands still.
    EXPECT_THAT(listing, EndsWith("  BEFORE KK, TIME IS  9:05:03.07\n  AFTER  KK, TIME IS  9:05:03.07\n"
                                  "  CONVERGENCE LIMIT HAS NOT BEEN REACHED!\n"));
    EXPECT_THAT(outcome.output, EndsWith(" BEFORE KK, TIME IS  9:05:03.07\n"
                                         " DOING TRANSFORM...KKT...PLEASE WAIT\n"
                                         " AFTER  KK, TIME IS  9:05:03.07\n"
                                         " WRITING 3 FILES...k5thm.spc/n5thm.spc/p5thm.spc\n"
                                         " CONVERGENCE LIMIT HAS NOT BEEN REACHED!\n"
                                         " WRITING THE LAST pATR, n(v) AND k(v) FILES......\n"));
    // The fifth cycle is also the last, so its files must match the final ones byte for byte. The
    // file names have capitals where the screen message has small letters.
    EXPECT_EQ(read_file("K5THm.spc"), read_file("kfinal.spc"));
    EXPECT_EQ(read_file("N5THm.spc"), read_file("nfinal.spc"));
    EXPECT_EQ(read_file("P5THm.spc"), read_file("pfinal.spc"));
    // In KRK mode n0.spc is an output. It covers the 331 measured points alone, without the
    // extension of k.
    EXPECT_THAT(load_spectrum("n0.spc"), testing::FieldsAre(4000, 700, testing::SizeIs(331), " 8.00   ", 'x'))
        << "with the resolution and memo of the extra spectrum";
}

TEST_F(Mirq, ConvergesOnlyWithTheFullTransformAndReadsNInAnyOtherMode) {
    job.files["n0.spc"] = encode(spectrum_of(4000, 700, 331, liquid::n));
    // The lower-case mode does not count as KRK, so n0.spc is read instead of calculated. With
    // limits of 99 the deviations pass at once, yet cycle 1 still uses the approximate transform,
    // and that holds convergence back until cycle 2.
    job.edit("mirq.ASC", "KRK", "krk").edit("mirq.ASC", "1E-6 0.002 0.01", "99 99 99");
    EXPECT_THAT(job.run().output, HasSubstr("CONVERGES AT CYCLE:          2\n"));

    // Without a positive critical wavenumber there is no approximate phase, so the same limits are
    // met in cycle 1. The earlier edits still apply.
    EXPECT_THAT(job.edit("mirq.ASC", "3100.0", "-5").run().output,
                HasSubstr("CONVERGES AT CYCLE:          1\n"));
    EXPECT_THAT(read_file("run.lst"), HasSubstr("approx. KK =     .00\n"));
    EXPECT_EQ(occurrences(read_file("run.lst"), "switch"), 0);
    // A run that converges in its first cycle has not replaced n, so the values that were read
    // come out unchanged.
    EXPECT_EQ(load_spectrum("nfinal.spc").y, load_spectrum("n0.spc").y);
}

TEST_F(Mirq, TheApproximateTransformNeedsMoreThan200StepsToTheCriticalWavenumber) {
    const auto run_with = [&](const char* CRITWN) {
        return Job(job).edit("mirq.ASC", "3100.0", CRITWN).run();
    };
    // Counted from 4000 in steps of 10 cm-1, 1985 lies 201.5 steps down and does not bring in the
    // approximate transform, while 1975 lies 202.5 steps down and does. 6025 lies 202.5 steps
    // above the start, so the distance counts in both directions.
    EXPECT_EQ(occurrences(run_with("1985").output, "KKTM"), 0);
    for (const char* CRITWN : {"1975", "6025", "97370"}) {
        const Outcome outcome = run_with(CRITWN);
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_THAT(outcome.output, HasSubstr("KKTM"));
    }
    // This is 9338 steps above the start, one more than the 97370 that still runs.
    expect_error(run_with("97380"),
                 "mirq.ASC, line 4: the critical wavenumber 97380 lies more than 9336 grid steps");
}

TEST_F(Mirq, NaddCountsTheWholeExtensionWhichEndsJustBelowZero) {
    // The extra spectrum supplies 60 points, down to 100 cm-1.
    const std::pair<std::string, int> cases[] = {
        {"-10,", 60}, {"-65,", 65}, {"-2147483648,", 71}, {"5,", 5}, {"0,", 0}};
    for (const auto& [NADD, added] : cases) {
        ASSERT_EQ(Job(job).edit("mirq.ASC", "-160, 0.0", NADD + " 0.001").run().status, 0);
        const Spectrum k = load_spectrum("kc1.spc");
        EXPECT_EQ(std::ssize(k.y), 331 + added) << NADD;
        EXPECT_EQ(k.last, 700 - 10 * added) << NADD;
        if (added > 0) {
            // With 60 points the last value comes from the extra spectrum. In the other cases the
            // tail ends at the 0.001 set next to NADD.
            EXPECT_NEAR(k.y.back(), added == 60 ? liquid::k(100) : 0.001, 1E-8) << NADD;
        }
    }
}

TEST_F(Mirq, ATailWithoutAnExtraSpectrumFollowsTheRefinedK) {
    ASSERT_EQ(job.edit("mirq.ASC", "-160", "2").run().status, 0);
    const std::vector<float> k = load_spectrum("kc1.spc").y;
    // The tail runs in a straight line to 0 over two points, so the first of them is half of the
    // last refined value.
    EXPECT_NEAR(k[331], k[330] / 2, 1E-9);
}

TEST_F(Mirq, TheExtensionEndsWithTheArraysAndALongerSpectrumStops) {
    // The 9301 measured points and 160 added ones would make 9461, so the extension is cut at
    // 9336. A measured spectrum of 9337 points gets no such cut and stops the run.
    job = mirq_job(9300);
    ASSERT_EQ(job.edit("mirq.ASC", "12\n", "1\n").run().status, 0);
    EXPECT_EQ(load_spectrum("kc1.spc").y.size(), 9336U);
    expect_stop(mirq_job(9336).run(), " STOP -- TOO MANY POINTS\n");
}

TEST_F(Mirq, AnExtraSpectrumThatDoesNotFitStopsTheRun) {
    const auto run_with = [&](float first, float last, int count) {
        job.files["kx.spc"] = encode(spectrum_of(first, last, count, liquid::k));
        return job.run();
    };
    // Both this spectrum and the next have a spacing of 40 cm-1 against the measured 10. This one
    // ends in the overlap message, so the overlap is judged before the spacing.
    expect_stop(run_with(710, 310, 11),
                " The extra k spectrum is NOT overlapped with the original ! Check and re-run.\n \n");
    EXPECT_THAT(read_file("run.lst"), EndsWith("Check and re-run.\n"));

    expect_stop(run_with(800, 400, 11),
                "  \n The extra k spectrum has bigger spacing.\n It needs to be interpolated.\n"
                " Do interpolation in SpectraCalc and\n    re-start the refining !\n  \n");
    EXPECT_THAT(read_file("run.lst"),
                EndsWith("  The extra k spectrum has a bigger spacing. It needs to be interpolated.\n"
                         "  Do interpolation in SpectraCalc and re-start the refining.\n"));

    for (const float first : {795.0F, 790.0F}) {  // No point lands on 690 cm-1, or only the last.
        expect_stop(run_with(first, first - 100, 11),
                    " The extra k is offset in cm-1 from the original spectrum!\n"
                    " Do interpolation of 2*N and truncate odd # of points at the high cm-1 side.\n \n");
        EXPECT_THAT(read_file("run.lst"), EndsWith("high cm-1 side.\n"));
    }
    // Twenty steps from 765 to 615 are 7.5 cm-1 each, finer than the measured 10 but not a whole
    // fraction of it.
    expect_error(run_with(765, 615, 21), "kx.spc: its spacing of 7.5 cm-1 does not divide");
}

TEST_F(Mirq, TwoPointsNeedAnExtension) {
    job.files["p.spc"] = job.files["k0.spc"] = encode({4000, 3990, {0.01F, 0.02F}});
    // An NADD of 0 matters here, because added points would lengthen the spectrum beyond two.
    expect_error(job.edit("mirq.ASC", "-160", "0").run(), "mirq: p.spc: 2 points give no n");
}

}  // namespace
