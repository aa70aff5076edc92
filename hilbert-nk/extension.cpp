/*
 * Fills k below the measured range. KEXTRA places the extra spectrum directly behind the measured
 * points, and KADDPTS starts its tail at the count KEXTRA returned, or at NPTS without it.
 */
#include "hilbert-nk/extension.h"

#include "refinement/extension.h"

namespace zavo {

int KEXTRA(spcfile::Io& io, const spcfile::FileName& KXFILE, const refinement::Grid& grid,
           std::span<float> KSPEC) {
    const refinement::ExtraK extra = read_extra_k(io, KXFILE, grid);
    if (extra.ISTRIDE < 1) {
        refinement::show_too_coarse(io.screen, R"(\ The k spectrum has bigger spacing.\)");
        throw platform::Stop("  ");
    }
    return grid.NPTS + copy_extra_k(extra, grid, KSPEC.subspan(grid.NPTS));
}

int KADDPTS(const refinement::Settings& settings, std::span<float> KSPEC, int NK) {
    const int NGRID = static_cast<int>(KSPEC.size());
    // NGRID - NK is the room left on the grid for the tail.
    return refinement::draw_tail(KSPEC, NK, NK + settings.points_to_add(NGRID - NK), settings.KLAST);
}

}  // namespace zavo
