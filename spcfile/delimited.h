// Delimited texts: a message between two copies of its first character, always a backslash here.
#pragma once

#include <string_view>

#include "spcfile/screen.h"
#include "spcfile/status.h"

namespace spcfile {

/// Sets `L` to the number of characters of `STR` before the first of the `marks`, looking from the second
/// character to the hundredth. Without one it fails, and `L` stays as it was.
Status length_before(std::string_view marks, std::string_view STR, int& L);

/// `length_before` the closing delimiter.
Status DLMPOS(std::string_view STR, int& L);

/// `length_before` the first blank.
Status BLNKLEN(std::string_view STR, int& L);

/// Shows the message of the delimited text `MSG` as one line; without a closing delimiter, all of the rest.
void PRTDLM(Screen& screen, std::string_view MSG);

}  // namespace spcfile
