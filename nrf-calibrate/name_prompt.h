// File names with a forced extension.
#pragma once

#include <string_view>

#include "spcfile/name_prompt.h"

namespace lombirax {

/// `spcfile::length_before` the blank or period that ends a base name.
spcfile::Status BASELEN(std::string_view STR, int& L);

/// Writes `EXT`, a period and three letters, over the four characters after the base name; any beyond them
/// stay. False if the base name leaves no room for it.
bool force_extension(spcfile::FileName& FNAME, std::string_view EXT);

/// Asks for a name as `spcfile::GETNAME` does, and forces `EXT` on it.
spcfile::Status GETNAMEX(spcfile::Io& io, std::string_view PROMPT, spcfile::FileName& FNAME,
                         std::string_view EXT, bool MUSTEXIST);

}  // namespace lombirax
