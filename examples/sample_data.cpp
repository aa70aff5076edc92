// The spectrometer and the referee of scripts/example.sh. It works in the current directory:
//
//   sample-data make               writes the liquid's spectra
//   sample-data judge NRF1 NRF2    holds the two calibrated NRF and both refinements against the truth
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "examples/liquid.h"
#include "platform/decimal.h"
#include "spcfile/spectrum_file.h"

namespace {

using spcfile::FileName;
using spcfile::Io;
using spcfile::SPCREC;

constexpr double true_NRF = 6.25;
constexpr SPCREC measured_range{.NPTS = 1651, .FIRST = 4000, .LAST = 700, .RESOL = 4};
// The step is 700 / 350 = 2 cm-1, the same as the 3300 / 1650 of the measured range, so the points
// of both spectra coincide where they overlap, from 800 to 700.
constexpr SPCREC far_infrared{.NPTS = 351, .FIRST = 800, .LAST = 100, .RESOL = 4};

std::vector<float> truth(const SPCREC& axis, double (*quantity)(double)) {
    return liquid::sampled(axis.FIRST, axis.LAST, axis.NPTS, quantity);
}

void make(Io& io) {
    // The lambda captures nothing, true_NRF being a constant, and so converts to the plain
    // function pointer that truth takes.
    const auto patr = [](double wavenumber) { return liquid::patr(wavenumber, true_NRF); };
    SCWRITE(io, FileName("liquid.spc"), truth(measured_range, patr), measured_range);
    SCWRITE(io, FileName("rs.spc"), truth(measured_range, liquid::Rs), measured_range);
    SCWRITE(io, FileName("kextra.spc"), truth(far_infrared, liquid::k), far_infrared);
}

// Reads a refined spectrum and returns its largest absolute deviation from the exact values. The
// comparison goes by index, so the file has to be on the grid of measured_range.
double largest_error(Io& io, const std::string& name, double (*quantity)(double)) {
    const std::vector<float> expected = truth(measured_range, quantity);
    std::vector<float> found(expected.size());
    SPCREC record;
    READSC(io, FileName(name), found, record);
    double largest = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        largest = std::max(largest, std::abs(double{found[i]} - expected[i]));
    }
    return largest;
}

// Needs the n and k files of both refinements in the current directory. The two NRF values come as
// text from the command line.
void judge(Io& io, const std::string& automatic_NRF, const std::string& manual_NRF) {
    bool all_close = true;
    // Prints a result and remembers whether it passed. An error equal to the allowance still
    // passes.
    const auto row = [&](const std::string& program, const std::string& quantity, double error,
                         double allowed) {
        std::printf("%-17s%-20s%13.6f%10.4f\n", program.c_str(), quantity.c_str(), error, allowed);
        all_close = all_close && error <= allowed;
    };
    // Text that is not a number counts as 0, which gives an error of 6.25 and fails either
    // allowance.
    const auto nrf_error = [](const std::string& NRF) {
        return std::abs(platform::parse_real<double>(NRF).value_or(0) - true_NRF);
    };
    std::printf("%-17s%-20s%13s%10s\n", "program", "result", "largest error", "allowed");
    row("lombirax", "NRF = " + automatic_NRF, nrf_error(automatic_NRF), 0.001);
    row("lombirax-manual", "NRF = " + manual_NRF, nrf_error(manual_NRF), 0.01);
    for (const std::string program : {"zavo", "mirq"}) {
        row(program, "n in " + program + "_n.spc", largest_error(io, program + "_n.spc", liquid::n), 0.0005);
        row(program, "k in " + program + "_k.spc", largest_error(io, program + "_k.spc", liquid::k), 0.0001);
    }
    // The verdict waits until the whole table is printed, so one bad result does not hide the
    // others.
    if (!all_close) {
        throw platform::Error("results", "an error is larger than allowed");
    }
}

// The number of arguments is checked before any is looked at, so an empty command line ends in the
// usage error too.
void work(platform::Machine& machine) {
    Io io(machine);
    const std::vector<std::string>& arguments = machine.arguments;
    if (arguments.size() == 1 && arguments[0] == "make") {
        make(io);
    } else if (arguments.size() == 3 && arguments[0] == "judge") {
        judge(io, arguments[1], arguments[2]);
    } else {
        throw platform::Error("usage", "sample-data make | judge NRF1 NRF2");
    }
}

}  // namespace

int main(int argc, char** argv) {
    return platform::run({"sample-data", work}, argc, argv);
}
