/*
 * Asks for numbers, letters and file names at the terminal. Numbers are taken word by word from a
 * typed line, letters from the first character of a line, and a file name is the whole line plus
 * an extension. The loops here repeat a question until the answer fits, while open_typed_name
 * tries once and leaves repeating to its caller.
 */
#include "nrf-calibrate-manual/questions.h"

#include <algorithm>

#include "platform/decimal.h"
#include "platform/text.h"

namespace lombirax_manual {

using platform::Terminal;

void put_question(Terminal& terminal, int row, std::string_view question) {
    terminal.move_to(1, row);
    terminal.write(question);
    terminal.clear_to_end_of_line();
}

float ask_number(Terminal& terminal, int row, std::string_view question) {
    for (std::string typed;;) {
        put_question(terminal, row, question);
        // Words left from a rejected line are tried before a new line is read: for "abc 5" the
        // first pass rejects "abc", the question is written again, and the second pass takes "5".
        std::string word = take_word(typed);
        while (word.empty()) {
            typed = terminal.read_line();
            word = take_word(typed);
        }
        if (const std::optional<float> number = platform::parse_real<float>(word)) {
            terminal.close_line();
            return *number;
        }
    }
}

char read_letter(Terminal& terminal) {
    const std::string line = terminal.read_line();
    return line.empty() ? ' ' : platform::upper_case(line.front());
}

bool ask_yes_or_no(Terminal& terminal, std::string_view question) {
    for (;;) {
        terminal.write(question);
        if (const char letter = read_letter(terminal); letter == 'Y' || letter == 'N') {
            return letter == 'Y';
        }
    }
}

std::optional<platform::File> open_typed_name(Terminal& terminal, std::string_view extension,
                                              std::size_t longest, std::string& name) {
    // The extension goes on before the cut, so a very long name loses part of it: 253 characters
    // plus ".spc", cut to 255, end in ".s".
    name = terminal.read_line().append(extension).substr(0, longest);
    try {
        return platform::File::for_reading(name);
    } catch (const platform::OpenError&) {
        return std::nullopt;
    }
}

std::string take_word(std::string& text) {
    // As unsigned values, characters above 127 stay above the blank; as negative ones they would
    // count as spaces.
    const auto is_space = [](unsigned char character) { return character <= ' '; };
    const auto begin = std::find_if_not(text.begin(), text.end(), is_space);
    const auto end = std::find_if(begin, text.end(), is_space);
    std::string word(begin, end);
    text.erase(text.begin(), end);
    return word;
}

}  // namespace lombirax_manual
