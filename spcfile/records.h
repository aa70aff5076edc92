// Free-format records, the form of every text file that ZAVO, MIRQ and LOMBIRAX read.
//
// A record starts on a new line and takes as many lines as its variables need; the rest of its last line is
// passed over, also after an error. Blanks, tabs, line ends or one comma separate the values. A text stands
// in apostrophes, and two in a row inside it mean one. r*value repeats a value r times. A null value (two
// commas in a row, r* alone, an empty text) leaves its variable as it was; a slash leaves all the rest.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace spcfile {

class RecordReader {
public:
    /// What a variable got.
    enum class Found { value, null, slash, end_of_file };

    explicit RecordReader(platform::File file);

    /// One record into variables of type `std::string`, `int`, `float` or `double`.
    template <class... Variables>
    void read(Variables&... variables) {
        start_record();
        read_on(variables...);
    }

    /// The same, but the end of the file gives false instead of an error.
    template <class... Variables>
    [[nodiscard]] bool read_unless_ended(Variables&... variables) {
        start_record();
        return ((next(variables) != Found::end_of_file) && ...);
    }

    /// The first character of the next line, a blank if it is empty.
    char read_character();

    /// With `read_on` or `next`, reads a record whose length is not fixed.
    void start_record();

    template <class... Variables>
    void read_on(Variables&... variables) {
        (require(next(variables)), ...);
    }

    template <class Variable>
    Found next(Variable& variable) {
        const Found found = next_item();
        if (found == Found::value) {
            convert(variable);
        }
        return found;
    }

    [[nodiscard]] const std::string& file_name() const { return file_name_; }

    /// The file and the line read last, for a message.
    [[nodiscard]] std::string place() const;

private:
    struct Item {
        Found found = Found::null;
        std::string text = {};
        bool quoted = false;
        int repeats_left = 0;
    };

    bool take_line();
    bool skip_blanks();
    Found next_item();
    Item scan_item();
    int scan_repeat_count();
    std::string scan_quoted();
    std::string_view scan_word();

    void require(Found found) const;
    [[noreturn]] void reject(std::string_view rule) const;
    void convert(std::string& variable) const;
    void convert(int& variable) const;
    void convert(float& variable) const;
    void convert(double& variable) const;
    template <class Real>
    Real real() const;

    std::string file_name_;
    std::vector<std::string> lines_;
    std::size_t lines_taken_ = 0;
    std::string_view rest_;   ///< what is unread of the line taken last
    bool comma_due_ = false;  ///< a comma here would only end the value before it
    Item item_;
};

}  // namespace spcfile
