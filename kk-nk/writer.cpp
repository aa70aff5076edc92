/*
 * Writes a spectrum through a unit that GETCHAN borrows and PUTCHAN gives back, returning the
 * latter's status.
 */
#include "kk-nk/writer.h"

namespace mirq {

spcfile::Status SCWRITE(spcfile::Io& io, const spcfile::FileName& FNAME, std::span<const float> Y,
                        const spcfile::SPCREC& record) {
    std::int16_t IU = 0;
    GETCHAN(io.pool, IU);
    write_spectrum(io, IU, FNAME, Y, record);
    return PUTCHAN(io.pool, io.screen, IU);
}

}  // namespace mirq
