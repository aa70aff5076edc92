/*
 * Reads the settings from the control file, echoes them in the listing and puts the rod's index on
 * the grid. The control file is read strictly forwards, so the reads in read_settings must keep
 * their order: mode, inputs, constants, limits, outputs. The choice made there between the full
 * and the approximate transform also decides what the echo shows.
 */
#include "kk-nk/inputs.h"

#include <initializer_list>

#include "refinement/rod_table.h"
#include "spcfile/layout.h"

namespace mirq {

using spcfile::fixed_field;
using spcfile::free_line;

Settings read_settings(refinement::ControlFile& control) {
    Settings settings;
    control.read_mode(settings);
    settings.reads_k = true;
    settings.reads_n = settings.MODE != "KRK";
    settings.fifth_cycle_files = {"K5THm.spc", "N5THm.spc", "P5THm.spc"};
    control.read_inputs(settings);

    spcfile::RecordReader& records = control.records();
    records.read(settings.NINF, settings.NRF, settings.DAMPFACT, settings.CRITWN, settings.NADD,
                 settings.KLAST);
    // Taken before the next read moves the reader on from the constants.
    settings.constants_place = records.place();
    // Only a positive CRITWN is followed by a third limit, SSDSWITCH. Otherwise CRITWN becomes
    // exactly 0, which run_cycles tests for, so -5 also selects the full transform. SSDSWITCH then
    // keeps its default of 0.
    if (settings.CRITWN > 0) {
        records.read(settings.SSDLIM, settings.RMSLIM, settings.SSDSWITCH);
    } else {
        settings.CRITWN = 0;
        records.read(settings.SSDLIM, settings.RMSLIM);
    }

    control.read_outputs(settings);
    return settings;
}

void echo_settings(const Settings& settings, refinement::Listing& listing) {
    // Writes the lines given and then an empty one, which separates the paragraphs.
    const auto paragraph = [&](std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) {
            listing.write_line(line);
        }
        listing.write_line(free_line());
    };
    paragraph({free_line("MIRQ (Version 01/1993)")});
    paragraph({free_line(settings.MODE)});
    paragraph({free_line("The pATR to be converted is ", settings.PATRFILE),
               free_line("The initial k spectrum is ", settings.KFILE),
               free_line("The input/calculated n spectrum is ", settings.NFILE),
               free_line("The input n of rod file is ", settings.NRODFILE)});
    paragraph({" n(infinity) = " + fixed_field(settings.NINF, 7, 4),
               " damping factor =" + fixed_field(settings.DAMPFACT, 5, 2),
               " number of reflection (NRF) = " + fixed_field(settings.NRF, 7, 4),
               " critic cm-1 for the approx. KK =" + fixed_field(settings.CRITWN, 8, 2),
               " # of pts to be added in k spectrum =" + spcfile::integer_field(settings.NADD, 5),
               "      with the value at the last point =" + fixed_field(settings.KLAST, 7, 4)});
    // The text before the first limit is 31 characters long, so 31 spaces put the second limit
    // right below it.
    paragraph({" Convergence limits are set to " + fixed_field(settings.SSDLIM, 9, 7) +
                   " for sum squared deviations and ",
               std::string(31, ' ') + fixed_field(settings.RMSLIM, 7, 5) + "   for RMS percent deviation"});
    if (settings.CRITWN > 0) {
        paragraph({" The program will switch to the full KK",
                   " when the sum of squared deviation reaches " + fixed_field(settings.SSDSWITCH, 9, 7)});
    }
    paragraph({free_line("The final k spectrum is output to ", settings.KOUT),
               free_line("The final n spectrum is output to ", settings.NOUT),
               free_line("The calculated pATR spectrum is output to ", settings.POUT)});
    // The sign of NADD tells where the extension comes from: a negative one takes it from KXFILE.
    if (settings.NADD < 0) {
        paragraph({free_line("The extra k spectrum below the low limit is from ", settings.KXFILE)});
    }
}

void READROD(spcfile::Io& io, const spcfile::FileName& NRODFILE, const refinement::Grid& grid,
             std::span<float> NRODSPEC) {
    constexpr int most_pairs = 50;
    spcfile::RecordReader records(io.open_existing(spcfile::rod_table_unit, NRODFILE));
    refinement::RodTable table{records.file_name()};
    // Ends at the first record that yields no pair, or after 50 pairs. Further pairs are left
    // unread without a message. Starting a record on each pass is what makes every pair begin a
    // line.
    for (int count = 0; count < most_pairs; ++count) {
        records.start_record();
        if (!read_rod_pair(records, table)) {
            break;
        }
    }
    refinement::interpolate_rod<double>(table, grid, NRODSPEC);
}

}  // namespace mirq
