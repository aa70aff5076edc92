/*
 * Derives n from k with the transform KKT or KKTM. KKNCALC extends k below the measured range,
 * multiplies it by the wavenumber, runs the transform and adds NINF to the result. NKCOM carries
 * the wavenumbers, their squares, the products and the count NK from call to call. With a negative
 * NADD only the first transform of a run sets NK, so later calls must be given the same NKCOM.
 */
#include "kk-nk/driver.h"

#include <cmath>

#include "kk-nk/extension.h"
#include "kk-nk/transforms.h"
#include "spcfile/layout.h"

namespace mirq {
namespace {

using platform::Extended;
using platform::single;
using refinement::Run;

std::string time_of_day(const platform::DateTime& time) {
    using spcfile::integer_field;
    return integer_field(time.hour, 2) + ':' + integer_field(time.minute, 2, 2) + ':' +
           integer_field(time.second, 2, 2) + '.' + integer_field(time.hundredths, 2, 2);
}

/// `NCRIT`, the even number of grid steps between `FIRST` and the critical wavenumber, on either side.
int critical_count(const Run& run, float CRITWN) {
    const refinement::Grid& grid = run.speccom.grid;
    // Halving and doubling in whole numbers rounds down to an even count. From 4000 with a step of
    // 2, a critical wavenumber of 3098 lies 451 steps away and gives 450.
    const int NCRIT = platform::truncated(std::abs(Extended{CRITWN} - grid.FIRST) / grid.DX()) / 2 * 2;
    if (NCRIT > capacity) {
        throw platform::Error(run.settings.constants_place, "the critical wavenumber ", CRITWN,
                              " lies more than ", capacity, " grid steps from the spectrum's start at ",
                              grid.FIRST, " cm-1");
    }
    return NCRIT;
}

/// Returns `NK`.
int extend_k(Run& run) {
    const refinement::Grid& grid = run.speccom.grid;
    // The number of grid points from LAST down to 0, with LAST counted: 700 at a step of 2 gives
    // 351.
    const int NLOW = platform::truncated(Extended{grid.LAST} / grid.DX() + 1.0F);
    return KADDPTS(run, run.settings.NADD < 0 ? KEXTRA(run, NLOW) : grid.NPTS, NLOW);
}

void transform(Run& run, int NCRIT, const NKCOM& nkcom) {
    const refinement::Grid& grid = run.speccom.grid;
    const platform::Machine& machine = run.io.machine;
    // Only the first NK products are passed on, since the rest of KXPROD does not belong to the
    // present k.
    const Terms terms{nkcom.XAXIS2, std::span(nkcom.KXPROD).first(nkcom.NK), maclaurin_factor(grid.DX()),
                      machine.route};
    run.io.screen.write_line(line_before_transform(machine.clock()));
    // NCRIT is even, so 202 is the smallest count that goes to KKTM.
    if (NCRIT <= 200) {
        run.io.screen.write_line("  DOING TRANSFORM...KKT...PLEASE WAIT");
        KKT(grid.NPTS, terms, run.NSPEC);
    } else {
        run.io.screen.write_line("  DOING TRANSFORM...KKTM...PLEASE WAIT");
        KKTM(NCRIT, grid.NPTS, terms, run.NSPEC);
    }
    run.io.screen.write_line(line_after_transform(machine.clock()));
}

}  // namespace

// The axis covers the full capacity and not just NPTS, because the extended k needs wavenumbers
// below LAST.
NKCOM::NKCOM(const refinement::Grid& grid) : XAXIS(capacity), XAXIS2(capacity), KXPROD(capacity) {
    for (int i = 0; i < capacity; ++i) {
        const Extended x = grid.wavenumber(i);
        XAXIS[i] = single(x);
        // Squared before rounding, so this can differ in the last digit from the square of XAXIS.
        XAXIS2[i] = single(x * x);
    }
}

void KKNCALC(Run& run, float CRITWN, NKCOM& nkcom) {
    // 0 stands for no critical wavenumber. Taken literally it would lie FIRST / DX steps away,
    // 2000 for a start at 4000 and a step of 2, and would select KKTM.
    const int NCRIT = CRITWN == 0 ? 0 : critical_count(run, CRITWN);
    if (++run.speccom.NTRANS == 1 || run.settings.NADD >= 0) {
        nkcom.NK = extend_k(run);
    }
    // Done on every call, even when the extension is kept, because k may have changed since the
    // last one.
    for (int i = 0; i < nkcom.NK; ++i) {
        nkcom.KXPROD[i] = nkcom.XAXIS[i] * run.KSPEC[i];
    }
    transform(run, NCRIT, nkcom);
    for (int i = 0; i < run.speccom.grid.NPTS; ++i) {
        run.NSPEC[i] += run.settings.NINF;
    }
    run.require_finite("n", run.NSPEC);
}

std::string line_before_transform(const platform::DateTime& time) {
    return "  BEFORE KK, TIME IS " + time_of_day(time);
}

std::string line_after_transform(const platform::DateTime& time) {
    return "  AFTER  KK, TIME IS " + time_of_day(time);
}

}  // namespace mirq
