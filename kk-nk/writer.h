// MIRQ's spectrum file writer.
#pragma once

#include <span>

#include "spcfile/spectrum_file.h"

namespace mirq {

/// `spcfile::write_spectrum` through a unit borrowed from the pool. The status is always `done`, since a file
/// that does not close is an error.
spcfile::Status SCWRITE(spcfile::Io& io, const spcfile::FileName& FNAME, std::span<const float> Y,
                        const spcfile::SPCREC& record);

}  // namespace mirq
