// Running a program, or a part of one, in the current directory.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/program.h"
#include "spcfile/io.h"

namespace support {

/// Surroundings inside the test's own process. The clock stands at 9:05:03.07 on 31 January 2001.
struct Host {
    explicit Host(const std::string& typed = {});

    std::istringstream input;
    std::ostringstream output;
    std::ostringstream errors;
    platform::Machine machine;
    spcfile::Io io{machine};
};

struct Outcome {
    int status;
    std::string output;
    std::string errors;
};

Outcome run_inside(const platform::Program& program, const std::string& typed = {},
                   platform::Route route = platform::Route::fast,
                   const std::vector<std::string>& arguments = {});

/// The built executable, in a process of its own. The shell runs the command `setup` first.
Outcome run_process(const platform::Program& program, const std::string& typed = {},
                    const std::string& setup = {});
std::string executable_of(const platform::Program& program);

/// The text of the `Failure` that `action` throws, or "no failure".
template <class Failure = platform::Error, class Action>
std::string failure_of(Action action) {
    try {
        action();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "no failure";
}

/// How often `part` stands in `text`.
int occurrences(const std::string& text, const std::string& part);

}  // namespace support
