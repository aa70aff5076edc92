// Asking for a file name at the console. `PROMPT` is the question as a delimited text.
//
// With `MUSTEXIST` the user has four tries to name a file that exists; after the fourth the prompt returns
// that name and `Status::none`. A name that the system rejects, or that has no room for its extension, costs
// no try. The end of input is an error.
#pragma once

#include <string_view>
#include <vector>

#include "spcfile/file_name.h"
#include "spcfile/io.h"
#include "spcfile/status.h"

namespace spcfile {

/// What sets one prompt apart from another.
struct PromptStyle {
    std::vector<std::string_view> unreadable;  ///< delimited lines for a failed read
    std::vector<std::string_view> rejected;    ///< and for a rejected name
    std::string_view extension = {};           ///< put after the base name; empty to take the name as typed
    Status (*find_base)(std::string_view STR, int& L) = nullptr;
};

Status ask_for_name(Io& io, const PromptStyle& style, std::string_view PROMPT, FileName& FNAME,
                    bool MUSTEXIST);

/// Takes the name as typed. The status stays `none` once a name was not found, even if a later one is.
Status GETNAME(Io& io, std::string_view PROMPT, FileName& FNAME, bool MUSTEXIST);

/// Puts ".SPC" at the first blank of the name.
Status SPCNAME(Io& io, std::string_view PROMPT, FileName& FNAME, bool MUSTEXIST);

}  // namespace spcfile
