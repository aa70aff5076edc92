/*
 * Completes blank file names, first from unused command-line arguments, then from the console.
 */
#include "spcfile/io.h"

#include "platform/text.h"

namespace spcfile {

void Io::take_argument(FileName& name) {
    // An empty argument leaves the name blank, so it is used up and the next one is tried.
    while (name.is_blank() && arguments_used_ < machine.arguments.size()) {
        name.stand_for(machine.arguments[arguments_used_++]);
    }
}

void Io::fill_in(int unit, FileName& name) {
    take_argument(name);
    while (name.is_blank()) {
        screen.write_line(" File name missing or blank - please enter file name");
        screen.write_open(platform::join(" UNIT ", unit, "? "));
        name.stand_for(std::string(platform::without_trailing_blanks(machine.console.read_line())));
    }
}

}  // namespace spcfile
