// What the control files of ZAVO and MIRQ have in common: every record but the fourth and the fifth.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "spcfile/file_name.h"
#include "spcfile/records.h"

namespace refinement {

using spcfile::FileName;

/// A setting that a null value or a slash leaves unset is 0 or blank.
struct Settings {
    std::string MODE;      ///< three letters that say where the initial k and n come from
    bool reads_k = false;  ///< by `MODE`, the initial k is read from `KFILE` rather than written to it
    bool reads_n = false;  ///< likewise for n and `NFILE`

    FileName PATRFILE;  ///< measured pATR
    FileName KFILE;     ///< initial k
    FileName NFILE;     ///< initial n
    FileName NRODFILE;  ///< table of the rod's refractive index
    int NCYC = 0;       ///< most cycles to run

    float NINF = 0;      ///< n at infinite wavenumber
    float NRF = 0;       ///< number of reflections in the cell
    float DAMPFACT = 0;  ///< share of the full correction of k that a cycle applies
    int NADD = 0;        ///< k points to add below the measured range; negative to join `KXFILE` first
    float KLAST = 0;     ///< k at the last added point
    std::string constants_place;  ///< where the record of these five stands, for messages

    FileName KOUT;        ///< final k
    FileName NOUT;        ///< final n
    FileName POUT;        ///< final calculated pATR
    FileName LOGFILE;     ///< listing
    FileName KXFILE;      ///< extra k spectrum, or "NOINPUTK"
    bool WRITEPC = true;  ///< per-cycle files are wanted

    /// |`NADD`|, or `limit` if that is less.
    [[nodiscard]] int points_to_add(int limit) const {
        return static_cast<int>(std::min<std::int64_t>(std::llabs(NADD), limit));
    }
};

/// Where the spectra of one cycle go.
struct CycleFiles {
    FileName KFILE;
    FileName NFILE;
    FileName PATRFILE;
};

/// To be read in the order of the functions below. Two different names that become the same when they are cut
/// to 12 characters are an error, for one file would overwrite the other.
class ControlFile {
public:
    explicit ControlFile(platform::File file) : records_(std::move(file)) {}

    /// Record 1. The program then sets `reads_k` and `reads_n`.
    void read_mode(Settings& settings);

    /// Records 2 and 3.
    void read_inputs(Settings& settings);

    /// For records 4 and 5.
    spcfile::RecordReader& records() { return records_; }

    /// Records 6 to 8.
    void read_outputs(Settings& settings);

    /// The next per-cycle name record. Nothing if none is wanted or left, or if it is unreadable, which
    /// includes one that would overwrite the measured spectrum, or another file by accident.
    std::optional<CycleFiles> read_cycle_files(const Settings& settings);

private:
    template <class... Names>
    void read_names(Names&... names);

    spcfile::RecordReader records_;
    std::vector<std::string> uncut_names_;
    std::array<std::string, 3> cycle_defaults_;  ///< what a per-cycle name left out stands for, if anything
};

}  // namespace refinement
