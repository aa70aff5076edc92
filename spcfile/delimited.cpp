/*
 * Finds where a marked text ends and shows delimited messages without their delimiters.
 */
#include "spcfile/delimited.h"

#include <string>

namespace spcfile {

Status length_before(std::string_view marks, std::string_view STR, int& L) {
    constexpr std::size_t longest_text = 100;
    const std::size_t position = STR.substr(0, longest_text).find_first_of(marks, 1);
    if (position == std::string_view::npos) {
        return Status::failed;
    }
    L = static_cast<int>(position);
    return Status::done;
}

Status DLMPOS(std::string_view STR, int& L) {
    return length_before(STR.substr(0, 1), STR, L);
}

Status BLNKLEN(std::string_view STR, int& L) {
    return length_before(" ", STR, L);
}

void PRTDLM(Screen& screen, std::string_view MSG) {
    // `DLMPOS` leaves `L` alone when it fails, so this value then shows the whole text.
    int L = static_cast<int>(MSG.size());
    DLMPOS(MSG, L);
    std::string line(MSG.substr(0, L));
    if (!line.empty()) {
        line.front() = ' ';
    }
    screen.write_line(line);
}

}  // namespace spcfile
