// Numbered units, through which files are reached. A routine that needs a file for one call borrows a unit.
#pragma once

#include <array>
#include <cstdint>

#include "platform/files.h"
#include "spcfile/screen.h"
#include "spcfile/status.h"

namespace spcfile {

/// The units that the programs keep for themselves.
inline constexpr std::int16_t control_unit = 5;
inline constexpr std::int16_t listing_unit = 6;
inline constexpr std::int16_t rod_table_unit = 7;
inline constexpr std::int16_t spectrum_writer_unit = 15;

struct UNITPOOL {
    /// The unit of each slot. 7 and 15 do no harm here, since no program borrows more than one at a time.
    static constexpr std::array<std::int16_t, 20> UNITS{1,  2,  3,  4,  7,  8,  9,  10, 11, 12,
                                                        13, 14, 15, 16, 17, 18, 19, 20, 21, 22};

    std::array<bool, UNITS.size()> INUSE{};  ///< the slot's unit is handed out
    std::int16_t NFREE = UNITS.size();       ///< how many are not
    std::array<platform::File, UNITS.size()> files;

    /// The file on unit `IU`, which must be one of `UNITS`.
    platform::File& file_on(std::int16_t IU);
};

/// The unit that every borrower gets, as each gives it back before the next one asks.
inline constexpr std::int16_t borrowed_unit = UNITPOOL::UNITS.front();

/// Hands out the first free unit in `IU`; if there is none, `IU` stays as it was.
Status GETCHAN(UNITPOOL& pool, std::int16_t& IU);

/// Closes the file on unit `IU` and takes the unit back. One that was not handed out only earns a remark.
Status PUTCHAN(UNITPOOL& pool, Screen& screen, std::int16_t IU);

}  // namespace spcfile
