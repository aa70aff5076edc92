/*
 * Turns the lines of a text file into typed values, one item at a time. A variable passes through
 * next, which gets an item from next_item and converts it only if it holds a value; scan_item does
 * the real parsing. The unread part of the current line, the pending comma and the current item
 * with its repeats carry over from call to call, and start_record clears them. Errors name the
 * file and the line taken last, or the line where an unclosed text began.
 */
#include "spcfile/records.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <utility>

#include "platform/decimal.h"

namespace spcfile {
namespace {

using platform::Error;

constexpr std::string_view blanks = " \t";
constexpr std::string_view separators = " \t,/";
constexpr std::string_view digits = "0123456789";
constexpr char apostrophe = '\'';

/// Removes up to `count` characters from the front of `text` and returns them.
std::string_view take(std::string_view& text, std::size_t count) {
    const std::string_view front = text.substr(0, count);
    text.remove_prefix(front.size());
    return front;
}

/// Removes `character` from the front of `text` if it stands there.
bool take_if(std::string_view& text, char character) {
    return text.starts_with(character) && !take(text, 1).empty();
}

// The whole text must be a number that fits an int, so "12x", an empty text and an overflow all
// give nothing. std::from_chars takes no plus sign, hence its removal first; without the extra
// test "+-5" would then pass as -5.
std::optional<int> parse_integer(std::string_view text) {
    if (take_if(text, '+') && text.starts_with('-')) {
        return std::nullopt;
    }
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    return fault == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

RecordReader::RecordReader(platform::File file) : file_name_(file.name()), lines_(file.read_lines()) {}

std::string RecordReader::place() const {
    return platform::place_of_line(file_name_, std::max<std::size_t>(lines_taken_, 1));
}

void RecordReader::start_record() {
    // An empty rest_ makes the next scan take a new line. Clearing item_ drops repeats that were
    // not used up and ends the effect of a slash.
    rest_ = {};
    comma_due_ = false;
    item_ = {};
}

char RecordReader::read_character() {
    require(take_line() ? Found::value : Found::end_of_file);
    // The character stays in rest_, so a following read_on still sees it, while start_record would
    // drop the line.
    return rest_.empty() ? ' ' : rest_.front();
}

bool RecordReader::take_line() {
    if (lines_taken_ == lines_.size()) {
        return false;
    }
    rest_ = lines_[lines_taken_++];
    return true;
}

/// Goes on to the next character that is not blank, on whatever line; false if there is none.
bool RecordReader::skip_blanks() {
    do {
        // On a line of blanks the search gives npos, and take then removes the whole line, which
        // sends the loop to the next one.
        take(rest_, rest_.find_first_not_of(blanks));
    } while (rest_.empty() && take_line());
    return !rest_.empty();
}

RecordReader::Found RecordReader::next_item() {
    // For 3*1.5 the scan returns the first value with repeats_left at 2, and the next two calls
    // only count down. A slash is not scanned past: it is returned again until start_record resets
    // item_.
    if (item_.repeats_left > 0) {
        --item_.repeats_left;
    } else if (item_.found != Found::slash) {
        item_ = scan_item();
    }
    return item_.found;
}

RecordReader::Item RecordReader::scan_item() {
    // The comma that ends a value is taken only when the next item is wanted. In "1,,2" the second
    // scan takes the first comma and stops at the other, which gives a null; the third takes that
    // comma and finds 2.
    if (std::exchange(comma_due_, false) && skip_blanks()) {
        take_if(rest_, ',');
    }
    if (!skip_blanks()) {
        return {Found::end_of_file};
    }
    if (take_if(rest_, '/')) {
        return {Found::slash};
    }
    comma_due_ = true;
    // The count must come off first, as the apostrophe of 2*'A' stands behind it.
    Item item{.repeats_left = scan_repeat_count() - 1};
    item.quoted = take_if(rest_, apostrophe);
    item.text = item.quoted ? scan_quoted() : scan_word();
    item.found = item.quoted || !item.text.empty() ? Found::value : Found::null;
    return item;
}

/// The r of r*, or 1 where there is none.
int RecordReader::scan_repeat_count() {
    const std::size_t length = rest_.find_first_not_of(digits);
    if (length == 0 || length == std::string_view::npos || rest_[length] != '*') {
        return 1;
    }
    const std::string_view text = take(rest_, length + 1);
    // A count too large for an int becomes 0 here and is refused along with a plain 0.
    const int count = parse_integer(text.substr(0, length)).value_or(0);
    if (count < 1) {
        throw Error(place(), "a repeat count must be a positive integer, found ", text);
    }
    return count;
}

/// From just behind the opening apostrophe.
std::string RecordReader::scan_quoted() {
    const std::string opening_place = place();
    std::string text;
    for (;;) {
        // Without an apostrophe on this line, the rest of it is taken and the text goes on with
        // the next line, with nothing put between them. 'IT''S' is gathered as IT, then an
        // apostrophe, then S.
        text += take(rest_, rest_.find(apostrophe));
        if (!take_if(rest_, apostrophe)) {
            if (!take_line()) {
                throw Error(opening_place, "the file ends before the closing apostrophe of a text");
            }
        } else if (take_if(rest_, apostrophe)) {
            text += apostrophe;
        } else {
            return text;
        }
    }
}

std::string_view RecordReader::scan_word() {
    // The separator stays in rest_, so the slash of "4000/" becomes the next item.
    return take(rest_, rest_.find_first_of(separators));
}

void RecordReader::require(Found found) const {
    if (found == Found::end_of_file) {
        throw Error(place(), "the file ends where another value is needed");
    }
}

void RecordReader::reject(std::string_view rule) const {
    constexpr std::size_t longest_shown = 40;
    const std::string_view quote = item_.quoted ? "'" : "";
    throw Error(place(), rule, ", found ", quote, item_.text.substr(0, longest_shown), quote);
}

void RecordReader::convert(std::string& variable) const {
    if (!item_.quoted) {
        reject("a file name or keyword must stand in apostrophes");
    }
    if (!item_.text.empty()) {
        variable = item_.text;
    }
}

void RecordReader::convert(int& variable) const {
    const std::optional<int> value = parse_integer(item_.text);
    if (item_.quoted || !value) {
        reject("expected an integer from -2147483648 to 2147483647");
    }
    variable = *value;
}

template <class Real>
Real RecordReader::real() const {
    // Works on a copy, so that reject can show the text as it stands in the file. An exponent such
    // as 1.5D3 is parsed as 1.5E3.
    std::string text = item_.text;
    std::ranges::replace(text, 'D', 'E');
    std::ranges::replace(text, 'd', 'e');
    const std::optional<Real> value = platform::parse_real<Real>(text);
    if (item_.quoted || !value) {
        reject(platform::join("expected a number of at most ", std::numeric_limits<Real>::max(), " in size"));
    }
    return *value;
}

void RecordReader::convert(float& variable) const {
    variable = real<float>();
}

void RecordReader::convert(double& variable) const {
    variable = real<double>();
}

}  // namespace spcfile
