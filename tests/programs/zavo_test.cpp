/*
 * Runs the ZAVO program, which refines n and k from a pATR spectrum in cycles, and compares its
 * results with the known constants of a model liquid. The tests edit zavo.ASC or swap input
 * spectra, then read the final files or those written after a cycle, such as kc1.spc. A large part
 * concerns the extension of k from the end of the measured range down to 0 cm-1. The rest checks
 * that a run can be continued from its own files and that unusable input ends in the right
 * message.
 */
#include <gmock/gmock.h>

#include <regex>

#include "tests/support/expectations.h"
#include "tests/support/jobs.h"
#include "tests/support/spectra.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

class Zavo : public testing::Test {
protected:
    /// The k that the first cycle's file holds below the measured range.
    static std::vector<float> extension() {
        // The base job has 33 steps and thus 34 measured points, from 4000 to 700 cm-1. What
        // follows in the file is the extension, at 600, 500 and so on down to 0. The offset holds
        // for this grid alone.
        const std::vector<float> k = load_spectrum("kc1.spc").y;
        return {k.begin() + 34, k.end()};
    }

    Scratch scratch;
    Job job = zavo_job(33);  // 100 cm-1 apart
};

TEST_F(Zavo, RecoversTheLiquidsOpticalConstants) {
    const Outcome outcome = zavo_job(1650).run_executable();
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.output,
                testing::ContainsRegex("\n ITERATION CONVERGES AT CYCLE:          [2-6]\n"
                                       " ITERATION SUCCEEDED!\n WRITING FITTED RESULTS \\.{6}\n$"));
    EXPECT_LT(largest_error(load_spectrum("nfinal.spc"), liquid::n), 3E-4);
    EXPECT_LT(largest_error(load_spectrum("kfinal.spc"), liquid::k), 2E-4 * liquid::k(1060));
    // The calculated pATR must also match the model at the NRF the spectrum was made with, which
    // ties the fitted n and k together.
    EXPECT_LT(largest_error(load_spectrum("pfinal.spc"), [](double x) { return liquid::patr(x, true_NRF); }),
              2E-4);
}

TEST_F(Zavo, TellsItsStoryOnScreenAndInTheListing) {
    const Outcome outcome = job.edit("zavo.ASC", "12\n", "1\n").run();
    // The digits of the deviations are masked, but the width of each number, and on the screen its
    // exponent, stay under test. The first pattern fits the screen form and the second the
    // listing, which has six decimals and ends the line.
    const auto without_deviations = [](const std::string& text) {
        const std::string screen_masked = std::regex_replace(text, std::regex(R"(N:[ \d]{9}\.\dE)"), "N:#E");
        return std::regex_replace(screen_masked, std::regex(R"(N:[ \d]{5}\.\d{6}\n)"), "N:#\n");
    };
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(without_deviations(outcome.output),
              "  Welcome to:  ZAVO (Version 01/93)\n"
              " READING FILES AND INTERPOLATING N(ROD)......\n"
              " File p.spc        contains   34 pts, starting at 4000.0, ending at  700.0\n"
              " Calculating k(apparent)...\n"
              " DOING HILBERT TRANSFORM (VERSION 06/91)......\n\n\n"
              " CYCLE:    1   OF    1\n"
              " REFLCALC BEGINS......\n"
              " REFINING BEGINS......\n"
              " SUM SQUARED DEVIATION:#E-6     Limit:  1.0E-6\n"
              " RMS PERCENT DEVIATION:#E-3     Limit:  2.0E-3\n"
              " DOING HILBERT TRANSFORM (VERSION 06/91)......\n\n"
              " WRITING 3 FILES......kc1.spc     nc1.spc     pc1.spc     \n\n"
              " CONVERGENCE LIMIT HAS NOT BEEN REACHED!\n"
              " WRITING THE LAST pATR, n(v) AND k(v) FILES......\n");
    EXPECT_EQ(without_deviations(read_file("run.lst")),
              "  mZAVO Version 07/1992\n\n"
              "  File p.spc        contains   34 pts, starting at 4000.0, ending at  700.0\n"
              "  Initial k is calculated from the pATR\n \n"
              "  CYCLE:          1\n"
              "  SUM SQUARED DEVIATION:#\n"
              "  RMS PERCENT DEVIATION:#\n \n"
              "  CONVERGENCE LIMIT HAS NOT BEEN REACHED!\n");
}

