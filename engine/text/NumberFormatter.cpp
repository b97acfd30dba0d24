// Numeric format strings: digits into a buffer, rounding, then the standard or custom layouts.
#include "engine/text/NumberFormatter.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine
{

namespace
{

// The digits of a number as text without leading or trailing zeros, and where the point goes:
// value = 0.d1d2d3... * 10^scale. Zero has no digits.
struct NumberBuffer
{
    // The kind steers two choices later on: a FloatingPoint value keeps its sign when it rounds to
    // zero, and a Decimal under plain "G" keeps its trailing zeros.
    enum class Kind
    {
        Integer,
        Decimal,
        FloatingPoint,
    };

    // Enough for every digit of a double written out exactly (at most 767 significant digits).
    static constexpr int kCapacity = 1200;

    // Ends with '\0'. An empty string here is how the layout code recognises zero, so whoever
    // changes the digits must also write the terminator.
    char digits[kCapacity];
    int count = 0;
    // 123.45 is "12345" with scale 3, 1500 is "15" with scale 4, and 0.00123 is "123" with scale
    // -2.
    int scale = 0;
    bool negative = false;
    Kind kind = Kind::Integer;

    void Clear()
    {
        count = 0;
        scale = 0;
        digits[0] = '\0';
    }
};

constexpr int kMaxPrecision = 99;
// Digits that are enough for a double and a float to read back as the same value. Here they set
// how large a number may grow under plain "G" or "R" before it turns to an exponent.
constexpr int kDoubleRoundTripDigits = 17;
constexpr int kSingleRoundTripDigits = 9;
// Custom patterns start from this many significant digits, so the noise of binary fractions is
// gone before the pattern rounds: 0.1 + 0.2 enters as 0.3.
constexpr int kDoubleCustomDigits = 15;
constexpr int kSingleCustomDigits = 7;

[[noreturn]] void ThrowBadSpecifier(std::string_view format, const char* why)
{
    throw FormatError(std::string("bad number format \"") + std::string(format) + "\": " + why);
}

// A letter with optional digits is a standard specifier (returned, with the digits or -1); anything
// else is custom ('\0'); an empty format is 'G'.
char ParseFormatSpecifier(std::string_view format, int& digits)
{
    digits = -1;
    if (format.empty()) return 'G';
    const char c = format[0];
    // "N2" gives 'N' with 2 and "N" gives 'N' with -1, while "N2x" and "0.0" fall through as
    // custom patterns. The precision limit is tested while the digits are read, so "N100x" throws
    // although it would otherwise be custom.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
    {
        std::size_t i = 1;
        int n = 0;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9')
        {
            n = n * 10 + (format[i] - '0');
            if (n > kMaxPrecision) ThrowBadSpecifier(format, "precision above 99");
            ++i;
        }
        if (i == format.size())
        {
            if (i > 1) digits = n;
            return c;
        }
    }
    return '\0';
}

// Cutting trailing zeros leaves `scale` alone because the point is counted from the front: "1500"
// with scale 4 becomes "15" with scale 4. When nothing is left, the scale returns to 0, the form
// the layouts expect for zero.
void Finish(NumberBuffer& nb, int count)
{
    while (count > 0 && nb.digits[count - 1] == '0')
        --count;
    nb.count = count;
    nb.digits[count] = '\0';
    if (count == 0) nb.scale = 0;
}

void FromUnsigned(NumberBuffer& nb, std::uint64_t magnitude, bool negative)
{
    nb.kind = NumberBuffer::Kind::Integer;
    nb.negative = negative;
    nb.Clear();
    if (magnitude == 0) return;
    const auto res = std::to_chars(nb.digits, nb.digits + 24, magnitude);
    const int count = static_cast<int>(res.ptr - nb.digits);
    nb.scale = count;
    Finish(nb, count);
}

void FromDecimal(NumberBuffer& nb, const Decimal& d)
{
    using u128 = unsigned __int128;
    nb.kind = NumberBuffer::Kind::Decimal;
    nb.negative = d.IsNegative();
    nb.Clear();
    // Every digit of the mantissa is kept, trailing zeros of the scale included, for "G".
    int count = 0;
    if (d.High32() == 0)
    {
        if (d.Low64() != 0)
            count = static_cast<int>(std::to_chars(nb.digits, nb.digits + 24, d.Low64()).ptr - nb.digits);
    }
    else
    {
        // The 96-bit mantissa is split at 10^19, since both halves then fit 64 bits: the quotient
        // is below 10^10 and the remainder below 10^19. The quotient is at least 1, because a set
        // high part means a mantissa of 2^64 or more, so no leading zero appears.
        const u128 m = (static_cast<u128>(d.High32()) << 64) | d.Low64();
        const u128 tenTo19 = 10000000000000000000ull;
        char* p = std::to_chars(nb.digits, nb.digits + 24, static_cast<std::uint64_t>(m / tenTo19)).ptr;
        std::uint64_t low = static_cast<std::uint64_t>(m % tenTo19);
        // Writes the lower half from its last digit, always 19 places wide, so that zeros at its
        // front are not lost between the halves.
        for (int i = 18; i >= 0; --i)
        {
            p[i] = static_cast<char>('0' + low % 10);
            low /= 10;
        }
        count = static_cast<int>(p + 19 - nb.digits);
    }
    nb.digits[count] = '\0';
    nb.count = count;
    // 1.50 has mantissa 150 and two decimals, giving "150" with scale 1. A zero has no digits but
    // keeps its negated decimals as the scale, which is how plain "G" can still print 0.00 as
    // "0.00".
    nb.scale = count - d.Scale();
}

// Reads the output of to_chars (fixed "123.45" or scientific "1.2345e+05") into the buffer.
void FromChars(NumberBuffer& nb, const char* p, const char* end)
{
    // "1.2345e+05" collects "12345" with scale 1, then adds the exponent for scale 6. In "0.00123"
    // the two zeros after the point each lower the scale, giving "123" with scale -2.
    int count = 0;
    int scale = 0;
    bool point = false;
    bool started = false;
    for (; p < end; ++p)
    {
        const char ch = *p;
        if (ch == '.')
        {
            point = true;
        }
        else if (ch == 'e' || ch == 'E')
        {
            ++p;
            int exp = 0;
            // std::from_chars accepts a minus but no plus, so the plus is stepped over.
            std::from_chars(*p == '+' ? p + 1 : p, end, exp);
            scale += exp;
            break;
        }
        else if (ch == '0' && !started)
        {
            if (point) --scale;
        }
        else
        {
            started = true;
            // Digits past the capacity are dropped, yet those before the point still raise the
            // scale, so the magnitude stays right.
            if (count < NumberBuffer::kCapacity - 1) nb.digits[count++] = ch;
            if (!point) ++scale;
        }
    }
    nb.scale = scale;
    Finish(nb, count);
}

// |value| = m * 2^e with m odd.
void Decompose(double value, std::uint64_t& m, int& e)
{
    // The value must not be zero: `m` would be 0, its trailing-zero count 64, and shifting a
    // 64-bit number by 64 is undefined. FromDouble returns for zero before calling this. As an
    // example, 2.5 becomes m = 5, e = -1.
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    m = bits & ((1ull << 52) - 1);
    if (biased == 0)
    {
        // Subnormal numbers have no implicit leading bit and share one fixed exponent; the other
        // branch adds that bit.
        e = -1074;
    }
    else
    {
        m |= 1ull << 52;
        e = biased - 1075;
    }
    const int tz = std::countr_zero(m);
    m >>= tz;
    e += tz;
}

// Whether m * 2^e lies exactly halfway between two multiples of 10^-p.
bool IsTieAt(std::uint64_t m, int e, int p)
{
    // A tie means that m * 2^e * 10^p is a whole number plus one half. As m and the powers of 5
    // are odd, the powers of two must leave exactly 1/2, so e + p = -1. 0.125 is 1 * 2^-3 and ties
    // at p = 2.
    if (e != -p - 1) return false;
    if (p >= 0) return true;
    // Left of the point, m must also contain the fives: 250 is 125 * 2^1, and at p = -2 it is a
    // tie between 200 and 300 because 125 divides by 25. For k above 27 the power would not fit 64
    // bits, and m, below 2^53, could not be a multiple of it anyway.
    const int k = -p;
    if (k > 27) return false;
    std::uint64_t pow5 = 1;
    for (int i = 0; i < k; ++i)
        pow5 *= 5;
    return m % pow5 == 0;
}

// Keeps the first `pos` digits, which may be more than there are, or a negative number. Digits
// already rounded by the library are only cut and trimmed, since rounding them twice could move
// the result. The first dropped digit alone decides, so halves go away from zero.
void RoundNumber(NumberBuffer& nb, int pos, bool isCorrectlyRounded)
{
    char* dig = nb.digits;
    int i = 0;
    while (i < pos && dig[i] != '\0')
        ++i;
    if (i == pos && dig[i] != '\0' && !isCorrectlyRounded && dig[i] >= '5')
    {
        // Nines that carry are cut off instead of becoming zeros: 19.96 ("1996", scale 2) at `pos`
        // 3 skips back over two nines and raises the 1, giving "2" with scale 2, which is 20.
        while (i > 0 && dig[i - 1] == '9')
            --i;
        if (i > 0)
        {
            ++dig[i - 1];
        }
        else
        {
            // Nothing but nines, or no kept digit at all: 0.996 at `pos` 2 and 0.5 at `pos` 0 both
            // become "1" with scale 1.
            ++nb.scale;
            dig[0] = '1';
            i = 1;
        }
    }
    else
    {
        while (i > 0 && dig[i - 1] == '0')
            --i;
    }
    if (i == 0)
    {
        // Whole numbers and decimals have no negative zero; a double keeps its sign ("-0.0").
        if (nb.kind != NumberBuffer::Kind::FloatingPoint) nb.negative = false;
        nb.scale = 0;
    }
    dig[i] = '\0';
    nb.count = i;
}

// The exact decimal expansion of a finite double (every binary fraction ends in decimal).
void ExactDigits(NumberBuffer& nb, double a, int e)
{
    // The longest texts are those of the smallest doubles, "0." and up to 1074 decimals, so the
    // buffer holds any finite value. With e below zero the expansion ends after exactly -e
    // decimals, as 2^-3 = 0.125 does after three.
    char buf[1400];
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, e >= 0 ? 0 : -e);
    FromChars(nb, buf, res.ptr);
}

// Digits of a double: shortest round trip (precision -1), `precision` significant digits, or
// `precision` digits after the point; halves of the exact value go away from zero.
void FromDouble(NumberBuffer& nb, double value, float single, bool isSingle, int precision, bool significant)
{
    nb.kind = NumberBuffer::Kind::FloatingPoint;
    nb.negative = std::signbit(value);
    nb.Clear();
    // The sign is already stored, so -0.0 keeps it, and Decompose is not reached with zero.
    if (value == 0) return;
    const double a = std::fabs(value);
    char buf[512];
    if (precision == -1)
    {
        // A float must be written from its own type: 0.1f widened to double would give
        // 0.10000000149011612 as its shortest form instead of 0.1.
        const auto res =
            isSingle ? std::to_chars(buf, buf + sizeof buf, std::fabs(single), std::chars_format::scientific)
                     : std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
        FromChars(nb, buf, res.ptr);
        return;
    }
    std::uint64_t m;
    int e;
    Decompose(a, m, e);
    if (significant)
    {
        const int n = std::max(precision, 1);
        const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, n - 1);
        FromChars(nb, buf, res.ptr);
        // The library breaks exact ties to even; ours go away from zero. The exponent read back may
        // be one up when the rounding carried, so both candidate positions are checked.
        const int exp10 = nb.scale - 1;
        // The last kept digit stands at 10^(exp10 - n + 1), which gives the first position. For
        // 9.5 with n = 1 the library returns 1e+01, so exp10 is 1 and only the second test, at p =
        // 0, sees the tie. A match at the wrong candidate does no harm, because the exact digits
        // are rounded correctly in any case.
        if (!IsTieAt(m, e, n - 1 - exp10) && !IsTieAt(m, e, n - exp10)) return;
        ExactDigits(nb, a, e);
        RoundNumber(nb, n, false);
        return;
    }
    // 0.125 to two places is a tie and takes the exact route to 0.13, where the library would give
    // 0.12. 2.675 is stored slightly below the half, so it is no tie and gives 2.67.
    if (!IsTieAt(m, e, precision))
    {
        const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, precision);
        FromChars(nb, buf, res.ptr);
        return;
    }
    ExactDigits(nb, a, e);
    RoundNumber(nb, nb.scale + precision, false);
}

