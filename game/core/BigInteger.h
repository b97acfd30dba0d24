// A signed whole number of any size, for the few stored counters that outgrow 64 bits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quindle
{

// Only what the storage and multiplication helpers need: decimal text both ways, and multiplying and
// dividing by a 64-bit number (division truncates toward zero).
class BigInteger
{
public:
    BigInteger() = default;
    BigInteger(std::int64_t value);

    // Optional sign, then decimal digits; nothing for any other text.
    static std::optional<BigInteger> Parse(std::string_view text);
    std::string ToString() const;

    bool IsZero() const { return m_limbs.empty(); }
    bool IsNegative() const { return m_negative; }

    BigInteger operator*(std::int64_t factor) const;
    // Division by zero gives zero.
    BigInteger operator/(std::int64_t divisor) const;

    bool operator==(const BigInteger& other) const = default;

private:
    void Trim();
    void MultiplyMagnitude(std::uint64_t factor);
    std::uint64_t DivideMagnitude(std::uint64_t divisor);

    // Base 10^9, least significant first; empty for zero.
    std::vector<std::uint32_t> m_limbs;
    bool m_negative = false;
};

} // namespace Quindle
