/*
 * Builds complete jobs for the four programs: input files, typed answers and the program to start.
 * The spectra and tables come from one model liquid, and the measured spectrum uses true_NRF, so
 * the programs work on data with known answers. A test takes a job, may change it with edit, and
 * then runs it inside the test process or as a separate one; both ways write the files first.
 */
#include "tests/support/jobs.h"

#include "hilbert-nk/zavo.h"
#include "kk-nk/mirq.h"
#include "nrf-calibrate-manual/lombirax_manual.h"
#include "nrf-calibrate/lombirax.h"
#include "tests/support/spectra.h"

namespace support {
namespace {

std::string measured_file(int steps) {
    // One point more than steps, because both ends of the range are points.
    return encode(measured(4000, 700, steps + 1, true_NRF));
}

Files refinement_files(int steps) {
    std::string rod;
    // Each step is a twelfth of the wavenumber, rounded down. The last entry lies from 501 to 545,
    // so the table reaches past both ends of the range from 4000 to 700.
    for (int wavenumber = 4400; wavenumber > 500; wavenumber -= wavenumber / 12) {
        rod += platform::join(wavenumber, ' ', liquid::rod_index(wavenumber), '\n');
    }
    // From two steps above the measured range's end down to about 100 cm-1.
    const float step = 3300.0F / static_cast<float>(steps);
    // The integer division rounds down, so the range never goes below 100. With 330 steps the step
    // is 10 and steps_below is 60, which gives 63 points from 720 to 100 on the same spacing as
    // the measured spectrum.
    const int steps_below = 600 * steps / 3300;
    Spectrum extra =
        spectrum_of(700 + 2 * step, 700 - static_cast<float>(steps_below) * step, steps_below + 3, liquid::k);
    extra.resolution = " 8.00   ";
    extra.memo = 'x';
    return {{"p.spc", measured_file(steps)}, {"rod.txt", rod}, {"kx.spc", encode(extra)}};
}

}  // namespace

// Throws std::out_of_range if the job has no file of that name. The result refers to this job, so
// edits can be chained, but it must not outlive a temporary job.
Job& Job::edit(const std::string& name, const std::string& from, const std::string& to) {
    files.at(name) = replaced(files.at(name), from, to);
    return *this;
}

Outcome Job::run(platform::Route route) const {
    write_files(files);
    return run_inside(program, typed, route, arguments);
}

// Unlike run, this passes on neither the route nor the arguments, so a job that depends on them
// must use run.
Outcome Job::run_executable() const {
    write_files(files);
    return run_process(program, typed);
}

Job zavo_job(int steps) {
    Job job{zavo::program, refinement_files(steps)};
    job.files["zavo.ASC"] =
        "'CRH'\n"
        "'p.spc' 'k0.spc' 'n0.spc' 'rod.txt'\n"
        "12\n"
        "1.33, 6.25, 1.0, 2, -20, 0.0\n"
        "1E-6 0.002\n"
        "'kfinal.spc' 'nfinal.spc' 'pfinal.spc'\n"
        "'run.lst' 'kx.spc'\n"
        "Y\n"
        "'kc1.spc' 'nc1.spc' 'pc1.spc'\n";
    return job;
}

Job mirq_job(int steps) {
    Job job{mirq::program, refinement_files(steps)};
    // Unlike the zavo job, this one supplies k0.spc, at 0.8 times the true k, so the refinement
    // starts away from the answer.
    job.files["k0.spc"] = encode(
        spectrum_of(4000, 700, steps + 1, [](double wavenumber) { return 0.8 * liquid::k(wavenumber); }));
    job.files["mirq.ASC"] =
        "'KRK'\n"
        "'p.spc' 'k0.spc' 'n0.spc' 'rod.txt'\n"
        "12\n"
        "1.33, 6.25, 1.0, 3100.0, -160, 0.0\n"
        "1E-6 0.002 0.01\n"
        "'kfinal.spc' 'nfinal.spc' 'pfinal.spc'\n"
        "'run.lst' 'kx.spc'\n"
        "Y\n"
        "'kc1.spc' 'nc1.spc' 'pc1.spc'\n";
    return job;
}

Job lombirax_job(int steps) {
    // The typed names cell and list leave out .cal and .asc, and 'p' in the list stands for p.spc.
    return {lombirax::program,
            {{"p.spc", measured_file(steps)},
             {"rs.spc", encode(spectrum_of(4000, 700, steps + 1, liquid::Rs))},
             {"cell.cal", "'rs.spc'\n5.0\n0.5 0.001\n1 3\n3100 2800\n1640 1800\n1160 960\n"},
             {"list.asc", "'p'\n"}},
            "cell\nlist\n"};
}

Job manual_job(int steps) {
    std::string points;
    // Each row holds the wavenumber, the rod's index, then n and k of the liquid. The typed lines
    // below answer the questions in order, so adding or removing one shifts all that follow.
    for (const double wavenumber : {2950, 1720, 1060}) {
        points += platform::join(wavenumber, ' ', liquid::rod_index(wavenumber), ' ', liquid::n(wavenumber),
                                 ' ', liquid::k(wavenumber), '\n');
    }
    return {lombirax_manual::program,
            {{"p.spc", measured_file(steps)}, {"ref.asc", points}},
            "\nref\np\n5.5\ni\n0.25\ny\nn\nn\n"};
}

}  // namespace support
