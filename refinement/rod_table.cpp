/*
 * Collects pairs of wavenumber and refractive index and interpolates them linearly onto the
 * measured grid. Interpolation first picks the falling stretch of the table that covers the grid,
 * or fails with the reason. It then walks down grid and table together in one pass, which works
 * only because both fall.
 */
#include "refinement/rod_table.h"

#include <algorithm>
#include <functional>

namespace refinement {
namespace {

using platform::Extended;
using Found = spcfile::RecordReader::Found;

[[noreturn]] void reject(const RodTable& table, const Grid& grid, const std::string& finding) {
    throw platform::Error(table.path, "the table ", finding, ", but the spectrum runs from ", grid.FIRST,
                          " to ", grid.LAST, " cm-1");
}

/// The pairs from the last one above `FIRST`, if there is one, for as long as they fall.
std::span<const RodPair> usable_stretch(const RodTable& table, const Grid& grid) {
    const std::span pairs = table.pairs;
    if (pairs.empty()) {
        reject(table, grid, "holds no pair");
    }
    // With a grid starting at 4000 and pairs at 4100, 4050 and 3900, this finds 3900 and then
    // steps back to 4050, so the first point has a pair on either side.
    auto top = std::ranges::find_if(pairs, [&](RodPair pair) { return pair.wavenumber <= grid.FIRST; });
    if (top != pairs.begin()) {
        --top;
    }
    // Equal neighbours end the stretch too; they would make the slope divide by zero.
    const auto turn = std::ranges::adjacent_find(top, pairs.end(), std::less_equal{}, &RodPair::wavenumber);
    const std::span stretch(top, turn == pairs.end() ? turn : turn + 1);

    if (stretch.front().wavenumber < grid.FIRST || stretch.back().wavenumber > grid.LAST) {
        std::string finding =
            platform::join("covers ", pairs.front().wavenumber, " to ", pairs.back().wavenumber);
        if (turn != pairs.end()) {
            finding +=
                platform::join(" and does not fall from ", turn[0].wavenumber, " to ", turn[1].wavenumber);
        }
        reject(table, grid, finding);
    }
    return stretch;
}

}  // namespace

bool read_rod_pair(spcfile::RecordReader& records, RodTable& table) {
    RodPair pair{};
    const Found first = records.next(pair.wavenumber);
    // The second item is read even after a null first one, so a null drops its own pair and the
    // following pairs stay in step.
    const Found second = records.next(pair.index);
    if (first == Found::value && second == Found::value) {
        table.pairs.push_back(pair);
    }
    return second == Found::value || second == Found::null;
}

template <std::floating_point Walk>
void interpolate_rod(const RodTable& table, const Grid& grid, std::span<float> NRODSPEC) {
    const std::span<const RodPair> pairs = usable_stretch(table, grid);
    const auto XSTEP = static_cast<Walk>(-grid.spacing());  // signed step from one point to the next
    std::size_t lower = 0;                                  // the pair at the low end of the bracket
    // This value is used only while x lies on the first pair, where the distance it multiplies is
    // 0 too.
    Walk slope = 0;
    Walk x = grid.FIRST;
    for (int i = 0; i < grid.NPTS; ++i) {
        // Roundings may carry x just below the lowest pair; it then stays in the last bracket.
        while (x < pairs[lower].wavenumber && lower + 1 < pairs.size()) {
            const RodPair high = pairs[lower];
            const RodPair low = pairs[++lower];
            slope = static_cast<Walk>((Extended{high.index} - low.index) /
                                      (Extended{high.wavenumber} - low.wavenumber));
        }
        // Between 2.40 at 4000 and 2.38 at 3900 the slope is 0.0002, so x = 3950 gives 50 * 0.0002
        // + 2.38 = 2.39.
        NRODSPEC[i] = platform::single((Extended{x} - pairs[lower].wavenumber) * slope + pairs[lower].index);
        x = static_cast<Walk>(Extended{x} + XSTEP);
    }
}

// The body is visible in this file alone, so other types for Walk would not link.
template void interpolate_rod<float>(const RodTable&, const Grid&, std::span<float>);
template void interpolate_rod<double>(const RodTable&, const Grid&, std::span<float>);

}  // namespace refinement
