// Lines and columns of plain text.
#pragma once

#include <algorithm>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The next line without its LF or CR LF, or nothing at the end of the text. The last line needs no line
/// end, and a character of code 26 ends the text.
inline std::optional<std::string> next_line(std::istream& text) {
    std::string line;
    if (!std::getline(text, line)) {
        return std::nullopt;
    }
    if (const std::size_t end_mark = line.find('\x1A'); end_mark != std::string::npos) {
        text.setstate(std::ios::failbit);
        if (end_mark == 0) {
            return std::nullopt;
        }
        line.resize(end_mark);
    }
    if (line.ends_with('\r')) {
        line.pop_back();
    }
    return line;
}

/// `text` with blanks in front up to `width` columns. A longer text stays whole.
inline std::string right_aligned(std::string_view text, std::size_t width) {
    return std::string(width - std::min(width, text.size()), ' ').append(text);
}

inline std::string_view without_trailing_blanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// For the letters A to Z alone, whatever the locale.
constexpr char upper_case(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

}  // namespace platform