// Past the last digit this yields '0' without advancing, so callers can ask for as many places as
// they need.
void AppendDigit(std::string& out, const char*& dig)
{
    out.push_back(*dig != '\0' ? *dig++ : '0');
}

// Expects digits already rounded to `nMaxDigits` places and leaves the sign to the caller.
// "12345675" with scale 7, two places and groups of three gives "1,234,567.50".
void FormatFixed(std::string& out, const NumberBuffer& nb, int nMaxDigits, int groupSize,
                 std::string_view decimalSep, std::string_view groupSep)
{
    int digPos = nb.scale;
    const char* dig = nb.digits;
    if (digPos > 0)
    {
        if (groupSize > 0)
        {
            const int digStart = std::min(digPos, nb.count);
            for (int i = 0; i < digPos; ++i)
            {
                // A separator goes in when the digits still to come fill whole groups, and never
                // before the first digit.
                if (i > 0 && (digPos - i) % groupSize == 0) out.append(groupSep);
                out.push_back(i < digStart ? dig[i] : '0');
            }
            dig += digStart;
        }
        else
        {
            do
            {
                AppendDigit(out, dig);
            } while (--digPos > 0);
        }
    }
    else
    {
        out.push_back('0');
    }
    if (nMaxDigits > 0)
    {
        out.append(decimalSep);
        // A negative scale means zeros between the point and the first digit: 0.00123 has scale -2
        // and gets two. The cap keeps them within the places asked for.
        if (digPos < 0)
        {
            const int zeros = std::min(-digPos, nMaxDigits);
            out.append(static_cast<std::size_t>(zeros), '0');
            nMaxDigits -= zeros;
        }
        while (nMaxDigits-- > 0)
            AppendDigit(out, dig);
    }
}

