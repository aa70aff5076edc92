// The arithmetic of all four programs: formulas run in extended precision and are rounded where stored.
//
// A declared type is a rounding point, and results depend on it to the last bit. A lone sum, product or
// quotient of two floats is written without `Extended`: it rounds to the same float either way.
// Points are numbered from 0 throughout the code, and ranges of points exclude their end.
#pragma once

#include <algorithm>

namespace platform {

/// 80 bits on x86-64, 64 of them significand.
using Extended = long double;

constexpr float single(Extended value) {
    return static_cast<float>(value);
}

/// `value` truncated toward zero. It saturates at a billion, far beyond any count of points.
constexpr int truncated(Extended value) {
    constexpr Extended limit = 1e9;
    return static_cast<int>(std::clamp(value, -limit, limit));
}

}  // namespace platform
