// The two ways in which a run fails. `platform::run` turns them into a message and an exit status.
#pragma once

#include <algorithm>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// Texts and numbers joined for a message; reals show up to 7 digits.
template <class... Words>
std::string join(const Words&... words) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(7);
    (text << ... << words);
    return text.str();
}

/// How a message names a line of a text file; the first is line 1.
inline std::string place_of_line(std::string_view file, std::size_t line) {
    return join(file, ", line ", line);
}

/// Ends the run with one of the program's own stop texts on the console, and exit status 2.
class Stop : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Ends the run with one line on standard error, and exit status 1.
class Error : public std::runtime_error {
public:
    /// `place` is the file, with its line if it is text. `words` say what is wrong, with the value or limit.
    template <class... Words>
    explicit Error(std::string_view place, const Words&... words)
        : std::runtime_error(printable(join(place, ": ", words...))) {}

private:
    /// A message may quote a damaged file, and must still be one harmless line.
    static std::string printable(std::string message) {
        const auto is_control = [](unsigned char character) { return character < ' ' || character == 0x7F; };
        std::replace_if(message.begin(), message.end(), is_control, '?');
        return message;
    }
};

}  // namespace platform
