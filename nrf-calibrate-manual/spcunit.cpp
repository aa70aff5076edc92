/*
 * Opens a spectrum file by its typed name and turns its scaled integers into floats. GETSPCNM must
 * come first, as it leaves the open file in the SPCUNIT. LOADSPC then reads the 256-byte header,
 * which settles the number of points, the axis and the exponent, and after it the points
 * themselves, which need all of these to be sized and scaled.
 */
#include "nrf-calibrate-manual/spcunit.h"

#include <cmath>
#include <optional>
#include <utility>

#include "nrf-calibrate-manual/questions.h"
#include "platform/arithmetic.h"
#include "platform/bytes.h"

namespace lombirax_manual {
namespace {

using platform::Error;
using platform::load;

void READHDR(SPCUNIT& spectrum, std::size_t capacity) {
    const std::string HDRBUF = spectrum.file.read(256, "its header");
    const auto VERSION = load<std::uint8_t>(HDRBUF, 1);
    spectrum.IEXP = load<std::int16_t>(HDRBUF, 2);
    const float count = std::nearbyint(load<float>(HDRBUF, 4));
    spectrum.FIRST = load<float>(HDRBUF, 8);
    spectrum.LAST = load<float>(HDRBUF, 12);

    // Tested before the other fields, so that a file of another layout is reported as such and not
    // for an odd number of points.
    if (VERSION == 0x4B || VERSION == 0x4C) {
        throw Error(spectrum.INNAME, "version byte ", VERSION == 0x4B ? "0x4B" : "0x4C",
                    " marks another layout of spectrum file; only that of 0x4D can be read");
    }
    // Written as a negated range so that a NaN count fails as well; the conversion to int below
    // relies on it.
    if (!(count >= 2 && count <= static_cast<float>(capacity))) {
        throw Error(spectrum.INNAME, "the number of points must be from 2 to ", capacity, ", found ", count);
    }
    spectrum.NPTS = static_cast<int>(count);
    // There is one step fewer than there are points: 1801 points from 4000 to 400 give -3600 /
    // 1800 = -2.
    spectrum.XSTEP =
        platform::single((platform::Extended{spectrum.LAST} - spectrum.FIRST) / (spectrum.NPTS - 1));
    if (spectrum.XSTEP == 0 || !std::isfinite(spectrum.XSTEP)) {
        throw Error(spectrum.INNAME, "the axis ends must be finite and apart, found ", spectrum.FIRST,
                    " and ", spectrum.LAST);
    }
}

/// The value of a point stored as its high word `W1` and its low word `W2`, in a file whose `IEXP` is `E`.
float SCALEY(std::uint16_t W1, std::uint16_t W2, int E) {
    // The sum is formed unsigned and then read as signed, so W1 = 0xFFFF with W2 = 0 is -65536.
    // For W1 = 0x4000, W2 = 0 and E = 1 the result is 2^30 * 2^-31 = 0.5.
    const auto IY = static_cast<std::int32_t>(W1 * 65536U + W2);
    return platform::single(std::ldexp(static_cast<double>(IY), E - 32));
}

void READDATA(SPCUNIT& spectrum, std::span<float> Y) {
    const std::string words = spectrum.file.read(4 * Y.size(), "its points");
    // All the bytes are in memory now, so the file is given up before they are converted.
    spectrum.file = {};
    for (std::size_t i = 0; i < Y.size(); ++i) {
        Y[i] =
            SCALEY(load<std::uint16_t>(words, 4 * i), load<std::uint16_t>(words, 4 * i + 2), spectrum.IEXP);
        // A large IEXP can carry a value beyond the range of a float.
        if (!std::isfinite(Y[i])) {
            throw Error(spectrum.INNAME, "point ", i + 1, " is not a finite number");
        }
    }
}

}  // namespace

void GETSPCNM(platform::Terminal& terminal, std::string_view SPCLABEL, SPCUNIT& spectrum) {
    constexpr std::size_t longest_name = 255;
    for (;;) {
        terminal.write(platform::join("Enter name of ", SPCLABEL, " file: (.spc extension assumed) "));
        if (std::optional<platform::File> file =
                open_typed_name(terminal, ".spc", longest_name, spectrum.INNAME)) {
            spectrum.file = std::move(*file);
            return;
        }
        terminal.ring_bell();
        terminal.write_line("File does not exist!  Please try again.");
    }
}

void LOADSPC(platform::Terminal& terminal, SPCUNIT& spectrum, std::span<float> Y) {
    // The header is checked against the size of Y first, which is what makes taking the first NPTS
    // elements below valid.
    READHDR(spectrum, Y.size());
    terminal.write("reading file.....");
    READDATA(spectrum, Y.first(spectrum.NPTS));
}

}  // namespace lombirax_manual
