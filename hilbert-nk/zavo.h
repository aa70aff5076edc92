// ZAVO: refines n and k until their pATR matches the measured one, with n from k by a Hilbert transform.
#pragma once

#include "platform/program.h"

namespace zavo {

void mZAVO(platform::Machine& machine);

inline constexpr platform::Program program{"zavo", mZAVO};

}  // namespace zavo
