// LOMBIRAX-manual as its user sees it, in a tmux window of 80 by 25.
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/support/jobs.h"

namespace {

using namespace support;
using testing::StartsWith;

// These are terminal colour codes: 39 and 49 select the default foreground and background, 97 is
// bright white and 44 a blue background.
const std::string default_colours = "39 on 49";
const std::string white_on_blue = "97 on 44";

// Trimming shortens the text but not the colours, so a row can have more colours than characters.
// The index of a character still finds its colour.
struct Row {
    std::string text;                  ///< without its trailing blanks
    std::vector<std::string> colours;  ///< of each character, as the two codes that select them
};

/// The rows of a capture whose only control sequences select colours.
std::vector<Row> parse_screen(const std::string& capture) {
    // There is one row to begin with and each newline opens another, so a capture that ends in a
    // newline leaves an empty last row.
    std::vector<Row> rows(1);
    int foreground = 39;
    int background = 49;
    std::istringstream stream(capture);
    for (char character = 0; stream.get(character);) {
        if (character == '\033') {
            // The get() in the condition takes the bracket first and then the mark after each
            // code. For ESC[97;44m it takes '[', reads 97, takes ';', reads 44, takes 'm' and
            // stops.
            for (int code = 0; stream.get() != 'm' && stream >> code;) {
                // Codes 30 to 39 and 90 to 99 change the foreground, 40 to 49 the background, and
                // 0 resets both. Another code, such as 1 for bold, leaves the pair as it was.
                foreground = code == 0 ? 39 : code / 10 == 3 || code / 10 == 9 ? code : foreground;
                background = code == 0 ? 49 : code / 10 == 4 ? code : background;
            }
        } else if (character == '\n') {
            // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole text is
            // erased.
            rows.back().text.erase(rows.back().text.find_last_not_of(' ') + 1);
            rows.emplace_back();
        } else {
            rows.back().text += character;
            rows.back().colours.push_back(platform::join(foreground, " on ", background));
        }
    }
    return rows;
}

// Drives the program through a tmux server of its own. SetUp starts it and waits for the title,
// answer() types a line and await() polls until the screen has changed, then stores it in screen,
// which row() and colours_of() read. They show the last awaited state, not the live one.
class Window : public testing::Test {
protected:
    void SetUp() override {
        const Job job = manual_job(330);
        write_files(job.files);
        // The trap keeps the shell alive on Ctrl-C, which still reaches the program, so the status
        // can be printed. The sleep then holds the window open long enough to read it.
        write_file("start", "trap : INT; " + executable_of(job.program) + "; echo \"status $?\"; sleep 60");
        tmux("-f /dev/null new -d -x 80 -y 25 bash start");
        await("Press <ENTER>");
    }
    void TearDown() override { tmux("kill-server"); }

    static void tmux(const std::string& arguments) {
        // The socket path is relative, so the server belongs to the test's working directory. The
        // output of each command replaces the file reply.
        ASSERT_EQ(std::system(("tmux -S socket " + arguments + " >reply").c_str()), 0) << arguments;
    }

