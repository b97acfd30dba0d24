// Arithmetic, rounding, conversions and text of the 96-bit decimal.
#include "engine/text/Decimal.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace engine
{

namespace
{

using u128 = unsigned __int128;

// 2^96 - 1 = 79228162514264337593543950335, the largest mantissa a Decimal can hold. Each result
// has to be brought to this bound or below before it is stored.
constexpr u128 kMax96 = (static_cast<u128>(1) << 96) - 1;

// 10^19 is the largest power of ten that fits 64 bits, which is why code that divides by one of
// these entries handles at most 19 digits per step.
constexpr std::uint64_t kPow10[20] = {1ull,
                                      10ull,
                                      100ull,
                                      1000ull,
                                      10000ull,
                                      100000ull,
                                      1000000ull,
                                      10000000ull,
                                      100000000ull,
                                      1000000000ull,
                                      10000000000ull,
                                      100000000000ull,
                                      1000000000000ull,
                                      10000000000000ull,
                                      100000000000000ull,
                                      1000000000000000ull,
                                      10000000000000000ull,
                                      100000000000000000ull,
                                      1000000000000000000ull,
                                      10000000000000000000ull};

// Filled at compile time. The powers run to 10^38, the largest power of ten below 2^128.
struct Pow10Table
{
    u128 value[39];
    u128 max96Over[29]; // largest mantissa that can still be multiplied by 10^i within 96 bits
    constexpr Pow10Table() : value(), max96Over()
    {
        u128 p = 1;
        for (int i = 0; i < 39; ++i)
        {
            value[i] = p;
            // After the last entry this wraps past 2^128. The arithmetic is unsigned, so that is
            // well defined, and the wrapped value is never stored.
            p *= 10;
        }
        // The division rounds down, so m <= max96Over[i] holds exactly when m * 10^i <= kMax96.
        // Callers can therefore test before multiplying. For i = 28 the entry is 7.
        for (int i = 0; i < 29; ++i)
            max96Over[i] = kMax96 / value[i];
    }
};
constexpr Pow10Table kPow = Pow10Table();

// Written out so that each is the correctly rounded double of the power.
constexpr double kDoublePow10[29] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                     1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                     1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

// Being noreturn, it lets callers use it as the end of a path without returning a value
// afterwards.
[[noreturn]] void ThrowOverflow(const char* what)
{
    throw std::overflow_error(std::string("Decimal overflow: ") + what);
}

// (hi:lo) / d with hi < d, so the quotient fits 64 bits.
inline std::uint64_t DivRem128By64(std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t& rem)
{
#if defined(__x86_64__)
    std::uint64_t q;
    std::uint64_t r;
    // divq takes its 128-bit dividend from rdx:rax and raises a divide error in the processor when
    // the quotient needs more than 64 bits. The condition hi < d is therefore a hard precondition,
    // while the portable branch below would merely truncate.
    __asm__("divq %4" : "=a"(q), "=d"(r) : "a"(lo), "d"(hi), "r"(d) : "cc");
    rem = r;
    return q;
#else
    const u128 n = (static_cast<u128>(hi) << 64) | lo;
    rem = static_cast<std::uint64_t>(n % d);
    return static_cast<std::uint64_t>(n / d);
#endif
}

// A 192-bit unsigned number: wide enough for any aligned sum and for any product of two mantissas.
struct U192
{
    // Little-endian word order: w0 is the least significant word.
    std::uint64_t w0 = 0, w1 = 0, w2 = 0;

    static U192 From(u128 v)
    {
        return {static_cast<std::uint64_t>(v), static_cast<std::uint64_t>(v >> 64), 0};
    }
    static U192 Mul(u128 a, std::uint64_t b)
    {
        const u128 lo = static_cast<u128>(static_cast<std::uint64_t>(a)) * b;
        // This sum cannot overflow: (2^64 - 1)^2 plus a carry below 2^64 is still below 2^128.
        const u128 hi = static_cast<u128>(static_cast<std::uint64_t>(a >> 64)) * b + (lo >> 64);
        return {static_cast<std::uint64_t>(lo), static_cast<std::uint64_t>(hi),
                static_cast<std::uint64_t>(hi >> 64)};
    }
    // a * b for a, b below 2^128 whose product fits 192 bits (mantissas are below 2^96).
    static U192 Mul(u128 a, u128 b)
    {
        // The cast selects the 64-bit overload, so this is one row of a schoolbook multiplication
        // and the row for the high word of b is added below.
        U192 r = Mul(a, static_cast<std::uint64_t>(b));
        const std::uint64_t bh = static_cast<std::uint64_t>(b >> 64);
        if (bh != 0)
        {
            const U192 t = Mul(a, bh);
            // The second row weighs 2^64 more, so its w0 lands on r.w1 and its w1 on r.w2. Its w2
            // would weigh 2^192 and is zero for any product that meets the precondition.
            const u128 mid = static_cast<u128>(r.w1) + t.w0;
            r.w1 = static_cast<std::uint64_t>(mid);
            r.w2 += t.w1 + static_cast<std::uint64_t>(mid >> 64);
        }
        return r;
    }
    bool Fits96() const { return w2 == 0 && (w1 >> 32) == 0; }
    bool IsZero() const { return (w0 | w1 | w2) == 0; }
    u128 Low128() const { return (static_cast<u128>(w1) << 64) | w0; }
    int BitLength() const
    {
        if (w2) return 128 + 64 - std::countl_zero(w2);
        if (w1) return 64 + 64 - std::countl_zero(w1);
        // countl_zero(0) is 64, so a zero value gives a length of 0.
        return 64 - std::countl_zero(w0);
    }
    // Divides in place; returns the remainder.
    std::uint64_t DivRem(std::uint64_t d)
    {
        // Long division from the top word down. Each remainder is below d and becomes the high
        // word of the next step, which is exactly the hi < d that DivRem128By64 requires; the
        // first step meets it with 0.
        std::uint64_t r = 0;
        w2 = DivRem128By64(0, w2, d, r);
        w1 = DivRem128By64(r, w1, d, r);
        w0 = DivRem128By64(r, w0, d, r);
        return r;
    }
    void AddOne()
    {
        // A word carries only when its increment wraps to 0, and the short-circuit stops the chain
        // at the first word that does not wrap.
        if (++w0 == 0 && ++w1 == 0) ++w2;
    }
    friend U192 operator+(const U192& a, const U192& b)
    {
        U192 r;
        u128 t = static_cast<u128>(a.w0) + b.w0;
        r.w0 = static_cast<std::uint64_t>(t);
        t = static_cast<u128>(a.w1) + b.w1 + static_cast<std::uint64_t>(t >> 64);
        r.w1 = static_cast<std::uint64_t>(t);
        r.w2 = a.w2 + b.w2 + static_cast<std::uint64_t>(t >> 64);
        return r;
    }
    // a - b for a >= b.
    friend U192 operator-(const U192& a, const U192& b)
    {
        U192 r;
        r.w0 = a.w0 - b.w0;
        std::uint64_t borrow = a.w0 < b.w0;
        r.w1 = a.w1 - b.w1 - borrow;
        // Equal middle words still borrow when the low word did, because the incoming borrow takes
        // them below zero.
        borrow = (a.w1 < b.w1) || (a.w1 == b.w1 && borrow);
        r.w2 = a.w2 - b.w2 - borrow;
        return r;
    }
    [[maybe_unused]] friend bool operator<(const U192& a, const U192& b)
    {
        if (a.w2 != b.w2) return a.w2 < b.w2;
        if (a.w1 != b.w1) return a.w1 < b.w1;
        return a.w0 < b.w0;
    }
};

inline bool IsOdd(u128 v)
{
    return (static_cast<std::uint64_t>(v) & 1) != 0;
}

// Drops trailing zeros of a quotient while decimals remain (a zero loses all of them).
inline void Unscale(u128& m, int& scale)
{
    // The quotient often fits 64 bits, where division is much cheaper, and zeros can go eight at a
    // time before the single steps. Example: 2500 with scale 3 becomes 25 with scale 1, so 2.500
    // turns into 2.5. Only the scale check stops the loops for zero, since 0 % 10 is always 0.
    if (m <= UINT64_MAX)
    {
        std::uint64_t v = static_cast<std::uint64_t>(m);
        while (scale >= 8 && v % 100000000ull == 0)
        {
            v /= 100000000ull;
            scale -= 8;
        }
        while (scale > 0 && v % 10 == 0)
        {
            v /= 10;
            --scale;
        }
        m = v;
        return;
    }
    while (scale > 0 && m % 10 == 0)
    {
        m /= 10;
        --scale;
    }
}

} // namespace

// Lets the implementation build values from a mantissa without going through the public API.
struct DecimalAccess
{
    // Nothing is checked here: the casts would silently cut a larger mantissa or scale. Callers
    // must pass a mantissa of at most kMax96 and a scale of 0 to 28.
    static Decimal Make(u128 mantissa, int scale, bool negative)
    {
        Decimal d;
        d.m_low = static_cast<std::uint64_t>(mantissa);
        d.m_high = static_cast<std::uint32_t>(mantissa >> 64);
        d.m_scale = static_cast<std::uint8_t>(scale);
        d.m_negative = negative;
        return d;
    }
    static u128 Mantissa(const Decimal& d) { return (static_cast<u128>(d.m_high) << 64) | d.m_low; }

    // Brings an exact result with `scale` decimals within 96 bits and 28 decimals by dropping the
    // fewest digits, rounded half to even. Throws when even the whole part does not fit.
    static Decimal Normalize(U192 v, int scale, bool negative)
    {
        // A product can arrive with up to 56 decimals, so digits may have to go because of the
        // scale even when the mantissa is small.
        int k = scale > Decimal::MaxScale ? scale - Decimal::MaxScale : 0;
        const int bits = v.BitLength();
        if (bits > 96)
        {
            // A lower bound of the digits to drop: (bit index - 96) * log10(2), from below.
            const int estimate = (((bits - 1 - 96) * 77) >> 8) + 1;
            // 77/256 is slightly below log10(2), so the estimate never drops a digit too many. For
            // 120 bits it gives ((23 * 77) >> 8) + 1 = 7; a value near 2^120 needs 8, and the loop
            // after the chunked division supplies the missing one.
            k = std::max(k, estimate);
        }
        if (k == 0) return Make(v.Low128(), scale, negative);
        // Only decimals may be dropped. Needing more digits than there are decimals means that the
        // whole part itself exceeds 96 bits.
        if (k > scale) ThrowOverflow("result too large");

        // The digits go in chunks, but rounding must see all of them. The last chunk holds the
        // most significant dropped digits and is compared with a half; a non-zero remainder from
        // an earlier chunk only sets sticky, which turns an apparent tie into "more than half".
        bool sticky = false;
        std::uint64_t lastRem = 0;
        std::uint64_t lastDiv = 1;
        for (int left = k; left > 0;)
        {
            const int step = std::min(left, 19);
            // Must run before lastRem is overwritten, so that sticky covers the earlier chunks and
            // not the final one.
            sticky |= lastRem != 0;
            lastDiv = kPow10[step];
            lastRem = v.DivRem(lastDiv);
            left -= step;
        }
        while (!v.Fits96())
        {
            if (k >= scale) ThrowOverflow("result too large");
            // The previous remainder now ranks below the digit about to be dropped, so it moves
            // into sticky.
            sticky |= lastRem != 0;
            lastDiv = 10;
            lastRem = v.DivRem(10);
            ++k;
        }
        // lastDiv is at least 10 here, so the half is exact.
        const std::uint64_t half = lastDiv / 2;
        if (lastRem > half || (lastRem == half && (sticky || (v.w0 & 1) != 0)))
        {
            v.AddOne();
            if (!v.Fits96())
            {
                // Rounded up to exactly 2^96: one digit more has to go.
                if (k >= scale) ThrowOverflow("result too large");
                const std::uint64_t r = v.DivRem(10);
                if (r >= 5) v.AddOne(); // 2^96 ends in 6, so this always rounds up
                ++k;
            }
        }
        return Make(v.Low128(), scale - k, negative);
    }

    static Decimal AddSub(const Decimal& a, const Decimal& b, bool subtract)
    {
        // Subtraction is addition with b's sign flipped. What follows is sign-magnitude
        // arithmetic: equal signs add the mantissas, different signs subtract the smaller from the
        // larger and keep the larger one's sign.
        const bool bNegative = b.m_negative != subtract;
        const u128 ma = Mantissa(a);
        const u128 mb = Mantissa(b);
        if (a.m_scale == b.m_scale)
        {
            if (a.m_negative == bNegative)
            {
                // Two 96-bit mantissas sum to less than 2^97, so only the 96-bit limit needs a
                // test.
                const u128 sum = ma + mb;
                if (sum <= kMax96) return Make(sum, a.m_scale, a.m_negative);
                return Normalize(U192::From(sum), a.m_scale, a.m_negative);
            }
            // Equal magnitudes give a zero with a's sign, so -5 + 5 is a negative zero. Compare
            // treats it as equal to any other zero and AppendTo prints it without a minus.
            if (ma >= mb) return Make(ma - mb, a.m_scale, a.m_negative);
            return Make(mb - ma, a.m_scale, bNegative);
        }

        // Bring the operand with fewer decimals up to the other's scale.
        const bool aLower = a.m_scale < b.m_scale;
        const u128 low = aLower ? ma : mb;
        const u128 high = aLower ? mb : ma;
        const bool lowNegative = aLower ? a.m_negative : bNegative;
        const bool highNegative = aLower ? bNegative : a.m_negative;
        const int scale = aLower ? b.m_scale : a.m_scale;
        const int shift = scale - (aLower ? a.m_scale : b.m_scale);

        // Example: 1.5 + 0.25 has low = 15, high = 25 and shift = 1. The scaled operand is 150,
        // and 175 with scale 2 is 1.75.
        if (low <= kPow.max96Over[shift])
        {
            const u128 scaled = low * kPow.value[shift];
            if (lowNegative == highNegative)
            {
                const u128 sum = scaled + high; // both below 2^96
                if (sum <= kMax96) return Make(sum, scale, lowNegative);
                return Normalize(U192::From(sum), scale, lowNegative);
            }
            if (scaled >= high) return Make(scaled - high, scale, lowNegative);
            return Make(high - scaled, scale, highNegative);
        }

        // low is below 2^96 and the power at most 10^28, below 2^94, so the product fits the 192
        // bits with room for the addition.
        const U192 wide = U192::Mul(low, kPow.value[shift]);
        const U192 other = U192::From(high);
        if (lowNegative == highNegative) return Normalize(wide + other, scale, lowNegative);
        // The scaled operand is past 96 bits, so it is the larger one.
        return Normalize(wide - other, scale, lowNegative);
    }

    static Decimal Multiply(const Decimal& a, const Decimal& b)
    {
        // Mantissas multiply and decimals add, so the scale reaches at most 56 and may need
        // cutting back to 28.
        const int scale = a.m_scale + b.m_scale;
        const bool negative = a.m_negative != b.m_negative;
        if (a.m_high == 0 && b.m_high == 0)
        {
            if ((a.m_low >> 32) == 0 && (b.m_low >> 32) == 0)
            {
                // Two small mantissas: the product fits 64 bits.
                std::uint64_t p = a.m_low * b.m_low;
                if (scale <= Decimal::MaxScale) return Make(p, scale, negative);
                // Dividing a 64-bit product by more than 10^19 always leaves less than a half.
                if (scale > Decimal::MaxScale + 19) return Decimal();
                // The excess is 1 to 19 here, within kPow10. Example: 5 at scale 14 times 3 at
                // scale 15 gives 15 at scale 29; dividing by 10 leaves q = 1 and r = 5, a tie on
                // an odd digit, so the result is 2 at scale 28.
                const std::uint64_t div = kPow10[scale - Decimal::MaxScale];
                const std::uint64_t q = p / div;
                const std::uint64_t r = p - q * div;
                p = q;
                if (r > div / 2 || (r == div / 2 && (p & 1) != 0)) ++p;
                return Make(p, Decimal::MaxScale, negative);
            }
            const u128 p = static_cast<u128>(a.m_low) * b.m_low;
            if (p == 0) return Decimal();
            if (p <= kMax96 && scale <= Decimal::MaxScale) return Make(p, scale, negative);
            return Normalize(U192::From(p), scale, negative);
        }
        if (a.IsZero() || b.IsZero()) return Decimal();
        return Normalize(U192::Mul(Mantissa(a), Mantissa(b)), scale, negative);
    }

    // One digit fewer after the quotient carried past 96 bits; `sticky` says whether more was dropped.
    static void OverflowUnscale(u128& q, int& scale, bool sticky)
    {
        // Giving up a digit means giving up a decimal, so a quotient with none left cannot be
        // represented. The caller's q is only just past 96 bits, so one division by ten is enough
        // to bring it back.
        if (--scale < 0) ThrowOverflow("quotient too large");
        const unsigned digit = static_cast<unsigned>(q % 10);
        q /= 10;
        if (digit > 5 || (digit == 5 && (sticky || IsOdd(q)))) ++q;
    }

    static Decimal Divide(const Decimal& a, const Decimal& b)
    {
        if (b.IsZero()) throw std::domain_error("Decimal division by zero");
        const bool negative = a.m_negative != b.m_negative;
        // The natural scale of the quotient, from -28 to 28. A negative value means that q still
        // has to be multiplied by a power of ten.
        int scale = static_cast<int>(a.m_scale) - static_cast<int>(b.m_scale);
        const u128 den = Mantissa(b);
        const u128 num = Mantissa(a);

        u128 q;
        u128 r;
        if (num <= UINT64_MAX && den <= UINT64_MAX)
        {
            const std::uint64_t n64 = static_cast<std::uint64_t>(num);
            const std::uint64_t d64 = static_cast<std::uint64_t>(den);
            q = n64 / d64;
            r = n64 - static_cast<std::uint64_t>(q) * d64;
        }
        else
        {
            q = num / den;
            r = num % den;
        }

        // An exact quotient keeps its trailing zeros: 1.00 / 0.5 is 100 / 5 = 20 at scale 1, so
        // 2.0. With a negative scale, 5 / 0.1 gives q = 5 at scale -1, lifted to 50 at scale 0.
        if (r == 0)
        {
            // Exact at the natural scale: keep it, only lifting a negative scale to 0.
            if (scale < 0)
            {
                if (q > kPow.max96Over[-scale]) ThrowOverflow("quotient too large");
                q *= kPow.value[-scale];
                scale = 0;
            }
            return Make(q, scale, negative);
        }

        // Not exact: add quotient digits while they fit, then round what is left.
        const bool smallDen = den <= UINT64_MAX;
        // Long division in blocks of up to nine digits. Example: 1 / 8 starts with q = 0 and r =
        // 1; one block gives 125000000 at scale 9 with r = 0, and Unscale then trims it to 0.125.
        // For 1 / 3 the remainder never vanishes, so blocks of 9, 9, 9 and 1 digits fill the 28
        // decimals and the rest is rounded.
        for (;;)
        {
            if (r == 0)
            {
                if (scale < 0)
                {
                    if (q > kPow.max96Over[-scale]) ThrowOverflow("quotient too large");
                    q *= kPow.value[-scale];
                    scale = 0;
                }
                break;
            }
            const int room = std::min(9, Decimal::MaxScale - scale);
            // c becomes the largest block that stays within 28 decimals and for which q * 10^c
            // still fits 96 bits.
            int c = room;
            while (c > 0 && q > kPow.max96Over[c])
                --c;
            // A block below nine with the scale still negative after it means that q has filled
            // its 96 bits before reaching the units digit.
            if (c < 9 && scale + c < 0) ThrowOverflow("quotient too large");
            if (c == 0)
            {
                // Half to even against the remainder.
                const u128 rest = den - r;
                // Comparing r with den - r is the same as comparing twice the remainder with the
                // divisor.
                if (r > rest || (r == rest && IsOdd(q)))
                {
                    ++q;
                    // q can only be exactly 2^96 here. It ends in 6, so dropping that digit rounds
                    // up whatever sticky says.
                    if (q > kMax96) OverflowUnscale(q, scale, true);
                }
                break;
            }
            const std::uint64_t p = kPow10[c];
            u128 digits;
            if (smallDen)
            {
                // r < den < 2^64, so r * 10^c / den is below 10^c.
                const u128 t = r * p;
                std::uint64_t rem;
                // The high word of t is below den because r < den and p < 2^64, which meets the
                // precondition of DivRem128By64.
                digits = DivRem128By64(static_cast<std::uint64_t>(t >> 64), static_cast<std::uint64_t>(t),
                                       static_cast<std::uint64_t>(den), rem);
                r = rem;
            }
            else
            {
                // This is what limits a block to nine digits: r is below 2^96 and 10^9 below 2^30,
                // so the product stays within 128 bits.
                const u128 t = r * p; // below 2^126
                digits = t / den;
                r = t % den;
            }
            // q * p is at most kMax96 by the choice of c, but the new digits may push the sum
            // slightly past it. The wider type holds that until the check below.
            q = q * p + digits;
            scale += c;
            if (q > kMax96)
            {
                // The remainder counts as dropped digits too, so it is passed as sticky to settle
                // a tie. Rounding is then complete and the loop must end.
                OverflowUnscale(q, scale, r != 0);
                break;
            }
        }
        Unscale(q, scale);
        return Make(q, scale, negative);
    }

    static int CompareMagnitude(const Decimal& a, const Decimal& b)
    {
        u128 ma = Mantissa(a);
        u128 mb = Mantissa(b);
        if (a.m_scale != b.m_scale)
        {
            // Lift the one with fewer decimals; past 2^128 it is surely the larger (the other is < 2^96).
            const int shift = std::abs(static_cast<int>(a.m_scale) - static_cast<int>(b.m_scale));
            u128& low = a.m_scale < b.m_scale ? ma : mb;
            // The lifted product could reach about 2^190, so the limit is tested before
            // multiplying. Comparing addresses tells which operand low refers to, and so the sign
            // of the answer.
            if (low > ~static_cast<u128>(0) / kPow.value[shift]) return &low == &ma ? 1 : -1;
            low *= kPow.value[shift];
        }
        return ma < mb ? -1 : (ma > mb ? 1 : 0);
    }

    static Decimal Remainder(const Decimal& a, const Decimal& b)
    {
        if (b.IsZero()) throw std::domain_error("Decimal remainder by zero");
        // The remainder takes its sign from the dividend, as all the returns below show: -7 % 4 is
        // -3.
        if (a.IsZero()) return a;
        const int cmp = CompareMagnitude(a, b);
        const int scale = std::max(a.m_scale, b.m_scale);
        if (cmp == 0) return Make(0, scale, a.m_negative);
        // A dividend smaller than the divisor is its own remainder and keeps its scale. Ruling
        // this case out here also keeps the scaled divisor below from overflowing.
        if (cmp < 0) return a;
        const u128 ma = Mantissa(a);
        const u128 mb = Mantissa(b);
        u128 r;
        if (a.m_scale >= b.m_scale)
        {
            // |b| < |a|, so b at a's scale still fits below a's mantissa.
            r = ma % (mb * kPow.value[a.m_scale - b.m_scale]);
        }
        else
        {
            // a at b's scale may pass 96 bits: reduce modulo b while scaling.
            r = ma % mb;
            // Reducing after each step gives the same remainder as scaling all at once, and steps
            // of nine keep r * 10^9 below 2^126. Example: 7 % 0.4 has ma = 7 and mb = 4; 7 % 4 =
            // 3, then 30 % 4 = 2 at scale 1, so 0.2.
            for (int left = b.m_scale - a.m_scale; left > 0;)
            {
                const int step = std::min(left, 9);
                r = (r * kPow10[step]) % mb;
                left -= step;
            }
        }
        return Make(r, scale, a.m_negative);
    }

    // The digits of a 96-bit mantissa, most significant first; returns their count (0 for zero).
    static int Digits(u128 m, char* out)
    {
        // AppendTo relies on the count of 0: it then writes every digit of a zero itself.
        if (m == 0) return 0;
        if (m <= UINT64_MAX)
        {
            const auto res = std::to_chars(out, out + 20, static_cast<std::uint64_t>(m));
            return static_cast<int>(res.ptr - out);
        }
        std::uint64_t low;
        // Splits the mantissa into the part above the last 19 digits and those 19. The high word
        // is below 2^32, so the quotient fits 64 bits.
        const std::uint64_t high = DivRem128By64(static_cast<std::uint64_t>(m >> 64),
                                                 static_cast<std::uint64_t>(m), kPow10[19], low);
        const auto res = std::to_chars(out, out + 20, high);
        char* p = res.ptr;
        // The lower part is written by hand at a fixed width of 19, because to_chars would leave
        // out its leading zeros.
        for (int i = 18; i >= 0; --i)
        {
            p[i] = static_cast<char>('0' + low % 10);
            low /= 10;
        }
        return static_cast<int>(p + 19 - out);
    }
};

Decimal::Decimal(double input)
{
    std::uint64_t bits;
    std::memcpy(&bits, &input, sizeof bits);
    // Powers of ten reach 10^28, a little past 2^93: below 2^-94 everything rounds to zero.
    const int exp = static_cast<int>((bits >> 52) & 0x7FF) - 1022;
    // Zero and subnormals have an exponent field of 0 and leave here too.
    if (exp < -94) return;
    // Infinity and NaN have the exponent field 0x7FF, giving exp = 1025, so they throw here as
    // well.
    if (exp > 96) ThrowOverflow("double out of range");

    const bool negative = (bits >> 63) != 0;
    double dbl = std::fabs(input);
    // Scale to a 15-digit integer: the double has no more meaningful digits than that.
    // (exp * 19728) >> 16 is exp * log10(2) from below.
    int power = 14 - ((exp * 19728) >> 16);
    if (power >= 0)
    {
        if (power > MaxScale) power = MaxScale;
        dbl *= kDoublePow10[power];
    }
    else
    {
        // With power -1 and a value below 10^15 the whole part already has 15 digits, so dividing
        // would lose one.
        if (power != -1 || dbl >= 1e15)
            dbl /= kDoublePow10[-power];
        else
            power = 0;
    }
    // The estimate uses the upper end of the binary range, so it can fall one digit short. For
    // 8.0, exp is 4 and power 13, giving 8 * 10^13; one more factor of ten restores 15 digits.
    if (dbl < 1e14 && power < MaxScale)
    {
        dbl *= 10;
        ++power;
    }
    std::uint64_t mant = static_cast<std::uint64_t>(static_cast<std::int64_t>(std::nearbyint(dbl)));
    // With the scale capped at 28, a tiny input can still round to nothing.
    if (mant == 0) return;

    // A negative power means a large whole number: the zeros that were divided away are multiplied
    // back and the scale is 0.
    if (power < 0)
    {
        const u128 m = static_cast<u128>(mant) * kPow.value[-power];
        if (m > kMax96) ThrowOverflow("double out of range");
        *this = DecimalAccess::Make(m, 0, negative);
        return;
    }
    // Drop trailing zeros the scaling brought in (never more than the 14 below the leading digit).
    int lmax = std::min(power, 14);
    while (lmax > 0 && mant % 10 == 0)
    {
        mant /= 10;
        --power;
        --lmax;
    }
    *this = DecimalAccess::Make(mant, power, negative);
}

// The same method as for double, with seven digits instead of fifteen. 0.1f scales to about
// 1000000.015, rounds to 1000000 and ends as exactly 0.1, while 16777216f becomes 16777220.
Decimal::Decimal(float input)
{
    std::uint32_t bits;
    std::memcpy(&bits, &input, sizeof bits);
    const int exp = static_cast<int>((bits >> 23) & 0xFF) - 126;
    if (exp < -94) return;
    // Infinity and NaN give exp = 129 and throw here.
    if (exp > 96) ThrowOverflow("float out of range");

    const bool negative = (bits >> 31) != 0;
    // Scaling runs in double, whose extra precision keeps its rounding errors far below the
    // seventh digit.
    double dbl = std::fabs(static_cast<double>(input));
    // A float carries 7 meaningful digits.
    int power = 6 - ((exp * 19728) >> 16);
    if (power >= 0)
    {
        if (power > MaxScale) power = MaxScale;
        dbl *= kDoublePow10[power];
    }
    else
    {
        if (power != -1 || dbl >= 1e7)
            dbl /= kDoublePow10[-power];
        else
            power = 0;
    }
    if (dbl < 1e6 && power < MaxScale)
    {
        dbl *= 10;
        ++power;
    }
    std::uint32_t mant = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::nearbyint(dbl)));
    if (mant == 0) return;

    if (power < 0)
    {
        const u128 m = static_cast<u128>(mant) * kPow.value[-power];
        if (m > kMax96) ThrowOverflow("float out of range");
        *this = DecimalAccess::Make(m, 0, negative);
        return;
    }
    int lmax = std::min(power, 6);
    while (lmax > 0 && mant % 10 == 0)
    {
        mant /= 10;
        --power;
        --lmax;
    }
    *this = DecimalAccess::Make(mant, power, negative);
}

