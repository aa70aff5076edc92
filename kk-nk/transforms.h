// The Kramers-Kronig transforms. Each leaves n - NINF in the first `NPTS` elements of `NSPEC`:
//
//   n(i) - NINF = (4 * DX / pi) * sum over the j with odd j - i of v(j) k(j) / (v(j)^2 - v(i)^2)
//
// A sum needs k on both sides of its point. So the first point is a copy of its neighbour, and so is the
// last if k is not extended below it.
#pragma once

#include <span>

#include "kk-nk/maclaurin.h"

namespace mirq {

/// `KKFACT` for the grid spacing `DX` [cm-1].
float maclaurin_factor(float DX);

/// The full transform: every point takes the whole sum.
void KKT(int NPTS, const Terms& terms, std::span<float> NSPEC);

/// The approximate transform about the critical point, the last of the first `NCRIT`. Above it only every
/// 100th point takes the whole sum and the rest are interpolated. It and the 200 below it take the whole sum.
/// Lower points leave out the k above it.
///
/// `NCRIT` is even, above 200 and at most the size of `NSPEC`, whose elements beyond `NPTS` serve as scratch.
void KKTM(int NCRIT, int NPTS, const Terms& terms, std::span<float> NSPEC);

}  // namespace mirq
