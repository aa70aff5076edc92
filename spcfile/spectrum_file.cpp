/*
 * Converts between spectrum files and a record with an array of float points. READSC borrows a
 * unit, decodes the header, then the points, and gives the unit back; write_spectrum checks the
 * points, encodes the whole file in memory and only then replaces the file on disk. Points are
 * stored as 32-bit integers that share one exponent, chosen by exponent_for and undone by
 * decode_points. Both directions refuse points that are not finite.
 */
#include "spcfile/spectrum_file.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/arithmetic.h"
#include "platform/bytes.h"
#include "platform/decimal.h"
#include "spcfile/layout.h"

namespace spcfile {
namespace {

using platform::Error;
using platform::load;
using platform::store;

constexpr std::size_t header_size = 256;
constexpr std::size_t point_size = 4;
constexpr std::uint8_t our_version = 0x4D;

/// Where the header's fields begin. `FLAGS` at 0 and the 32 `SPARE` bytes at 32 are written as zeros.
namespace offset {
constexpr std::size_t VERSION = 1;
constexpr std::size_t IEXP = 2;  ///< a stored integer `IY` stands for IY * 2^(IEXP - 32)
constexpr std::size_t NPTS = 4;  ///< stored as a float
constexpr std::size_t FIRST = 8;
constexpr std::size_t LAST = 12;
constexpr std::size_t XTYPE = 16;
constexpr std::size_t YTYPE = 17;
constexpr std::size_t YEAR = 18;
constexpr std::size_t MONTH = 20;
constexpr std::size_t DAY = 21;
constexpr std::size_t HOUR = 22;
constexpr std::size_t MINUTE = 23;
constexpr std::size_t RESTEXT = 24;  ///< `RESOL` as 8 characters
constexpr std::size_t MEMO = 64;
}  // namespace offset

/// A point is stored with its high 16 bits first.
std::uint32_t swap_words(std::uint32_t bits) {
    // Turning by 16 bits is its own inverse, so reading and writing share this function:
    // 0x12345678 becomes 0x56781234, and back.
    return std::rotl(bits, 16);
}

void require_finite(const std::string& path, std::span<const float> Y) {
    const auto bad = std::ranges::find_if(Y, [](float y) { return !std::isfinite(y); });
    if (bad != Y.end()) {
        throw Error(path, "point ", bad - Y.begin() + 1, " is not a finite number");
    }
}

/// The first four characters of `RESTEXT`, without their blanks. Digits with no point among them count
/// tenths, and what is no number counts 0.
float decode_resolution(std::string_view header) {
    // With its blanks removed, "40" has no point and gives 4.0, and "4.0" gives the same.
    std::string text(header.substr(offset::RESTEXT, 4));
    std::erase(text, ' ');
    const float value = platform::parse_real<float>(text).value_or(0.0F);
    return text.find('.') == std::string::npos ? value / 10.0F : value;
}

SPCREC decode_header(const std::string& path, std::string_view header, std::size_t capacity) {
    const auto VERSION = load<std::uint8_t>(header, offset::VERSION);
    if (VERSION == 0x4B || VERSION == 0x4C) {
        throw Error(path, "version byte ", VERSION == 0x4B ? "0x4B" : "0x4C",
                    " marks another layout of spectrum file; only that of 0x4D can be read");
    }
    const auto count = load<float>(header, offset::NPTS);
    // This has to come before the conversion to an integer, which is undefined for a NaN or a
    // value out of range.
    if (!std::isfinite(count) || count < 0) {
        throw Error(path, "the number of points is given as ", count);
    }
    // The fraction is dropped before comparing, as the conversion below drops it too: 100.7 points
    // fit a capacity of 100. A capacity of at most 32767 keeps the count within NPTS.
    if (std::trunc(count) > static_cast<float>(capacity)) {
        throw TooManyPoints(path, "the spectrum has ", count, " points, but the limit is ", capacity);
    }
    const SPCREC record{.NPTS = static_cast<std::int16_t>(count),
                        .FIRST = load<float>(header, offset::FIRST),
                        .LAST = load<float>(header, offset::LAST),
                        .XTYPE = load<std::uint8_t>(header, offset::XTYPE),
                        .YTYPE = load<std::uint8_t>(header, offset::YTYPE),
                        .RESOL = decode_resolution(header),
                        .MEMO = load<decltype(SPCREC::MEMO)>(header, offset::MEMO)};
    if (!std::isfinite(record.FIRST) || !std::isfinite(record.LAST)) {
        throw Error(path, "the axis ends must be finite, found ", record.FIRST, " and ", record.LAST);
    }
    return record;
}

void decode_points(std::string_view points, int IEXP, std::span<float> Y) {
    for (std::size_t i = 0; i < Y.size(); ++i) {
        const auto IY = static_cast<std::int32_t>(swap_words(load<std::uint32_t>(points, i * point_size)));
        // With IEXP = 1 a stored 2^30 gives 2^30 * 2^-31 = 0.5.
        Y[i] = platform::single(std::ldexp(static_cast<double>(IY), IEXP - 32));
    }
}

/// The `IEXP` that scales the largest magnitude into [0.25, 0.5), and so its `IY` into [2^30, 2^31).
std::int16_t exponent_for(std::span<const float> Y) {
    // MINMAX reads its first element even for an empty range, so this case must leave before the
    // call.
    if (Y.empty()) {
        return 0;
    }
    const auto [YMAX, YMIN] = MINMAX(Y, 0, static_cast<int>(Y.size()));
    const float largest = std::max(std::abs(YMAX), std::abs(YMIN));
    // Zero has no binary exponent for std::ilogb to find.
    if (largest == 0) {
        throw platform::Stop("NO VALUE GT ZERO");
    }
    // For a largest value of 0.5, ilogb gives -1 and IEXP is 1, so the value is stored as 0.5 *
    // 2^31 = 2^30. One more than ilogb would let a value just below a power of two reach almost
    // 2^32 and overflow the signed integer.
    return static_cast<std::int16_t>(std::ilogb(largest) + 2);
}

std::string encode(std::span<const float> Y, const SPCREC& record, const platform::DateTime& now) {
    const std::int16_t IEXP = exponent_for(Y);
    // The zero fill supplies each header byte that no store below sets.
    std::string bytes(header_size + Y.size() * point_size, '\0');
    store(bytes, offset::VERSION, our_version);
    store(bytes, offset::IEXP, IEXP);
    store(bytes, offset::NPTS, static_cast<float>(record.NPTS));
    store(bytes, offset::FIRST, record.FIRST);
    store(bytes, offset::LAST, record.LAST);
    store(bytes, offset::XTYPE, record.XTYPE);
    store(bytes, offset::YTYPE, record.YTYPE);
    store(bytes, offset::YEAR, static_cast<std::int16_t>(now.year));
    store(bytes, offset::MONTH, static_cast<std::uint8_t>(now.month));
    store(bytes, offset::DAY, static_cast<std::uint8_t>(now.day));
    store(bytes, offset::HOUR, static_cast<std::uint8_t>(now.hour));
    store(bytes, offset::MINUTE, static_cast<std::uint8_t>(now.minute));
    // The first four characters are those that decode_resolution reads back; the other four
    // complete the field.
    std::ranges::copy(fixed_field(record.RESOL, 4, 1) + "0   ", &bytes[offset::RESTEXT]);
    store(bytes, offset::MEMO, record.MEMO);

    // The smallest float, 2^-149, has IEXP = -147, which gives the exponent 32 + 147 = 179.
    const double factor = std::ldexp(1.0, 32 - IEXP);  // Up to 2^179, which no float could hold.
    for (std::size_t i = 0; i < Y.size(); ++i) {
        // The conversion cuts toward zero, so a stored point is off by less than one step of
        // 2^(IEXP - 32).
        const auto IY = static_cast<std::int32_t>(Y[i] * factor);
        store(bytes, header_size + i * point_size, swap_words(static_cast<std::uint32_t>(IY)));
    }
    return bytes;
}

platform::File open_spectrum(const std::string& path) {
    try {
        return platform::File::for_reading(path);
    } catch (const platform::OpenError& error) {
        // A missing file keeps its own exception, which callers can tell apart; other failures to
        // open become a Stop.
        if (error.file_is_missing()) {
            throw;
        }
        throw platform::Stop("ERROR OPENING SPECTRA-CALC FILE IN READSC");
    }
}

}  // namespace

ReadResult READSC(Io& io, const FileName& FNAME, std::span<float> Y, SPCREC& record) {
    std::int16_t IU = 0;
    GETCHAN(io.pool, IU);
    const std::string path = io.path_for(IU, FNAME);
    // The pool's slot owns the open file, and PUTCHAN closes it there.
    platform::File& file = io.pool.file_on(IU) = open_spectrum(path);

    const std::string header = file.read(header_size, "its header");
    record = decode_header(path, header, Y.size());
    // decode_header has refused counts below zero or beyond Y, so first stays within the span.
    // Elements behind NPTS keep their old values.
    Y = Y.first(record.NPTS);
    decode_points(file.read(Y.size() * point_size, "its points"), load<std::int16_t>(header, offset::IEXP),
                  Y);
    // Checked after decoding, because a large IEXP in the file can scale a point to infinity.
    require_finite(path, Y);
    return {path, PUTCHAN(io.pool, io.screen, IU)};
}

void write_spectrum(Io& io, int unit, const FileName& FNAME, std::span<const float> Y, const SPCREC& record) {
    const std::string path = io.path_for(unit, FNAME);
    // A negative NPTS counts as no points. Y must hold at least NPTS elements.
    Y = Y.first(std::max<int>(record.NPTS, 0));
    require_finite(path, Y);
    try {
        // encode finishes before replace_file is entered, so its Stop for a spectrum of zeros
        // comes before the file is touched.
        platform::replace_file(path, encode(Y, record, io.machine.clock()));
    } catch (const platform::OpenError&) {
        throw platform::Stop("ERROR OPENING SPECTRA-CALC FILE IN SCWRITE");
    }
}

Status SCWRITE(Io& io, const FileName& FNAME, std::span<const float> Y, const SPCREC& record) {
    write_spectrum(io, spectrum_writer_unit, FNAME, Y, record);
    return Status::none;
}

Extremes MINMAX(std::span<const float> Y, int I1, int I2) {
    // I1 must be a valid index even if the range is empty.
    Extremes extremes{Y[I1], Y[I1]};
    for (int j = I1; j < I2; ++j) {
        extremes.YMAX = std::max(extremes.YMAX, Y[j]);
        extremes.YMIN = std::min(extremes.YMIN, Y[j]);
    }
    return extremes;
}

}  // namespace spcfile
