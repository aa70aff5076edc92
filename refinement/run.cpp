/*
 * Carries the state of a refinement from the measured spectrum to the final files, all on one
 * grid. `read_measured` comes first, since it sets the grid and the record against which initial
 * spectra are checked and with which results are written. Each cycle then opens with
 * `start_cycle`, `refine_k` passes both pATR spectra and k to `REFINING`, and `write_cycle_files`
 * may save the state. `finish` hands over the results and closes the listing.
 */
#include "refinement/run.h"

#include <cmath>

#include "spcfile/layout.h"

namespace refinement {
namespace {

using platform::Error;
using spcfile::fixed_field;
using spcfile::free_line;
using spcfile::integer_field;

std::string file_line(const FileName& name, const spcfile::SPCREC& record) {
    return "  File " + name.padded() + " contains " + integer_field(record.NPTS, 4) + " pts, starting at " +
           fixed_field(record.FIRST, 6, 1) + ", ending at " + fixed_field(record.LAST, 6, 1);
}

/// `value` and `limit` in units of 10 to the power -`scale`.
template <std::floating_point Real>
std::string deviation_line(std::string_view label, Real value, Real limit, int scale) {
    // The scale moves the point and the suffix takes it back: 0.0000123 at scale 6 prints as
    // 12.3E-6.
    return platform::join(label, fixed_field(value, 11, 1, scale), "E-", scale,
                          "     Limit:", fixed_field(limit, 5, 1, scale), "E-", scale);
}

}  // namespace

// `files` is declared before `listing` and so is built first: the listing gets its name from it,
// after the known names have passed their checks.
Run::Run(spcfile::Io& run_io, const Settings& run_settings, int capacity, Writer writer)
    : io(run_io),
      settings(run_settings),
      files(io, settings, writer.unit),
      listing(files),
      PMEAS(capacity),
      PCALC(capacity),
      KSPEC(capacity),
      NSPEC(capacity),
      NRODSPEC(capacity),
      SCWRITE_(writer.SCWRITE) {}

std::string Run::read_measured() {
    io.screen.write_line(free_line(" READING FILES AND INTERPOLATING N(ROD)......"));
    measured_path = READSC(io, files.name_of(Role::measured), PMEAS, speccom.record).path;
    speccom.grid = falling_grid(measured_path, speccom.record);
    // The grid falls, so its last point is the lowest and this one test covers them all. A
    // spectrum that ends at exactly 0 passes.
    if (speccom.grid.LAST < 0) {
        throw Error(measured_path, "the spectrum must not reach below 0 cm-1, but ends at ",
                    speccom.grid.LAST);
    }
    return file_line(settings.PATRFILE, speccom.record);
}

void Run::read_initial(Role role, std::span<float> Y) {
    const FileName& name = files.name_of(role);
    spcfile::SPCREC record;
    const std::string path = READSC(io, name, Y, record).path;
    // Shown before the check, so that the user sees the file's own range even if it is refused.
    tell_screen_and_listing(file_line(name, record));
    require_on_grid(path, record, speccom.grid);

    // Only the axis is put back to the measured one. The other items of the file just read stay in
    // the record and go into the files written later.
    record.NPTS = speccom.record.NPTS;
    record.FIRST = speccom.record.FIRST;
    record.LAST = speccom.record.LAST;
    speccom.record = record;
}

// The name is settled here, not when the write is carried out, so a blank one is asked for now.
// `Io` is held by reference and must outlive the held write.
void Run::write(Role role, std::span<const float> Y) {
    // The write may be held back, even beyond the life of this object, so it takes along all it needs.
    files.write_when_safe([&io = io, SCWRITE = SCWRITE_, name = files.name_of(role),
                           points = std::vector(Y.begin(), Y.end()),
                           record = speccom.record] { SCWRITE(io, name, points, record); });
}

bool Run::start_cycle() {
    // After the last cycle `ICYC` stays at `NCYC`: with `NCYC` 2 the calls return true, true,
    // false. Zero or less runs no cycle.
    if (ICYC >= settings.NCYC) {
        return false;
    }
    ++ICYC;
    io.screen.write_line(free_line());
    io.screen.write_line("  CYCLE: " + integer_field(ICYC, 4) + "   OF " + integer_field(settings.NCYC, 4));
    return true;
}

Deviations Run::refine_k() {
    require_finite("the calculated pATR", PCALC);
    io.screen.write_line(free_line(" REFINING BEGINS......"));
    const Deviations deviations = REFINING(speccom.grid.NPTS, settings.DAMPFACT, PMEAS, PCALC, KSPEC);
    if (deviations.points_used == 0) {
        throw Error(measured_path, "in cycle ", ICYC,
                    ", no point could be compared: nowhere do the measured and the calculated pATR both "
                    "exceed 1.6E-5");
    }
    // Checked at once, so that the error names the cycle in which k went wrong, before k is
    // written or used again.
    require_finite("k", KSPEC);
    return deviations;
}

template <std::floating_point Real>
void Run::show_deviations(Real SSD, Real SSDLIM, Real RMSPD, Real RMSLIM) {
    io.screen.write_line(deviation_line("  SUM SQUARED DEVIATION:", SSD, SSDLIM, 6));
    io.screen.write_line(deviation_line("  RMS PERCENT DEVIATION:", RMSPD, RMSLIM, 3));
}

// The template is defined only in this file, so both precisions must be instantiated here for the
// programs to link.
template void Run::show_deviations(float, float, float, float);
template void Run::show_deviations(double, double, double, double);

void Run::write_cycle_files(ControlFile& control, int NK) {
    const auto announce = [&](const CycleFiles& names) {
        io.screen.write_line(free_line(" WRITING 3 FILES......", names[0], names[1], names[2]));
    };
    const std::optional<CycleFiles> record = control.read_cycle_names(settings);
    const std::optional<CycleFiles> names = record ? files.cycle_files(*record, announce) : std::nullopt;
    if (!names) {
        return;
    }
    const auto& [KFILE, NFILE, PATRFILE] = *names;
    // k runs on below the measured range, so its copy of the record gets its own count and end.
    // `NK` must be at least 1, fit into 16 bits and not exceed the size of `KSPEC`.
    spcfile::SPCREC extended = speccom.record;
    extended.NPTS = static_cast<std::int16_t>(NK);
    extended.LAST = platform::single(speccom.grid.wavenumber(NK - 1));
    SCWRITE_(io, KFILE, KSPEC, extended);
    SCWRITE_(io, PATRFILE, PCALC, speccom.record);
    SCWRITE_(io, NFILE, NSPEC, speccom.record);
}

void Run::finish() {
    // Blank names are filled in here in the order k, n, pATR. While an input is still unnamed the
    // writes stay held after this returns, until `release_writes`.
    for (const Role role : {Role::final_k, Role::final_n, Role::final_patr}) {
        files.name_of(role);  // All three are checked before one is written.
    }
    write(Role::final_k, KSPEC);
    write(Role::final_n, NSPEC);
    write(Role::final_patr, PCALC);
    listing.close();
}

void Run::require_finite(std::string_view quantity, std::span<const float> Y) const {
    // Values past the measured range, such as the extension of k, are not looked at. `Y` must hold
    // at least `NPTS` values.
    for (int i = 0; i < speccom.grid.NPTS; ++i) {
        if (!std::isfinite(Y[i])) {
            throw Error(measured_path, ICYC == 0 ? "before cycle 1" : platform::join("in cycle ", ICYC), ", ",
                        quantity, " is not finite at ", speccom.grid.wavenumber(i), " cm-1");
        }
    }
}

void Run::tell_screen_and_listing(const std::string& line) {
    io.screen.write_line(line);
    listing.write_line(line);
}

}  // namespace refinement
