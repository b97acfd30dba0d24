// Composite formats, numeric format strings and cultures.
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

using engine::Culture;
using engine::Decimal;
using engine::Format;
using engine::FormatError;

namespace
{

// Passing this as the first argument picks the culture explicitly, so the result does not depend
// on what SetDevice last installed.
const Culture& Inv()
{
    return Culture::Invariant();
}

// Swaps both separators together, since changing only the decimal one would leave the comma with
// two meanings. The remaining fields keep their defaults.
Culture Comma()
{
    Culture c;
    c.decimalSeparator = ",";
    c.groupSeparator = ".";
    return c;
}

// Device culture set for one test only.
class Engine_FormatCulture : public ::testing::Test
{
protected:
    // The device culture outlives a single test. Resetting it here works even when an assertion
    // has ended the test early, so later tests still start from the invariant one.
    void TearDown() override { Culture::ResetDevice(); }
};

} // namespace

TEST(Engine_Format, NumbersLikeTheLabelsAlwaysShowedThem)
{
    struct Case
    {
        std::string got;
        const char* expected;
    };
    const double third = 1.0 / 3.0;
    // Doubles and decimals part ways on small negatives: -0.04 under N1 is "-0.0" as a double but
    // "0.0" as a Decimal. Rounding may add a digit and with it a group, as 999.999 becomes
    // 1,000.0. Each comma at the end of a pattern's integer part divides by a thousand, so
    // "#,##0,," turns 1234567890 into 1,235. Doubled braces are literal: "{{{0}}}" is an open
    // brace, a hole and a close brace. In "{0:0}}}" the first closing brace ends the hole and the
    // other two print one.
    const Case cases[] = {
        // "{0}" of a double is the shortest text that reads back
        {Format(Inv(), "{0}", 0.1), "0.1"},
        {Format(Inv(), "{0}", third), "0.3333333333333333"},
        {Format(Inv(), "{0}", 123.0), "123"},
        {Format(Inv(), "{0}", -0.0), "-0"},
        {Format(Inv(), "{0}", 0.0001), "0.0001"},
        {Format(Inv(), "{0}", 0.00001), "1E-05"},
        {Format(Inv(), "{0}", 1e16), "10000000000000000"},
        {Format(Inv(), "{0}", 1e17), "1E+17"},
        {Format(Inv(), "{0}", std::numeric_limits<double>::max()), "1.7976931348623157E+308"},
        {Format(Inv(), "{0}", std::nan("")), "NaN"},
        {Format(Inv(), "{0}", -std::numeric_limits<double>::infinity()), "-Infinity"},
        {Format(Inv(), "{0}", 0.1f), "0.1"},
        {Format(Inv(), "{0}", 1.0f / 3.0f), "0.33333334"},
        {Format(Inv(), "{0:R}", 2.5), "2.5"},
        // standard numeric formats
        {Format(Inv(), "{0:N1}", 1234.56), "1,234.6"},
        {Format(Inv(), "{0:N1}", -0.04), "-0.0"},
        {Format(Inv(), "{0:N1}", 999.999f), "1,000.0"},
        {Format(Inv(), "{0:N}", 1234567), "1,234,567.00"},
        {Format(Inv(), "{0:N0}", -1234567), "-1,234,567"},
        {Format(Inv(), "{0:F2}", 1.005), "1.00"}, // 1.005 is really 1.00499999999999989...
        {Format(Inv(), "{0:F2}", 0.125), "0.13"}, // an exact half goes away from zero
        {Format(Inv(), "{0:F0}", 2.5), "3"},
        {Format(Inv(), "{0:F0}", -2.5), "-3"},
        {Format(Inv(), "{0:F}", 7), "7.00"},
        {Format(Inv(), "{0:f1}", 12.34), "12.3"},
        {Format(Inv(), "{0:D3}", 7), "007"},
        {Format(Inv(), "{0:D3}", -7), "-007"},
        {Format(Inv(), "{0:D}", std::uint64_t{18446744073709551615u}), "18446744073709551615"},
        {Format(Inv(), "{0:P0}", 0.5), "50 %"},
        {Format(Inv(), "{0:P1}", 0.125), "12.5 %"},
        {Format(Inv(), "{0:P0}", -0.5), "-50 %"},
        {Format(Inv(), "{0:P}", 1), "100.00 %"},
        {Format(Inv(), "{0:G3}", 1234.5), "1.23E+03"},
        {Format(Inv(), "{0:E2}", 12345.678), "1.23E+004"},
        {Format(Inv(), "{0:e0}", 5.0), "5e+000"},
        // custom patterns
        {Format(Inv(), "{0:00}", 5), "05"},
        {Format(Inv(), "{0:00}", -5), "-05"},
        {Format(Inv(), "{0:00}", 123), "123"},
        {Format(Inv(), "{0:0.00}", 3.14159), "3.14"},
        {Format(Inv(), "{0:0.00}", 1.005), "1.01"}, // custom patterns start from 15 digits: 1.00500000000000
        {Format(Inv(), "{0:0.00}", 2), "2.00"},
        {Format(Inv(), "{0:#,##0.##}", 1234.5), "1,234.5"},
        {Format(Inv(), "{0:#,##0.##}", 1234567.891), "1,234,567.89"},
        {Format(Inv(), "{0:#,##0.##}", 0.001), "0"},
        {Format(Inv(), "{0:0.#}", 2.0), "2"},
        {Format(Inv(), "{0:0.#}", 2.25), "2.3"},
        {Format(Inv(), "{0:0.#}", 0.96f), "1"},
        {Format(Inv(), "{0:#}", 0), ""},
        {Format(Inv(), "{0:0.0;(0.0);zero}", -1.5), "(1.5)"},
        {Format(Inv(), "{0:0.0;(0.0);zero}", 0), "zero"},
        {Format(Inv(), "{0:0.0;(0.0);zero}", 0.01), "zero"}, // rounds to zero: the zero section
        {Format(Inv(), "{0:0.00E+00}", 12345), "1.23E+04"},
        {Format(Inv(), "{0:#,##0,,}m", 1234567890), "1,235m"},
        {Format(Inv(), "{0:0%}", 0.256), "26%"},
        {Format(Inv(), "{0:'x'0\\#}", 7), "x7#"},
        // decimals keep their scale and round halves away from zero
        {Format(Inv(), "{0}", Decimal::Parse("1.50")), "1.50"},
        {Format(Inv(), "{0}", Decimal::Parse("-0.00")), "0.00"},
        {Format(Inv(), "{0:f1}", Decimal::Parse("12.34")), "12.3"},
        {Format(Inv(), "{0:f1}", Decimal::Parse("999.96")), "1000.0"},
        {Format(Inv(), "{0:N1}", Decimal::Parse("2.25")), "2.3"},
        {Format(Inv(), "{0:N0}", Decimal::Parse("2.5")), "3"},
        {Format(Inv(), "{0:N1}", Decimal::Parse("-0.04")), "0.0"},
        {Format(Inv(), "{0:0.00}", Decimal::Parse("1.005")), "1.01"},
        {Format(Inv(), "{0:G}", Decimal::Parse("12.3400")), "12.3400"},
        {Format(Inv(), "{0:G0}", Decimal::Parse("12.3400")), "12.34"},
        {Format(Inv(), "{0:P1}", Decimal::Parse("0.1234")), "12.3 %"},
        // other arguments, alignment and escapes
        {Format(Inv(), "{0} and {1}", "cash", std::string("gems")), "cash and gems"},
        {Format(Inv(), "{1}{0}{1}", 1, 'x'), "x1x"},
        {Format(Inv(), "{0}", true), "True"},
        {Format(Inv(), "[{0,5}]", 42), "[   42]"},
        {Format(Inv(), "[{0,-5}]", 42), "[42   ]"},
        {Format(Inv(), "[{0, 6:N1}]", 1.25), "[   1.3]"},
        {Format(Inv(), "[{0,3}]", "\xC3\xA9t\xC3\xA9"), "[\xC3\xA9t\xC3\xA9]"}, // 3 characters already
        {Format(Inv(), "{{0}}"), "{0}"},
        {Format(Inv(), "{{{0}}}", 1), "{1}"},
        {Format(Inv(), "{0:0}}}", 5), "5}"},
        {Format(Inv(), "no holes"), "no holes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(Engine_Format, MalformedFormatsThrow)
{
    // One argument is supplied, so "{1}" fails for its index although its syntax is fine. The
    // others break the syntax: unclosed or stray braces, a name instead of an index, a missing
    // width, or text after the index.
    for (const char* bad : {"{0", "{", "}", "a}b", "{x}", "{1}", "{0,}", "{0,-}", "{0:N1", "{0 x}", "{0:{}"})
        EXPECT_THROW(Format(Inv(), bad, 1), FormatError) << bad;
    EXPECT_THROW(Format(Inv(), "{0:Z}", 1), FormatError);
    // D is for integers only, so a double is refused even though other standard formats accept it.
    // In the same way R is refused for a Decimal.
    EXPECT_THROW(Format(Inv(), "{0:D2}", 1.5), FormatError);
    EXPECT_THROW(Format(Inv(), "{0:R}", Decimal(1)), FormatError);
    EXPECT_THROW(Format(Inv(), "{0:N100}", 1), FormatError);
    try
    {
        // Index 2 with a single argument must throw. If it does not, the FAIL below is reached.
        Format(Inv(), "Cash {2}", 1);
        FAIL();
    }
    catch (const FormatError& e)
    {
        EXPECT_NE(std::strstr(e.what(), "Cash {2}"), nullptr) << e.what();
        // The position counts from zero and points at the opening brace: "Cash " fills 0 to 4, so
        // the hole starts at 5.
        EXPECT_NE(std::strstr(e.what(), "at 5"), nullptr) << e.what();
    }
}

TEST_F(Engine_FormatCulture, LabelsFollowTheDeviceCultureAndSavesStayInvariant)
{
    // Holds only if earlier tests have put the device culture back.
    EXPECT_EQ(Format("{0:N1}", 1234.56), "1,234.6") << "the device culture starts invariant";
    Culture::SetDevice(Comma());
    EXPECT_EQ(Format("{0:N1}", 1234.56), "1.234,6");
    EXPECT_EQ(Format("{0:N1}", Decimal::Parse("1234567.25")), "1.234.567,3");
    EXPECT_EQ(Format("{0:f1}", Decimal::Parse("1234.25")), "1234,3");
    EXPECT_EQ(Format("{0:#,##0.##}", 9876.5), "9.876,5");
    EXPECT_EQ(Format("{0}", 0.5), "0,5");
    EXPECT_EQ(Format("{0}", Decimal::Parse("-1.50")), "-1,50");
    // An explicit culture wins over the comma culture that is still installed on the device.
    EXPECT_EQ(Format(Inv(), "{0:N1}", 1234.56), "1,234.6");
    EXPECT_EQ(Decimal::Parse("1.50").ToString(), "1.50") << "the text form of saves ignores the culture";

    Culture spaced;
    spaced.decimalSeparator = ",";
    spaced.groupSeparator = "\xC2\xA0"; // no-break space
    // Pattern 1 puts the percent sign directly after the number, giving "50%" where the default
    // gives "50 %".
    spaced.percentPositivePattern = 1;
    Culture::SetDevice(spaced);
    // The literal is split because a hex escape takes in every hex digit that follows: \xA0234
    // would be read as one oversized character. The number has 7 characters but 8 bytes, so a
    // width of 9 needs two spaces of padding.
    EXPECT_EQ(Format("[{0,9:N1}]", 1234.5), "[  1\xC2\xA0"
                                            "234,5]")
        << "width counts characters, not bytes";
    EXPECT_EQ(Format("{0:P0}", 0.5), "50%");

    Culture ungrouped;
    // A group size of 0 switches grouping off, so N2 prints the integer digits in one run.
    ungrouped.groupSize = 0;
    Culture::SetDevice(ungrouped);
    EXPECT_EQ(Format("{0:N2}", 1234567.0), "1234567.00");
    // Called here although TearDown does it too, so that the next line can check that the reset
    // restores the point.
    Culture::ResetDevice();
    EXPECT_EQ(Culture::Device().decimalSeparator, ".");
}

// Whatever "{0}" prints for a double or float must read back to the same bits, and be short.
TEST(Engine_Format, ShortestTextReadsBack)
{
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20000; ++i)
    {
        // Raw random bits reach the full range of exponents, including very small and very large
        // values that a uniform distribution would hardly ever hit.
        std::uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        // NaN and the infinities are left out, NaN because it never equals itself. The skip also
        // passes over the float check of that round.
        if (!std::isfinite(d)) continue;
        // Odd rounds use everyday numbers with up to three decimals, from -1000 to 999.999. The
        // remainder is cast to a signed type before the subtraction, as unsigned arithmetic would
        // wrap below zero.
        if (i % 2) d = static_cast<double>(static_cast<std::int64_t>(bits % 2000000) - 1000000) / 1000.0;
        const std::string s = engine::ToString(d, "", Inv());
        EXPECT_EQ(std::strtod(s.c_str(), nullptr), d) << s;
        const float f = static_cast<float>(static_cast<std::int64_t>(bits % 200000) - 100000) / 100.0f;
        const std::string t = engine::ToString(f, "R", Inv());
        // strtof reads straight into float, so the text is judged at the precision it was written
        // for.
        EXPECT_EQ(std::strtof(t.c_str(), nullptr), f) << t;
        // Catches a float printed with the digits of its double value: 0.1f would become
        // 0.10000000149011612, well over 12 characters.
        EXPECT_LE(t.size(), 12u) << t;
    }
}
