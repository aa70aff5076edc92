#include "hilbert-nk/fft.h"

#include <cmath>
#include <utility>

namespace zavo {
namespace {

using platform::Extended;
using platform::Route;
using platform::single;

constexpr float pi = 3.1415927F;
constexpr float two_pi = 6.2831855F;

/// The values being transformed: element j is re[j] + i * im[j].
struct Sequence {
    std::span<float> re;
    std::span<float> im;

    [[nodiscard]] int size() const { return static_cast<int>(re.size()); }
};

/// A point c + i * s on the unit circle.
struct Twiddle {
    float c;
    float s;
};

/// The twiddle of `steps` times `angle_step`. The cosine takes the product as it is, the sine rounded.
Twiddle twiddle_at(Route route, int steps, float angle_step) {
    const double angle = steps * double{angle_step};  // exact: 14 bits times 24
    const auto rounded_angle = static_cast<float>(angle);
    return {platform::rounded(
                route, [&] { return std::cos(Extended{angle}); },
                [&] { return platform::library_estimate(std::cos(angle)); }),
            platform::rounded(
                route, [&] { return std::sin(Extended{rounded_angle}); },
                [&] { return platform::library_estimate(std::sin(double{rounded_angle})); })};
}

/// The complex product, which adds the two angles.
Twiddle operator*(Twiddle one, Twiddle other) {
    return {single(Extended{one.c} * other.c - Extended{one.s} * other.s),
            single(Extended{one.c} * other.s + Extended{one.s} * other.c)};
}

/// One decimation-in-frequency pass: four-point transforms of elements that lie `span` apart. Their outputs
/// are stored in the bit-reversed order 0, 2, 1, 3.
void radix4_pass(Route route, Sequence z, int span) {
    const float THETA = two_pi / static_cast<float>(4 * span);  // the angle from one column to the next
    for (int column = 0; column < span; ++column) {
        const Twiddle once = twiddle_at(route, column, THETA);
        const Twiddle twice = once * once;
        const Twiddle thrice = once * twice;
        const auto store_turned = [&](int j, Extended re, Extended im, Twiddle turn) {
            z.re[j] = single(column == 0 ? re : re * turn.c + im * turn.s);
            z.im[j] = single(column == 0 ? im : im * turn.c - re * turn.s);
        };
        for (int j0 = column; j0 < z.size(); j0 += 4 * span) {
            const int j1 = j0 + span;
            const int j2 = j1 + span;
            const int j3 = j2 + span;
            const float r1 = z.re[j0] + z.re[j2];
            const float r2 = z.re[j0] - z.re[j2];
            const float r3 = z.re[j1] + z.re[j3];
            const float r4 = z.re[j1] - z.re[j3];
            const float t1 = z.im[j0] + z.im[j2];
            const float t2 = z.im[j0] - z.im[j2];
            const float t3 = z.im[j1] + z.im[j3];
            const float t4 = z.im[j1] - z.im[j3];
            z.re[j0] = r1 + r3;
            z.im[j0] = t1 + t3;
            store_turned(j1, Extended{r1} - r3, Extended{t1} - t3, twice);
            store_turned(j2, Extended{r2} + t4, Extended{t2} - r4, once);
            store_turned(j3, Extended{r2} - t4, Extended{t2} + r4, thrice);
        }
    }
}

/// Two-point transforms of neighbours, which need no twiddle and so treat each part by itself.
void radix2_pass(std::span<float> part) {
    for (std::size_t j = 0; j < part.size(); j += 2) {
        const float sum = part[j] + part[j + 1];
        part[j + 1] = part[j] - part[j + 1];
        part[j] = sum;
    }
}

void undo_bit_reversal(Sequence z) {
    for (int j = 0, reversed = 0; j < z.size(); ++j) {
        if (j < reversed) {
            std::swap(z.re[j], z.re[reversed]);
            std::swap(z.im[j], z.im[reversed]);
        }
        // Add one, with the carry running from the top bit down.
        int bit = z.size() / 2;
        for (; (reversed & bit) != 0; bit /= 2) {
            reversed ^= bit;
        }
        reversed |= bit;
    }
}

/// From the transform of the packed pairs to that of the real sequence. Each twiddle is the one before it
/// turned by a step, rounding and all.
void unpack(Route route, Sequence z) {
    Twiddle step = twiddle_at(route, 1, pi / static_cast<float>(z.size()));
    step.s = -step.s;
    Twiddle turn{1.0F, 0.0F};
    for (int j = 1; j <= z.size() / 2; ++j) {
        const int mirror = z.size() - j;
        turn = turn * step;
        const float sum_re = z.re[j] + z.re[mirror];
        const float sum_im = z.im[j] + z.im[mirror];
        const float difference_re = z.re[j] - z.re[mirror];
        const float difference_im = z.im[j] - z.im[mirror];
        const float e = single(Extended{turn.c} * difference_re - Extended{turn.s} * sum_im);
        const float f = single(Extended{turn.c} * sum_im + Extended{turn.s} * difference_re);
        z.re[j] = single((Extended{sum_re} + f) * 0.5F);
        z.im[j] = single((Extended{difference_im} - e) * 0.5F);
        if (mirror != j) {
            z.re[mirror] = single((Extended{sum_re} - f) * 0.5F);
            z.im[mirror] = single(-((Extended{difference_im} + e) * 0.5F));
        }
    }
    z.re[0] += z.im[0];
    z.im[0] = 0.0F;
}

}  // namespace

void REALFFT(Route route, int LFFT, std::span<float> FFTRE, std::span<float> FFTIM) {
    const int NFFT = 1 << LFFT;
    const Sequence z{FFTRE.first(NFFT), FFTIM.first(NFFT)};
    for (int span = NFFT / 4; span >= 1; span /= 4) {
        radix4_pass(route, z, span);
    }
    if (LFFT % 2 == 1) {
        radix2_pass(z.re);
        radix2_pass(z.im);
    }
    undo_bit_reversal(z);
    unpack(route, z);
}

}  // namespace zavo
