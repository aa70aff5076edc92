/*
 * Translates the control character at the front of each line into console output, with write_line
 * splitting at line feeds so that every part obeys its own.
 */
#include "spcfile/screen.h"

namespace spcfile {

void Screen::write_line(std::string_view line) {
    const std::size_t end = line.find('\n');
    write_open(line.substr(0, end));
    console_.write("\n");
    if (end != std::string_view::npos) {
        write_line(line.substr(end + 1));
    }
}

void Screen::write_open(std::string_view line) {
    if (line.starts_with('+')) {
        console_.write("\r");
    } else {
        console_.close_line();
    }
    if (line.starts_with('0')) {
        console_.write("\n");
    } else if (line.starts_with('1')) {
        console_.write("\f");
    }
    // An empty line has no control character to skip, and substr(1) would throw on it.
    console_.write(line.substr(line.empty() ? 0 : 1));
}

}  // namespace spcfile