Decimal Decimal::FromParts(std::uint64_t low64, std::uint32_t high32, bool negative, int scale)
{
    // Only the scale needs checking, since any 96-bit mantissa is valid. A zero mantissa keeps the
    // sign and scale it is given.
    if (scale < 0 || scale > MaxScale) ThrowOverflow("scale outside 0-28");
    return DecimalAccess::Make((static_cast<u128>(high32) << 64) | low64, scale, negative);
}

Decimal Decimal::MaxValue()
{
    return DecimalAccess::Make(kMax96, 0, false);
}
Decimal Decimal::MinValue()
{
    // The sign is stored apart from the mantissa, so the range is symmetric.
    return DecimalAccess::Make(kMax96, 0, true);
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    return DecimalAccess::AddSub(a, b, false);
}
Decimal operator-(const Decimal& a, const Decimal& b)
{
    return DecimalAccess::AddSub(a, b, true);
}
Decimal operator*(const Decimal& a, const Decimal& b)
{
    return DecimalAccess::Multiply(a, b);
}
Decimal operator/(const Decimal& a, const Decimal& b)
{
    return DecimalAccess::Divide(a, b);
}
Decimal operator%(const Decimal& a, const Decimal& b)
{
    return DecimalAccess::Remainder(a, b);
}

int Decimal::Compare(const Decimal& a, const Decimal& b)
{
    const bool az = a.IsZero();
    const bool bz = b.IsZero();
    // Zeros are settled first because they may carry a minus sign or any scale; -0.00 and 0 must
    // compare equal, which the sign test below would get wrong.
    if (az || bz)
    {
        if (az && bz) return 0;
        if (az) return b.m_negative ? 1 : -1;
        return a.m_negative ? -1 : 1;
    }
    if (a.m_negative != b.m_negative) return a.m_negative ? -1 : 1;
    const int m = DecimalAccess::CompareMagnitude(a, b);
    return a.m_negative ? -m : m;
}

