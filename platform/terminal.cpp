/*
 * Turns screen operations into control sequences for the console and takes over the ending signals
 * while a terminal object lives. The constructor saves their former actions and the destructor
 * puts them back. The signal handler bypasses the console and writes straight to standard output.
 */
#include "platform/terminal.h"

#include <unistd.h>

namespace platform {
namespace {

constexpr std::string_view default_colours = "\033[0m";

void restore_colours_and_end(int signal) {
    [[maybe_unused]] const ssize_t written =
        ::write(STDOUT_FILENO, default_colours.data(), default_colours.size());
    // With the default action back, the raised signal ends the process, and its parent sees that
    // signal as the cause.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

Terminal::Terminal(Console& console) : console_(console) {
    for (std::size_t i = 0; i < ending_signals.size(); ++i) {
        ::sigaction(ending_signals[i], nullptr, &former_actions_[i]);
        // A signal that is ignored, as SIGHUP is under nohup, stays ignored.
        if (console_.has_screen() && former_actions_[i].sa_handler == SIG_DFL) {
            std::signal(ending_signals[i], restore_colours_and_end);
        }
    }
}

Terminal::~Terminal() {
    console_.control(default_colours);
    for (std::size_t i = 0; i < ending_signals.size(); ++i) {
        ::sigaction(ending_signals[i], &former_actions_[i], nullptr);
    }
}

void Terminal::start_text_mode() {
    select(Colours::grey_on_black);
    clear_screen();
}

void Terminal::select(Colours colours) {
    // 97 is bright white; a terminal of eight colours passes it over and keeps the 37 before it.
    switch (colours) {
        case Colours::grey_on_black:
            return console_.control("\033[0;37;40m");
        case Colours::white_on_blue:
            return console_.control("\033[0;37;97;44m");
        case Colours::white_on_black:
            return console_.control("\033[0;37;97;40m");
    }
}

void Terminal::clear_screen() {
    console_.control("\033[2J");
    move_to(1, 1);
}

void Terminal::clear_to_end_of_line() {
    console_.control("\033[K");
}

void Terminal::move_to(int column, int row) {
    // Without a screen, a move to column 1 ends the open line, so texts meant for different rows
    // do not run together.
    if (!console_.has_screen() && column == 1) {
        console_.close_line();
    }
    console_.control(join("\033[", row, ';', column, 'H'));
}

void Terminal::ring_bell() {
    console_.control("\a");
}

}  // namespace platform
