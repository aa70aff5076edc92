// A colour text screen, driven by ECMA-48 control sequences. Line editing and echo are the terminal's own.
//
// Columns and rows count from 1 at the top left. Without a screen, the texts alone are written.
#pragma once

#include <array>
#include <csignal>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/signals.h"

namespace platform {

enum class Colours { grey_on_black, white_on_blue, white_on_black };

/// The shell gets its default colours back when this object goes, and when a signal ends the program first.
class Terminal {
public:
    explicit Terminal(Console& console);
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal();

    /// A blank screen in grey on black. It serves the 40-column and the 80-column text mode alike: the
    /// window keeps its size, and a character takes one column.
    void start_text_mode();

    /// For what is written or cleared from now on.
    void select(Colours colours);

    /// Also moves to the top left.
    void clear_screen();
    void clear_to_end_of_line();
    void move_to(int column, int row);
    void ring_bell();

    void write(std::string_view text) { console_.write(text); }
    void write_line(std::string_view text = {}) { console_.write(std::string(text) + '\n'); }
    void close_line() { console_.close_line(); }
    std::string read_line() { return console_.read_line(); }

private:
    Console& console_;
    std::array<struct sigaction, ending_signals.size()> former_actions_{};
};

}  // namespace platform
