/*
 * Runs a program's work function and turns the way it ends into an exit status. The process
 * version builds a machine from the standard streams and arguments and passes it to the other
 * version. There a stop is caught innermost, while errors and exhausted memory are caught around
 * it.
 */
#include "platform/program.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <new>

#include "platform/failure.h"

namespace platform {
namespace {

enum ExitStatus { normal_end = 0, after_error = 1, after_stop_text = 2 };

ExitStatus work_until_stopped(const Program& program, Machine& machine) {
    try {
        program.work(machine);
        return normal_end;
    } catch (const Stop& stop) {
        // An Error thrown while the stop text is written leaves this handler and reaches the one
        // in run, so the status becomes 1, not 2.
        machine.console.close_line();
        machine.console.write(join(stop.what(), '\n'));
        return after_stop_text;
    }
}

ExitStatus report(const Program& program, Machine& machine, std::string_view message) {
    machine.console.close_line();
    machine.errors << join(program.name, ": ", message, '\n') << std::flush;
    return after_error;
}

}  // namespace

int run(const Program& program, Machine& machine) {
    try {
        return work_until_stopped(program, machine);
    } catch (const Error& error) {
        return report(program, machine, error.what());
    } catch (const std::bad_alloc&) {
        return report(program, machine, "not enough memory");
    }
}

int run(const Program& program, int argc, char** argv) {
    // A broken pipe or a file size limit is a failed write like any other, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    const Attachment attachment{.keyboard = ::isatty(STDIN_FILENO) != 0,
                                .screen = ::isatty(STDOUT_FILENO) != 0};
    // With argc 0 both ends are argv and the list is empty; otherwise it starts after the program
    // name.
    Machine machine{.console = Console(std::cin, std::cout, attachment),
                    .errors = std::cerr,
                    .arguments = {argv + std::min(argc, 1), argv + argc}};
    return run(program, machine);
}

}  // namespace platform
