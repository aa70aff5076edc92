#include "hilbert-nk/hilbert.h"

#include <algorithm>
#include <bit>

#include "hilbert-nk/extension.h"
#include "hilbert-nk/fft.h"
#include "spcfile/layout.h"

namespace zavo {
namespace {

/// Value `position` of the real sequence that the arrays hold in pairs.
float& real_value(FftArrays& arrays, int position) {
    return (position % 2 == 0 ? arrays.FFTRE : arrays.FFTIM)[position / 2];
}

void clear_pairs(FftArrays& arrays, int begin, int end) {
    std::fill(arrays.FFTRE.begin() + begin, arrays.FFTRE.begin() + end, 0.0F);
    std::fill(arrays.FFTIM.begin() + begin, arrays.FFTIM.begin() + end, 0.0F);
}

void extend_k(refinement::Run& run, std::span<float> KSPEC) {
    int NK = run.speccom.grid.NPTS;
    if (run.settings.NADD < 0) {
        NK = KEXTRA(run.io, run.files.name_of(refinement::Role::extra_k), run.speccom.grid, KSPEC);
    }
    NK = KADDPTS(run.settings, KSPEC, NK);
    std::ranges::fill(KSPEC.subspan(NK), 0.0F);
}

}  // namespace

void n_from_k(platform::Route route, float NINF, std::span<const float> KSPEC, int NZEXP,
              std::span<float> NSPEC, FftArrays& arrays) {
    // Without zero fill, the length is the first power of two above NGRID.
    const int NGRID = static_cast<int>(KSPEC.size());
    const int least_LFFT = static_cast<int>(std::bit_width(KSPEC.size()));
    if (NZEXP > FftArrays::longest_LFFT - least_LFFT) {
        throw platform::Stop(" TOO MANY DATA POINTS!!! (MAX: 16K)");
    }
    const int LFFT = least_LFFT + NZEXP;
    const int NFFT = 1 << LFFT;

    // k as an odd sequence of 2 * NFFT values. Its centre, position NFFT, lies one step beyond 0 cm-1.
    const int start = NFFT - NGRID;
    clear_pairs(arrays, 0, NFFT);
    for (int i = 0; i < NGRID; ++i) {
        real_value(arrays, start + i) = KSPEC[i];
        real_value(arrays, 2 * NFFT - (start + i)) = -KSPEC[i];
    }
    REALFFT(route, LFFT, arrays.FFTRE, arrays.FFTIM);

    // The imaginary parts are the sine transform of k, and the cosine transform of that is n - NINF.
    for (int m = 0; m < NFFT; ++m) {
        real_value(arrays, m) = arrays.FFTIM[m];
    }
    clear_pairs(arrays, NFFT / 2, NFFT);
    REALFFT(route, LFFT, arrays.FFTRE, arrays.FFTIM);

    for (int i = 0; i < std::ssize(NSPEC); ++i) {
        NSPEC[i] = platform::single(platform::Extended{arrays.FFTRE[start + i]} / NFFT + NINF);
    }
}

void HILBERT(refinement::Run& run, const Settings& settings, int NGRID, FftArrays& arrays) {
    run.io.screen.write_open("  DOING HILBERT TRANSFORM (VERSION 06/91)......");
    const std::span KSPEC = std::span(run.KSPEC).first(NGRID);
    if (++run.speccom.NTRANS == 1 || settings.NADD >= 0) {
        extend_k(run, KSPEC);
    }
    n_from_k(run.io.machine.route, settings.NINF, KSPEC, settings.NZEXP,
             std::span(run.NSPEC).first(run.speccom.grid.NPTS), arrays);
    run.require_finite("n", run.NSPEC);
    run.io.screen.write_line(spcfile::free_line());
}

}  // namespace zavo
