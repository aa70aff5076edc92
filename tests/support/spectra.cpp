/*
 * Builds spectra, turns them into file bytes and back, and measures how far they lie from a known
 * curve. The encoder and decoder share one layout: a 256-byte header, then four bytes a point,
 * scaled by a common power of two. The rest makes repeatable noise and compares floats by their
 * bits.
 */
#include "tests/support/spectra.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "tests/support/scratch.h"

namespace support {
namespace {

template <class Value>
Value value_at(const std::string& bytes, std::size_t offset) {
    // Asking for the last byte first makes at() check the whole value: a float at offset 8 needs
    // byte 11.
    Value value{};
    std::memcpy(&value, &bytes.at(offset + sizeof value - 1) + 1 - sizeof value, sizeof value);
    return value;
}

std::string word(std::int32_t bits) {
    return {static_cast<char>(bits), static_cast<char>(bits >> 8)};
}

}  // namespace

std::string bytes_of(float value) {
    const auto bits = std::bit_cast<std::int32_t>(value);
    return word(bits) + word(bits >> 16);
}

std::string encode(const Spectrum& spectrum) {
    // Ends as the least exponent, from -100 up, with every |y| below half of 2^exponent, so that
    // the scaled values fit a signed 32-bit integer. A peak of 1.0 gives 2, and is stored as 2^30.
    int exponent = -100;
    for (const float y : spectrum.y) {
        while (std::abs(y) >= std::ldexp(0.5, exponent)) {
            ++exponent;
        }
    }
    // The parts add up to 256 bytes only if `resolution` has exactly 8 characters.
    std::string bytes = word(0x4D00) + word(exponent) + bytes_of(static_cast<float>(spectrum.y.size())) +
                        bytes_of(spectrum.first) + bytes_of(spectrum.last) + "\x01\x02" +
                        std::string(6, '\0') + spectrum.resolution + std::string(32, '\0') +
                        std::string(192, spectrum.memo);
    for (const double y : spectrum.y) {
        const auto stored = static_cast<std::int32_t>(std::ldexp(y, 32 - exponent));
        // The high word goes first, though each word has its low byte first: 2^30 becomes 00 40 00
        // 00.
        bytes += word(stored >> 16) + word(stored);
    }
    return bytes;
}

Spectrum decode(const std::string& bytes) {
    Spectrum spectrum{value_at<float>(bytes, 8), value_at<float>(bytes, 12),
                      std::vector<float>(static_cast<std::size_t>(value_at<float>(bytes, 4))),
                      bytes.substr(24, 8), bytes.at(64)};
    for (std::size_t i = 0; i < spectrum.y.size(); ++i) {
        // Only the high word carries the sign: -1 is stored as -1 and 65535, and -65536 + 65535
        // gives -1 again.
        const double stored = value_at<std::int16_t>(bytes, 256 + 4 * i) * 65536.0 +
                              value_at<std::uint16_t>(bytes, 258 + 4 * i);
        spectrum.y[i] = static_cast<float>(std::ldexp(stored, value_at<std::int16_t>(bytes, 2) - 32));
    }
    return spectrum;
}

Spectrum load_spectrum(const std::string& name) {
    return decode(read_file(name));
}

Spectrum measured(float first, float last, int count, double reflections) {
    return spectrum_of(first, last, count,
                       [&](double wavenumber) { return liquid::patr(wavenumber, reflections); });
}

double largest_error(const Spectrum& spectrum, double (*truth)(double)) {
    const Spectrum expected =
        spectrum_of(spectrum.first, spectrum.last, static_cast<int>(spectrum.y.size()), truth);
    double largest = 0;
    for (std::size_t i = 0; i < spectrum.y.size(); ++i) {
        largest = std::max(largest, std::abs(double{spectrum.y[i]} - expected.y[i]));
    }
    return largest;
}

std::string patched(std::string bytes, std::size_t offset, const std::string& patch) {
    std::ranges::copy(patch, &bytes.at(offset));
    return bytes;
}

std::vector<float> noise(std::uint32_t seed, int count, double low, double high) {
    std::vector<float> values(count);
    for (float& value : values) {
        // Unsigned arithmetic wraps modulo 2^32, and the upper 24 bits then make a fraction from 0
        // to just below 1.
        seed = seed * 1664525 + 1013904223;
        value = static_cast<float>(low + (seed >> 8) / 0x1p24 * (high - low));
    }
    return values;
}

std::vector<std::uint32_t> bits_of(std::span<const float> values) {
    std::vector<std::uint32_t> bits;
    for (const float value : values) {
        bits.push_back(std::bit_cast<std::uint32_t>(value));
    }
    return bits;
}

std::uint32_t fingerprint(std::span<const float> values) {
    std::uint32_t sum = 0;
    for (const std::uint32_t bits : bits_of(values)) {
        // The factor is odd, so a flipped sign bit shifts the sum by 2^31 wherever it stands, and
        // two such flips cancel.
        sum = sum * 31 + bits;
    }
    return sum;
}

}  // namespace support
