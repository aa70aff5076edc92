/*
 * Pins down the exact characters of printed output: single number fields, free-format lines and
 * the screen's handling of the control character that opens a line. The layout tests compare
 * returned strings with tables of expected text. The screen test sends a sequence through one
 * Host, because each line's output depends on whether the line before was left open.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "spcfile/layout.h"
#include "spcfile/screen.h"
#include "tests/support/runs.h"

namespace spcfile {
namespace {

TEST(Layout, FieldsRoundOnceAndFillWithAsterisks) {
    // Ties go away from zero, as in 4000.25 to 4000.3, and the zero before the point is dropped. A
    // float gives at most seven significant digits and then zeros, so 1234.5678F ends in 568000
    // where the double ends in 567800. A value too wide after rounding fills the field: 99.96
    // would need the five characters of 100.0. The fourth argument of fixed_field is a power of
    // ten, so 1.234E-4 prints as 123.4.
    const std::pair<std::string, std::string> cases[] = {
        {fixed_field(0.5F, 7, 4), "  .5000"},
        {fixed_field(0.0F, 8, 2), "     .00"},
        {fixed_field(-0.001F, 5, 2), " -.00"},
        {fixed_field(4000.25F, 6, 1), "4000.3"},
        {fixed_field(-0.125, 5, 2), " -.13"},
        {fixed_field(0.0051F, 4, 2), " .01"},
        {fixed_field(0.0009F, 4, 2), " .00"},
        {fixed_field(9.996F, 5, 2), "10.00"},
        {fixed_field(99.96F, 4, 1), "****"},
        {fixed_field(1234.5678F, 12, 6), " 1234.568000"},
        {fixed_field(1234.5678, 12, 6), " 1234.567800"},
        {fixed_field(0.12499999F, 4, 2), " .12"},  // Rounding to seven digits first would give .13.
        {fixed_field(1.234E-4, 11, 1, 6), "      123.4"},
        {fixed_field(12.345678F, 11, 1, 6), " 12345680.0"},
        {fixed_field(0.0, 5, 1, 6), "   .0"},
        {fixed_field(INFINITY, 3, 1), "***"},
        {exponent_field(-33.40174F, 13, 5), " -3.34017E+01"},
        {exponent_field(9.999996E-5F, 13, 5), "  1.00000E-04"},
        {integer_field(-160, 5), " -160"},
        {integer_field(10000, 4), "****"},
        {integer_field(5, 3, 2), " 05"},
    };
    for (const auto& [printed, expected] : cases) {
        EXPECT_EQ(printed, expected);
    }
}

TEST(Layout, FreeLinesSpaceAndWrapTheirItems) {
    // With the leading blank, 70 characters leave 9 of 80 columns. A text is split there and goes
    // on after a new blank, while a number moves whole to the next line.
    const std::string wide(70, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {free_line(), " "},
        {free_line("a ", FileName("k.spc"), "|"), " a k.spc       |"},
        {free_line(7, -2147483647 - 1, "x", 1), "           7 -2147483648x          1"},
        {free_line(19.81212F), "       19.812120"},
        {free_line(1.234E-4F), "    1.234000E-04"},
        {free_line(0.0F), "    0.000000E+00"},
        {free_line(-9999999.0F), " -9999999.000000"},
        {free_line(1E7F), "    1.000000E+07"},
        {free_line(2.5, 0.25), "        2.500000000000000   2.500000000000000E-001"},
        {free_line(wide, "0123456789"), " " + wide + "012345678\n 9"},
        {free_line(wide, 1), " " + wide + "\n           1"},
    };
    for (const auto& [printed, expected] : cases) {
        EXPECT_EQ(printed, expected);
    }
}

// A blank starts a new line, 0 leaves an empty line first, 1 gives a form feed and + returns to
// the start of the open line. The character after a line break inside a text is obeyed as well, so
// the second line loses one of its two blanks.
TEST(Screen, ObeysTheFirstCharacterAndDoesNotShowIt) {
    support::Host host;
    Screen& screen = host.io.screen;
    screen.write_line(" first\n  second");
    screen.write_line("");
    screen.write_open("\\wait");
    screen.write_line("+done");
    screen.write_open(" open");
    screen.write_line("0spaced");
    screen.write_line("1page");
    EXPECT_EQ(host.output.str(), "first\n second\n\nwait\rdone\nopen\n\nspaced\n\fpage\n");
}

}  // namespace
}  // namespace spcfile
