#include "kk-nk/maclaurin.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mirq {
namespace {

using platform::Extended;

/// The definition.
Extended plain_sum(int i, int JBEG, int JEND, const Terms& terms) {
    Extended sum = 0;
    for (int j = JBEG; j < JEND; j += 2) {
        sum += terms.KXPROD[j] / (Extended{terms.XAXIS2[j]} - terms.XAXIS2[i]);
    }
    return terms.KKFACT * sum;
}

/// The sums of several points in double precision, side by side so that they fill the vector registers.
struct alignas(32) Batch {
    static constexpr int size = 64;

    std::array<double, size> square{};     ///< XAXIS2 of each point
    std::array<double, size> sum{};        ///< of its terms
    std::array<double, size> magnitude{};  ///< the sum of their absolute values
};

/// Adds two terms over one denominator, a/x + b/y = (ay + bx) / xy, as division is the slow step. Products
/// and quotients of a few floats can neither overflow nor underflow a double.
WITH_WIDEST_VECTORS void add_pair(Batch& batch, double a, double square_a, double b, double square_b) {
    for (int lane = 0; lane < Batch::size; ++lane) {
        const double x = square_a - batch.square[lane];
        const double y = square_b - batch.square[lane];
        const double reciprocal = 1.0 / (x * y);
        const double term_a = a * y * reciprocal;
        const double term_b = b * x * reciprocal;
        batch.sum[lane] += term_a + term_b;
        batch.magnitude[lane] += std::abs(term_a) + std::abs(term_b);
    }
}

void add_terms(Batch& batch, int JBEG, int JEND, const Terms& terms) {
    int j = JBEG;
    for (; j + 2 < JEND; j += 4) {
        add_pair(batch, terms.KXPROD[j], terms.XAXIS2[j], terms.KXPROD[j + 2], terms.XAXIS2[j + 2]);
    }
    if (j < JEND) {
        add_pair(batch, terms.KXPROD[j], terms.XAXIS2[j], 0.0, terms.XAXIS2[j]);
    }
}

/// Each term takes 7 roundings on its way into a pair, one more with each pair that is added, and one from
/// the factor. The plain sum is 2048 times as precise. One roundoff per term and 16 more cover all of that,
/// with about half to spare.
platform::Estimate estimate_sum(const Batch& batch, int lane, int term_count, float KKFACT) {
    return {KKFACT * batch.sum[lane],
            std::abs(KKFACT) * batch.magnitude[lane] * (term_count + 16) * platform::roundoff};
}

}  // namespace

void MACSUM(int IBEG, int IEND, int ISTEP, int JBEG, int JEND, const Terms& terms, std::span<float> NSPEC) {
    const int term_count = std::max(0, (JEND - JBEG + 1) / 2);
    for (int start = IBEG; start < IEND; start += Batch::size * ISTEP) {
        const int lanes = std::min(Batch::size, (IEND - start + ISTEP - 1) / ISTEP);
        Batch batch;
        if (terms.route == platform::Route::fast) {
            for (int lane = 0; lane < lanes; ++lane) {
                batch.square[lane] = terms.XAXIS2[start + lane * ISTEP];
            }
            add_terms(batch, JBEG, JEND, terms);
        }
        for (int lane = 0; lane < lanes; ++lane) {
            const int i = start + lane * ISTEP;
            NSPEC[i] = platform::rounded(
                terms.route, [&] { return plain_sum(i, JBEG, JEND, terms); },
                [&] { return estimate_sum(batch, lane, term_count, terms.KKFACT); });
        }
    }
}

}  // namespace mirq
