/*
 * Lends out numbered units and takes them back, with a slot's number, flag and file at the same
 * index of three arrays. NFREE must equal the number of false flags, so GETCHAN and PUTCHAN change
 * both together.
 */
#include "spcfile/unit_pool.h"

#include <algorithm>

#include "spcfile/layout.h"

namespace spcfile {
namespace {

/// One past the last slot for a unit that is not in the pool.
std::size_t slot_of(std::int16_t IU) {
    return std::ranges::find(UNITPOOL::UNITS, IU) - UNITPOOL::UNITS.begin();
}

}  // namespace

platform::File& UNITPOOL::file_on(std::int16_t IU) {
    // at throws std::out_of_range for a unit that has no slot.
    return files.at(slot_of(IU));
}

Status GETCHAN(UNITPOOL& pool, std::int16_t& IU) {
    if (pool.NFREE == 0) {
        return Status::no_unit_free;
    }
    const std::size_t slot = std::ranges::find(pool.INUSE, false) - pool.INUSE.begin();
    IU = UNITPOOL::UNITS[slot];
    pool.INUSE[slot] = true;
    --pool.NFREE;
    return Status::done;
}

Status PUTCHAN(UNITPOOL& pool, Screen& screen, std::int16_t IU) {
    const std::size_t slot = slot_of(IU);
    if (slot == pool.INUSE.size() || !pool.INUSE[slot]) {
        screen.write_line(free_line("PUTCHAN:  UNIT ", IU, " WAS NOT OPEN. "));
        return Status::done;
    }
    // The slot is freed before the close, so a failed close does not lose the unit.
    pool.INUSE[slot] = false;
    ++pool.NFREE;
    try {
        pool.files[slot].close();
    } catch (const platform::Error&) {
        return Status::failed;
    }
    return Status::done;
}

}  // namespace spcfile