    /// Captures the screen once it shows `text`, or once it no longer does.
    void await(const std::string& text, bool shown = true) {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            // Option -e keeps the colour sequences and -N the trailing blanks, whose colours are
            // checked too.
            tmux("capture-pane -p -e -N");
            // The search runs over the raw capture, so a text that changes colour halfway would
            // not be found.
            if ((occurrences(read_file("reply"), text) > 0) == shown) {
                screen = parse_screen(read_file("reply"));
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // An exception ends the test from any depth, whereas a fatal assertion would merely leave
        // this function. It comes after at least 1000 * 20 ms = 20 s.
        throw std::runtime_error("waited in vain on " + text + ":\n" + read_file("reply"));
    }

    // The next text must not be on the screen already, or await() returns before the program has
    // answered. The typed text stands in shell apostrophes and so cannot contain one.
    void answer(const std::string& typed, const std::string& next_text) {
        tmux("send-keys '" + typed + "' Enter");
        await(next_text);
    }

    // Rows count from 1, as on a terminal; a number outside the screen throws.
    [[nodiscard]] const Row& row(int number) const { return screen.at(number - 1); }

    /// The colours of the first line that starts with `text`.
    [[nodiscard]] std::string colours_of(const std::string& text) const {
        const auto found =
            std::ranges::find_if(screen, [&](const Row& r) { return r.text.starts_with(text); });
        return found == screen.end() ? "not on the screen" : found->colours.at(0);
    }

    Scratch scratch;
    std::vector<Row> screen;
};

TEST_F(Window, ShowsEveryTextInItsPlaceAndColour) {
    EXPECT_EQ(row(4).text, "");
    EXPECT_EQ(row(5).text, std::string(38, '*'));
    EXPECT_EQ(row(8).text, "*            LOMBIRAX                *");
    EXPECT_EQ(row(16).text, "*             July 1990              *");
    EXPECT_EQ(row(18).text, "*           Press <ENTER>            *");
    EXPECT_EQ(row(19).text, std::string(38, '*'));
    EXPECT_EQ(std::ranges::count(row(12).colours, white_on_blue), 38);

    answer("", "Enter name of calfile");
    answer("wrong-name", "to try again.");
    EXPECT_EQ(row(6).text, "Enter name of calfile (.asc extension assumed): wrong-name");
    EXPECT_EQ(row(7).text, "File does not exist!  Press <ENTER> to try again.");

    // The same prompt comes back after the error, so the disappearance of the wrong name is the
    // sign that the screen was redrawn.
    tmux("send-keys Enter");
    await("wrong-name", false);
    answer("ref", "observed pATR");
    answer("p", "start with:");
    answer("5.5", "(D)ecrement");
    answer("i", "How much");
    answer("0.25", "printer?");
    std::string shown;
    // These are 16 rows. Row 5 is blank, which is why the expected text opens with an empty line.
    for (int number = 5; number <= 20; ++number) {
        shown += row(number).text + '\n';
    }
    EXPECT_EQ(shown, R"(
Enter name of calfile (.asc extension assumed): ref
reading in ref.asc....
Enter name of observed pATR file: (.spc extension assumed) p
reading file.....

Enter the # of reflections you would like to start with: 5.5
Would you like to (I)ncrement or (D)ecrement the # of reflections: i
How much would you like to change the # of reflections by: 0.25
calculating pATR....
calculating pATR....
calculating pATR....
calculating pATR....
calculating pATR....
calculating pATR....
Would you like results to printer? (Y or N)
)");
    EXPECT_THAT(row(11).colours, testing::Each(white_on_blue));

    answer("n", "another run");
    EXPECT_EQ(row(1).text, "Number of reflections is: 6.25000");
    EXPECT_EQ(colours_of("Rmspd"), white_on_blue);
    EXPECT_EQ(row(6).text, "Would you like to do another run ? (Y or N)");
    answer("n", "Another total run");
    EXPECT_EQ(row(1).text, "Another total run? (Y or N)");
    answer("n", "status");
    EXPECT_EQ(row(1).text, "status 0");
    EXPECT_EQ(colours_of("status"), default_colours);
}

TEST_F(Window, GetsItsColoursBackAfterAnError) {
    answer("", "Enter name of calfile");
    tmux("send-keys C-d");
    await("status 1");
    EXPECT_THAT(row(7).text, StartsWith("lombirax-manual: standard input"));
    EXPECT_EQ(colours_of("status"), default_colours);
}

TEST_F(Window, GetsItsColoursBackAfterCtrlC) {
    answer("", "Enter name of calfile");
    tmux("send-keys C-c");
    // A shell reports a program ended by a signal as 128 plus its number, and SIGINT is 2. The
    // status need not begin its row here, so its column is looked up.
    await("status 130");
    EXPECT_EQ(row(6).colours.at(row(6).text.find("status")), default_colours);
}

}  // namespace
