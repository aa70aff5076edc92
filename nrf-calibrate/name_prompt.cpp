/*
 * Adds a forced extension to the shared file-name handling: BASELEN finds where the base name
 * ends, and both force_extension and the prompt style of GETNAMEX use it, so the two agree on
 * where an extension goes.
 */
#include "nrf-calibrate/name_prompt.h"

#include "spcfile/delimited.h"

namespace lombirax {

using spcfile::FileName;
using spcfile::Status;

Status BASELEN(std::string_view STR, int& L) {
    return spcfile::length_before(" .", STR, L);
}

bool force_extension(FileName& FNAME, std::string_view EXT) {
    int base_length = 0;
    // The extension is put on only once BASELEN reports done; otherwise the initial 0 could pass
    // for a real length.
    return BASELEN(FNAME.padded(), base_length) == Status::done && FNAME.put_extension(base_length, EXT);
}

Status GETNAMEX(spcfile::Io& io, std::string_view PROMPT, FileName& FNAME, std::string_view EXT,
                bool MUSTEXIST) {
    const spcfile::PromptStyle style{.unreadable = {R"(\ AN ERROR WAS ENCOUNTERED READING THAT NAME,\)",
                                                    R"(\ PLEASE RE-ENTER OR CHOOSE ANOTHER NAME\)"},
                                     .rejected = {R"(\ SOMETHING IS WRONG WITH THE FILENAME YOU ENTERED.\)",
                                                  R"(\ PLEASE CHECK FOR ERRORS OR ILLEGAL CHARACTERS\)"},
                                     .extension = EXT,
                                     .find_base = BASELEN};
    return ask_for_name(io, style, PROMPT, FNAME, MUSTEXIST);
}

}  // namespace lombirax
