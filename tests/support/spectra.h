// Spectra for tests, with an encoder and a decoder that owe nothing to the library's.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "examples/liquid.h"

namespace support {

struct Spectrum {
    float first = 0;
    float last = 0;
    std::vector<float> y = {};
    std::string resolution = " 4.00   ";
    char memo = 'm';  ///< fills the memo block
};

std::string encode(const Spectrum& spectrum);
Spectrum decode(const std::string& bytes);
Spectrum load_spectrum(const std::string& name);

template <class Quantity>
Spectrum spectrum_of(float first, float last, int count, Quantity quantity) {
    return {first, last, liquid::sampled(first, last, count, quantity)};
}

/// The synthetic liquid as a cell of so many reflections measures it.
Spectrum measured(float first, float last, int count, double reflections);

/// The largest distance of `spectrum` from `truth`.
double largest_error(const Spectrum& spectrum, double (*truth)(double));

/// `bytes` with `patch` written over those from `offset` on.
std::string patched(std::string bytes, std::size_t offset, const std::string& patch);
std::string bytes_of(float value);

/// Seeded values from `low` to `high`, the same on every machine.
std::vector<float> noise(std::uint32_t seed, int count, double low, double high);

/// For an exact comparison, in which the two zeros differ and a NaN equals itself.
std::vector<std::uint32_t> bits_of(std::span<const float> values);

/// A checksum that changes with any one bit of `values`, though not with an even number of signs: where both
/// sides are at hand, compare `bits_of` them. The checksums that tests expect were worked out apart from this
/// code, in exact rational arithmetic with each rounding made explicit.
std::uint32_t fingerprint(std::span<const float> values);

}  // namespace support