Decimal Decimal::Round(const Decimal& d, int decimals, MidpointRounding mode)
{
    if (decimals < 0 || decimals > MaxScale) throw std::out_of_range("Decimal::Round decimals must be 0-28");
    // Values with few enough decimals come back unchanged and are not padded: 1.5 rounded to 3
    // decimals stays 1.5.
    if (d.m_scale <= decimals) return d;
    const int drop = d.m_scale - decimals;
    const u128 m = DecimalAccess::Mantissa(d);
    u128 q;
    u128 r;
    const u128 div = kPow.value[drop];
    // kPow10 ends at 10^19, so dropping more digits takes the 128-bit path even for a small
    // mantissa.
    if (m <= UINT64_MAX && drop <= 19)
    {
        const std::uint64_t m64 = static_cast<std::uint64_t>(m);
        q = m64 / kPow10[drop];
        r = m64 - static_cast<std::uint64_t>(q) * kPow10[drop];
    }
    else
    {
        q = m / div;
        r = m % div;
    }
    // The mantissa has no sign, so "up" means away from zero. -2.5 rounded to 0 decimals gives -2
    // for ToEven, ToZero and ToPositiveInfinity, and -3 for AwayFromZero and ToNegativeInfinity.
    bool up = false;
    const u128 half = div / 2;
    switch (mode)
    {
    case MidpointRounding::ToEven:
        up = r > half || (r == half && IsOdd(q));
        break;
    case MidpointRounding::AwayFromZero:
        up = r >= half;
        break;
    case MidpointRounding::ToZero:
        break;
    case MidpointRounding::ToNegativeInfinity:
        up = d.m_negative && r != 0;
        break;
    case MidpointRounding::ToPositiveInfinity:
        up = !d.m_negative && r != 0;
        break;
    }
    if (up) ++q; // q is at most a tenth of a 96-bit mantissa: no carry out
    return DecimalAccess::Make(q, decimals, d.m_negative);
}

