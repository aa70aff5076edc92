/*
 * Reads reals through a stream with the classic locale, and holds a number to be printed as its
 * full decimal expansion. Decimal keeps the digits apart from the power of ten of the first one,
 * so scaling changes only the exponent, and round_at and digits work on text without further
 * binary rounding.
 */
#include "platform/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>

namespace platform {

template <std::floating_point Real>
std::optional<Real> parse_real(std::string_view text) {
    // Refuses what the stream would let through, such as leading blanks.
    if (text.find_first_not_of("0123456789+-.Ee") != std::string_view::npos) {
        return std::nullopt;
    }
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    Real value{};
    // The whole text must be used up: 1.5.2 would otherwise pass as 1.5.
    if (stream >> value && stream.eof()) {
        return value;
    }
    return std::nullopt;
}

template std::optional<float> parse_real(std::string_view);
template std::optional<double> parse_real(std::string_view);

Decimal::Decimal(double value, int scale) {
    if (value == 0.0) {
        return;
    }
    constexpr int most_digits = 767;  // of any double written out in full
    // The 16 extra characters hold the leading digit, the point and an exponent such as e-308.
    std::array<char, most_digits + 16> buffer{};
    char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
                                    std::chars_format::scientific, most_digits)
                          .ptr;
    char* const mark = std::find(buffer.data(), end, 'e');
    digits_.assign(buffer.data(), mark);
    std::erase(digits_, '.');
    exponent_ = std::stoi(std::string(mark + 1, end)) + scale;
}

void Decimal::round_at(int place) {
    // Read before the digits are cut. One digit decides, since halves go away from zero.
    const bool upward = digits(place - 1, place - 1)[0] >= '5';
    digits_ = digits(exponent_, place);
    if (!upward) {
        return;
    }
    // Trailing nines become zeros, which need not be stored, and carry into the digit before them.
    digits_.erase(digits_.find_last_not_of('9') + 1);
    // Nothing but nines, or no digit at all, was left: 99.5 rounded at place 0 becomes a 1 with
    // exponent 2, and 0.7 a 1 with exponent 0.
    if (digits_.empty()) {
        digits_.push_back('1');
        ++exponent_;
    } else {
        ++digits_.back();
    }
}

std::string Decimal::digits(int high, int low) const {
    std::string text;
    for (int place = high; place >= low; --place) {
        // Places outside the stored digits read as 0 on both sides, so 2.5 from place 2 to -1
        // gives 0025.
        const int index = exponent_ - place;
        text += index >= 0 && index < std::ssize(digits_) ? digits_[index] : '0';
    }
    return text;
}

}  // namespace platform
