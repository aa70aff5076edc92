// No name in the control file of a refinement, on its command line or at its prompts may lose a file.
#include <gmock/gmock.h>

#include <regex>

#include "tests/support/expectations.h"
#include "tests/support/jobs.h"
#include "tests/support/spectra.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

using Edits = std::vector<std::pair<std::string, std::string>>;

/// A run of five cycles that does not converge, with `edits` made to its control file.
Job varied(Job job, const Edits& edits) {
    const std::string control = std::string(job.program.name) + ".ASC";
    // With a tolerance of 0 the fit cannot converge, so each run reaches its fifth cycle, the one
    // that writes the 5th-cycle files. The caller's edits come afterwards and therefore have to
    // match the new text, as "5\n" to "4\n" does below.
    job.edit(control, "12\n", "5\n").edit(control, "1E-6", "0");
    for (const auto& [from, to] : edits) {
        job.edit(control, from, to);
    }
    return job;
}

/// Calculates the initial k and n.
Job zavo(const Edits& edits) {
    return varied(zavo_job(33), edits);
}

/// Reads the initial k, and in any mode but KRK the initial n too.
Job mirq(const Edits& edits) {
    Job job = varied(mirq_job(33), edits);
    // Always supplied, although mode KRK does not read it, so that an edit to RRR needs no further
    // file. Its 34 points cover the 33 steps from 4000 to 700.
    job.files["n0.spc"] = encode(spectrum_of(4000, 700, 34, liquid::n));
    return job;
}

Job given(Job job, const std::vector<std::string>& arguments, const std::string& typed = {}) {
    job.arguments = arguments;
    job.typed = typed;
    return job;
}

/// The first group of every match.
std::vector<std::string> matches(const std::string& text, const std::string& pattern) {
    // The iterator refers to the expression, which therefore needs a name and must live until the
    // vector is built.
    const std::regex expression(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), {}};
}