TEST_F(Zavo, ARestartFromThePerCycleFilesGoesOnExactlyWhereTheyWereWritten) {
    // Every value of this k survives its file, since none is far below the largest.
    job.files["k0.spc"] = encode({4000, 700, std::vector<float>(34, 0.01F)});
    job.files["p.spc"] = encode({4000, 700, noise(1, 34, 0.05, 0.1)});
    // HRH takes the initial k from k0.spc instead of calculating it from the pATR.
    job.edit("zavo.ASC", "CRH", "HRH").edit("zavo.ASC", "12\n", "5\n").edit("zavo.ASC", "-20", "3");
    // A limit of 0 keeps the run from converging early, so it goes through its five cycles and the
    // files of cycle 5 equal the final ones.
    ASSERT_EQ(job.edit("zavo.ASC", "1E-6", "0").run().status, 0);
    const Files whole_run = read_files();
    for (const std::string kind : {"k", "n", "p"}) {
        EXPECT_EQ(whole_run.at(kind + "5thz.spc"), whole_run.at(kind + "final.spc"));
    }

    // The mark goes into the memo of nc1.spc at byte 64. It must turn up in the three final files,
    // since n is read after k and the pATR.
    write_file("nc1.spc", patched(whole_run.at("nc1.spc"), 64, "n"));
    // Cycle 1 is already in the files, so four more cycles must reach the result of the five-cycle
    // run. The comparison is of whole files, which leaves no room for rounding differences.
    job.edit("zavo.ASC", "HRH", "RHR").edit("zavo.ASC", "5\n", "4\n").edit("zavo.ASC", "Y\n", "N\n");
    const Outcome restart = job.edit("zavo.ASC", "'k0.spc' 'n0.spc'", "'kc1.spc' 'nc1.spc'").run();
    // The 41 points are the 34 measured ones and the 7 of the extension down to 0, so k is read
    // back with its extension.
    EXPECT_THAT(restart.output,
                HasSubstr("kc1.spc      contains   41 pts, starting at 4000.0, ending at     .0\n"));
    for (const std::string name : {"kfinal.spc", "nfinal.spc", "pfinal.spc"}) {
        EXPECT_EQ(read_file(name), patched(whole_run.at(name), 64, "n"))
            << "with the memo of the file read last";
    }
}

TEST_F(Zavo, ExtendsKWithTheExtraSpectrumATailAndZeros) {
    // This is 2^-10, exactly the 0.0009765625 set below as the end of the tail. The ramp is worth
    // 6 units at 600 cm-1 and 5 at 500, so the expected values can be read as multiples.
    const float unit = 0x1p-10F;
    const auto ramp = [&](float first, float last, int count) {
        return encode(spectrum_of(first, last, count, [&](double x) { return x / 100 * unit; }));
    };
    job.edit("zavo.ASC", "-20, 0.0", "-2, 0.0009765625");

    job.files["kx.spc"] = ramp(800, 300, 11);  // Every second point, but not the last.
    ASSERT_EQ(job.run().status, 0);
    // The extra spectrum gives 600, 500 and 400 cm-1. The two tail points go from 4 units to 1 in
    // equal steps, by way of 2.5, and the last two grid points are filled with 0.
    EXPECT_THAT(extension(), ElementsAre(6 * unit, 5 * unit, 4 * unit, 2.5F * unit, unit, 0, 0));
    EXPECT_EQ(load_spectrum("kc1.spc").last, 0);

    job.files["kx.spc"] = ramp(600, -300, 10);  // Beyond the grid's end.
    ASSERT_EQ(job.run().status, 0);
    // Here the extra spectrum reaches the whole way to 0 cm-1, so there is no room left for a
    // tail.
    EXPECT_THAT(extension(), ElementsAre(6 * unit, 5 * unit, 4 * unit, 3 * unit, 2 * unit, unit, 0));

    job.files["kx.spc"] = ramp(825, 325, 11);  // Between the grid's points: the tail alone, drawn once.
    ASSERT_EQ(job.run().status, 0);
    // No extra point lands on the grid, so the two-point tail begins at the last initial k, and
    // its first value is halfway between that and one unit.
    EXPECT_NEAR(extension()[0], (load_spectrum("k0.spc").y.back() + unit) / 2, 1E-9);

    ASSERT_EQ(job.edit("zavo.ASC", "-2,", "2,").run().status, 0);  // The tail follows the refined k.
    // With a positive NADD the same halfway value is taken from the refined k of cycle 1, at index
    // 33, the last measured point.
    EXPECT_NEAR(extension()[0], (load_spectrum("kc1.spc").y[33] + unit) / 2, 1E-9);

    ASSERT_EQ(job.edit("zavo.ASC", "2, 0.0", "0, 0.0").run().status, 0);
    // An NADD of 0 leaves neither extra points nor a tail, whatever end value is set.
    EXPECT_THAT(extension(), testing::Each(0));
}

