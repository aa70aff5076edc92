// A made-up liquid and rod whose optical constants are known exactly. Wavenumbers are in cm-1.
//
// Everything here comes from textbook formulas in complex arithmetic, and nothing from the programs' code.
#pragma once

#include <vector>

namespace liquid {

/// n far above the highest band.
inline constexpr double n_infinity = 1.33;

/// The optical constants of a few Lorentz oscillators, one of them below 700 cm-1.
double n(double wavenumber);
double k(double wavenumber);

double rod_index(double wavenumber);

/// The s-polarised reflectance of one reflection at 45 degrees.
double Rs(double wavenumber);

/// Of unpolarised light after so many reflections.
double patr(double wavenumber, double reflections);

/// `quantity` at `count` evenly spaced wavenumbers from `first` to `last`.
template <class Quantity>
std::vector<float> sampled(double first, double last, int count, Quantity quantity) {
    std::vector<float> values(count);
    for (int i = 0; i < count; ++i) {
        values[i] = static_cast<float>(quantity(first + i * (last - first) / (count - 1)));
    }
    return values;
}

}  // namespace liquid