TEST(FileNames, ABreachIsAnErrorBeforeAnyFileIsMadeOrChanged) {
    // Each edit turns one name in the control file into another that is already in use: "pfinal"
    // to "p" makes the final pATR 'p.spc', the measured spectrum. The names hard, soft and future
    // are links made in the loop below.
    const std::pair<Job, std::string> cases[] = {
        {zavo({{"pfinal", "p"}}),
         "zavo: zavo.ASC, line 6: the final pATR 'p.spc' is the same file as the measured spectrum "
         "'p.spc'\n"},
        {zavo({{"k0.spc", "rod.txt"}}), "the rod table 'rod.txt' is the same file as the initial k"},
        {zavo({{"n0.spc", "kx.spc"}}), "the extra k spectrum 'kx.spc' is the same file as the initial n"},
        {zavo({{"nfinal", "./kfinal"}}), "the final n './kfinal.spc' is the same file as the final k"},
        {zavo({{"run.lst", "n0.spc"}}), "the listing 'n0.spc' is the same file as the initial n"},
        {zavo({{"run.lst", "p5thz.spc"}}), "as the 5th-cycle pATR 'p5thz.spc'"},
        {mirq({{"run.lst", "mirq.ASC"}}), "the listing 'mirq.ASC' is the same file as the control file"},
        {mirq({{"nfinal", "k0"}}), "the final n 'k0.spc' is the same file as the initial k"},
        {mirq({{"n0", "k0"}}), "the initial n 'k0.spc' is the same file as the initial k"},
        {mirq({{"KRK", "RRR"}, {"kfinal", "n0"}}), "the final k 'n0.spc' is the same file as the initial n"},
        {mirq({{"kx", "k0"}, {"kfinal", "k0"}}),
         "the extra k spectrum 'k0.spc' is the same file as the final k"},
        {mirq({{"k0", "N5THm"}}), "the initial k 'N5THm.spc' is the same file as the 5th-cycle n"},

        // Another letter case, for a name that is read by it, and links.
        {zavo({{"'p.spc", "'P.SPC"}, {"pfinal", "p"}}), "'p.spc' is the same file as the measured spectrum"},
        {zavo({{"'p.spc", "'P.SPC"}, {"pfinal.spc", "./P.SPC"}}),
         "'./P.SPC' is the same file as the measured"},
        {zavo({{"'p.spc", "'P.SPC"}, {"run.lst", "hard"}}),
         "'hard' is the same file as the measured spectrum"},
        {zavo({{"kx.spc", "K0.SPC"}}), "the extra k spectrum 'K0.SPC' is the same file as the initial k"},
        {zavo({{"kfinal.spc", "soft"}}), "'soft' is the same file as the measured spectrum"},
        {zavo({{"nfinal.spc", "future"}}), "the final n 'future' is the same file as the final k"},

        // The name of an input that comes only after the file would have been written.
        {given(mirq({{"'p.spc'", "''"}, {"run.lst", "p.spc"}}), {}, "p.spc\n"), "as the listing 'p.spc'"},
        {given(zavo({{"kx.spc", ""}, {"k0", "kx"}}), {}, "kx.spc\n"), "as the initial k 'kx.spc'"},
        {given(mirq({{"'p.spc'", "''"}, {"rod.txt", ""}, {"run.lst", "rod.txt"}}), {"absent", "rod.txt"}),
         "the listing 'rod.txt' is the same file as the rod table"},

        {zavo({{"k0.spc", "ethanol_run1_k.spc"}, {"run.lst", "ethanol_run1.lst"}}),
         "zavo.ASC, line 7: the names 'ethanol_run1_k.spc' and 'ethanol_run1.lst' are the same when cut to "
         "12"},
    };
    for (const auto& [job, message] : cases) {
        const Scratch scratch;
        write_files(job.files);
        // The hard link shares no part of its name with p.spc, so only the identity of the file
        // gives it away. The link called future points to kfinal.spc, which does not exist before
        // the run, so there the target's name has to be compared.
        fs::create_hard_link("p.spc", "hard");
        fs::create_symlink("p.spc", "soft");
        fs::create_symlink("kfinal.spc", "future");
        // Taken after the links are made, so that any difference comes from the run.
        const Files before = read_files();
        expect_error(job.run(), message);
        EXPECT_TRUE(read_files() == before) << message;
    }
}

TEST(FileNames, AFinalNameThatComesLateIsCheckedBeforeAnyResultIsWritten) {
    const Scratch scratch;
    // The final pATR is blank in the control file and named by the argument, so the clash is known
    // only when that name is taken up. By then the fit has run, and still not even the final k may
    // have been written.
    const Job job = given(zavo({{"pfinal.spc", ""}}), {"./p.spc"});
    expect_error(job.run(), "line 6: the final pATR './p.spc' is the same file as the measured spectrum");
    EXPECT_EQ(read_file("p.spc"), job.files.at("p.spc"));
    EXPECT_FALSE(fs::exists("kfinal.spc"));
}

TEST(FileNames, ANameMayServeTwiceWhereNothingIsLost) {
    const Scratch scratch;
    // A final k may replace the initial k it started from, and a run of four cycles never writes
    // the 5th-cycle file that the listing is named after. Writing several outputs to /dev/null
    // loses nothing either.
    const Job jobs[] = {
        zavo({{"kfinal.spc", "k0.spc  "}, {"nfinal", "n0"}}),
        zavo({{"CRH", "RHR"}, {"k0", "k5thz"}, {"n0", "n5thz"}}),
        zavo({{"5\n", "4\n"}, {"run.lst", "p5thz.spc"}}),
        zavo({{"-20", "20"}, {"kfinal", "kx"}}),
        zavo({{"'kfinal.spc' 'nfinal.spc' 'pfinal.spc'", "3*'/dev/null'"}, {"run.lst", "/dev/null"}}),
        mirq({{"KRK", "RRR"}, {"kfinal", "k0"}, {"nfinal", "n0"}}),
        mirq({{"k0", "kc1"}, {"kx", "kc1"}, {"Y\n", "N\n"}}),
        mirq({{"k0", "k5thm"}}),
        mirq({{"kfinal.spc", "P.SPC"}}),
    };
    // The jobs run in order in one folder, so a later job can start from a spectrum such as
    // kc1.spc that an earlier one has left there.
    for (const Job& job : jobs) {
        const Outcome outcome = job.run();
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
    }
}

