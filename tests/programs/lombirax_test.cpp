/*
 * Runs the LOMBIRAX program on computed spectra and checks its exit status, its screen text and
 * its result file. Each test starts from a job, which holds input files and typed answers, changes
 * a file or a setting, runs the job and reads what the run left in the working directory. Several
 * spectra are made for a known number of reflections (NRF), so the search has to find that number
 * again. The later tests cover refused settings and show how far a list of spectra gets before an
 * error ends it.
 */
#include <gmock/gmock.h>

#include <regex>

#include "tests/support/expectations.h"
#include "tests/support/jobs.h"
#include "tests/support/spectra.h"

namespace {

using namespace support;
using testing::DoubleNear;
using testing::HasSubstr;

class Lombirax : public testing::Test {
protected:
    /// The number after each `label` in the result file.
    static std::vector<double> numbers_after(const std::string& label) {
        // Both the text and the pattern need names of their own, because the regex iterator keeps
        // positions in the one and a pointer to the other while the loop runs.
        const std::string text = read_file("list.out");
        // The label is itself a regular expression, so a caller can step over varying digits with
        // .{10}. The group takes digits and dots alone; a sign or an exponent would not become
        // part of the number.
        const std::regex pattern(label + " *([0-9.]+)");
        std::vector<double> numbers;
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
            numbers.push_back(std::stod(match->str(1)));
        }
        return numbers;
    }

    Scratch scratch;
    Job job = lombirax_job(330);
};

TEST_F(Lombirax, RecoversTheReflectionsOfEachSpectrumInAList) {
    job = lombirax_job(1650);
    // This grid climbs from 600 to 3600 in steps of 1 cm-1, while few.spc falls from 4000 to 700
    // in steps of 2, so neither direction nor spacing may upset the search.
    job.files["rising.spc"] = encode(measured(600, 3600, 3001, 8.4));
    job.files["few.spc"] = encode(measured(4000, 700, 1651, 2.7));
    // Five names give three results: 'rising.txt' must lead to rising.spc and 'few' to few.spc,
    // while the two names without a file are reported and passed over.
    job.files["list.asc"] = "'p.spc'\n'absent'\n'rising.txt'\n'ninechars'\n'few'\n";
    const Outcome outcome = job.run_executable();

    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const std::vector<double> results = numbers_after("Converged number of reflection, NRF=");
    // This check is fatal because the next one indexes results.
    ASSERT_THAT(results,
                testing::ElementsAre(DoubleNear(6.25, 0.001), DoubleNear(8.4, 0.02), DoubleNear(2.7, 0.001)));
    EXPECT_THAT(numbers_after("spc *\n \n RMSPD=.{10} at NRF="),
                testing::ElementsAre(5, results[0], results[1]))
        << "each search starts from the result before";
    EXPECT_THAT(outcome.output, HasSubstr("\nFile: absent.spc   does not exist.\n"));
    EXPECT_THAT(read_file("list.out"), HasSubstr("\n \n File: ninechars    does not exist.\n"));
}

TEST_F(Lombirax, AsksUntilItHasItsFilesAndReportsInBothPlaces) {
    // With Rs = 1/2 the pATR is -log10(3/8) for one reflection, and -log10(5/32) = 0.80618 for two.
    job.files = {{"flat.spc", encode({13000, 0, std::vector<float>(131, 0.8F)})},
                 {"flat.asc", "the spectrum is taken, not this list"},
                 {"rs.spc", encode({13000, 0, std::vector<float>(131, 0.5F)})},
                 {"cell.cal", "'rs.spc'\n1\n1 2\n0 2\n12000 11900 400 500\n"}};
    // The answers meet the prompts in order: two names that are turned down, then cell.x, which
    // leads to cell.cal. After that, none matches neither kind of file, and the line "flat a" is
    // taken as flat.
    job.typed = "ninechars\ncell.text\ncell.x\nnone\nflat a\n";
    const Outcome outcome = job.run();

    const std::string calfile = " Enter one of these names (.cal extension assumed): \n";
    const std::string spectrum =
        "\n Input experimental pATR filename (.spc assumed) or\n"
        " ASCII filename which supplies pATR filename(s) (.asc assumed): \n";
    // Both ranges are 100 cm-1 wide, so the areas are 0.8 * 100 = 80 measured and 0.80618 * 100 =
    // 80.618 calculated, which is 0.77 % more. One range is given in falling order and the other
    // in rising order.
    EXPECT_THAT(outcome.output,
                HasSubstr(calfile + " SOMETHING IS WRONG WITH THE FILENAME YOU ENTERED.\n" +
                          " PLEASE CHECK FOR ERRORS OR ILLEGAL CHARACTERS\n" + calfile +
                          " GETNAME: FILE NOT FOUND - RETYPE.\n" + calfile + spectrum +
                          " File: none.spc     and none.asc     do not exist -- re-enter\n" + spectrum +
                          "Doing iteration......wait\n\n"
                          "Number of reflection, NRF=       2.000000\n\n"
                          "   spectral range      areas(Expt)  areas(Calcd)    %Dev.\n"
                          "12000.00 to 11900.00    8.00000E+01  8.06180E+01       .77\n"
                          " 400.00 to   500.00    8.00000E+01  8.06180E+01       .77\n"
                          "RMS% deviation=   7.72"));
    // At the starting NRF of 1 the pATR is 0.42597, which lies 46.754 % below 0.8.
    EXPECT_THAT(read_file("flat.out"),
                testing::ContainsRegex(
                    "^\n\n\n Calibration result for pATR spectrum: flat.spc    \n \n"
                    " RMSPD= 46\\.7539.0 at NRF= 1\\.000000\n \n"
                    " Converged number of reflection, NRF=       2\\.000000\n\n"
                    "    spectral range .*\n  400\\.00 to .*\n RMS% deviation=   7\\.72....E-01\n$"));
}

