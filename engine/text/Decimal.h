// Exact decimal numbers for money: a 96-bit mantissa, a sign and 0-28 decimals, rounded half to even.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{

// How Decimal::Round settles the digits it drops.
enum class MidpointRounding
{
    ToEven,             // halves go to the even neighbour (banker's rounding)
    AwayFromZero,       // halves go away from zero
    ToZero,             // drop the digits (truncate)
    ToNegativeInfinity, // floor
    ToPositiveInfinity, // ceiling
};

// The cash type of the game. It keeps the scale it was given (1.50 stays 1.50 and prints "1.50") and
// rounds every result that does not fit 96 bits or 28 decimals half to even, so that saved amounts and
// labels agree to the last digit.
//
// Errors: a result whose integer part does not fit 96 bits (or a conversion out of range) throws
// std::overflow_error; a division or remainder by zero throws std::domain_error; Parse throws
// std::invalid_argument for text that is not a number (TryParse returns false instead).
class Decimal
{
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;

    // Whole numbers convert exactly, with scale 0.
    template <std::integral T>
    requires(!std::same_as<T, bool>) constexpr Decimal(T value)
    {
        if constexpr (std::is_signed_v<T>)
        {
            m_negative = value < 0;
            m_low = m_negative ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                               : static_cast<std::uint64_t>(value);
        }
        else
        {
            m_low = static_cast<std::uint64_t>(value);
        }
    }

    // Binary floating point keeps only its meaningful digits: 15 significant digits for a double,
    // 7 for a float, rounded half to even (0.1 becomes exactly 0.1). Throws std::overflow_error for
    // values beyond the range (and for NaN and infinities).
    explicit Decimal(double value);
    explicit Decimal(float value);

    // From the raw parts; throws std::overflow_error when scale is outside 0-28.
    static Decimal FromParts(std::uint64_t low64, std::uint32_t high32, bool negative, int scale);

    std::uint64_t Low64() const { return m_low; }
    std::uint32_t High32() const { return m_high; }
    int Scale() const { return m_scale; }
    // The sign bit; a zero can carry it (it still prints as "0" and compares equal to 0).
    bool IsNegative() const { return m_negative; }
    bool IsZero() const { return m_low == 0 && m_high == 0; }
    int Sign() const { return IsZero() ? 0 : (m_negative ? -1 : 1); }

    static Decimal MaxValue();
    static Decimal MinValue();

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    // Remainder of the truncated quotient; takes the sign of a.
    friend Decimal operator%(const Decimal& a, const Decimal& b);
    Decimal operator-() const
    {
        Decimal r = *this;
        r.m_negative = !r.m_negative;
        return r;
    }
    Decimal operator+() const { return *this; }
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }
    Decimal& operator/=(const Decimal& o) { return *this = *this / o; }
    Decimal& operator%=(const Decimal& o) { return *this = *this % o; }

    // Compares values: 1.5 == 1.50.
    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b)
    {
        const int c = Compare(a, b);
        return c < 0 ? std::weak_ordering::less
                     : (c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent);
    }
    static int Compare(const Decimal& a, const Decimal& b);

    // Rounds to `decimals` places (0-28, else std::out_of_range); a value with fewer places is returned
    // unchanged, otherwise the result has exactly `decimals` places (Round(1.005, 2) is 1.00).
    static Decimal Round(const Decimal& d, int decimals = 0,
                         MidpointRounding mode = MidpointRounding::ToEven);
    static Decimal Round(const Decimal& d, MidpointRounding mode) { return Round(d, 0, mode); }
    static Decimal Floor(const Decimal& d) { return Round(d, 0, MidpointRounding::ToNegativeInfinity); }
    static Decimal Ceiling(const Decimal& d) { return Round(d, 0, MidpointRounding::ToPositiveInfinity); }
    static Decimal Truncate(const Decimal& d) { return Round(d, 0, MidpointRounding::ToZero); }
    static Decimal Abs(const Decimal& d)
    {
        Decimal r = d;
        r.m_negative = false;
        return r;
    }

    // Nearest double by the usual (not correctly rounded) mantissa / 10^scale division.
    double ToDouble() const;
    float ToSingle() const { return static_cast<float>(ToDouble()); }
    // Drop the fraction; throws std::overflow_error when the whole part does not fit.
    std::int64_t ToInt64() const;
    std::int32_t ToInt32() const;

    // Reads the invariant text form: optional spaces, an optional sign, digits with an optional '.',
    // optional spaces ("123.4500", "-0.5", ".5", "5."). The scale follows the digits written;
    // digits beyond what fits are rounded half to even. No group separators and no exponent.
    static Decimal Parse(std::string_view text);
    static bool TryParse(std::string_view text, Decimal& result);

    // The invariant text form: every digit of the scale, '.' as separator, never an exponent
    // ("1.50", "-0.001", "0.00"); a negative zero prints without its sign.
    std::string ToString() const;
    // Appends the same text to `out`; returns the number of characters written.
    std::size_t AppendTo(std::string& out) const;

private:
    std::uint64_t m_low = 0;  // bits 0-63 of the mantissa
    std::uint32_t m_high = 0; // bits 64-95
    std::uint8_t m_scale = 0; // number of decimals, 0-28
    bool m_negative = false;

    friend struct DecimalAccess;
};

} // namespace engine