TEST(FileNames, BlankOnesAreAskedForWhenTheirFilesAreDueAndGiveTheSameFiles) {
    // The names stand in the order in which the programs ask for them, since the same list serves
    // as typed lines and as arguments.
    const std::vector<std::string> names{"run.lst", "p.spc",      "rod.txt",    "k0.spc",
                                         "kx.spc",  "n0.spc",     "kc1.spc",    "pc1.spc",
                                         "nc1.spc", "kfinal.spc", "nfinal.spc", "pfinal.spc"};
    Edits blanks;
    std::string typed;
    for (const std::string& name : names) {
        // The quotes belong to the edit, so that only the whole name is blanked.
        blanks.emplace_back('\'' + name + '\'', "' '");
        typed += name + '\n';
    }
    // Runs the job in a folder of its own, checks which units it asked names for, and returns its
    // spectra.
    const auto spectra_of = [](const Job& job, const std::string& units) {
        const Scratch scratch;
        std::string asked;
        for (const std::string& unit : matches(job.run().output, R"(UNIT (\d+)\?)")) {
            asked += unit + ' ';
        }
        EXPECT_EQ(asked, units);
        EXPECT_THAT(read_file("run.lst"), testing::ContainsRegex("^ *(mZAVO|MIRQ).*NOT BEEN REACHED"));
        Files files = read_files();
        // The control files differ between the runs by their blanked names, so only the spectra
        // are compared.
        std::erase_if(files, [](const auto& file) { return !file.first.ends_with(".spc"); });
        return files;
    };
    // There is one unit for each of the twelve names: 6 for the listing, 1 for the measured
    // spectrum, 7 for the rod table and so on. The fourth is 15 for ZAVO, which writes the initial
    // k, and 1 for MIRQ, which reads it.
    for (const auto& [program, units] : {std::pair(&zavo, "6 1 7 15 1 15 15 15 15 15 15 15 "),
                                         std::pair(&mirq, "6 1 7 1 1 1 1 1 1 1 1 1 ")}) {
        const Files expected = spectra_of(program({}), "");
        EXPECT_TRUE(spectra_of(given(program(blanks), {}, typed), units) == expected);
        // Names given as arguments are used up without a single prompt, hence the empty list of
        // units.
        EXPECT_TRUE(spectra_of(given(program(blanks), names), "") == expected);
    }
}

TEST(FileNames, OutputsThatWaitForANameAreWrittenIfItNeverComes) {
    const Scratch scratch;
    // Nothing is typed, so the run fails when it asks for the extra k spectrum. The listing so far
    // and the initial k, finished before that, must be on disk all the same.
    expect_error(zavo({{"kx.spc", ""}}).run(), "standard input");
    EXPECT_THAT(read_file("run.lst"), testing::EndsWith("Initial k is calculated from the pATR\n"));
    EXPECT_EQ(load_spectrum("k0.spc").y.size(), 34U);

    // A fit that converges at once never needs the extra spectrum.
    ASSERT_EQ(mirq({{"KRK", "RRR"}, {"3100.0", "0"}, {"0 0.002", "99 99"}, {"kx.spc", ""}}).run().status, 0);
    EXPECT_THAT(read_file("run.lst"), HasSubstr("SUCCEEDED"));
    EXPECT_EQ(load_spectrum("kfinal.spc").y.size(), 34U);
}

/// MIRQ with `records` from record 8 on.
Job with_cycle_records(const std::string& records) {
    return mirq({{"Y\n'kc1.spc' 'nc1.spc' 'pc1.spc'", records}});
}

