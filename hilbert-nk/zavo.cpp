/*
 * Fits k and n to a measured pATR in cycles. mZAVO reads the settings, the measured spectrum and
 * then the rod table, which is interpolated on the measured grid, and obtains a first k and n.
 * Each cycle calculates the pATR from the present k and n, refines k and tests the fit; only if
 * the fit fails is n derived again from the new k. The spectra, the grid and the cycle number live
 * in the one Run that the steps share, and the scratch arrays serve every transform.
 */
#include "hilbert-nk/zavo.h"

#include <cmath>
#include <optional>

#include "hilbert-nk/hilbert.h"
#include "hilbert-nk/inputs.h"
#include "hilbert-nk/optics.h"
#include "refinement/run.h"
#include "spcfile/layout.h"

namespace zavo {
namespace {

using platform::Error;
using refinement::Role;
using refinement::Run;
using spcfile::FileName;
using spcfile::fixed_field;
using spcfile::free_line;

// The limit on NGRID, also handed to Run. It lies below 2^14 = 16384, so a transform without zero
// fill fits the FftArrays for any grid that is accepted.
constexpr int capacity = 14000;

/// `NGRID`, the number of grid points from `FIRST` down to about 0 cm-1.
int points_down_to_zero(const Run& run) {
    const refinement::Grid& grid = run.speccom.grid;
    // Adding 0.5 before truncating rounds to the nearest step, and the 1 counts FIRST itself. From
    // 4000 at a spacing of 2 this is trunc(2000.5) + 1 = 2001.
    const platform::Extended NGRID = std::trunc(grid.FIRST / grid.spacing() + 0.5F) + 1;
    // Checked while the count is still a floating-point number, so that the conversion to int
    // below cannot overflow.
    if (NGRID > capacity) {
        throw Error(run.measured_path, "its grid has ", NGRID, " points from ", grid.FIRST,
                    " down to 0 cm-1, but the limit is ", capacity);
    }
    return static_cast<int>(NGRID);
}

void describe_measured(Run& run, const std::string& file_line) {
    run.io.screen.write_line(file_line);
    run.listing.write_line("  mZAVO Version 07/1992");
    run.listing.write_line("");
    run.listing.write_line(file_line);
}

void calculate_initial_k(Run& run) {
    const refinement::Settings& settings = run.settings;
    run.io.screen.write_line(free_line(" Calculating k(apparent)..."));
    run.listing.write_line(free_line(" Initial k is calculated from the pATR"));
    for (int i = 0; i < run.speccom.grid.NPTS; ++i) {
        const std::optional<float> k = apparent_k(run.PMEAS[i], run.NRODSPEC[i], settings.NINF, settings.NRF);
        // This asks whether there is a guess at all; a k of 0, given where the pATR is not above
        // 0, is valid. With NINF = 1.33, a rod index of 1.8 gives a ratio of 0.739 and stops the
        // run, while 2.4 gives 0.554 and passes.
        if (!k) {
            throw Error(settings.constants_place, "there is no total reflection at ",
                        run.speccom.grid.wavenumber(i), " cm-1: NINF ", settings.NINF, " over n(rod) ",
                        run.NRODSPEC[i], " must not exceed 0.7071068");
        }
        run.KSPEC[i] = *k;
    }
    run.require_finite("k", run.KSPEC);
}

// k has to be settled before n, because HILBERT transforms whatever KSPEC holds. Only spectra that
// were calculated here are written, not those that were read.
void take_initial_spectra(Run& run, const Settings& settings, int NGRID, FftArrays& arrays) {
    if (settings.reads_k) {
        run.read_initial(Role::initial_k, run.KSPEC);
    } else {
        calculate_initial_k(run);
        run.write(Role::initial_k, run.KSPEC);
    }
    if (settings.reads_n) {
        run.read_initial(Role::initial_n, run.NSPEC);
    } else {
        HILBERT(run, settings, NGRID, arrays);
        run.write(Role::initial_n, run.NSPEC);
    }
}

/// The first half of a cycle. True if the pATR calculated in it meets both limits.
bool compare_and_correct(Run& run, const Settings& settings) {
    run.listing.write_line(free_line());
    run.listing.write_line(free_line(" CYCLE:", run.ICYC));
    run.io.screen.write_line(free_line(" REFLCALC BEGINS......"));
    // REFLCALC works on as many points as PCALC has, so cutting it to NPTS keeps the calculation
    // to the measured range.
    REFLCALC(run.io.machine.route, settings.NRF, run.NRODSPEC, run.KSPEC,
             std::span(run.PCALC).first(run.speccom.grid.NPTS), run.NSPEC);
    const refinement::Deviations deviations = run.refine_k();

    run.show_deviations(deviations.SSD, settings.SSDLIM, deviations.RMSPD, settings.RMSLIM);
    run.listing.write_line("  SUM SQUARED DEVIATION:" + fixed_field(deviations.SSD, 12, 6));
    run.listing.write_line("  RMS PERCENT DEVIATION:" + fixed_field(deviations.RMSPD, 12, 6));
    // Both comparisons are strict, so a limit of 0 is never met and the cycles run to their end.
    return deviations.SSD < settings.SSDLIM && deviations.RMSPD < settings.RMSLIM;
}

void write_fifth_cycle_files(Run& run) {
    run.io.screen.write_line(
        free_line(" WRITING 3 FILES EVERY 5TH CYCLE......", "k5thz.spc    n5thz.spc    p5thz.spc"));
    run.write(Role::fifth_k, run.KSPEC);
    run.write(Role::fifth_n, run.NSPEC);
    run.write(Role::fifth_patr, run.PCALC);
}

/// True if the fit converges.
bool run_cycles(Run& run, const Settings& settings, refinement::ControlFile& control, int NGRID,
                FftArrays& arrays) {
    while (run.start_cycle()) {
        // Returning before HILBERT leaves n as it was when it gave the fitting pATR.
        if (compare_and_correct(run, settings)) {
            return true;
        }
        HILBERT(run, settings, NGRID, arrays);
        run.write_cycle_files(control, NGRID);
        // In cycles 5, 10, 15 and so on the same three names are used. A fit that converges in
        // such a cycle has returned already and does not get here.
        if (run.ICYC % 5 == 0) {
            write_fifth_cycle_files(run);
        }
    }
    return false;
}

void announce_end(Run& run, bool converged) {
    if (converged) {
        run.listing.write_line(free_line());
        run.tell_screen_and_listing(free_line(" ITERATION CONVERGES AT CYCLE:", run.ICYC));
        run.tell_screen_and_listing(free_line(" ITERATION SUCCEEDED!"));
        run.io.screen.write_line(free_line(" WRITING FITTED RESULTS ......"));
    } else {
        run.tell_screen_and_listing(free_line());
        run.tell_screen_and_listing(free_line(" CONVERGENCE LIMIT HAS NOT BEEN REACHED!"));
        run.io.screen.write_line(free_line(" WRITING THE LAST pATR, n(v) AND k(v) FILES......"));
    }
}

}  // namespace

void mZAVO(platform::Machine& machine) {
    spcfile::Io io(machine);
    io.screen.write_line(free_line("  Welcome to:  ZAVO (Version 01/93)"));
    refinement::ControlFile control(io.open_existing(spcfile::control_unit, FileName("zavo.ASC")));
    const Settings settings = read_settings(control, io.screen);

    Run run(io, settings, capacity, {spcfile::SCWRITE, spcfile::spectrum_writer_unit});
    describe_measured(run, run.read_measured());
    const int NGRID = points_down_to_zero(run);
    READROD(io, run.files.name_of(Role::rod_table), run.speccom.grid, run.NRODSPEC);
    FftArrays arrays;
    take_initial_spectra(run, settings, NGRID, arrays);

    // All cycles run while the argument is evaluated, so the announcement comes after the last of
    // them.
    announce_end(run, run_cycles(run, settings, control, NGRID, arrays));
    run.finish();
}

}  // namespace zavo
