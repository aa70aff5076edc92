// MIRQ: refines n and k until their pATR matches the measured one, with n from k by Kramers-Kronig sums.
#pragma once

#include "platform/program.h"

namespace mirq {

void mMIRQ(platform::Machine& machine);

inline constexpr platform::Program program{"mirq", mMIRQ};

}  // namespace mirq
