// `ISTAT`, the status that the library's routines hand back.
#pragma once

#include <cstdint>

namespace spcfile {

enum class Status : std::int16_t {
    failed = -1,  ///< a close failed, or the end of a text was not found
    none = 0,     ///< nothing to report; from a prompt, the file was not found
    done = 1,
    no_unit_free = 13,
};

}  // namespace spcfile
