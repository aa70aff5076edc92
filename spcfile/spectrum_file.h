// Spectrum files (.spc): evenly spaced points behind a 256-byte header. docs/reference.md has the layout.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/failure.h"
#include "spcfile/file_name.h"
#include "spcfile/io.h"
#include "spcfile/status.h"

namespace spcfile {

/// What is exchanged with a spectrum file besides its name `FNAME` and its points `Y`. The last four items
/// are never interpreted, only carried from a file that was read into the files made from it.
struct SPCREC {
    std::int16_t NPTS = 0;         ///< number of points
    float FIRST = 0;               ///< wavenumber of the first point [cm-1]
    float LAST = 0;                ///< wavenumber of the last point [cm-1]
    std::uint8_t XTYPE = 0;        ///< code of the x units
    std::uint8_t YTYPE = 0;        ///< code of the y units
    float RESOL = 0;               ///< resolution; a file keeps one decimal of it
    std::array<char, 192> MEMO{};  ///< memo block
};

/// A file holds more points than its reader has room for.
class TooManyPoints : public platform::Error {
public:
    using Error::Error;
};

struct ReadResult {
    std::string path;  ///< what `FNAME` stood for, to name the file in messages
    Status ISTAT;      ///< `failed` if the file would not close; it has been read all the same
};

/// Reads a file into `record` and the first `NPTS` elements of `Y`, which holds at most 32767. Every number
/// that it returns is finite. A file that exists but cannot be opened stops the run.
ReadResult READSC(Io& io, const FileName& FNAME, std::span<float> Y, SPCREC& record);

/// Creates or replaces a file with the first `NPTS` elements of `Y`, through `unit`. A spectrum of zeros
/// alone, or a file that cannot be opened, stops the run. Whatever fails, an older file stays intact.
void write_spectrum(Io& io, int unit, const FileName& FNAME, std::span<const float> Y, const SPCREC& record);

/// `write_spectrum` through the writer's own unit. It has no status to report.
Status SCWRITE(Io& io, const FileName& FNAME, std::span<const float> Y, const SPCREC& record);

struct Extremes {
    float YMAX;
    float YMIN;
};

/// The largest and smallest element from `I1` up to `I2`; `Y[I1]` for both if that range is empty.
Extremes MINMAX(std::span<const float> Y, int I1, int I2);

}  // namespace spcfile