TEST_F(Zavo, TheGridOfAnInstrumentEndsAtThePointNearestZero) {
    // 1.928468 cm-1 apart, so 0 cm-1 lies 2073.9987 steps below the one start and 2074.1853 below the other.
    job.edit("zavo.ASC", "12\n", "1\n").edit("zavo.ASC", "-20", "20");
    for (const auto& [first, last] : {std::pair(3999.64F, 700.0313F), std::pair(4000.0F, 700.3913F)}) {
        job.files["p.spc"] = encode(measured(first, last, 1712, true_NRF));
        ASSERT_EQ(job.run().status, 0);
        // Both distances round to 2074 steps, which makes 2075 points with the first one counted.
        EXPECT_EQ(load_spectrum("kc1.spc").y.size(), 2075U) << first;
    }
}

TEST_F(Zavo, ABaselineBelowZeroGetsNoAbsorption) {
    Spectrum noisy = decode(job.files["p.spc"]);
    // A negative pATR would call for a negative k, so this point must come out as exactly 0 and
    // the run must still succeed.
    noisy.y[2] = -0.001F;
    job.files["p.spc"] = encode(noisy);
    ASSERT_EQ(job.run().status, 0);
    EXPECT_EQ(load_spectrum("kfinal.spc").y[2], 0);
}

TEST_F(Zavo, StopTextsEndWithStatus2) {
    expect_stop(Job(job).edit("zavo.ASC", "CRH", "HR").run_executable(),
                " The mode,HR ,is not acceptable\n Check the ZAVO.asc file and re-start\n");
    // The limit lies between 8 and 9 for this grid. The largest int must end in the same stop text
    // and not overflow on the way.
    EXPECT_EQ(Job(job).edit("zavo.ASC", "1.0, 2,", "1.0, 8,").run().status, 0);
    for (const char* NZEXP : {"1.0, 9,", "1.0, 2147483647,"}) {
        expect_stop(Job(job).edit("zavo.ASC", "1.0, 2,", NZEXP).run(),
                    " TOO MANY DATA POINTS!!! (MAX: 16K)\n");
    }
    // With no cycles allowed the run stops, but it still writes the final files, and kfinal.spc is
    // then the initial k.
    expect_stop(Job(job).edit("zavo.ASC", "12\n", "0\n").run(), "NO VALUE GT ZERO\n");
    EXPECT_EQ(read_file("kfinal.spc"), read_file("k0.spc"));

    // Four points from 800 to 200 are 200 cm-1 apart, twice the measured spacing.
    job.files["kx.spc"] = encode(spectrum_of(800, 200, 4, liquid::k));
    expect_stop(job.run(),
                "  \n The k spectrum has bigger spacing.\n It needs to be interpolated.\n"
                " Do interpolation in SpectraCalc and\n    re-start the refining !\n  \n");
}

