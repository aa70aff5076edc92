// The state of a refinement, and the steps that ZAVO and MIRQ take alike. Each program adds its own model of
// the reflection, its own way from k to n, and the order of it all.
#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "refinement/control_file.h"
#include "refinement/grid.h"
#include "refinement/listing.h"
#include "refinement/refining.h"
#include "refinement/run_files.h"
#include "spcfile/io.h"
#include "spcfile/spectrum_file.h"

namespace refinement {

/// The run-wide values of the spectra.
struct SPECCOM {
    Grid grid;
    spcfile::SPCREC record;  ///< for writing: the measured axis with the items of the file read last
    int NTRANS = 0;          ///< transforms from k to n so far
};

/// A program's `SCWRITE`, and the unit through which it writes.
struct Writer {
    decltype(&spcfile::SCWRITE) SCWRITE;
    int unit;
};

class Run {
public:
    /// Checks the names and opens the listing. Every spectrum has room for `capacity` points.
    Run(spcfile::Io& run_io, const Settings& run_settings, int capacity, Writer writer);

    /// Reads `PMEAS` and takes the grid from it. Returns the line that describes the file.
    std::string read_measured();

    /// Reads the initial k or n, which must lie on the grid, and describes the file in a line.
    void read_initial(Role role, std::span<float> Y);

    /// Writes the measured range of `Y`.
    void write(Role role, std::span<const float> Y);

    /// Starts the next cycle, unless `NCYC` have been run.
    bool start_cycle();

    /// `REFINING` with the `PCALC` just calculated. It is an error if no point could be compared.
    Deviations refine_k();

    /// The screen's two lines, in the precision in which the program holds the deviations and their limits.
    template <std::floating_point Real>
    void show_deviations(Real SSD, Real SSDLIM, Real RMSPD, Real RMSLIM);

    /// Writes this cycle's files if the control file names any. The k file has `NK` points.
    void write_cycle_files(ControlFile& control, int NK);

    /// Writes the final k, n and pATR, and closes the listing.
    void finish();

    /// It is an error if `quantity`, whose values are `Y`, is not finite throughout the measured range.
    void require_finite(std::string_view quantity, std::span<const float> Y) const;

    void tell_screen_and_listing(const std::string& line);

    spcfile::Io& io;
    const Settings& settings;
    RunFiles files;
    Listing listing;
    SPECCOM speccom;
    std::string measured_path;
    int ICYC = 0;  ///< the current cycle, 0 before the first

    std::vector<float> PMEAS;     ///< measured pATR
    std::vector<float> PCALC;     ///< pATR calculated at the start of the current cycle
    std::vector<float> KSPEC;     ///< k, followed by its extension below the measured range
    std::vector<float> NSPEC;     ///< n
    std::vector<float> NRODSPEC;  ///< n of the rod

private:
    decltype(Writer::SCWRITE) SCWRITE_;
};

}  // namespace refinement
