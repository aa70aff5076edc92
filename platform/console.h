// Standard input and output, with a memory of whether the cursor stands in the middle of a line.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/failure.h"

namespace platform {

/// Which of the console's two streams lead to a terminal.
struct Attachment {
    bool keyboard = false;
    bool screen = false;
};

class Console {
public:
    Console(std::istream& input, std::ostream& output, Attachment attachment = {})
        : input_(input), output_(output), attachment_(attachment) {}

    /// The text is flushed at once, and a failure to write it is an error.
    void write(std::string_view text);

    /// Ends the current line if anything stands on it.
    void close_line();

    /// Sends a control sequence if there is a screen to obey it. It never fails.
    void control(std::string_view sequence);

    /// The next typed line, or nothing once input has ended. The cursor goes on to a new line, whether or
    /// not a terminal has echoed the answer.
    std::optional<std::string> try_read_line();

    /// The same where the end of input is an error.
    std::string read_line();

    [[nodiscard]] bool has_screen() const { return attachment_.screen; }

private:
    std::istream& input_;
    std::ostream& output_;
    Attachment attachment_;
    bool line_open_ = false;
};

/// The error of a question that can no longer be answered.
Error end_of_input();

}  // namespace platform