// `minDigits` pads with zeros but does not shorten: -5 with three digits gives "E-005", and a
// longer exponent is written whole.
void FormatExponent(std::string& out, const Culture& c, int value, char expChar, int minDigits,
                    bool positiveSign)
{
    out.push_back(expChar);
    if (value < 0)
    {
        out.append(c.negativeSign);
        value = -value;
    }
    else if (positiveSign)
    {
        out.append(c.positiveSign);
    }
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    const int len = static_cast<int>(res.ptr - buf);
    if (len < minDigits) out.append(static_cast<std::size_t>(minDigits - len), '0');
    out.append(buf, res.ptr);
}

// `nMaxDigits` is here the largest scale shown without an exponent, not a count of digits to
// write; the buffer is printed to its end.
void FormatGeneral(std::string& out, const NumberBuffer& nb, int nMaxDigits, const Culture& c, char expChar,
                   bool suppressScientific)
{
    int digPos = nb.scale;
    bool scientific = false;
    // 0.0001 has scale -3 and stays plain, while 0.00001 has scale -4 and prints as "1E-05".
    // Suppressing this lets a decimal under plain "G" show all its places.
    if (!suppressScientific && (digPos > nMaxDigits || digPos < -3))
    {
        digPos = 1;
        scientific = true;
    }
    const char* dig = nb.digits;
    if (digPos > 0)
    {
        do
        {
            AppendDigit(out, dig);
        } while (--digPos > 0);
    }
    else
    {
        out.push_back('0');
    }
    // The second condition matters for a decimal zero such as 0.00, which has no digits left but
    // still owes the zeros of its scale.
    if (*dig != '\0' || digPos < 0)
    {
        out.append(c.decimalSeparator);
        while (digPos < 0)
        {
            out.push_back('0');
            ++digPos;
        }
        while (*dig != '\0')
            out.push_back(*dig++);
    }
    if (scientific) FormatExponent(out, c, nb.scale - 1, expChar, 2, true);
}

