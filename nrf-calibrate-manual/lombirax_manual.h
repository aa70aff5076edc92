// LOMBIRAX-manual: steps the number of reflections from the user's start value for as long as the pATR
// calculated for a reference sample keeps nearing the observed one.
#pragma once

#include "platform/program.h"

namespace lombirax_manual {

void mLOMBMAN(platform::Machine& machine);

inline constexpr platform::Program program{"lombirax-manual", mLOMBMAN};

}  // namespace lombirax_manual