/// The three names, run together, of each cycle that announces files. No input may change.
std::vector<std::string> cycle_names(const Job& job) {
    const Scratch scratch;
    const Outcome outcome = job.run();
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    // A run can end with status 0 and still have overwritten an input, so the contents are
    // compared too.
    for (const std::string name : {"mirq.ASC", "p.spc", "k0.spc", "rod.txt", "kx.spc"}) {
        EXPECT_TRUE(read_file(name) == job.files.at(name)) << name;
    }
    // The dot does not match a line end, so the group is the rest of the line, with the three
    // names padded by blanks.
    std::vector<std::string> names = matches(outcome.output, R"(WRITING 3 FILES\.{6}(.*))");
    for (std::string& three : names) {
        std::erase(three, ' ');
    }
    return names;
}

TEST(PerCycleNames, OnlyACapitalNTurnsThemOff) {
    EXPECT_THAT(cycle_names(with_cycle_records("N\n'a' 'b' 'c'")), ElementsAre());
    // A small n, a quoted N, an empty record and an N after a blank all leave the files on. In the
    // second cycle 'd' / replaces the first name only and keeps b and c, which gives dbc.
    for (const std::string record_8 : {"n", "'N'", "", " N"}) {
        EXPECT_THAT(cycle_names(with_cycle_records(record_8 + "\n'a' 'b' 'c'\n'd' /\n'd' 'b' 'c'")),
                    ElementsAre("abc", "dbc", "dbc"));
    }
}

TEST(PerCycleNames, ARecordThatWouldLoseAFileIsPassedOver) {
    // An omitted name falls back on the one held so far, at first that of the initial or measured
    // spectrum. So "'k1' 'n1' /" would write to p.spc. Others name an input or the listing, are
    // blank or have something left over, or are the same when cut to 12 characters.
    for (const std::string bad :
         {"'k1' 'n1' /", ", 'n1' 'p1'", "k1 'n1' 'p1' 'leftover'", "'k1' 'n1' './p.spc'",
          "'k1' 'k0.spc' 'p1'", "'kx.spc' 'n1' 'p1'", "'k1' 'rod.txt' 'p1'", "'k1' 'n1' 'mirq.ASC'",
          "'run.lst' 'n1' 'p1'", "'k1' 'n1' ' '", "'ethanol_cycle_k' 'ethanol_cycle_n' 'p1'"}) {
        const Job job = given(with_cycle_records("Y\n" + bad + "\n'a',,'c'"), {"p.spc"});
        // The next record omits its second name, and n0.spc appears there. The n1 of the bad
        // record was therefore not kept.
        EXPECT_THAT(cycle_names(job), ElementsAre("an0.spcc")) << bad;
    }
    // The only record would write to p.spc, which is known as the measured spectrum just from the
    // argument, so no cycle announces files.
    EXPECT_THAT(cycle_names(given(mirq({{"'p.spc'", "''"}, {"pc1", "p"}}), {"p.spc"})), ElementsAre());
    // Names are shown cut to 12 characters. The third record is passed over, because its k name is
    // cut to the same 12 as that of the first but means another file. The fourth repeats the first
    // name exactly, which is allowed, and keeps n2 and p2 from the second.
    EXPECT_THAT(cycle_names(with_cycle_records("Y\n'k_ethanol_cyc1.spc' 'n1' 'p1'\n'k2' 'n2' 'p2'\n"
                                               "'k_ethanol_cyc3.spc' 'n3' 'p3'\n'k_ethanol_cyc1.spc' /")),
                ElementsAre("k_ethanol_cyn1p1", "k2n2p2", "k_ethanol_cyn2p2"));

    const Scratch scratch;
    // The typed name for the cycle's n is the measured spectrum, so the whole cycle is passed
    // over, including its k.
    EXPECT_EQ(given(zavo({{"nc1.spc", " "}}), {}, "p.spc\n").run().status, 0);
    EXPECT_FALSE(fs::exists("kc1.spc")) << "a typed name counts too";
}

}  // namespace