TEST_F(Zavo, BadInputIsFoundBeforeAnySpectrumIsWritten) {
    // Builds a copy of the job in which one file is a flat spectrum on the given grid. CRH
    // calculates k and would not read k0.spc, so a bad k0.spc needs the mode HRH to be noticed.
    const auto with = [&](const std::string& name, float first, float last, int count) {
        Job changed = job;
        changed.files[name] = encode({first, last, std::vector<float>(count, 0.1F)});
        return name == "k0.spc" ? changed.edit("zavo.ASC", "CRH", "HRH") : changed;
    };
    // Limits apply to the grid down to 0 as well as to the file: five points from 3500 to 3499 are
    // 0.25 cm-1 apart, which takes 3500 / 0.25 = 14000 steps, or 14001 points. The three k0.spc
    // cases differ from the measured grid in its end, its start and its number of points.
    const std::pair<Job, std::string> cases[] = {
        {Job(job).edit("zavo.ASC", "1.0, 2,", "1.0, -1,"),
         "zavo: zavo.ASC, line 4: NZEXP must be 0 or more, found -1"},
        {Job(job).edit("zavo.ASC", "1.33", "1.7"), "line 4: there is no total reflection at 900 cm-1"},
        {Job(job).edit("zavo.ASC", "6.25", "0"), "p.spc: before cycle 1, k is not finite at 4000 cm-1"},
        {Job(job).edit("zavo.ASC", " 'kx.spc'", ""),
         "line 8: a file name or keyword must stand in apostrophes"},
        {with("p.spc", 4000, 700, 1), "p.spc: at least 2 points are needed, found 1"},
        {with("p.spc", 700, 4000, 34), "p.spc: the wavenumbers must descend"},
        {with("p.spc", 4000, -100, 42), "p.spc: the spectrum must not reach below 0 cm-1"},
        {with("p.spc", 4000, 700, 14001), "p.spc: the spectrum has 14001 points, but the limit is 14000"},
        {with("p.spc", 3500, 3499, 5), "p.spc: its grid has 14001 points"},
        {with("k0.spc", 4000, 800, 33),
         "k0.spc: its 33 points from 4000 to 800 cm-1 are not on the measured grid"},
        {with("k0.spc", 4002, 700, 34), "not on the measured grid"},
        {with("k0.spc", 4000, 700, 35), "not on the measured grid"},
    };
    for (const auto& [bad_job, message] : cases) {
        // Each case gets a folder of its own, so files of an earlier case cannot be mistaken for
        // output of this one.
        const Scratch folder;
        expect_error(bad_job.run(), message);
        Files left = read_files();
        // The listing may exist after a failure. Apart from it, the folder must hold just the
        // input files, with their contents unchanged.
        left.erase("run.lst");
        EXPECT_TRUE(left == bad_job.files) << message;
    }
}

TEST_F(Zavo, AnUnusableExtraSpectrumIsAnError) {
    // The first spectrum is finer than the measured grid, but 100 / 75 is not a whole number. The
    // last one has a single point more than the limit.
    const std::pair<Spectrum, std::string> cases[] = {
        {spectrum_of(750, 150, 9, liquid::k),
         "kx.spc: its spacing of 75 cm-1 does not divide the measured spacing"},
        {spectrum_of(200, 800, 7, liquid::k), "kx.spc: the wavenumbers must descend"},
        {spectrum_of(800, 200, 4097, liquid::k),
         "kx.spc: the spectrum has 4097 points, but the limit is 4096"},
    };
    for (const auto& [extra, message] : cases) {
        job.files["kx.spc"] = encode(extra);
        expect_error(job.run(), message);
    }
}

TEST_F(Zavo, ACycleWithoutMeaningIsAnErrorAndNoSuccess) {
    // The first cycle gets through with this huge value, and its effect shows up in the pATR
    // calculated in the second.
    expect_error(Job(job).edit("zavo.ASC", "1.0, 2,", "1E30, 2,").run(),
                 "in cycle 2, the calculated pATR is not finite");

    // A pATR this close to zero leaves no point to compare, which must not pass for a deviation of
    // 0 and so for convergence.
    job.files["p.spc"] = encode({4000, 700, std::vector<float>(34, 1E-5F)});
    expect_error(job.run(), "p.spc: in cycle 1, no point could be compared");
    EXPECT_THAT(read_file("run.lst"), testing::EndsWith("CYCLE:          1\n"));
    // Both runs of this test share one folder, so this shows that neither wrote a final k.
    EXPECT_FALSE(read_files().contains("kfinal.spc"));
}

}  // namespace
