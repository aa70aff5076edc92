/*
 * Runs the whole refinement, from the control file to the final results. Each cycle calculates the
 * pATR from the current n and k, corrects k by the deviations from the measured one, and
 * transforms the new k into the next n. The spectra live in Run, while NKCOM carries the extended
 * k grid from one transform to the next. The measured spectrum must be read first, because the rod
 * table, NKCOM and the initial spectra all need its grid.
 */
#include "kk-nk/mirq.h"

#include "kk-nk/driver.h"
#include "kk-nk/inputs.h"
#include "kk-nk/optics.h"
#include "kk-nk/writer.h"
#include "refinement/run.h"
#include "spcfile/layout.h"

namespace mirq {
namespace {

using platform::Error;
using refinement::Role;
using refinement::Run;
using spcfile::FileName;
using spcfile::free_line;

/// MIRQ holds the deviations in single precision.
struct Fit {
    float SSD;
    float RMSPD;
};

void read_measured(Run& run) {
    try {
        run.tell_screen_and_listing(run.read_measured());
    } catch (const spcfile::TooManyPoints&) {
        throw platform::Stop(" STOP -- TOO MANY POINTS");
    }
    // With NPTS = 2 and no extension, KKT has no point left that takes a sum: the first and last
    // points would only be copied from each other. An extension gives the second point k on both
    // sides.
    if (run.speccom.grid.NPTS == 2 && run.settings.NADD == 0) {
        throw Error(run.measured_path, "2 points give no n unless k is extended, but NADD is 0");
    }
}

void take_initial_spectra(Run& run, const Settings& settings, NKCOM& nkcom) {
    run.read_initial(Role::initial_k, run.KSPEC);
    if (settings.reads_n) {
        run.read_initial(Role::initial_n, run.NSPEC);
    } else {
        // Without an n file, the initial k is transformed once before the first cycle. With a
        // negative NADD, this is also where the extension is made that later cycles reuse.
        KKNCALC(run, settings.CRITWN, nkcom);
        run.write(Role::initial_n, run.NSPEC);
    }
}

/// The first half of a cycle.
Fit compare_and_correct(Run& run, const Settings& settings) {
    run.listing.write_line(free_line(" CYCLE:", run.ICYC));
    run.io.screen.write_line(free_line(" REFLCALC BEGINS......"));
    // REFLCALC fills as many points as PCALC has, so the span is cut to the measured range. It
    // must run before refine_k, which needs the new pATR for its deviations.
    REFLCALC(run.io.machine.route, settings.NRF, run.NRODSPEC, run.KSPEC,
             std::span(run.PCALC).first(run.speccom.grid.NPTS), run.NSPEC);
    const refinement::Deviations deviations = run.refine_k();
    // Rounded once here, so that the values shown are the very ones tested for convergence.
    const Fit fit{platform::single(deviations.SSD), platform::single(deviations.RMSPD)};

    run.show_deviations(fit.SSD, settings.SSDLIM, fit.RMSPD, settings.RMSLIM);
    run.listing.write_line(free_line(" SUM SQUARED DEVIATION:", fit.SSD));
    run.listing.write_line(free_line(" RMS PERCENT DEVIATION:", fit.RMSPD));
    return fit;
}

void write_fifth_cycle_files(Run& run) {
    run.io.screen.write_line(free_line(" WRITING 3 FILES...k5thm.spc/n5thm.spc/p5thm.spc"));
    run.write(Role::fifth_k, run.KSPEC);
    run.write(Role::fifth_patr, run.PCALC);
    run.write(Role::fifth_n, run.NSPEC);
}

/// True if the fit converges, which it can only once the run has switched to the full transform.
bool run_cycles(Run& run, const Settings& settings, refinement::ControlFile& control, NKCOM& nkcom) {
    // A copy, since the settings stay constant while the switch to the full transform lasts for
    // the rest of the run.
    float CRITWN = settings.CRITWN;
    while (run.start_cycle()) {
        const auto [SSD, RMSPD] = compare_and_correct(run, settings);
        // CRITWN still describes the transform that gave the current n. If SSD falls below both
        // SSDLIM and SSDSWITCH while CRITWN is 1000, the run goes on: CRITWN becomes 0, n is
        // recalculated in full, and the next cycle can converge.
        if (SSD < settings.SSDLIM && RMSPD < settings.RMSLIM && CRITWN == 0) {
            return true;
        }
        if (SSD < settings.SSDSWITCH) {
            CRITWN = 0;
        }
        run.listing.write_line(line_before_transform(run.io.machine.clock()));
        KKNCALC(run, CRITWN, nkcom);
        run.listing.write_line(line_after_transform(run.io.machine.clock()));
        // Follows the transform, which settles NK and the n that belongs to the corrected k.
        run.write_cycle_files(control, nkcom.NK);
        if (run.ICYC % 5 == 0) {
            write_fifth_cycle_files(run);
        }
    }
    return false;
}

void announce_end(Run& run, bool converged) {
    if (converged) {
        run.tell_screen_and_listing(free_line(" ITERATION CONVERGES AT CYCLE:", run.ICYC));
        run.io.screen.write_line(free_line(" WRITING FITTED RESULTS ......"));
        run.listing.write_line(free_line(" ITERATION SUCCEEDED!"));
    } else {
        run.tell_screen_and_listing(free_line(" CONVERGENCE LIMIT HAS NOT BEEN REACHED!"));
        run.io.screen.write_line(free_line(" WRITING THE LAST pATR, n(v) AND k(v) FILES......"));
    }
}

}  // namespace

void mMIRQ(platform::Machine& machine) {
    spcfile::Io io(machine);
    io.screen.write_line(free_line());
    io.screen.write_line(free_line(" Welcome to:  MIRQ (Version 01/1993)"));
    io.screen.write_line(free_line());
    refinement::ControlFile control(io.open_existing(spcfile::control_unit, FileName("mirq.ASC")));
    const Settings settings = read_settings(control);

    // The listing exists only from here on, and Run needs the settings, so the echo has to wait
    // until the control file has been read.
    Run run(io, settings, capacity, {mirq::SCWRITE, spcfile::borrowed_unit});
    echo_settings(settings, run.listing);
    read_measured(run);
    READROD(io, run.files.name_of(Role::rod_table), run.speccom.grid, run.NRODSPEC);
    NKCOM nkcom(run.speccom.grid);
    take_initial_spectra(run, settings, nkcom);

    // The cycles run while the argument is evaluated, so the announcement comes after the last
    // one. Both outcomes go on to finish().
    announce_end(run, run_cycles(run, settings, control, nkcom));
    run.finish();
}

}  // namespace mirq
