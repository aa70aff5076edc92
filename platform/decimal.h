// Reals to and from decimal text, exactly and whatever the locale.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The nearest `Real` to a text such as -1.5, .5, 5. or 2E-3. Nothing for any other text, or for a value too
/// large for `Real`; one too small becomes 0.
template <std::floating_point Real>
std::optional<Real> parse_real(std::string_view text);

/// The magnitude of a finite number as exact decimal digits, so that printing rounds only once.
class Decimal {
public:
    /// |`value`| times 10 to the power `scale`.
    explicit Decimal(double value, int scale = 0);

    /// The power of ten of the first significant digit: 2 for 345.6, -3 for 0.005, and 0 for 0.
    [[nodiscard]] int exponent() const { return digits_.empty() ? 0 : exponent_; }

    /// Rounds to a multiple of 10 to the power `place`, halves away from zero.
    void round_at(int place);

    /// The digits from the power of ten `high` down to `low`; none if `high` is the lower.
    [[nodiscard]] std::string digits(int high, int low) const;

private:
    std::string digits_;  ///< from the first significant digit on; empty for 0
    int exponent_ = 0;
};

}  // namespace platform
