// LOMBIRAX: finds the number of reflections at which the band areas of a reference liquid, calculated from
// its single-reflection spectrum, best match the measured ones.
#pragma once

#include "platform/program.h"

namespace lombirax {

void mLOMBIRAX(platform::Machine& machine);

inline constexpr platform::Program program{"lombirax", mLOMBIRAX};

}  // namespace lombirax
