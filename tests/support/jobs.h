// A valid run of each program on the synthetic liquid, for tests to vary.
#pragma once

#include <string>
#include <vector>

#include "platform/program.h"
#include "tests/support/runs.h"
#include "tests/support/scratch.h"

namespace support {

/// Of the cell in which every job's spectrum was measured.
inline constexpr double true_NRF = 6.25;

struct Job {
    platform::Program program;
    Files files;
    std::string typed = {};
    std::vector<std::string> arguments = {};  ///< for `run` alone

    /// Puts `to` in place of `from` in the file `name`.
    Job& edit(const std::string& name, const std::string& from, const std::string& to);

    /// Writes the files and runs the program inside this process.
    [[nodiscard]] Outcome run(platform::Route route = platform::Route::fast) const;

    /// The same with the built executable.
    [[nodiscard]] Outcome run_executable() const;
};

// Each job's measured spectrum is p.spc, and runs from 4000 to 700 cm-1 in `steps` steps.
Job zavo_job(int steps);
Job mirq_job(int steps);
Job lombirax_job(int steps);
Job manual_job(int steps);

}  // namespace support
