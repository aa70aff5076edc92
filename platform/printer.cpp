/*
 * Appends lines through one file, opened when needed and then kept open.
 */
#include "platform/printer.h"

namespace platform {

void Printer::print_line(std::string_view line) {
    if (!file_.is_open()) {
        file_ = File::for_appending(name_);
    }
    file_.write_line(line);
}

}  // namespace platform
