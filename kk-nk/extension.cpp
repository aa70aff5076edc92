/*
 * Lengthens k below the measured range, from an extra spectrum or by a straight line. KEXTRA
 * writes behind the NPTS measured points and KADDPTS behind the NK that already hold k. Both limit
 * themselves through room_below and return the new count of points with k. A failed check closes
 * the listing and throws platform::Stop.
 */
#include "kk-nk/extension.h"

#include <algorithm>
#include <cmath>

#include "refinement/extension.h"
#include "spcfile/layout.h"

namespace mirq {
namespace {

using platform::Extended;
using refinement::ExtraK;
using refinement::Run;
using spcfile::free_line;

[[noreturn]] void stop(Run& run, const char* stop_text) {
    run.listing.close();
    throw platform::Stop(stop_text);
}

void require_overlap(Run& run, const ExtraK& extra) {
    const refinement::Grid& grid = run.speccom.grid;
    if (Extended{extra.own_grid.FIRST} - grid.LAST < Extended{1.01F} * grid.DX()) {
        run.tell_screen_and_listing(
            free_line(" The extra k spectrum is NOT overlapped with the original ! Check and re-run."));
        stop(run, " ");
    }
}

void require_fine_enough(Run& run, const ExtraK& extra) {
    if (extra.ISTRIDE < 1) {
        refinement::show_too_coarse(run.io.screen, R"(\ The extra k spectrum has bigger spacing.\)");
        run.listing.write_line(
            free_line(" The extra k spectrum has a bigger spacing. It needs to be interpolated."));
        run.listing.write_line(free_line(" Do interpolation in SpectraCalc and re-start the refining."));
        stop(run, "  ");
    }
}

/// The search for `J0` must have ended before the extra spectrum's last point.
void require_point_on_grid(Run& run, const ExtraK& extra) {
    const refinement::Grid& own = extra.own_grid;
    // J0 is held at NPTS - 1: of 100 points, a search that ran on to J0 = 100 is examined at 99. A
    // wavenumber there within TOL of LAST means that no point matched the grid.
    const float last_examined = platform::single(own.wavenumber(std::min(extra.J0, own.NPTS - 1)));
    if (std::abs(Extended{last_examined} - own.LAST) < extra.TOL) {
        run.tell_screen_and_listing(free_line(" The extra k is offset in cm-1 from the original spectrum!"));
        run.tell_screen_and_listing(
            free_line(" Do interpolation of 2*N and truncate odd # of points at the high cm-1 side."));
        stop(run, " ");
    }
}

// The smaller of NLOW and the free end of KSPEC. With 9336 elements and 9000 measured points, NLOW
// = 500 is cut to 336.
int room_below(const Run& run, int NLOW) {
    return std::min(NLOW, static_cast<int>(run.KSPEC.size()) - run.speccom.grid.NPTS);
}

}  // namespace

int KEXTRA(Run& run, int NLOW) {
    const refinement::Grid& grid = run.speccom.grid;
    const ExtraK extra = read_extra_k(run.io, run.files.name_of(refinement::Role::extra_k), grid);
    run.speccom.record.RESOL = extra.record.RESOL;
    run.speccom.record.MEMO = extra.record.MEMO;

    // All three checks precede the copy, so KSPEC takes nothing from a spectrum that fails one.
    require_overlap(run, extra);
    require_fine_enough(run, extra);
    require_point_on_grid(run, extra);
    return grid.NPTS +
           copy_extra_k(extra, grid, std::span(run.KSPEC).subspan(grid.NPTS, room_below(run, NLOW)));
}

int KADDPTS(Run& run, int NK, int NLOW) {
    // NEND counts from NPTS, not from NK, so points copied by KEXTRA are part of the total. With
    // NPTS = 1000, NK = 1200 and 500 points to add, NEND is 1500 and the line gets 300.
    const int NEND = run.speccom.grid.NPTS + run.settings.points_to_add(room_below(run, NLOW));
    return refinement::draw_tail(run.KSPEC, NK, NEND, run.settings.KLAST);
}

}  // namespace mirq
