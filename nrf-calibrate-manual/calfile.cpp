/*
 * Asks for the calfile and turns its numbers into calibration points. READCAL repeats the question
 * only while no file opens; once one does, bad contents throw an Error instead of leading to a new
 * question.
 */
#include "nrf-calibrate-manual/calfile.h"

#include <optional>
#include <utility>

#include "nrf-calibrate-manual/questions.h"
#include "platform/decimal.h"

namespace lombirax_manual {

using platform::Error;

CALTAB read_calibration_points(platform::File file) {
    constexpr std::size_t most_points = 50;
    constexpr std::size_t longest_shown = 40;
    CALTAB table;
    std::vector<float> group;
    std::size_t line_number = 0;
    for (std::string& line : file.read_lines()) {
        const std::string place = platform::place_of_line(file.name(), ++line_number);
        for (std::string word; !(word = take_word(line)).empty();) {
            const std::optional<float> number = platform::parse_real<float>(word);
            if (!number) {
                throw Error(place, "expected a number, found ", word.substr(0, longest_shown));
            }
            group.push_back(*number);
            if (group.size() == 4) {
                table.push_back({group[0], group[1], group[2], group[3], place});
                group.clear();
            }
            // Tested after the append, so 50 points pass and the 51st throws.
            if (table.size() > most_points) {
                throw Error(place, "there are more than ", most_points, " calibration points");
            }
        }
    }
    // A last group of one to three numbers is an error only if no point was completed; otherwise
    // it is dropped.
    if (table.empty()) {
        throw Error(file.name(), "there is no calibration point: one takes 4 numbers, found ", group.size());
    }
    return table;
}

CALTAB READCAL(platform::Terminal& terminal) {
    constexpr int question_row = 6;
    constexpr int message_row = 7;
    constexpr std::size_t longest_name = 32;
    for (std::string CALFNAME;;) {
        put_question(terminal, question_row, "Enter name of calfile (.asc extension assumed): ");
        if (std::optional<platform::File> file = open_typed_name(terminal, ".asc", longest_name, CALFNAME)) {
            terminal.write_line("reading in " + CALFNAME + ".... ");
            return read_calibration_points(std::move(*file));
        }
        // The message stays until ENTER is pressed, then its row is cleared for the next attempt.
        terminal.move_to(1, message_row);
        terminal.ring_bell();
        terminal.write_line("File does not exist!  Press <ENTER> to try again. ");
        terminal.read_line();
        terminal.move_to(1, message_row);
        terminal.clear_to_end_of_line();
    }
}

}  // namespace lombirax_manual