// `nMaxDigits` includes the digit before the point, so 1 means no point at all. 1234.5 under "E2"
// arrives with 3 and prints "1.23E+003".
void FormatScientific(std::string& out, const NumberBuffer& nb, int nMaxDigits, const Culture& c,
                      char expChar)
{
    const char* dig = nb.digits;
    AppendDigit(out, dig);
    if (nMaxDigits != 1) out.append(c.decimalSeparator);
    while (--nMaxDigits > 0)
        AppendDigit(out, dig);
    // Zero has scale 0, which would read as exponent -1, so it is given exponent 0.
    const int e = nb.digits[0] == '\0' ? 0 : nb.scale - 1;
    FormatExponent(out, c, e, expChar, 3, true);
}

// The layout comes from the culture: '#' stands for the number, '-' for the sign, '%' for the
// symbol, and spaces are copied. The sign is part of the negative layouts, so the caller must not
// write one. A pattern number outside the table uses the first entry.
void FormatPercent(std::string& out, const NumberBuffer& nb, int nMaxDigits, const Culture& c)
{
    static const char* const kPositive[] = {"# %", "#%", "%#", "% #"};
    static const char* const kNegative[] = {"-# %", "-#%",  "-%#",  "%-#",  "%#-",  "#-%",
                                            "#%-",  "-% #", "# %-", "% #-", "% -#", "#- %"};
    const char* pattern;
    if (nb.negative)
    {
        const int p = c.percentNegativePattern;
        pattern = kNegative[p >= 0 && p < 12 ? p : 0];
    }
    else
    {
        const int p = c.percentPositivePattern;
        pattern = kPositive[p >= 0 && p < 4 ? p : 0];
    }
    for (const char* p = pattern; *p; ++p)
    {
        switch (*p)
        {
        case '#':
            FormatFixed(out, nb, nMaxDigits, c.groupSize, c.decimalSeparator, c.groupSeparator);
            break;
        case '-':
            out.append(c.negativeSign);
            break;
        case '%':
            out.append(c.percentSymbol);
            break;
        default:
            out.push_back(*p);
            break;
        }
    }
}

