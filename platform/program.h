// What a program is handed when it starts, and the one place where its end becomes an exit status.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/estimate.h"
#include "platform/printer.h"

namespace platform {

/// All that a program uses of its surroundings, apart from the files of the current directory.
struct Machine {
    Console console;
    std::ostream& errors;
    Clock clock = system_time;
    std::vector<std::string> arguments = {};
    Printer printer = Printer("LPT1");
    Route route = Route::fast;
};

struct Program {
    std::string_view name;
    void (*work)(Machine&);
};

/// Returns the exit status: 0 after a normal end, 1 after an `Error`, 2 after a `Stop`.
int run(const Program& program, Machine& machine);

/// The same with this process's standard streams and command line.
int run(const Program& program, int argc, char** argv);

}  // namespace platform
