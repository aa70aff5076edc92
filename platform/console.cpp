/*
 * Writes text and reads answers, while line_open_ records whether the output has left a line
 * unfinished. A write sets the flag from its last character, and close_line and a successful read
 * clear it.
 */
#include "platform/console.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include "platform/text.h"

namespace platform {

void Console::write(std::string_view text) {
    if (text.empty()) {
        return;
    }
    if (!(output_ << text << std::flush)) {
        // Cleared before the throw, so that a later close_line does not write to the failed
        // stream.
        line_open_ = false;
        throw Error("standard output", "cannot write: ", std::strerror(errno));
    }
    line_open_ = !text.ends_with('\n');
}

void Console::close_line() {
    if (line_open_) {
        output_ << std::endl;  // A failure shows at the next write.
        line_open_ = false;
    }
}

void Console::control(std::string_view sequence) {
    if (attachment_.screen) {
        output_ << sequence << std::flush;
    }
}

std::optional<std::string> Console::try_read_line() {
    std::optional<std::string> line = next_line(input_);
    // The terminal has echoed the Enter key here; with either stream redirected, the line break
    // has to be written.
    if (line && attachment_.keyboard && attachment_.screen) {
        line_open_ = false;
    } else if (line) {
        write("\n");
    }
    return line;
}

std::string Console::read_line() {
    std::optional<std::string> line = try_read_line();
    if (!line) {
        throw end_of_input();
    }
    return *line;
}

Error end_of_input() {
    return Error("standard input", "the input ended before the question was answered");
}

}  // namespace platform
