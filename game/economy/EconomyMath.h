// Whole-number helpers of the economy: counters that stop at the ends of their range instead of wrapping.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/text/Decimal.h"

namespace Quindle::EconomyMath
{

// Earned-cash totals and counts grow without bound in a long game; they stop at the int range.
inline int AddClamped(int a, std::int64_t b)
{
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// The whole part of an amount, held within the int range.
inline int WholePart(const engine::Decimal& amount)
{
    const engine::Decimal whole = engine::Decimal::Truncate(amount);
    if (whole > engine::Decimal(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (whole < engine::Decimal(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return whole.ToInt32();
}

// The whole part of a single-precision product, held within the int range (NaN gives 0).
inline int FloatWhole(float value)
{
    if (!(value == value)) return 0;
    if (value >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace Quindle::EconomyMath
