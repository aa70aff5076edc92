// Large runs from start to end, files included, on the plain route and on the fast one.
#include <benchmark/benchmark.h>

#include "tests/support/jobs.h"
#include "tests/support/spectra.h"

namespace {

using namespace support;
using platform::Route;

/// 12600 points on a grid of 14000, 20 cycles.
Job large_zavo() {
    // The arguments of measured put 12600 points between 4199.7 and 420 cm-1, which is a step of
    // 3779.7 / 12599 = 0.3. Down to 0 that makes 4199.7 / 0.3 + 1 = 14000 points, exactly the most
    // that ZAVO accepts.
    Job job = zavo_job(33);
    job.files["p.spc"] = encode(measured(4199.7F, 420, 12600, true_NRF));
    job.files["rod.txt"] = "5000 2.44 400 2.40";
    // NZEXP has to be 0 here, because 14000 points already need the longest transform, 2^14 pairs.
    // NADD = 200 draws the tail without an extra k spectrum. A limit of 0 cannot be undercut, so
    // no early convergence shortens the run.
    return job.edit("zavo.ASC", "12\n", "20\n")
        .edit("zavo.ASC", "2, -20", "0, 200")
        .edit("zavo.ASC", "1E-6", "0");
}

/// 7801 points and a tail of 1400, 20 cycles with the full transform.
Job large_mirq() {
    Job job = mirq_job(7800);
    // A critical wavenumber of 0 gives NCRIT = 0, which selects KKT and not KKTM.
    return job.edit("mirq.ASC", "12\n", "20\n")
        .edit("mirq.ASC", "3100.0, -160", "0, 1400")
        .edit("mirq.ASC", "1E-6", "0");
}

/// 4 spectra of 16384 points, 3 ranges.
Job large_lombirax() {
    Job job = lombirax_job(16383);
    job.files["b.spc"] = encode(measured(4000, 700, 16384, 8.4));
    job.files["c.spc"] = encode(measured(4000, 700, 16384, 4.1));
    job.files["d.spc"] = encode(measured(4000, 700, 16384, 5.7));
    job.files["list.asc"] = "'p'\n'b'\n'c'\n'd'\n";
    return job;
}

void whole_run(benchmark::State& state, Job (*make)(), Route route) {
    const Scratch scratch;
    const Job job = make();
    write_files(job.files);
    // Timing starts with this loop, so making the job and writing its files is not measured.
    for ([[maybe_unused]] const auto iteration : state) {
        const Outcome outcome = run_inside(job.program, job.typed, route);
        // A failed run could end early and pass for a fast one. SkipWithError does not leave the
        // loop by itself, hence the break.
        if (outcome.status != 0) {
            state.SkipWithError(("the run failed: " + outcome.errors).c_str());
            break;
        }
    }
}

BENCHMARK_CAPTURE(whole_run, zavo_plain, large_zavo, Route::plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(whole_run, zavo_fast, large_zavo, Route::fast)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(whole_run, mirq_plain, large_mirq, Route::plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(whole_run, mirq_fast, large_mirq, Route::fast)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(whole_run, lombirax_plain, large_lombirax, Route::plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(whole_run, lombirax_fast, large_lombirax, Route::fast)->Unit(benchmark::kMillisecond);

}  // namespace
