/*
 * Turns numbers into fields of fixed width and strings items into free-format lines. The real
 * fields round a `Decimal` once, take their digits from it and leave sign and width to `field`.
 * `FreeLine` picks the form of a real by its size and breaks the line where the next piece would
 * not fit.
 */
#include "spcfile/layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/decimal.h"
#include "platform/text.h"

namespace spcfile {
namespace {

using platform::Decimal;

constexpr std::size_t free_line_columns = 79;

std::string asterisks(int width) {
    return std::string(width, '*');
}

/// The field that holds `magnitude` with its sign.
std::string field(bool negative, const std::string& magnitude, int width) {
    const std::string text = negative ? '-' + magnitude : magnitude;
    // The minus sign needs a column too: -123 in a width of 3 gives ***.
    return std::ssize(text) > width ? asterisks(width) : platform::right_aligned(text, width);
}

std::string digits_of(int value, int least_digits) {
    // `llabs` widens first, since the most negative `int` has no positive counterpart in `int`.
    const std::string digits = std::to_string(std::llabs(value));
    return std::string(std::max<std::ptrdiff_t>(least_digits - std::ssize(digits), 0), '0') + digits;
}

/// Rounds at the power of ten `place`, or sooner where a `Real` has no more digits to show.
template <std::floating_point Real>
void round_for_print(Decimal& number, int place) {
    constexpr int float_digits = 7;
    // The coarser place wins. The float 123456.78 has exponent 5, so its seventh digit is at -1,
    // and two decimals asked for still mean rounding at the tenths.
    number.round_at(std::same_as<Real, float> ? std::max(place, number.exponent() - float_digits + 1)
                                              : place);
}

template <std::floating_point Real>
std::string free_field(Real value, int width, int decimals) {
    const Real magnitude = std::abs(value);
    // Zero goes to the exponent form. So does a NaN, which fails both comparisons and ends as
    // asterisks.
    return magnitude >= 1 && magnitude < 1e7 ? fixed_field(value, width, decimals)
                                             : exponent_field(value, width, decimals);
}

}  // namespace

std::string integer_field(int value, int width, int least_digits) {
    return field(value < 0, digits_of(value, least_digits), width);
}

template <std::floating_point Real>
std::string fixed_field(Real value, int width, int decimals, int scale) {
    if (!std::isfinite(value)) {
        return asterisks(width);
    }
    Decimal number(value, scale);
    round_for_print<Real>(number, -decimals);
    const std::string whole = number.digits(number.exponent(), 0);
    // The sign comes from the value before rounding, so -0.001 with two decimals gives -.00.
    return field(value < 0, (whole == "0" ? "" : whole) + '.' + number.digits(-1, -decimals), width);
}

template <std::floating_point Real>
std::string exponent_field(Real value, int width, int decimals) {
    if (!std::isfinite(value)) {
        return asterisks(width);
    }
    Decimal number(value);
    round_for_print<Real>(number, number.exponent() - decimals);
    // Read again because rounding may carry: 9.9996 with three decimals becomes 1.000E+01.
    const int exponent = number.exponent();
    const std::string significand =
        number.digits(exponent, exponent) + '.' + number.digits(exponent - 1, exponent - decimals);
    const std::string power = digits_of(exponent, std::same_as<Real, float> ? 2 : 3);
    return field(value < 0, significand + (exponent < 0 ? "E-" : "E+") + power, width);
}

template std::string fixed_field(float, int, int, int);
template std::string fixed_field(double, int, int, int);
template std::string exponent_field(float, int, int);
template std::string exponent_field(double, int, int);

void FreeLine::add(std::string_view text) {
    for (const char character : text) {
        // Text is placed one character at a time and may break within a word, while a number moves
        // to the next line whole.
        make_room(1);
        text_ += character;
    }
    after_number_ = false;
}

void FreeLine::add(int value) {
    add_number(integer_field(value, 11));
}

void FreeLine::add(float value) {
    add_number(free_field(value, 15, 6));
}

void FreeLine::add(double value) {
    add_number(free_field(value, 24, 15));
}

void FreeLine::add_number(std::string field) {
    if (after_number_) {
        field = ' ' + field;
    }
    make_room(field.size());
    text_ += field;
    after_number_ = true;
}

void FreeLine::make_room(std::size_t columns) {
    // The blank that starts each line is not counted. With 70 columns used, a field of 15 would
    // reach 85, so it opens a new line.
    if (columns_used_ + columns > free_line_columns) {
        text_ += "\n ";
        columns_used_ = 0;
    }
    columns_used_ += columns;
}

}  // namespace spcfile
