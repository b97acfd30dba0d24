// Decimal text and small-factor arithmetic of BigInteger.
#include "game/core/BigInteger.h"

#include <cstdio>

namespace Quindle
{

namespace
{
constexpr std::uint64_t Base = 1'000'000'000;

// Negating in unsigned arithmetic keeps the smallest int64 value right: -2^63 gives 2^63, where a
// plain minus would overflow.
std::uint64_t Magnitude(std::int64_t v)
{
    return v < 0 ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
}
} // namespace

BigInteger::BigInteger(std::int64_t value) : m_negative(value < 0)
{
    std::uint64_t m = Magnitude(value);
    // Zero pushes no limb, which is the form IsZero and the defaulted comparison rely on; 2^63
    // fills three limbs: 854775808, 223372036, 9.
    while (m)
    {
        m_limbs.push_back(static_cast<std::uint32_t>(m % Base));
        m /= Base;
    }
}

// Restores the one form each value may have, with no zero limbs on top and no negative zero,
// because operator== compares limbs and sign as they stand.
void BigInteger::Trim()
{
    while (!m_limbs.empty() && m_limbs.back() == 0)
        m_limbs.pop_back();
    if (m_limbs.empty()) m_negative = false;
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text)
{
    BigInteger out;
    std::size_t i = 0;
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
    {
        out.m_negative = text[0] == '-';
        i = 1;
    }
    // An empty text or a lone sign has no digits and is refused.
    if (i == text.size()) return std::nullopt;
    for (std::size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    // Take nine digits at a time from the right.
    for (std::size_t end = text.size(); end > i;)
    {
        // Comparing before subtracting keeps the unsigned index from wrapping; "1234567890123"
        // gives the limbs 567890123, then 1234.
        const std::size_t start = end >= i + 9 ? end - 9 : i;
        std::uint32_t limb = 0;
        for (std::size_t k = start; k < end; ++k)
            limb = limb * 10 + static_cast<std::uint32_t>(text[k] - '0');
        out.m_limbs.push_back(limb);
        end = start;
    }
    // Leading zeros can leave zero limbs on top, and "-0" must lose its sign.
    out.Trim();
    return out;
}

std::string BigInteger::ToString() const
{
    if (m_limbs.empty()) return "0";
    std::string s = m_negative ? "-" : "";
    s += std::to_string(m_limbs.back());
    char part[16];
    for (std::size_t i = m_limbs.size() - 1; i-- > 0;)
    {
        // Lower limbs need their leading zeros: the limbs {5, 1} print as 1000000005.
        std::snprintf(part, sizeof part, "%09u", m_limbs[i]);
        s += part;
    }
    return s;
}

void BigInteger::MultiplyMagnitude(std::uint64_t factor)
{
    // Split the factor so that every partial product fits in 64 bits.
    const std::uint64_t low = factor % Base;
    // This can still exceed Base, up to 9223372036 for 2^63, so the factor is applied as three
    // base 10^9 digits, shifted by 0, 1 and 2 limbs.
    const std::uint64_t high = factor / Base;
    const std::vector<std::uint32_t> original = m_limbs;
    auto mulAdd = [](std::vector<std::uint32_t>& acc, const std::vector<std::uint32_t>& a, std::uint64_t f,
                     std::size_t shift)
    {
        if (f == 0) return;
        std::uint64_t carry = 0;
        std::size_t i = 0;
        // Runs on past the last limb of a while a carry remains.
        for (; i < a.size() || carry; ++i)
        {
            if (acc.size() <= i + shift) acc.resize(i + shift + 1, 0);
            std::uint64_t cur = acc[i + shift] + carry + (i < a.size() ? a[i] * f % Base : 0);
            carry = (i < a.size() ? a[i] * f / Base : 0) + cur / Base;
            acc[i + shift] = static_cast<std::uint32_t>(cur % Base);
        }
    };
    std::vector<std::uint32_t> result;
    mulAdd(result, original, low, 0);
    mulAdd(result, original, high % Base, 1);
    mulAdd(result, original, high / Base, 2);
    m_limbs = std::move(result);
}

std::uint64_t BigInteger::DivideMagnitude(std::uint64_t divisor)
{
    // The rest stays below the divisor, so each quotient digit is below Base, but rest * Base can
    // pass 64 bits.
    unsigned __int128 rest = 0;
    for (std::size_t i = m_limbs.size(); i-- > 0;)
    {
        const unsigned __int128 cur = rest * Base + m_limbs[i];
        m_limbs[i] = static_cast<std::uint32_t>(cur / divisor);
        rest = cur % divisor;
    }
    return static_cast<std::uint64_t>(rest);
}

BigInteger BigInteger::operator*(std::int64_t factor) const
{
    BigInteger out = *this;
    if (factor == 0 || out.IsZero()) return BigInteger();
    out.MultiplyMagnitude(Magnitude(factor));
    out.m_negative = m_negative != (factor < 0);
    out.Trim();
    return out;
}

BigInteger BigInteger::operator/(std::int64_t divisor) const
{
    if (divisor == 0 || IsZero()) return BigInteger();
    BigInteger out = *this;
    out.DivideMagnitude(Magnitude(divisor));
    // The remainder is dropped, so -7 / 2 gives -3; -1 / 2 leaves only a zero limb, and Trim then
    // clears the sign.
    out.m_negative = m_negative != (divisor < 0);
    out.Trim();
    return out;
}

} // namespace Quindle
