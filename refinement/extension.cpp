/*
 * Supplies k values for points below the measured range. An extra spectrum is read and matched to
 * the measured grid once, and the stride and starting point found then steer the later copying.
 * The straight tail works on the k array alone and needs at least one point there to start from.
 */
#include "refinement/extension.h"

#include <algorithm>
#include <cmath>

#include "spcfile/delimited.h"

namespace refinement {

using platform::Extended;
using platform::single;

ExtraK read_extra_k(spcfile::Io& io, const spcfile::FileName& KXFILE, const Grid& grid) {
    constexpr std::size_t capacity = 4096;
    ExtraK extra;
    extra.KEXT.resize(capacity);
    extra.path = READSC(io, KXFILE, extra.KEXT, extra.record).path;
    extra.own_grid = falling_grid(extra.path, extra.record);

    const float DX = grid.DX();
    constexpr float margin = 0.001F;  // [cm-1], by which a spacing may exceed DX and still count as equal
    extra.ISTRIDE = platform::truncated((Extended{DX} + margin) / extra.own_grid.DX());
    extra.TOL = DX / 100;

    const float XS = grid.LAST - DX;  // the first grid point below the measured range
    while (extra.J0 < extra.own_grid.NPTS &&
           std::abs(extra.own_grid.wavenumber(extra.J0) - XS) >= extra.TOL) {
        ++extra.J0;
    }
    return extra;
}

void show_too_coarse(spcfile::Screen& screen, std::string_view finding) {
    PRTDLM(screen, R"(\  \)");
    PRTDLM(screen, finding);
    PRTDLM(screen, R"(\ It needs to be interpolated.\)");
    PRTDLM(screen, R"(\ Do interpolation in SpectraCalc and\)");
    PRTDLM(screen, R"(\    re-start the refining !\)");
}

int copy_extra_k(const ExtraK& extra, const Grid& grid, std::span<float> room) {
    const int points_left = extra.own_grid.NPTS - extra.J0;
    const float DXK = extra.own_grid.DX();
    // The stride was rounded down, so only a shortfall is tested: steps of 2 and 0.75 give a
    // stride of 2, which covers 1.5 and misses by 0.5 where 0.02 is allowed.
    if (points_left > 0 && grid.DX() - extra.ISTRIDE * Extended{DXK} > extra.TOL) {
        throw platform::Error(extra.path, "its spacing of ", DXK,
                              " cm-1 does not divide the measured spacing of ", grid.DX(),
                              "; interpolate it onto the measured grid");
    }
    // Seven points left at a stride of 2 give 3 copies, at offsets 0, 2 and 4.
    const int NJ = std::min(points_left / extra.ISTRIDE, static_cast<int>(room.size()));
    for (int i = 0; i < NJ; ++i) {
        room[i] = extra.KEXT[extra.J0 + i * extra.ISTRIDE];
    }
    return NJ;
}

int draw_tail(std::span<float> KSPEC, int NK, int NEND, float KLAST) {
    const int NLINE = NEND - NK;
    if (NLINE <= 0) {
        return NK;
    }
    const Extended start = KSPEC[NK - 1];
    const float SLOPE = single((start - KLAST) / NLINE);  // the fall of k from one point to the next
    for (int step = 1; step <= NLINE; ++step) {
        // Each point is taken from the start, so the roundings of the points do not add up. From
        // 0.5 to 0.1 in two steps, the slope is 0.2 and the points are 0.3 and 0.1.
        KSPEC[NK - 1 + step] = single(start - step * Extended{SLOPE});
    }
    return NEND;
}

}  // namespace refinement
