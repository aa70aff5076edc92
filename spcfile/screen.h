// The console of ZAVO, MIRQ and LOMBIRAX, where the first character of a line is line control.
//
// That character is not shown. "0" puts an empty line first, "1" a page feed, "+" only returns to the start
// of the cursor's line, and any other starts a new line. A file receives the same line whole.
#pragma once

#include <string_view>

#include "platform/console.h"

namespace spcfile {

class Screen {
public:
    explicit Screen(platform::Console& console) : console_(console) {}

    /// `line` may hold several, with an LF between them.
    void write_line(std::string_view line);

    /// Leaves the cursor after the last character, for an answer or a wait. The next line closes this one.
    void write_open(std::string_view line);

private:
    platform::Console& console_;
};

}  // namespace spcfile
