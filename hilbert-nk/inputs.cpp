/*
 * Turns ZAVO's control file and rod table into settings and a rod index for each grid point. The
 * control file is read strictly front to back, so the order of the calls in read_settings is the
 * order of its records. READROD needs the grid, and therefore the measured spectrum, first.
 */
#include "hilbert-nk/inputs.h"

#include "refinement/rod_table.h"
#include "spcfile/layout.h"

namespace zavo {

Settings read_settings(refinement::ControlFile& control, spcfile::Screen& screen) {
    Settings settings;
    control.read_mode(settings);
    if (settings.MODE != "HRH" && settings.MODE != "RHR" && settings.MODE != "CRH") {
        screen.write_line(spcfile::free_line(" The mode,", settings.MODE, ",is not acceptable"));
        throw platform::Stop(" Check the ZAVO.asc file and re-start");
    }
    settings.reads_k = settings.MODE != "CRH";
    settings.reads_n = settings.MODE == "RHR";
    settings.fifth_cycle_files = {"k5thz.spc", "n5thz.spc", "p5thz.spc"};
    control.read_inputs(settings);

    spcfile::RecordReader& records = control.records();
    records.read(settings.NINF, settings.NRF, settings.DAMPFACT, settings.NZEXP, settings.NADD,
                 settings.KLAST);
    // Kept so that a later error about NINF can point to the record it came from.
    settings.constants_place = records.place();
    // A negative NZEXP would make the transform shorter than the grid, and k would be stored
    // before the start of the arrays.
    if (settings.NZEXP < 0) {
        throw platform::Error(records.place(), "NZEXP must be 0 or more, found ", settings.NZEXP);
    }
    records.read(settings.SSDLIM, settings.RMSLIM);

    control.read_outputs(settings);
    return settings;
}

void READROD(spcfile::Io& io, const spcfile::FileName& NRODFILE, const refinement::Grid& grid,
             std::span<float> NRODSPEC) {
    constexpr int most_pairs = 100;
    spcfile::RecordReader records(io.open_existing(spcfile::rod_table_unit, NRODFILE));
    refinement::RodTable table{records.file_name()};
    records.start_record();
    // Reading ends at the first pair that cannot be had, or after 100 pairs; whatever follows
    // those is not read.
    for (int count = 0; count < most_pairs; ++count) {
        if (!read_rod_pair(records, table)) {
            break;
        }
    }
    refinement::interpolate_rod<float>(table, grid, NRODSPEC);
}

}  // namespace zavo
