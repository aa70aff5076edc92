/*
 * Calculates the optical constants and reflectances of a model liquid against a rod. The complex
 * permittivity, a sum over the bands, is the source of everything: its square root gives n and k,
 * and together with the rod's index it gives the s and p reflectances behind Rs and patr. No state
 * is kept, so the functions can be called in any order.
 */
#include "examples/liquid.h"

#include <array>
#include <cmath>
#include <complex>

namespace liquid {
namespace {

using Complex = std::complex<double>;

struct Oscillator {
    double centre;
    double width;
    double strength;
};

constexpr std::array<Oscillator, 5> bands{
    {{2940, 70, 0.003}, {1720, 30, 0.003}, {1440, 40, 0.002}, {1060, 36, 0.007}, {520, 50, 0.006}}};

Complex permittivity(double wavenumber) {
    Complex sum = n_infinity * n_infinity;
    for (const auto& [centre, width, strength] : bands) {
        // The negative imaginary part makes k positive. At its own centre the band at 2940 adds i
        // * 0.003 * 2940 / 70 = 0.126i.
        sum += strength * centre * centre /
               Complex(centre * centre - wavenumber * wavenumber, -width * wavenumber);
    }
    return sum;
}

struct Reflectances {
    double s;
    double p;
};

/// Fresnel's formulas, from the components of the wave vector normal to the surface.
Reflectances reflect(double wavenumber) {
    const double rod = rod_index(wavenumber) * rod_index(wavenumber);
    const Complex sample = permittivity(wavenumber);
    const double in_rod = std::sqrt(rod / 2);
    // At 45 degrees the squared sine is 1/2, so rod / 2 is the squared component along the
    // surface, the same on both sides.
    const Complex in_sample = std::sqrt(sample - rod / 2);
    return {std::norm((in_rod - in_sample) / (in_rod + in_sample)),
            std::norm((sample * in_rod - rod * in_sample) / (sample * in_rod + rod * in_sample))};
}

}  // namespace

double n(double wavenumber) {
    return std::sqrt(permittivity(wavenumber)).real();
}

double k(double wavenumber) {
    return std::sqrt(permittivity(wavenumber)).imag();
}

double rod_index(double wavenumber) {
    return 2.45 - 45 / wavenumber;
}

double Rs(double wavenumber) {
    return reflect(wavenumber).s;
}

double patr(double wavenumber, double reflections) {
    const auto [s, p] = reflect(wavenumber);
    // Each polarisation keeps its own reflectance through all reflections, so the powers are taken
    // before the mean.
    return -std::log10((std::pow(s, reflections) + std::pow(p, reflections)) / 2);
}

}  // namespace liquid
