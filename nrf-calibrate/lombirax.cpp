/*
 * Finds the number of reflections for which the band areas calculated from an Rs spectrum best
 * match those of a measured pATR spectrum. The user first chooses a calibration file and either
 * one spectrum or a list of them; a Run then carries the buffers, bands and current NRF through
 * each calibration. For each spectrum the measured areas are taken, the search tries values of NRF
 * against them, and the best trial is written to the results file and the screen. In a list, each
 * search starts from the NRF found by the one before.
 */
#include "nrf-calibrate/lombirax.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "nrf-calibrate/calibration_file.h"
#include "nrf-calibrate/name_prompt.h"
#include "nrf-calibrate/search.h"
#include "platform/arithmetic.h"
#include "spcfile/layout.h"
#include "spcfile/records.h"
#include "spcfile/spectrum_file.h"

namespace lombirax {
namespace {

using platform::Error;
using platform::exists;
using spcfile::FileName;
using spcfile::fixed_field;
using spcfile::free_line;
using spcfile::Io;

constexpr int capacity = 16384;

/// What the user has chosen to calibrate.
struct Choice {
    FileName PATRFILE;                ///< a measured spectrum
    std::optional<FileName> ASCNAME;  ///< or, as that is not there, a list of them
};

// State shared by the calibrations of one session. The bands inside calibration also receive the
// measured areas, and its NRF changes after each spectrum.
struct Run {
    Io& io;
    Calibration calibration;
    platform::File results;