// Each layout rounds first and looks at the sign afterwards, because rounding can clear it: the
// decimal -0.001 under "F2" prints "0.00". Doubles and floats come in with FromDouble's rounding
// done, so for them RoundNumber only trims.
void NumberToString(std::string& out, NumberBuffer& nb, char format, int nMaxDigits, const Culture& c,
                    std::string_view formatText)
{
    const bool correct = nb.kind == NumberBuffer::Kind::FloatingPoint;
    switch (format)
    {
    case 'F':
    case 'f':
        if (nMaxDigits < 0) nMaxDigits = 2;
        RoundNumber(nb, nb.scale + nMaxDigits, correct);
        if (nb.negative) out.append(c.negativeSign);
        FormatFixed(out, nb, nMaxDigits, 0, c.decimalSeparator, {});
        return;
    case 'N':
    case 'n':
        if (nMaxDigits < 0) nMaxDigits = 2;
        RoundNumber(nb, nb.scale + nMaxDigits, correct);
        if (nb.negative) out.append(c.negativeSign);
        FormatFixed(out, nb, nMaxDigits, c.groupSize, c.decimalSeparator, c.groupSeparator);
        return;
    case 'E':
    case 'e':
        if (nMaxDigits < 0) nMaxDigits = 6;
        // The precision of "E" counts decimals, while rounding and layout count significant
        // digits, one more.
        ++nMaxDigits;
        RoundNumber(nb, nMaxDigits, correct);
        if (nb.negative) out.append(c.negativeSign);
        FormatScientific(out, nb, nMaxDigits, c, format);
        return;
    case 'G':
    case 'g':
    {
        bool noRounding = false;
        bool skipSign = false;
        if (nMaxDigits < 1)
        {
            if (nb.kind == NumberBuffer::Kind::Decimal && nMaxDigits == -1)
            {
                // A decimal keeps every digit of its scale ("1.50"); its zero never shows a sign.
                noRounding = true;
                skipSign = nb.digits[0] == '\0';
            }
            else
            {
                // "G0" on a decimal takes this branch, and the rounding below then trims trailing
                // zeros: 1.50 prints as "1.5", where plain "G" gives "1.50".
                nMaxDigits = nb.count;
            }
        }
        if (!noRounding) RoundNumber(nb, nMaxDigits, correct);
        if (nb.negative && !skipSign) out.append(c.negativeSign);
        FormatGeneral(out, nb, nMaxDigits, c, format == 'G' ? 'E' : 'e', noRounding);
        return;
    }
    case 'P':
    case 'p':
        if (nMaxDigits < 0) nMaxDigits = 2;
        // Raising the scale by 2 multiplies by 100 without touching the digits: 0.125 goes from
        // scale 0 to 2 and prints as 12.50 with the default two places. Zero gets its scale reset
        // by RoundNumber.
        nb.scale += 2;
        RoundNumber(nb, nb.scale + nMaxDigits, correct);
        FormatPercent(out, nb, nMaxDigits, c);
        return;
    default:
        ThrowBadSpecifier(formatText, "unknown specifier for this value");
    }
}

// Where section `section` (0 positive, 1 negative, 2 zero) of a ';'-separated pattern starts; 0 when
// there is no such section.
std::size_t FindSection(std::string_view format, int section)
{
    // Semicolons in quotes or after a backslash do not separate sections. An empty section counts
    // as absent: in "0;;zero" the negative section yields 0, so negative numbers use the first
    // one, and the zero section starts at 3.
    if (section == 0) return 0;
    std::size_t src = 0;
    while (src < format.size())
    {
        const char ch = format[src++];
        switch (ch)
        {
        case '\'':
        case '"':
            while (src < format.size() && format[src++] != ch)
            {
            }
            break;
        case '\\':
            if (src < format.size()) ++src;
            break;
        case ';':
            if (--section != 0) break;
            if (src < format.size() && format[src] != ';') return src;
            return 0;
        default:
            break;
        }
    }
    return 0;
}

