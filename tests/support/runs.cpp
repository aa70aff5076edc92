/*
 * Runs a program either inside the test's own process, on string streams and a stopped clock, or
 * as the built executable through the shell. Both ways end in the same kind of Outcome, so their
 * results can be compared directly.
 */
#include "tests/support/runs.h"

#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/scratch.h"

namespace support {

Host::Host(const std::string& typed)
    : input(typed), machine{.console = platform::Console(input, output), .errors = errors, .clock = [] {
                                return platform::DateTime{2001, 1, 31, 9, 5, 3, 7};
                            }} {}

Outcome run_inside(const platform::Program& program, const std::string& typed, platform::Route route,
                   const std::vector<std::string>& arguments) {
    Host host(typed);
    host.machine.route = route;
    host.machine.arguments = arguments;
    const int status = platform::run(program, host.machine);
    return {status, host.output.str(), host.errors.str()};
}

std::string executable_of(const platform::Program& program) {
    return platform::join("'", PROGRAM_FOLDER, '/', program.name, "'");
}

Outcome run_process(const platform::Program& program, const std::string& typed, const std::string& setup) {
    write_file("stdin", typed);
    // The newline makes `setup` a command of its own, so the redirections apply to the executable
    // alone. An end other than a normal exit gives -1.
    const int end = std::system((setup + '\n' + executable_of(program) + " <stdin >stdout 2>stderr").c_str());
    return {WIFEXITED(end) ? WEXITSTATUS(end) : -1, read_file("stdout"), read_file("stderr")};
}

int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    // Moving on by one counts overlaps too: "aa" stands twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

}  // namespace support
