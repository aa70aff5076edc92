/*
 * Runs the manual calibration program with typed answers and checks what it shows on the screen
 * and what it sends to the printer, the file LPT1. The fixture supplies a job that works; each
 * test changes its files or answers and then runs it. The tests cover the course of the search,
 * the reading of both input files, the end of the typed input and a printer that fails.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "tests/support/expectations.h"
#include "tests/support/jobs.h"
#include "tests/support/spectra.h"

namespace {

using namespace support;
using testing::HasSubstr;

class Manual : public testing::Test {
protected:
    /// One search on the job's files, without the printer.
    Outcome search(const std::string& answers) {
        // The answers given are the start, the direction and the step. The closing n's decline
        // what is offered after the search, the printer included.
        job.typed = "\nref\np\n" + answers + "\nn\nn\nn\n";
        return job.run();
    }

    Scratch scratch;
    Job job = manual_job(330);
};

TEST_F(Manual, PrintsEachRunAndTotalRunThatAsksForIt) {
    // The second point reflects totally. The first has a pATR of 0.22105 at one reflection, 1.80568 at ten.
    job.files["two.asc"] = "1500 2.4\n1.5 0.1 9.5 2.4 1.5 0\n1 2 3";
    // The five points are 500 cm-1 apart, so 1500 falls on a point and 9.5 takes the one at 0.
    // Both observe 1.80568, the value of the first point at ten reflections.
    job.files["flat.spc"] = encode({0, 2000, std::vector<float>(5, 1.80568F)});
    job.files["LPT1"] = "an older report\n";
    // Three searches: from 5.5 up by 0.25 without printing, from 7 down by 0.25, and on the second
    // pair of files from 1 up by 1. Between them come answers that are not understood and have to
    // be asked for again, and blanks or further words around valid ones.
    job.typed =
        "\nref\np\n5.5\ni\n0.25\nN\n"
        "maybe\ny\nx 7 ignored\n\nDown\n\n 0.25\nyes\n"
        "n\n y\nY\ntwo\nflat\n1\nI\n1\nY\nn\nn\n";
    const Outcome outcome = job.run_executable();

    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const std::string printed = read_file("LPT1");
    // The older report stays in front. The totally reflecting point shows a calculated -0.00000
    // and counts as no deviation, so the Rmspd is still near 0.
    EXPECT_THAT(printed, testing::MatchesRegex("an older report\n"
                                               "Number of reflections is: 6.25000\n(At: [^\n]*\n){3}"
                                               "Rmspd is: 0.000..% for 6.25000 reflections\n"
                                               "Number of reflections is: 10.00000\n"
                                               "At: 1500.00  observed is: 1.80568   calculated is: 1.80568\n"
                                               "At:  9.50  observed is: 1.80568   calculated is: -0.00000\n"
                                               "Rmspd is: 0.000..% for 10.00000 reflections\n"));
    EXPECT_THAT(outcome.output, HasSubstr(printed.substr(printed.rfind("Number of"))));
    // Shown for both searches but printed for the second only.
    EXPECT_EQ(occurrences(outcome.output, "Number of reflections is: 6.25000"), 2);
    // From 5.5 to 6.25 and from 7 to 6.25 there are 4 trials each, and from 1 to 10 there are 10.
    // Each search adds the worse trial that ends it and one more calculation for the result.
    EXPECT_EQ(occurrences(outcome.output, "calculating pATR....\n"), (4 + 2) + (4 + 2) + (10 + 2));
    EXPECT_EQ(occurrences(outcome.output, "Enter name of calfile"), 2);
    EXPECT_EQ(occurrences(outcome.output, "\033"), 0);
}

TEST_F(Manual, TheSearchEndsAtTheFirstTrialThatIsNoBetter) {
    // A step of 0 repeats the first trial, which is no better, so 5 remains. Going down by -0.25
    // goes up and so reaches 6.25, as do five steps of 1.25 from 0.
    const std::pair<std::string, std::string> cases[] = {
        {"5\ni\n0", "% for 5.00000 reflections"},
        {"5\nd\n-0.25", "% for 6.25000 reflections"},
        {"0\ni\n1.25", "% for 6.25000 reflections"},  // No reflection is no perfect fit,
        {"1\nd\n1", "% for 1.00000 reflections"},     // nor an improvement.
        {"0\nd\n1", "Rmspd is: 100.00000% for 0.00000"},
        {"50\nd\n1", "% for 50.00000 reflections"},  // Not below 200 %.
        {"5\ni\n1E6", "% for 5.00000 reflections"},  // The second trial has no value.
    };
    for (const auto& [answers, result] : cases) {
        EXPECT_THAT(search(answers).output, HasSubstr(result)) << answers;
    }
    EXPECT_EQ(read_files(), job.files) << "without the printer nothing is left behind";
}

// A stored count of 330.51 is read as 330, which the file can supply. 331.5 becomes 332, and 332
// points of 4 bytes are the 1328 bytes in the message, more than the file holds.
TEST_F(Manual, TheCountOfPointsIsRoundedToEven) {
    job.files["p.spc"] = patched(job.files["p.spc"], 4, bytes_of(330.51F));
    EXPECT_THAT(search("6.25\ni\n1").output, HasSubstr("Rmspd is: 0.000"));
    job.files["p.spc"] = patched(job.files["p.spc"], 4, bytes_of(331.5F));
    expect_error(search("6.25\ni\n1"), "of 1328 bytes");
}

TEST_F(Manual, BadFilesAreErrors) {
    const std::string good = job.files["p.spc"];
    std::string fifty;
    for (int point = 0; point < 50; ++point) {
        fifty += "1060 2.4 1.3 0.1\n";
    }
    // Each case replaces one file and gives a part of the expected message. The header takes 256
    // bytes, so cuts at 256 and 257 both end within the points. The exponent bytes FF 7F mean
    // 32767, which takes the first point out of range.
    const std::array<std::string, 3> cases[] = {
        {"ref.asc", " \n1 2 3\n", "lombirax-manual: ref.asc: there is no calibration point"},
        {"ref.asc", fifty + "1 2 3 4", "ref.asc, line 51: there are more than 50"},
        {"ref.asc", "\n1060, 2.4 1.3 0.1", "ref.asc, line 2: expected a number, found 1060,"},
        {"ref.asc", "4006 2.4 1.3 0.1", "line 1: the wavenumber 4006 lies outside p.spc"},
        {"ref.asc", "694 2.4 1.3 0.1", "line 1: the wavenumber 694 lies outside p.spc"},
        {"ref.asc", "1060 2.4 1.3 0.1\n900 2.4 1E20 0", "line 2: for 5.5 reflections the pATR at 900 cm-1"},
        {"p.spc", good.substr(0, 100), "p.spc: the file ends within its header"},
        {"p.spc", good.substr(0, 256), "p.spc: the file ends within its points"},
        {"p.spc", good.substr(0, 257), "p.spc: the file ends within its points"},
        {"p.spc", patched(good, 1, "\x4B"), "another layout"},
        {"p.spc", patched(good, 2, "\xFF\x7F"), "point 1 is not a finite number"},
        {"p.spc", patched(good, 4, bytes_of(1)), "from 2 to 8192, found 1"},
        {"p.spc", patched(good, 4, bytes_of(8193)), "from 2 to 8192, found 8193"},
        {"p.spc", patched(good, 8, bytes_of(700)), "finite and apart, found 700 and 700"},
        {"p.spc", patched(good, 8, bytes_of(NAN)), "finite and apart, found nan"},
        {"p.spc", encode({4000, 700, {0, 0}}), "ref.asc, line 1: the observed pATR at 2950 cm-1 is 0"},
    };
    for (const auto& [name, contents, message] : cases) {
        Job bad_job = job;
        bad_job.files[name] = contents;
        expect_error(bad_job.run(), message);
    }
    // Exactly 50 points are still accepted, and each is shown.
    job.files["ref.asc"] = fifty;
    EXPECT_EQ(occurrences(job.run().output, "At: 1060.00"), 50);
}

TEST_F(Manual, TheEndOfInputIsAnErrorAtEveryQuestion) {
    const std::string all = job.typed;
    // Cuts the answers before the first line and after each later one, so the input ends at every
    // prompt in turn. The typed text must end with a newline: otherwise find returns npos, adding
    // 1 gives 0, and the loop never ends.
    for (std::size_t end = 0; end < all.size(); end = all.find('\n', end) + 1) {
        job.typed = all.substr(0, end);
        expect_error(job.run(), "standard input");
    }
}

TEST_F(Manual, ALineThatThePrinterRefusesIsNotShown) {
    // Writing to /dev/full fails as on a full disk. The result goes to the printer before the
    // screen, so after the failure the screen must not show it either.
    std::filesystem::create_symlink("/dev/full", "LPT1");
    const Outcome outcome = job.run();
    expect_error(outcome, "LPT1: cannot write");
    EXPECT_EQ(occurrences(outcome.output, "Number of reflections"), 0);
}

}  // namespace