    /// Column 0 holds pATR, first the measured and then that of each trial; column 1 holds Rs.
    std::array<std::vector<float>, 2> YSPEC{std::vector<float>(capacity), std::vector<float>(capacity)};
};

Calibration choose_calibration(Io& io) {
    io.screen.write_line(free_line());
    io.screen.write_line(free_line(" LOMBIRAX, Dravelin/PC version 06/92"));
    io.screen.write_line(free_line());
    io.screen.write_line(free_line(" Available calibration data files are:"));
    io.screen.write_line(free_line("   RsZnSeBK.cal for ZnSe rod and KBr  beamsplitter"));
    io.screen.write_line(free_line("   RsZnSeBC.cal for ZnSe rod and CaF2 beamsplitter"));
    io.screen.write_line(free_line("   RsKRS5BK.cal for KRS5 rod and KBr  beamsplitter"));
    FileName CALNAME;
    GETNAMEX(io, R"(\ Enter one of these names (.cal extension assumed):\)", CALNAME, ".cal", true);

    Calibration calibration = read_calibration(io.open_existing(spcfile::control_unit, CALNAME));
    // Checked here although the file is read only during a search, so that a wrong name stops the
    // program before any spectrum is chosen or results file opened.
    if (!exists(calibration.RSNAME.path())) {
        io.screen.write_line(free_line(" File: ", calibration.RSNAME, " is not in current subdir"));
        io.screen.write_line(free_line(" or wrong filename in the .cal file entered"));
        throw platform::Stop(" Check and re-start");
    }
    return calibration;
}

Choice choose_spectra(Io& io) {
    for (;;) {
        io.screen.write_line(free_line());
        io.screen.write_line(free_line(" Input experimental pATR filename (.spc assumed) or"));
        FileName PATRFILE;
        GETNAMEX(io, R"(\ ASCII filename which supplies pATR filename(s) (.asc assumed):\)", PATRFILE, ".spc",
                 false);
        // A spectrum takes precedence: the name is tried as a list only if no .spc file of that
        // name exists.
        if (exists(PATRFILE.path())) {
            return {PATRFILE, std::nullopt};
        }
        FileName ASCNAME = PATRFILE;
        force_extension(ASCNAME, ".asc");
        if (exists(ASCNAME.path())) {
            // PATRFILE is returned though no such file exists, because it still names the results
            // file and serves as the first fallback for a null entry in the list.
            return {PATRFILE, ASCNAME};
        }
        io.screen.write_line(free_line(" File: ", PATRFILE, " and ", ASCNAME, " do not exist -- re-enter"));
    }
}

/// `OUTNAME`, the base of the typed name with ".out".
FileName result_name(const FileName& typed) {
    // Only the base survives: "sample.spc" leads to "sample.out".
    int LBASE = 0;
    BASELEN(typed.padded(), LBASE);
    return FileName(typed.padded().substr(0, LBASE) + ".out");
}

Axis read_descending(Io& io, const FileName& name, std::span<float> Y) {
    spcfile::SPCREC record;
    const std::string path = READSC(io, name, Y, record).path;
    // Only the points actually read are passed on, so a reversal does not mix in what an earlier,
    // longer spectrum left in the buffer.
    return DESCAXIS(path, record.FIRST, record.LAST, Y.first(record.NPTS));
}

void measure_areas(Run& run, const FileName& PATRFILE) {
    BANDCOM& bands = run.calibration.bands;
    const Axis axis = read_descending(run.io, PATRFILE, run.YSPEC[0]);
    // The whole buffer goes in, but the axis has just the points read and bounds the indices, so
    // older values beyond them are not used.
    bands.AEXPT = BANDAREA(bands, axis, run.YSPEC[0]);
    for (int range = 0; range < bands.NRANGE; ++range) {
        // The measured area is the divisor of the percentage in result_lines, so a zero or
        // non-finite one ends the run here, with its file and range named.
        if (bands.AEXPT[range] == 0 || !std::isfinite(bands.AEXPT[range])) {
            throw Error(axis.path, "the measured area in ", bands.describe(range), " is ",
                        bands.AEXPT[range]);
        }
    }
}

Trial find_best_trial(Run& run) {
    const Calibration& calibration = run.calibration;
    // Rs gets an axis of its own, and the bands are located on it afresh. The measured spectrum is
    // represented only by its areas, so the two need not share spacing or number of points.
    const Axis axis = read_descending(run.io, calibration.RSNAME, run.YSPEC[1]);
    const std::span Rs = std::span(run.YSPEC[1]).first(axis.XAXIS.size());
    // Trials write their pATR into column 0, over the measured spectrum. That is harmless only
    // because the measured areas have already been stored in the bands.
    const auto try_nrf = [&](float NRF) {
        return TRYNRF(run.io.machine.route, NRF, calibration.bands, axis, Rs, run.YSPEC[0]);
    };
    const auto record_move = [&](const Trial& trial) {
        run.results.write_line(" RMSPD=" + fixed_field(trial.RMSPD, 10, 6) +
                               " at NRF=" + fixed_field(trial.NRF, 9, 6));
    };
    const std::optional<Trial> best =
        search_nrf(calibration.NRF, calibration.STEP0, calibration.STEPMIN, try_nrf, record_move);
    // The message carries the place of the step values, as the search could make nothing of them.
    if (!best) {
        throw Error(calibration.steps_place, "with ", axis.path,
                    " the deviation does not change with NRF in steps of ", calibration.STEP0, " from ",
                    calibration.NRF);
    }
    return *best;
}

std::vector<std::string> result_lines(std::string_view label, const BANDCOM& bands, const Trial& best) {
    std::vector<std::string> lines{free_line(), free_line(label, best.NRF), "",
                                   "    spectral range      areas(Expt)  areas(Calcd)    %Dev."};
    for (int range = 0; range < bands.NRANGE; ++range) {
        const float measured = bands.AEXPT[range];
        const float calculated = best.AREA[range];
        // Positive when the calculated area is the larger: 2.0 measured and 2.1 calculated give 5
        // %.
        const float percent =
            platform::single((platform::Extended{calculated} - measured) * 100.0F / measured);
        lines.push_back(fixed_field(bands.XFROM[range], 8, 2) + " to " + fixed_field(bands.XTO[range], 8, 2) +
                        "  " + spcfile::exponent_field(measured, 13, 5) +
                        spcfile::exponent_field(calculated, 13, 5) + fixed_field(percent, 10, 2));
    }
    lines.push_back(free_line("RMS% deviation=", best.RMSPD));
    return lines;
}

void report(Run& run, const Trial& best) {
    const BANDCOM& bands = run.calibration.bands;
    // The results file gets the lines unchanged; the screen copy below differs in its label and
    // may gain a leading blank.
    for (const std::string& line : result_lines("Converged number of reflection, NRF=", bands, best)) {
        run.results.write_line(line);
    }
    for (const std::string& line : result_lines("Number of reflection, NRF=", bands, best)) {
        // A limit that fills its field must not lose its first character to line control.
        run.io.screen.write_line(line.starts_with(' ') ? line : ' ' + line);
    }
}

void calibrate(Run& run, const FileName& PATRFILE) {
    run.io.screen.write_open(" Doing iteration......wait");
    run.results.write("\n\n\n");
    run.results.write_line(free_line("Calibration result for pATR spectrum: ", PATRFILE));
    run.results.write_line(free_line());

    // Must precede the search, which compares against AEXPT and reuses the buffer that the
    // measured spectrum is read into.
    measure_areas(run, PATRFILE);
    const Trial best = find_best_trial(run);
    report(run, best);
    // The next spectrum of a list starts its search here, so its path, and possibly its result,
    // depends on the order of the files.
    run.calibration.NRF = best.NRF;
}

/// A null value in the list leaves the name before it, at first the typed `PATRFILE`.
void calibrate_list(Run& run, spcfile::RecordReader& list, FileName PATRFILE) {
    // The name is kept across passes because a null entry leaves it untouched, so that entry
    // repeats the name before it.
    for (std::string name = PATRFILE.padded(); list.read_unless_ended(name);) {
        PATRFILE = FileName(name);
        // If force_extension returns false, no file is looked for, and the name is reported in the
        // same way as a missing one. Either way the list goes on.
        if (force_extension(PATRFILE, ".spc") && exists(PATRFILE.path())) {
            calibrate(run, PATRFILE);
        } else {
            const std::string line = free_line("File: ", PATRFILE, " does not exist.");
            run.io.screen.write_line(line);
            run.results.write_line(free_line());
            run.results.write_line(line);
        }
    }
}

}  // namespace

void mLOMBIRAX(platform::Machine& machine) {
    Io io(machine);
    const Calibration calibration = choose_calibration(io);
    const auto [PATRFILE, ASCNAME] = choose_spectra(io);

    // The results file takes its name from what the user typed, so a list gathers the results of
    // its spectra in one file.
    Run run{io, calibration, io.open_listing(result_name(PATRFILE))};
    if (ASCNAME) {
        spcfile::RecordReader list(io.open_existing(spcfile::control_unit, *ASCNAME));
        calibrate_list(run, list, PATRFILE);
    } else {
        calibrate(run, PATRFILE);
    }
    run.results.close();
}

}  // namespace lombirax
