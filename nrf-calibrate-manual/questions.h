// Questions at the terminal. Each is repeated, without a remark, until its answer is valid.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/terminal.h"

namespace lombirax_manual {

/// Writes `question` on `row`, and clears the rest of the row for the answer.
void put_question(platform::Terminal& terminal, int row, std::string_view question);

/// The first word that is a number, on whichever line it is typed. The rest of that line is ignored.
float ask_number(platform::Terminal& terminal, int row, std::string_view question);

/// The first character of the next line typed, in upper case; a blank for an empty line.
char read_letter(platform::Terminal& terminal);

/// Asks at the cursor, and takes Y or N.
bool ask_yes_or_no(platform::Terminal& terminal, std::string_view question);

/// Reads a line into `name`, appends `extension` whatever was typed, and cuts the whole to `longest`
/// characters. Returns the file of that name if it opens.
std::optional<platform::File> open_typed_name(platform::Terminal& terminal, std::string_view extension,
                                              std::size_t longest, std::string& name);

/// Removes the first word from `text` and returns it, empty if there is none. Words are parted by blanks and
/// control characters.
std::string take_word(std::string& text);

}  // namespace lombirax_manual