double Decimal::ToDouble() const
{
    // The classic conversion: both halves as doubles, then one division by the power of ten.
    const double twoTo64 = 1.8446744073709552e+019;
    double dbl = (static_cast<double>(m_low) + static_cast<double>(m_high) * twoTo64) / kDoublePow10[m_scale];
    return m_negative ? -dbl : dbl;
}

std::int64_t Decimal::ToInt64() const
{
    // The integer division discards the decimals, so conversion truncates toward zero: -1.9 gives
    // -1.
    const u128 whole = DecimalAccess::Mantissa(*this) / kPow.value[m_scale];
    const u128 limit = static_cast<u128>(1) << 63;
    if (m_negative)
    {
        // The negative side reaches one further, so a magnitude of exactly 2^63 is accepted here
        // and rejected below. Negating in unsigned arithmetic avoids the signed overflow that this
        // value would cause.
        if (whole > limit) ThrowOverflow("value does not fit Int64");
        return static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(whole));
    }
    if (whole >= limit) ThrowOverflow("value does not fit Int64");
    return static_cast<std::int64_t>(whole);
}

std::int32_t Decimal::ToInt32() const
{
    const u128 whole = DecimalAccess::Mantissa(*this) / kPow.value[m_scale];
    if (m_negative ? whole > 0x80000000u : whole > 0x7FFFFFFFu) ThrowOverflow("value does not fit Int32");
    return m_negative ? static_cast<std::int32_t>(0 - static_cast<std::uint32_t>(whole))
                      : static_cast<std::int32_t>(whole);
}

