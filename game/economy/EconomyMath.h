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

// The same for 64-bit totals (the upper floors' incomes).
inline std::int64_t AddClamped64(std::int64_t a, std::int64_t b)
{
    if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b)
        return std::numeric_limits<std::int64_t>::max();
    if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b)
        return std::numeric_limits<std::int64_t>::min();
    return a + b;
}

// The whole part of an amount within the 64-bit range.
inline std::int64_t WholePart64(const engine::Decimal& amount)
{
    const engine::Decimal whole = engine::Decimal::Truncate(amount);
    if (whole > engine::Decimal(std::numeric_limits<std::int64_t>::max()))
        return std::numeric_limits<std::int64_t>::max();
    if (whole < engine::Decimal(std::numeric_limits<std::int64_t>::min()))
        return std::numeric_limits<std::int64_t>::min();
    return whole.ToInt64();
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
