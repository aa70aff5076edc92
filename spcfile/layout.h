// Printed lines: the fields of a laid-out line, and free-format lines.
//
// A field is right-aligned, and a value that does not fit fills it with asterisks. A number is rounded once,
// halves away from zero: at the field's last digit or, for a float, at its seventh if that comes first.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "spcfile/file_name.h"

namespace spcfile {

/// Zeros in front make up `least_digits`.
std::string integer_field(int value, int width, int least_digits = 1);

/// `value` times 10 to the power `scale`, with no zero before the point: .5000, -.00.
template <std::floating_point Real>
std::string fixed_field(Real value, int width, int decimals, int scale = 0);

/// As 1.23400E-04; the exponent of a double has three digits.
template <std::floating_point Real>
std::string exponent_field(Real value, int width, int decimals);

/// Collects the items of a free-format line; see `free_line`.
class FreeLine {
public:
    void add(std::string_view text);
    void add(const FileName& name) { add(name.padded()); }
    void add(int value);
    void add(float value);
    void add(double value);

    [[nodiscard]] const std::string& text() const { return text_; }

private:
    void add_number(std::string field);
    void make_room(std::size_t columns);

    std::string text_ = " ";
    std::size_t columns_used_ = 0;
    bool after_number_ = false;
};

/// One blank, then the items with nothing between them: a text as it is, an integer in 11 columns, a float
/// in 15 and a double in 24, one column more after another number. What does not fit into 79 columns goes on
/// after an LF and another blank.
template <class... Items>
std::string free_line(const Items&... items) {
    FreeLine line;
    (line.add(items), ...);
    return line.text();
}

}  // namespace spcfile