namespace
{

// Keeps the reasons for failure apart so that Parse can throw a different exception for each;
// TryParse folds both into false.
enum class ParseStatus
{
    Ok,
    BadFormat,
    Overflow,
};

inline bool IsWhite(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Reads the text into at most 30 significant digits (the rest only says whether it holds a non-zero
// digit, which settles a tie) and rounds them to the decimal.
ParseStatus ParseDecimal(std::string_view s, Decimal& out)
{
    // A 96-bit mantissa has at most 29 digits, so 30 leave at least one digit to round by.
    constexpr int kMaxDigits = 30;
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && IsWhite(s[i]))
        ++i;
    bool negative = false;
    if (i < n && (s[i] == '-' || s[i] == '+'))
    {
        negative = s[i] == '-';
        ++i;
    }
    char digits[kMaxDigits + 1];
    int stored = 0;
    int numberScale = 0; // position of the decimal point relative to the first significant digit
    bool anyDigit = false;
    bool nonZero = false;
    bool nonZeroTail = false;
    bool point = false;
    for (; i < n; ++i)
    {
        const char ch = s[i];
        if (ch >= '0' && ch <= '9')
        {
            anyDigit = true;
            // Leading zeros are not stored. After the point they still move the position: "0.0012"
            // stores "12" with numberScale -2, while "120.5" stores "1205" with 3.
            if (ch != '0' || nonZero)
            {
                if (stored < kMaxDigits)
                    digits[stored++] = ch;
                else if (ch != '0')
                    nonZeroTail = true;
                if (!point) ++numberScale;
                nonZero = true;
            }
            else if (point)
            {
                --numberScale;
            }
        }
        else if (ch == '.' && !point)
        {
            point = true;
        }
        else
        {
            break;
        }
    }
    while (i < n && IsWhite(s[i]))
        ++i;
    // At least one digit and nothing left over: ".5" and "5." pass, while exponents, group
    // separators and a second point do not.
    if (!anyDigit || i != n) return ParseStatus::BadFormat;
    digits[stored] = '\0';

    const char* p = digits;
    int e = numberScale;
    unsigned c = static_cast<unsigned char>(*p);
    if (c == 0)
    {
        // Only zeros: keep the decimals that were written (up to 28).
        out = Decimal::FromParts(0, 0, negative, std::clamp(-e, 0, Decimal::MaxScale));
        return ParseStatus::Ok;
    }
    // Thirty or more whole digits mean at least 10^29, above the maximum of about 7.9 * 10^28.
    if (e > 29) return ParseStatus::Overflow;

    std::uint64_t low64 = 0;
    // While positive, e counts the whole digits still to read; below zero, -e counts the decimals
    // taken so far. For "0.0012" it runs from -2 to -4 while low64 becomes 12, which gives scale
    // 4. This loop stays in 64 bits and stops once another digit might not fit.
    while (e > -28)
    {
        --e;
        low64 = low64 * 10 + (c - '0');
        c = static_cast<unsigned char>(*++p);
        if (low64 >= UINT64_MAX / 10) break;
        if (c == 0)
        {
            while (e > 0)
            {
                --e;
                low64 *= 10;
                if (low64 >= UINT64_MAX / 10) break;
            }
            break;
        }
    }
    std::uint32_t high = 0;
    // Continues in 96 bits for as long as the value times ten plus the next digit fits. The
    // maximum ends in 5, so at exactly a tenth of it only a digit up to 5 may still be appended.
    while ((e > 0 || (c != 0 && e > -28)) &&
           (high < UINT32_MAX / 10 ||
            (high == UINT32_MAX / 10 &&
             (low64 < 0x9999999999999999ull || (low64 == 0x9999999999999999ull && c <= '5')))))
    {
        // Multiplies by ten in 32-bit halves, so that the carry out of low64 reaches high.
        const std::uint64_t tmpLow = static_cast<std::uint64_t>(static_cast<std::uint32_t>(low64)) * 10;
        const std::uint64_t tmp64 = (low64 >> 32) * 10 + (tmpLow >> 32);
        low64 = static_cast<std::uint32_t>(tmpLow) + (tmp64 << 32);
        high = static_cast<std::uint32_t>(tmp64 >> 32) + high * 10;
        if (c != 0)
        {
            c -= '0';
            low64 += c;
            if (low64 < c) ++high;
            c = static_cast<unsigned char>(*++p);
        }
        --e;
    }
    // c is now the first digit that was not taken, or 0 at the end of the text, which never
    // rounds.
    if (c >= '5')
    {
        bool round = true;
        if (c == '5' && (low64 & 1) == 0)
        {
            // Exactly half and even: stays unless something non-zero follows.
            c = static_cast<unsigned char>(*++p);
            bool zeroTail = !nonZeroTail;
            while (c != 0 && zeroTail)
            {
                zeroTail = c == '0';
                c = static_cast<unsigned char>(*++p);
            }
            round = !zeroTail;
        }
        // high is incremented only when low64 wraps, and both wrapping means exactly 2^96.
        if (round && ++low64 == 0 && ++high == 0)
        {
            // Carried past 96 bits: one digit fewer.
            low64 = 0x999999999999999Aull;
            high = UINT32_MAX / 10;
            ++e;
        }
    }
    // Whole digits remain that 96 bits could not take.
    if (e > 0) return ParseStatus::Overflow;
    // The first significant digit lies past the 29th decimal, so the value is below half of the
    // last unit. Any rounding done above is discarded.
    if (e <= -29)
        out = Decimal::FromParts(0, 0, negative, Decimal::MaxScale);
    else
        out = Decimal::FromParts(low64, high, negative, -e);
    return ParseStatus::Ok;
}

} // namespace

Decimal Decimal::Parse(std::string_view text)
{
    Decimal d;
    switch (ParseDecimal(text, d))
    {
    case ParseStatus::Ok:
        return d;
    case ParseStatus::Overflow:
        // Does not return, so control never reaches the next case. The temporary message lives
        // until the end of the full expression, long enough for the call.
        ThrowOverflow(("value too large: \"" + std::string(text) + "\"").c_str());
    case ParseStatus::BadFormat:
        break;
    }
    throw std::invalid_argument("not a decimal number: \"" + std::string(text) + "\"");
}

bool Decimal::TryParse(std::string_view text, Decimal& result)
{
    Decimal d;
    // Parsing into a local leaves the caller's result untouched on failure.
    if (ParseDecimal(text, d) != ParseStatus::Ok) return false;
    result = d;
    return true;
}

std::size_t Decimal::AppendTo(std::string& out) const
{
    char digits[32];
    const int count = DecimalAccess::Digits(DecimalAccess::Mantissa(*this), digits);
    const int scale = m_scale;
    char buf[40];
    char* p = buf;
    // A zero has no digits, so a negative zero is written without its minus.
    if (m_negative && count > 0) *p++ = '-';
    // The magnitude is below 1, so zeros fill the gap after the point: 5 at scale 3 gives "0.005",
    // and zero at scale 2 gives "0.00".
    if (count <= scale)
    {
        *p++ = '0';
        if (scale > 0)
        {
            *p++ = '.';
            for (int i = count; i < scale; ++i)
                *p++ = '0';
            std::memcpy(p, digits, static_cast<std::size_t>(count));
            p += count;
        }
    }
    else
    {
        // The stored scale decides where the point goes, and trailing zeros are kept: 12345 at
        // scale 2 gives "123.45", 150 at scale 2 gives "1.50".
        const int whole = count - scale;
        std::memcpy(p, digits, static_cast<std::size_t>(whole));
        p += whole;
        if (scale > 0)
        {
            *p++ = '.';
            std::memcpy(p, digits + whole, static_cast<std::size_t>(scale));
            p += scale;
        }
    }
    const std::size_t len = static_cast<std::size_t>(p - buf);
    out.append(buf, len);
    return len;
}

std::string Decimal::ToString() const
{
    std::string s;
    AppendTo(s);
    return s;
}

} // namespace engine