// Works in two passes over one section. The first counts the places and finds out about grouping,
// scaling and exponent, so that the number can be rounded; the second writes the text. Both must
// skip quotes, escapes and exponents alike, or the counted places would not match the written
// ones.
void NumberToStringFormat(std::string& out, NumberBuffer& nb, std::string_view format, const Culture& c)
{
    const std::size_t start = out.size();
    int digitCount;
    int decimalPos;
    int firstDigit;
    int lastDigit;
    bool scientific;
    int thousandPos;
    int thousandCount = 0;
    bool thousandSeps;
    int scaleAdjust;
    std::size_t section = FindSection(format, nb.digits[0] == '\0' ? 2 : (nb.negative ? 1 : 0));

    // A second turn happens only after the digits have rounded away to nothing, and it then takes
    // the branch for zero. So the loop ends after two turns at most, and the scale adjustment is
    // applied once.
    for (;;)
    {
        // For "#,##0.00" the scan ends with digitCount 6, decimalPos 4, firstDigit 3 (places
        // before the first '0') and lastDigit 6 (places up to and including the last '0').
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        scaleAdjust = 0;
        std::size_t src = section;
        while (src < format.size())
        {
            const char ch = format[src++];
            if (ch == ';') break;
            switch (ch)
            {
            case '#':
                ++digitCount;
                break;
            case '0':
                if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                // A comma between whole places asks for grouping, and commas directly at the point
                // divide by 1000 each. Which one it is shows only later, so its place and the
                // length of the run are remembered. "#,##0," does both: 1234567 prints as "1,235".
                if (digitCount > 0 && decimalPos < 0)
                {
                    if (thousandPos >= 0)
                    {
                        if (thousandPos == digitCount)
                        {
                            ++thousandCount;
                            break;
                        }
                        // Digit places have followed the earlier comma, so that one meant
                        // grouping; the new one may still be a divisor.
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                while (src < format.size() && format[src++] != ch)
                {
                }
                break;
            case '\\':
                if (src < format.size()) ++src;
                break;
            case 'E':
            case 'e':
                // 'E' starts an exponent only with a zero behind it, directly or after a sign;
                // otherwise it is an ordinary letter.
                if ((src < format.size() && format[src] == '0') ||
                    (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') &&
                     format[src + 1] == '0'))
                {
                    while (++src < format.size() && format[src] == '0')
                    {
                    }
                    scientific = true;
                }
                break;
            default:
                break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0)
        {
            // "0,," has its commas at the point, so the scale drops by 6 and 1234567 prints as
            // "1".
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
        if (nb.digits[0] != '\0')
        {
            nb.scale += scaleAdjust;
            // With an exponent, all places of the pattern are significant digits. Otherwise the
            // whole digits plus the pattern's decimals are kept: 2.345 under "0.00" keeps 1 + 3 -
            // 1 = 3 digits and becomes 2.35.
            const int pos = scientific ? digitCount : nb.scale + digitCount - decimalPos;
            // Rounds floating-point digits here too, as they were taken to a fixed number of
            // significant digits without regard to the pattern.
            RoundNumber(nb, pos, false);
            if (nb.digits[0] == '\0')
            {
                // Rounded to zero: the zero section, if there is one, takes over.
                const std::size_t zeroSection = FindSection(format, 2);
                // Without a zero section the lookup gives 0, so a number that began in the
                // negative section moves to the first one.
                if (zeroSection != section)
                {
                    section = zeroSection;
                    continue;
                }
            }
        }
        else
        {
            if (nb.kind != NumberBuffer::Kind::FloatingPoint) nb.negative = false;
            nb.scale = 0;
        }
        break;
    }

    // Both bounds now count from the point, as `digPos` does: 1 is the units place, 0 the first
    // decimal, -1 the second. For "#,##0.00" they become 1 and -2, and the places between them
    // show a zero when the number has no digit there.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos;
    int adjust;
    if (scientific)
    {
        digPos = decimalPos;
        adjust = 0;
    }
    else
    {
        // `digPos` is the place about to be written. A positive `adjust` counts whole digits
        // beyond the pattern's places, a negative one the places that come before the number's
        // first digit: 12 under "0000" starts at place 4 with adjust -2.
        digPos = nb.scale > decimalPos ? nb.scale : decimalPos;
        adjust = nb.scale - decimalPos;
    }
    std::size_t src = section;

    // Where group separators go, counted in digits left of the point, largest last.
    std::vector<int> separatorAt;
    // A group size of zero must be kept out, since the loop below would not advance.
    if (thousandSeps && c.groupSize > 0)
    {
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        // Zeros forced by the pattern count as digits, so 12 under "0,000" gets its separator and
        // prints "0,012".
        const int numDigits = std::max(firstDigit, totalDigits);
        for (int at = c.groupSize; numDigits > at; at += c.groupSize)
            separatorAt.push_back(at);
    }
    int sepIndex = static_cast<int>(separatorAt.size()) - 1;

    // Only the first section gets an automatic sign; a negative section is expected to show its
    // own. With scale 0 the sign waits until the end, where it is inserted only if something was
    // written.
    if (nb.negative && section == 0 && nb.scale != 0) out.append(c.negativeSign);

    auto afterDigit = [&]()
    {
        // Must run before `digPos` is lowered: it still names the digit just written, so `digPos`
        // - 1 whole digits follow. With groups of three the first match from the right is at place
        // 4.
        if (thousandSeps && digPos > 1 && sepIndex >= 0 && digPos == separatorAt[sepIndex] + 1)
        {
            out.append(c.groupSeparator);
            --sepIndex;
        }
    };

    bool decimalWritten = false;
    const char* cur = nb.digits;
    while (src < format.size())
    {
        char ch = format[src++];
        if (ch == ';') break;
        // The point is included for patterns without whole places: 12.5 under ".00" writes "12"
        // here and ends as "12.50".
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.'))
        {
            // More whole digits than the pattern has places: they all go before the first place.
            while (adjust > 0)
            {
                AppendDigit(out, cur);
                afterDigit();
                --digPos;
                --adjust;
            }
        }
        switch (ch)
        {
        case '#':
        case '0':
        {
            // '#' and '0' are treated alike at this stage, because the two bounds already hold
            // what the zeros demand. '\0' means the place stays empty: under "0.0#" the value 1.5
            // writes nothing for its last place.
            char emit;
            if (adjust < 0)
            {
                ++adjust;
                emit = digPos <= firstDigit ? '0' : '\0';
            }
            else
            {
                emit = *cur != '\0' ? *cur++ : (digPos > lastDigit ? '0' : '\0');
            }
            if (emit != '\0')
            {
                out.push_back(emit);
                afterDigit();
            }
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten) break;
            // The point appears only if something follows it, a forced zero or a remaining digit,
            // so 3 under "0.##" prints "3".
            if (lastDigit < 0 || (decimalPos < digitCount && *cur != '\0'))
            {
                out.append(c.decimalSeparator);
                decimalWritten = true;
            }
            break;
        case '%':
            out.append(c.percentSymbol);
            break;
        // Separators were worked out beforehand and are written by afterDigit, so the comma itself
        // prints nothing.
        case ',':
            break;
        case '\'':
        case '"':
            // A quote that is never closed takes the rest of the format as text, semicolons
            // included.
            while (src < format.size() && format[src] != ch)
                out.push_back(format[src++]);
            if (src < format.size()) ++src;
            break;
        case '\\':
            if (src < format.size()) out.push_back(format[src++]);
            break;
        case 'E':
        case 'e':
        {
            bool positiveSign = false;
            int minDigits = 0;
            if (scientific)
            {
                if (src < format.size() && format[src] == '0')
                    ++minDigits;
                else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0')
                    positiveSign = true;
                else if (src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0')
                {
                }
                else
                {
                    out.push_back(ch);
                    break;
                }
                // The increment comes first and steps over the sign or the first zero. That zero
                // was counted above when there is no sign, so "E+00" and "E00" both give two
                // digits.
                while (++src < format.size() && format[src] == '0')
                    ++minDigits;
                minDigits = std::min(minDigits, 10);
                // The whole places of the pattern take up part of the scale: 12345 under
                // "0.00E+00" has scale 5 and one whole place, hence exponent 4 and "1.23E+04".
                const int exp = nb.digits[0] == '\0' ? 0 : nb.scale - decimalPos;
                FormatExponent(out, c, exp, ch, minDigits, positiveSign);
                // Only one exponent is written per number; a later one is copied as text by the
                // branch below.
                scientific = false;
            }
            else
            {
                out.push_back(ch);
                if (src < format.size())
                {
                    // The sign and zeros are copied along with the letter so that the zeros are
                    // not taken for digit places.
                    if (format[src] == '+' || format[src] == '-') out.push_back(format[src++]);
                    while (src < format.size() && format[src] == '0')
                        out.push_back(format[src++]);
                }
            }
            break;
        }
        default:
            out.push_back(ch);
            break;
        }
    }
    if (nb.negative && section == 0 && nb.scale == 0 && out.size() > start) out.insert(start, c.negativeSign);
}

// The magnitude comes apart from the sign, so that the lowest 64-bit integer can be passed as
// well.
void FormatWhole(std::string& out, std::uint64_t magnitude, bool negative, std::string_view format,
                 const Culture& c)
{
    int digits;
    const char fmt = ParseFormatSpecifier(format, digits);
    if (((fmt == 'G' || fmt == 'g') && digits < 1) || fmt == 'D' || fmt == 'd')
    {
        char buf[24];
        const auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
        const int len = static_cast<int>(res.ptr - buf);
        if (negative) out.append(c.negativeSign);
        // Only "D" gets here with a precision above zero: 42 under "D5" prints "00042", and a sign
        // stands before the zeros.
        if (digits > len) out.append(static_cast<std::size_t>(digits - len), '0');
        out.append(buf, res.ptr);
        return;
    }
    NumberBuffer nb;
    FromUnsigned(nb, magnitude, negative);
    if (fmt == '\0')
        NumberToStringFormat(out, nb, format, c);
    else
        NumberToString(out, nb, fmt, digits, c, format);
}

void FormatDecimal(std::string& out, const Decimal& d, std::string_view format, const Culture& c)
{
    int digits;
    const char fmt = ParseFormatSpecifier(format, digits);
    // With these two culture symbols AppendTo writes the same text as the "G" layout, so the digit
    // buffer can be skipped.
    if ((fmt == 'G' || fmt == 'g') && digits == -1 && c.decimalSeparator == "." && c.negativeSign == "-")
    {
        d.AppendTo(out);
        return;
    }
    NumberBuffer nb;
    FromDecimal(nb, d);
    if (fmt == '\0')
        NumberToStringFormat(out, nb, format, c);
    else
        NumberToString(out, nb, fmt, digits, c, format);
}

void FormatFloating(std::string& out, double value, float single, bool isSingle, std::string_view format,
                    const Culture& c)
{
    if (std::isnan(value))
    {
        out.append(c.nanSymbol);
        return;
    }
    if (std::isinf(value))
    {
        out.append(value < 0 ? c.negativeInfinitySymbol : c.positiveInfinitySymbol);
        return;
    }
    int precision;
    char fmt = ParseFormatSpecifier(format, precision);
    // Two numbers are needed from here on: `precision` tells FromDouble how many digits to
    // produce, while the layout must get the precision as it was asked for, or -1 so that it
    // applies its own default.
    const int nMaxDigitsAsked = precision;
    bool significant = true;
    switch (fmt)
    {
    case '\0':
        precision = isSingle ? kSingleCustomDigits : kDoubleCustomDigits;
        break;
    case 'E':
    case 'e':
        if (precision == -1) precision = 6;
        ++precision;
        break;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
        if (precision == -1) precision = 2;
        significant = false;
        break;
    case 'G':
    case 'g':
        if (precision == 0) precision = -1;
        break;
    case 'P':
    case 'p':
        if (precision == -1) precision = 2;
        // The later multiplication by 100 uses up two decimals: "P1" of 0.1234 needs 0.123 to show
        // 12.3.
        precision += 2;
        significant = false;
        break;
    case 'R':
    case 'r':
        // Any digits written after "R" are ignored. The letter's case is kept because it decides
        // between 'E' and 'e' in the exponent.
        precision = -1;
        fmt = fmt == 'R' ? 'G' : 'g';
        break;
    default:
        ThrowBadSpecifier(format, "unknown specifier for a floating-point value");
    }
    NumberBuffer nb;
    FromDouble(nb, value, single, isSingle, precision, significant);
    if (fmt == '\0')
    {
        NumberToStringFormat(out, nb, format, c);
        return;
    }
    int nMaxDigits = nMaxDigitsAsked;
    // For shortest digits this is the limit for plain notation: the double 1e16 has scale 17 and
    // is written out, 1e17 has scale 18 and prints "1E+17".
    if (precision == -1)
        nMaxDigits = std::max(nb.count, isSingle ? kSingleRoundTripDigits : kDoubleRoundTripDigits);
    NumberToString(out, nb, fmt, nMaxDigits, c, format);
}

} // namespace

// The format matters only for numbers. Strings, flags and characters are appended as they are,
// even with a format that would be malformed for a number, and an empty argument adds nothing.
void AppendFormatted(std::string& out, const FormatArg& value, std::string_view format,
                     const Culture& culture)
{
    switch (value.GetKind())
    {
    case FormatArg::Kind::Null:
        return;
    case FormatArg::Kind::String:
        out.append(value.AsString());
        return;
    case FormatArg::Kind::Bool:
        out.append(value.AsBool() ? "True" : "False");
        return;
    case FormatArg::Kind::Char:
        out.push_back(value.AsChar());
        return;
    case FormatArg::Kind::Int:
    {
        const std::int64_t v = value.AsInt();
        // Negating in unsigned arithmetic is defined for every value, so the lowest std::int64_t
        // gives 9223372036854775808, which has no signed counterpart.
        const std::uint64_t magnitude =
            v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        FormatWhole(out, magnitude, v < 0, format, culture);
        return;
    }
    case FormatArg::Kind::UInt:
        FormatWhole(out, value.AsUInt(), false, format, culture);
        return;
    case FormatArg::Kind::Decimal:
        FormatDecimal(out, value.AsDecimal(), format, culture);
        return;
    case FormatArg::Kind::Double:
        FormatFloating(out, value.AsDouble(), 0.0f, false, format, culture);
        return;
    case FormatArg::Kind::Single:
        // Both forms are passed: the widened value for fixed precision and the sign, the float
        // itself for its shortest digits.
        FormatFloating(out, static_cast<double>(value.AsSingle()), value.AsSingle(), true, format, culture);
        return;
    }
}

std::string ToString(const FormatArg& value, std::string_view format, const Culture& culture)
{
    std::string out;
    AppendFormatted(out, value, format, culture);
    return out;
}

} // namespace engine
