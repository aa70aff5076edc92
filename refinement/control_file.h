// What the control files of ZAVO and MIRQ have in common: every record but the fourth and the fifth.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files.h"
#include "spcfile/file_name.h"
#include "spcfile/records.h"

namespace refinement {

using spcfile::FileName;

/// A file name that remembers how and where the control file gives it.
struct GivenName : FileName {
    GivenName() = default;
    explicit GivenName(std::string_view text, std::string_view where = {})
        : FileName(text), uncut(text), place(where) {}

    std::string uncut;  ///< empty if it is left out
    std::string place;
};

/// Where the k, the n and the pATR of one cycle go.
using CycleFiles = std::array<GivenName, 3>;

/// A setting that a null value or a slash leaves unset is 0 or blank.
struct Settings {
    std::string control_file;                           ///< where the settings come from
    std::array<std::string_view, 3> fifth_cycle_files;  ///< the program's own names for that k, n and pATR

    std::string MODE;      ///< three letters that say where the initial k and n come from
    bool reads_k = false;  ///< by `MODE`, the initial k is read from `KFILE` rather than written to it
    bool reads_n = false;  ///< likewise for n and `NFILE`

    GivenName PATRFILE;  ///< measured pATR
    GivenName KFILE;     ///< initial k
    GivenName NFILE;     ///< initial n
    GivenName NRODFILE;  ///< table of the rod's refractive index
    int NCYC = 0;        ///< most cycles to run

    float NINF = 0;      ///< n at infinite wavenumber
    float NRF = 0;       ///< number of reflections in the cell
    float DAMPFACT = 0;  ///< share of the full correction of k that a cycle applies
    int NADD = 0;        ///< k points to add below the measured range; negative to join `KXFILE` first
    float KLAST = 0;     ///< k at the last added point
    std::string constants_place;  ///< where the record of these five stands, for messages

    GivenName KOUT;       ///< final k
    GivenName NOUT;       ///< final n
    GivenName POUT;       ///< final calculated pATR
    GivenName LOGFILE;    ///< listing
    GivenName KXFILE;     ///< extra k spectrum, or "NOINPUTK"
    bool WRITEPC = true;  ///< per-cycle files are wanted

    /// |`NADD`|, or `limit` if that is less.
    [[nodiscard]] int points_to_add(int limit) const {
        return static_cast<int>(std::min<std::int64_t>(std::llabs(NADD), limit));
    }
};

/// To be read in the order of the functions below.
class ControlFile {
public:
    explicit ControlFile(platform::File file) : records_(std::move(file)) {}

    /// Record 1. The program then sets `reads_k`, `reads_n` and `fifth_cycle_files`.
    void read_mode(Settings& settings);

    /// Records 2 and 3.
    void read_inputs(Settings& settings);

    /// For records 4 and 5.
    spcfile::RecordReader& records() { return records_; }

    /// Records 6 to 8.
    void read_outputs(Settings& settings);

    /// The next per-cycle name record. Nothing if none is wanted or left, or if it is unreadable.
    std::optional<CycleFiles> read_cycle_names(const Settings& settings);

private:
    template <class... Names>
    void read_names(Names&... names);

    spcfile::RecordReader records_;
};

}  // namespace refinement
