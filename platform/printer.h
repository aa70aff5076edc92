// The line printer: a file that is appended to, or whatever device or pipe the user has linked to its name.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/files.h"

namespace platform {

class Printer {
public:
    explicit Printer(std::string name) : name_(std::move(name)) {}

    /// The first line opens the printer, so a run that prints nothing leaves nothing behind.
    void print_line(std::string_view line);

    void close() { file_.close(); }

private:
    std::string name_;
    File file_;
};

}  // namespace platform