TEST_F(Lombirax, ReflectancesThatNoRangeUsesDoNoHarm) {
    Spectrum Rs = decode(job.files["rs.spc"]);
    Rs.y[0] = 0;
    Rs.y[1] = -0.1F;
    job.files["rs.spc"] = encode(Rs);
    EXPECT_EQ(job.run().status, 0);

    expect_error(job.edit("cell.cal", "1640 1800", "4000 3900").run(),
                 "rs.spc: at NRF 4.5 the deviation in range 2 (4000 to 3900 cm-1) is not finite");
}

TEST_F(Lombirax, AMissingRsSpectrumStopsTheRun) {
    job.files.erase("rs.spc");
    expect_stop(job.run(),
                " File: rs.spc       is not in current subdir\n or wrong filename in the .cal file entered\n"
                " Check and re-start\n");
}

TEST_F(Lombirax, BadSettingsAndUnansweredQuestionsAreErrors) {
    // Each case edits a copy, so the changes do not add up. In the last two the typed answers run
    // out: a fourth wrong name ends the run before "cell" is used, and input that stops after
    // "cell" leaves the question for the spectrum open.
    const std::pair<Job, std::string> cases[] = {
        {Job(job).edit("cell.cal", "1 3\n", "1 0\n"),
         "lombirax: cell.cal, line 4: NRANGE must be from 1 to 20, found 0"},
        {Job(job).edit("cell.cal", "1 3\n", "1 21\n"), "found 21"},
        {Job(job).edit("cell.cal", "1160 960", "710 600"), "p.spc: range 3 (710 to 600 cm-1) lies outside"},
        {Job(job).edit("cell.cal", "3100 2800", "5000 3990"),
         "p.spc: range 1 (5000 to 3990 cm-1) lies outside"},
        {Job(job).edit("cell.cal", "0.5 0.001", "0 0.001"),
         "cell.cal, line 3: with rs.spc the deviation does not change"},
        {{job.program, job.files, "a\nb\nc\nd\ncell\n"}, "d.cal: cannot open"},
        {{job.program, job.files, "cell\n"}, "standard input"},
    };
    for (const auto& [bad_job, message] : cases) {
        const Outcome outcome = bad_job.run();
        expect_error(outcome, message);
        EXPECT_EQ(occurrences(outcome.output, "Number of reflection"), 0);
    }
}

#ifndef __SANITIZE_ADDRESS__  // which cannot start under a memory limit
TEST_F(Lombirax, AListTooLargeForMemoryIsAnErrorAndNotEmpty) {
    write_files(job.files);
    // The list grows to 100,000,000 bytes, more than the 80000 KiB (81,920,000 bytes) that ulimit
    // grants the whole process.
    std::filesystem::resize_file("list.asc", 100'000'000);
    expect_error(run_process(job.program, job.typed, "ulimit -v 80000"),
                 "lombirax: list.asc: cannot read: not enough memory");
}
#endif

TEST_F(Lombirax, ABadSpectrumEndsAListButEarlierResultsStay) {
    const std::pair<Spectrum, std::string> cases[] = {
        {{4000, 700, std::vector<float>(4, 1)}, "at least 5 points are needed, found 4"},
        {{4000, 700, std::vector<float>(16385, 1)}, "the spectrum has 16385 points"},
        {{700, 700, std::vector<float>(9, 1)}, "the spectrum has no width"},
        {{4000, 700, std::vector<float>(331, 0)}, "the measured area in range 1 (3100 to 2800 cm-1) is 0"},
    };
    // The good spectrum stands on both sides of the bad one, so a count of one "Converged" shows
    // that the first result was kept and that the third name was not reached.
    job.files["list.asc"] = "'p'\n'bad'\n'p'\n";
    for (const auto& [spectrum, message] : cases) {
        job.files["bad.spc"] = encode(spectrum);
        expect_error(job.run(), "bad.spc: " + message);
        EXPECT_EQ(occurrences(read_file("list.out"), "Converged"), 1);
    }
}

}  // namespace
