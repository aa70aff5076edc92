/*
 * Checks how delimited messages are measured and printed, and how file names are asked for. The
 * prompts run against a Host whose standard input is the typed text, and the tests compare the
 * name, the status and the questions printed. The last test follows a blank name through its
 * sources in turn: the next command argument, then the user, then an error.
 */
#include <gmock/gmock.h>

#include "spcfile/delimited.h"
#include "spcfile/name_prompt.h"
#include "tests/support/runs.h"
#include "tests/support/scratch.h"

namespace spcfile {
namespace {

using namespace support;

// The text stands between two equal delimiters, and the blanks after the second are not printed.
constexpr std::string_view question = R"(\Name?\      )";

TEST(DelimitedText, EndsAtItsDelimiterWithinAHundredCharacters) {
    int L = -1;
    EXPECT_EQ(DLMPOS(R"(\ The k spectrum has bigger spacing.\  )", L), Status::done);
    // Counted from 0, the closing delimiter is at 36, after 35 characters of text.
    EXPECT_EQ(L, 36);
    EXPECT_EQ(DLMPOS('/' + std::string(98, 'x') + '/', L), Status::done);
    // With 99 characters inside, the closing delimiter would be the 101st character, one too far.
    // L still holds 99 from the call before.
    EXPECT_EQ(DLMPOS('/' + std::string(99, 'x') + '/', L), Status::failed);
    EXPECT_EQ(L, 99);
    EXPECT_EQ(BLNKLEN(" data  ", L), Status::done);
    EXPECT_EQ(L, 5);

    Host host;
    // The first character sets the delimiter, whatever it is, so 1 works as well as a backslash.
    // An empty text still prints its line end.
    for (const char* MSG : {R"(\  \)", R"(\\)", "1text1 ignored"}) {
        PRTDLM(host.io.screen, MSG);
    }
    EXPECT_EQ(host.output.str(), "  \n\ntext\n");
}

TEST(NamePrompt, GivesFourTriesAndTellsHowTheyWent) {
    const Scratch scratch;
    write_file("here.spc", "");
    const struct {
        decltype(&GETNAME) prompt;
        bool MUSTEXIST;
        std::string typed;
        std::string name;
        Status ISTAT;
        int not_found;
    } cases[] = {
        {GETNAME, false, "a_name_that_is_long\n", "a_name_that_", Status::done, 0},
        {GETNAME, true, "a\nb\nc\nd\nhere.spc\n", "d", Status::none, 4},
        {GETNAME, true, "a\r\nhere.spc\r\n", "here.spc", Status::none, 1},
        {SPCNAME, true, "a\nhere\n", "here.SPC", Status::done, 1},
        {SPCNAME, true, "a\nb\nninechars\nc\nd\n", "d.SPC", Status::none, 4},
        {SPCNAME, false, "data.spc", "data.spc.SPC", Status::done, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Host host(c.typed);
        FileName FNAME;
        EXPECT_EQ(c.prompt(host.io, question, FNAME, c.MUSTEXIST), c.ISTAT);
        EXPECT_EQ(FNAME.path(), c.name);
        EXPECT_EQ(occurrences(host.output.str(), "Name? \n GETNAME: FILE NOT FOUND - RETYPE.\n"),
                  c.not_found);
    }
}

TEST(NamePrompt, RefusesALongNameAndGivesUpWhenInputEnds) {
    // Twelve characters leave no room for .SPC, so the name is refused and asked for again. The
    // second question then meets the end of input, which is an error and not another try.
    Host host("twelve_chars\n");
    FileName FNAME;
    EXPECT_THAT(failure_of([&] { SPCNAME(host.io, question, FNAME, false); }),
                testing::StartsWith("standard input"));
    EXPECT_EQ(
        host.output.str(),
        "Name? \nSOMETHING IS WRONG WITH THE FILENAME\nYOU ENTERED.  PLEASE CHECK FOR ERRORS\n"
        "OR ILLEGAL CHARACTERS\n"
        "Name? \nAN ERROR WAS ENCOUNTERED READING\nTHAT NAME,  PLEASE RE-ENTER OR\nCHOOSE ANOTHER NAME\n");
}

TEST(BlankName, TakesTheNextArgumentAndThenAsks) {
    Host host("  \ntyped.spc\n");
    host.machine.arguments = {"a_long_argument.spc"};
    // A name that is given leaves the argument for the next blank one. The argument is not cut to
    // 12 characters, and a blank answer brings the question again.
    EXPECT_EQ(host.io.path_for(1, FileName("named")), "named");
    EXPECT_EQ(host.io.path_for(1, FileName()), "a_long_argument.spc");
    EXPECT_EQ(host.io.path_for(15, FileName()), "typed.spc");
    const std::string asked = "File name missing or blank - please enter file name\nUNIT 15? \n";
    EXPECT_EQ(host.output.str(), asked + asked);
    EXPECT_THROW(host.io.path_for(1, FileName()), platform::Error);
}

}  // namespace
}  // namespace spcfile
