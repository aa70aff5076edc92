/*
 * Puts a question on the screen, reads a file name and asks again until the answer can be used or
 * too many names were not found. GETNAME and SPCNAME build a PromptStyle and hand it to
 * ask_for_name, which holds the loop; read_name does one round of question and answer. The user's
 * name travels in FNAME, which each round overwrites, so the caller ends up with the last one
 * typed.
 */
#include "spcfile/name_prompt.h"

#include <optional>
#include <string>

#include "spcfile/delimited.h"
#include "spcfile/layout.h"

namespace spcfile {
namespace {

using platform::Presence;

constexpr int most_tries = 4;

PromptStyle library_style() {
    return {.unreadable = {R"(\AN ERROR WAS ENCOUNTERED READING\)", R"(\THAT NAME,  PLEASE RE-ENTER OR\)",
                           R"(\CHOOSE ANOTHER NAME\)"},
            .rejected = {R"(\SOMETHING IS WRONG WITH THE FILENAME\)",
                         R"(\YOU ENTERED.  PLEASE CHECK FOR ERRORS\)", R"(\OR ILLEGAL CHARACTERS\)"}};
}

void show_all(Screen& screen, const std::vector<std::string_view>& messages) {
    for (const std::string_view MSG : messages) {
        PRTDLM(screen, MSG);
    }
}

FileName read_name(Io& io, const PromptStyle& style, std::string_view question) {
    // The question goes through write_open, so its first character acts as line control and is not
    // shown.
    io.screen.write_open(std::string(question) + ' ');
    const std::optional<std::string> answer = io.machine.console.try_read_line();
    if (!answer) {
        show_all(io.screen, style.unreadable);
        throw platform::end_of_input();
    }
    return FileName(*answer);
}

}  // namespace

Status ask_for_name(Io& io, const PromptStyle& style, std::string_view PROMPT, FileName& FNAME,
                    bool MUSTEXIST) {
    int question_length = static_cast<int>(platform::without_trailing_blanks(PROMPT).size());
    Status ISTAT = DLMPOS(PROMPT, question_length);
    // Only the branch for a missing file raises NTRY, so rejected names can go on without limit.
    // The fourth miss makes it 5 and ends the loop.
    for (int NTRY = 1; NTRY <= most_tries;) {
        FNAME = read_name(io, style, PROMPT.substr(0, question_length));
        bool fits = true;
        if (!style.extension.empty()) {
            int base_length = FileName::length;
            // This replaces the status from DLMPOS or from an earlier miss, so with an extension
            // ISTAT belongs to the last name typed.
            ISTAT = style.find_base(FNAME.padded(), base_length);
            fits = FNAME.put_extension(base_length, style.extension);
        }
        // A name whose extension did not fit is never looked up.
        const Presence presence = fits ? platform::look_for(FNAME.path()) : Presence::name_rejected;
        if (presence == Presence::name_rejected) {
            show_all(io.screen, style.rejected);
        } else if (presence == Presence::present || !MUSTEXIST) {
            break;
        } else {
            ISTAT = Status::none;
            io.screen.write_line(free_line(" GETNAME: FILE NOT FOUND - RETYPE."));
            ++NTRY;
        }
    }
    return ISTAT;
}

Status GETNAME(Io& io, std::string_view PROMPT, FileName& FNAME, bool MUSTEXIST) {
    return ask_for_name(io, library_style(), PROMPT, FNAME, MUSTEXIST);
}

Status SPCNAME(Io& io, std::string_view PROMPT, FileName& FNAME, bool MUSTEXIST) {
    PromptStyle style = library_style();
    style.extension = ".SPC";
    style.find_base = BLNKLEN;
    return ask_for_name(io, style, PROMPT, FNAME, MUSTEXIST);
}

}  // namespace spcfile
