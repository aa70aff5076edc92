// n from k by a discrete Hilbert transform over all wavenumbers from `FIRST` down to 0 cm-1.
#pragma once

#include <span>
#include <vector>

#include "hilbert-nk/inputs.h"
#include "platform/estimate.h"
#include "refinement/run.h"

namespace zavo {

/// Scratch for the longest transform.
struct FftArrays {
    static constexpr int longest_LFFT = 14;

    std::vector<float> FFTRE = std::vector<float>(1 << longest_LFFT);
    std::vector<float> FFTIM = std::vector<float>(1 << longest_LFFT);
};

/// n = NINF + (2 / pi) * principal value of the integral of v' k(v') / (v'^2 - v^2) dv', at each point of
/// `NSPEC`, from the k of the whole grid in `KSPEC`.
///
/// The transform takes k to be periodic, and each step of `NZEXP` moves its images twice as far away. A
/// transform too long for the arrays stops the run.
void n_from_k(platform::Route route, float NINF, std::span<const float> KSPEC, int NZEXP,
              std::span<float> NSPEC, FftArrays& arrays);

/// Extends the run's k to all `NGRID` points and replaces its n. With a negative `NADD`, the extension made
/// for the first transform serves all later ones.
void HILBERT(refinement::Run& run, const Settings& settings, int NGRID, FftArrays& arrays);

}  // namespace zavo
