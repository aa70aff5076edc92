#include "spcfile/io.h"

#include "platform/text.h"

namespace spcfile {

std::string Io::path_for(int unit, const FileName& name) {
    std::string path = name.trimmed();
    while (path.empty() && arguments_used_ < machine.arguments.size()) {
        path = machine.arguments[arguments_used_++];
    }
    while (path.empty()) {
        screen.write_line(" File name missing or blank - please enter file name");
        screen.write_open(platform::join(" UNIT ", unit, "? "));
        path = platform::without_trailing_blanks(machine.console.read_line());
    }
    return path;
}

}  // namespace spcfile
