/*
 * Checks list-directed reading of records: separators, nulls, repeat counts, slashes, quoted texts
 * and the errors for malformed values. Each test writes its text to in.txt through reader_of and
 * reads into variables that already hold a value, because a null must leave the variable as it
 * was. Reading a further record afterwards shows that the rest of a record is dropped.
 */
#include "spcfile/records.h"

#include <gmock/gmock.h>

#include "tests/support/runs.h"
#include "tests/support/scratch.h"

namespace spcfile {
namespace {

using namespace support;

// The reader outlives scratch, so it must not have to open in.txt by name again later.
RecordReader reader_of(const std::string& text) {
    const Scratch scratch;
    write_file("in.txt", text);
    return RecordReader(platform::File::for_reading("in.txt"));
}

TEST(Records, FollowTheRulesOfSeparatorsNullsRepeatsAndSlashes) {
    // A value of 9 in an expected triple marks a null. One comma next to blanks or line ends is a
    // single separator, but two commas enclose a null even across lines. In 2* 3 the count without
    // a value gives two nulls, and repeats left over from 7*3 do not reach the next record.
    const std::pair<std::string, std::array<float, 3>> cases[] = {
        {"1 2\t3 and a remark", {1, 2, 3}},
        {"\n1 ,\n\n2\n, 3,4", {1, 2, 3}},
        {"+.5 5. -1D-1", {0.5F, 5, -0.1F}},
        {"1e2,2E+1,3d0", {100, 20, 3}},
        {",2,,", {9, 2, 9}},
        {"1,\n,3", {1, 9, 3}},
        {"2*1.5 7*3", {1.5F, 1.5F, 3}},
        {"2* 3", {9, 9, 3}},
        {"1/ 2 3", {1, 9, 9}},
        // The last lies just above halfway between two floats; by way of a double it would round down.
        {"1E-45 1E-60 1.00000005960464477539062500001", {0x1p-149F, 0, 1 + 0x1p-23F}},
    };
    for (const auto& [text, expected] : cases) {
        RecordReader records = reader_of(text + "\n42\n");
        std::array<float, 3> values{9, 9, 9};
        int next_record = 0;
        records.read(values[0], values[1], values[2]);
        records.read(next_record);
        EXPECT_EQ(values, expected) << text;
        EXPECT_EQ(next_record, 42) << text;
    }
}

TEST(Records, TextsStandInApostrophes) {
    // A doubled apostrophe stands for one, an empty text leaves its variable alone, and a line
    // break inside a text is dropped together with its carriage return.
    RecordReader records = reader_of("'it''s, a/b' '' 'two\r\nlines' -2147483648 0.1\n\n'N'");
    std::array<std::string, 3> texts{"", "kept", ""};
    int integer = 0;
    double real = 0;
    records.read(texts[0], texts[1], texts[2], integer, real);
    EXPECT_THAT(texts, testing::ElementsAre("it's, a/b", "kept", "twolines"));
    EXPECT_EQ(integer, -2147483647 - 1);
    EXPECT_EQ(real, 0.1);
    // An empty record reads as a blank and is used up by that, so the next call sees the
    // apostrophe of 'N'. After this last record, read_unless_ended reports the end while
    // read_character throws.
    EXPECT_EQ(records.read_character(), ' ');
    EXPECT_EQ(records.read_character(), '\'');
    EXPECT_FALSE(records.read_unless_ended(integer));
    EXPECT_THROW(records.read_character(), platform::Error);
}

TEST(Records, ErrorsGiveTheLineAndTheValue) {
    // An unclosed text is reported at the line where it opens, not where the file ends. The value
    // 2147483648 is one above the largest int, 1E39 is beyond a float, and a control character is
    // shown as a question mark. MatchesRegex must match the whole message, hence the trailing .*
    // in many entries.
    const std::pair<std::string, std::string> cases[] = {
        {"\nrod.txt", "line 2: a file name or keyword must stand in apostrophes, found rod.txt"},
        {"'open\n1 2", "line 1: .*closing apostrophe.*"},
        {"'a' 1.0 1", "line 1: expected an integer.*found 1.0"},
        {"'a' 2147483648 1", "line 1: expected an integer.*found 2147483648"},
        {"'a' +-1 1", "line 1: expected an integer.*"},
        {"'a' 1\n'2'", "line 2: expected a number.*found '2'"},
        {"'a' 1 1E39", "line 1: expected a number.*found 1E39"},
        {"'a' 1 nan", "line 1: expected a number.*found nan"},
        {"'a' 1 1E", "line 1: expected a number.*found 1E"},
        {"'a' 1 1.2.3", "line 1: expected a number.*found 1.2.3"},
        {"'a' 1 \033x", "line 1: expected a number.*found \\?x"},
        {"'a' 0*1", "line 1: a repeat count.*found 0\\*"},
        {"'a'\n1\n", "line 2: the file ends.*"},
    };
    for (const auto& [text, message] : cases) {
        RecordReader records = reader_of(text);
        std::string name;
        int integer = 0;
        float real = 0;
        EXPECT_THAT(failure_of([&] { records.read(name, integer, real); }),
                    testing::MatchesRegex("in.txt, " + message));
    }
}

}  // namespace
}  // namespace spcfile
