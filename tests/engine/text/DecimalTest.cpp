// Decimal arithmetic, rounding, conversions and text against an exact oracle and known values.
#include "engine/text/Decimal.h"
#include "engine/text/NumberFormatter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using engine::Decimal;
using engine::MidpointRounding;

namespace
{

// Parses through Decimal::Parse and so keeps the written scale: "10.00" carries two decimals into
// the sum or product, which is why the expected texts have trailing zeros. Bad text throws out of
// the calling test.
Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

// Takes a callable, not a finished Decimal, so that the arithmetic runs inside the try block. The
// two words returned on failure are compared directly with the oracle's expected field. Other
// exceptions, such as the invalid_argument of a rejected parse, pass through and fail the test.
std::string Try(const std::function<Decimal()>& f)
{
    try
    {
        return f().ToString();
    }
    catch (const std::overflow_error&)
    {
        return "OVERFLOW";
    }
    catch (const std::domain_error&)
    {
        return "DIVZERO";
    }
}

MidpointRounding ModeNamed(const std::string& name)
{
    static const std::map<std::string, MidpointRounding> modes = {
        {"ToEven", MidpointRounding::ToEven},
        {"AwayFromZero", MidpointRounding::AwayFromZero},
        {"ToZero", MidpointRounding::ToZero},
        {"ToNegativeInfinity", MidpointRounding::ToNegativeInfinity},
        {"ToPositiveInfinity", MidpointRounding::ToPositiveInfinity},
    };
    // at() throws out_of_range for a name that is not in the map, so a new mode in the script
    // cannot silently run under a default.
    return modes.at(name);
}

// Runs the script through the shell and collects its standard output line by line. The caller must
// check status before trusting the lines, because a script that dies halfway still leaves the ones
// it had printed.
std::vector<std::string> RunOracle(int& status)
{
    // The quotes keep a source path with spaces together as one shell argument.
    const std::string command =
        std::string("python3 \"") + QUINDLE_SOURCE_DIR + "/tests/engine/text/decimal_oracle.py\"";
    std::vector<std::string> lines;
    // Stays -1 when popen fails, so the caller's check for 0 fails as well.
    status = -1;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return lines;
    std::string line;
    char buf[4096];
    while (fgets(buf, sizeof buf, pipe))
    {
        // fgets hands over at most 4095 characters at a time, so a longer line arrives in pieces.
        // They pile up in line until the newline comes, and only then is it stored, without that
        // newline.
        line += buf;
        if (!line.empty() && line.back() == '\n')
        {
            line.pop_back();
            lines.push_back(line);
            line.clear();
        }
    }
    // pclose waits for the script to end and returns its wait status, which is 0 only after a
    // normal exit with code 0.
    status = pclose(pipe);
    return lines;
}

} // namespace

// Thousands of random cases computed by an exact Python model of the rules: every operation,
// rounding mode, parse, conversion and the "F"/"N" formats must agree to the last digit.
TEST(Engine_Decimal, AgreesWithExactOracle)
{
    int status = 0;
    const std::vector<std::string> lines = RunOracle(status);
    ASSERT_EQ(status, 0) << "the oracle script failed its own checks";
    // Without a minimum, an empty output would skip the loop and compare nothing.
    ASSERT_GT(lines.size(), 25000u) << "the oracle script did not run (python3 missing?)";
    std::map<std::string, int> counts;
    std::map<std::string, int> failed;
    std::vector<std::string> failures;
    for (const std::string& line : lines)
    {
        std::istringstream in(line);
        // Fields are split at whitespace, so neither an operand nor an expected text may contain a
        // space. A blank line leaves op empty and ends in the unknown-line failure.
        std::string op;
        in >> op;
        std::string got;
        std::string expected;
        std::string detail;
        if (op == "ADD" || op == "SUB" || op == "MUL" || op == "DIV" || op == "MOD")
        {
            std::string a;
            std::string b;
            in >> a >> b >> expected;
            // The operands are parsed outside Try, so one that does not fit raises an error
            // instead of passing for an expected OVERFLOW of the operation.
            const Decimal x = D(a.c_str());
            const Decimal y = D(b.c_str());
            // Results are compared as text, so the scale counts too: 2.5 in place of 2.50 is a
            // failure.
            got = Try(
                [&]
                {
                    if (op == "ADD") return x + y;
                    if (op == "SUB") return x - y;
                    if (op == "MUL") return x * y;
                    if (op == "DIV") return x / y;
                    return x % y;
                });
        }
        else if (op == "ROUND")
        {
            std::string a;
            int decimals;
            std::string mode;
            in >> a >> decimals >> mode >> expected;
            // There is no Try here: a ROUND line has to be one that succeeds, and an exception
            // ends the whole test.
            got = Decimal::Round(D(a.c_str()), decimals, ModeNamed(mode)).ToString();
        }
        else if (op == "CMP")
        {
            std::string a;
            std::string b;
            in >> a >> b >> expected;
            const Decimal x = D(a.c_str());
            const Decimal y = D(b.c_str());
            const int c = Decimal::Compare(x, y);
            // The number itself is compared, not just its sign: a result of 2 would not match an
            // expected 1.
            got = std::to_string(c);
            // The operators must say the same.
            if ((x < y) != (c < 0) || (x == y) != (c == 0) || (x > y) != (c > 0))
                got += " (operators disagree)";
        }
        else if (op == "PARSE")
        {
            std::string text;
            in >> text >> expected;
            got = Try([&] { return Decimal::Parse(text); });
        }
        else if (op == "TODOUBLE")
        {
            std::string a;
            in >> a >> expected;
            // Both sides are compared as doubles, so the oracle may spell the value in any form
            // strtod reads. On a match got borrows the expected text, which makes the common
            // string comparison below succeed.
            const double want = std::strtod(expected.c_str(), nullptr);
            const double have = D(a.c_str()).ToDouble();
            got = have == want ? expected : std::to_string(have);
        }
        else if (op == "FROMDOUBLE" || op == "FROMFLOAT")
        {
            std::string hex;
            in >> hex >> expected;
            // The float case reads with strtof so that the float constructor is chosen. It keeps
            // fewer digits than the one for double: a third becomes 0.3333333 rather than
            // 0.333333333333333.
            if (op == "FROMDOUBLE")
                got = Try([&] { return Decimal(std::strtod(hex.c_str(), nullptr)); });
            else
                got = Try([&] { return Decimal(std::strtof(hex.c_str(), nullptr)); });
        }
        else if (op == "FMTF")
        {
            std::string hex;
            int p;
            in >> hex >> p >> expected;
            // The precision is glued to the letter, so p = 2 asks for "F2". The invariant culture
            // is passed explicitly to keep the device culture out of the result.
            got = engine::ToString(std::strtod(hex.c_str(), nullptr), "F" + std::to_string(p),
                                   engine::Culture::Invariant());
        }
        else if (op == "FMTN")
        {
            std::string a;
            int p;
            in >> a >> p >> expected;
            got = engine::ToString(D(a.c_str()), "N" + std::to_string(p), engine::Culture::Invariant());
        }
        else
        {
            // FAIL returns from the test at once, so the summary of mismatches below is not
            // reached.
            FAIL() << "unknown oracle line: " << line;
        }
        ++counts[op];
        // The && matters: failed[op] is touched only on a mismatch, so the map stays empty when
        // everything agrees. The counter keeps rising past three while only the first three lines
        // per operation are kept: 500 wrong products give a count of 500 and three examples.
        if (got != expected && ++failed[op] <= 3) failures.push_back(line + "  => got " + got);
    }
    std::string report;
    for (const auto& [op, n] : failed)
        report += op + ": " + std::to_string(n) + " of " + std::to_string(counts[op]) + " cases differ\n";
    for (const std::string& f : failures)
        report += f + "\n";
    EXPECT_TRUE(failed.empty()) << report;
    // Guards against an operation that drops out of the script's output. Indexing counts with an
    // absent name yields 0, which fails here.
    for (const char* op : {"ADD", "SUB", "MUL", "DIV", "MOD", "ROUND", "PARSE", "FROMDOUBLE", "FMTF", "FMTN"})
        EXPECT_GT(counts[op], 900) << op;
}

// Values the cash code has always produced, written out by hand.
TEST(Engine_Decimal, KnownResults)
{
    // got is computed while the array is being built, so an exception in one entry ends the test
    // before any entry is compared.
    struct Case
    {
        std::string got;
        const char* expected;
    };
    // Sums keep the larger scale and products add the scales: 10.00 * 0.001 has 2 + 3 = 5
    // decimals, 0.01000. A quotient gets only the decimals it needs, up to 28. One seventh
    // therefore ends in ...1429, and times 7 the tail 1429 * 7 = 10003 leaves the final 3. Round
    // without a mode sends halves to the even neighbour, 2.5 to 2 and 3.5 to 4. Floats are cut to
    // seven significant digits, which turns 16777216 into 16777220.
    const Case cases[] = {
        {(D("1.50") + D("1")).ToString(), "2.50"},
        {(D("1.1") * D("1.1")).ToString(), "1.21"},
        {(D("10.00") * D("0.001")).ToString(), "0.01000"},
        {(D("1") / D("3")).ToString(), "0.3333333333333333333333333333"},
        {(D("2") / D("3")).ToString(), "0.6666666666666666666666666667"},
        {(D("1") / D("4")).ToString(), "0.25"},
        {(D("100.00") / D("4")).ToString(), "25.00"},
        {(D("1.0") / D("8")).ToString(), "0.125"},
        {(D("10") / D("0.5")).ToString(), "20"},
        {(Decimal(1) / Decimal(7) * Decimal(7)).ToString(), "1.0000000000000000000000000003"},
        {(D("7.5") % D("2")).ToString(), "1.5"},
        {(D("-7.5") % D("2")).ToString(), "-1.5"},
        {(D("1") % D("2.00")).ToString(), "1"},
        {(D("0.5") - D("0.50")).ToString(), "0.00"},
        {Decimal::MaxValue().ToString(), "79228162514264337593543950335"},
        {(Decimal::MaxValue() / Decimal(10)).ToString(), "7922816251426433759354395033.5"},
        {(D("0.0000000000000000000000000001") / Decimal(2)).ToString(), "0"},
        {(D("0.0000000000000000000000000001") / Decimal(3)).ToString(), "0"},
        {(D("0.0000000000000000000000000002") / Decimal(3)).ToString(), "0.0000000000000000000000000001"},
        {(D("-0.000") * Decimal(5)).ToString(), "0.000"},
        {Decimal::Round(D("2.5")).ToString(), "2"},
        {Decimal::Round(D("3.5")).ToString(), "4"},
        {Decimal::Round(D("-2.5"), MidpointRounding::AwayFromZero).ToString(), "-3"},
        {Decimal::Round(D("1.005"), 2).ToString(), "1.00"},
        {Decimal::Round(D("1.015"), 2).ToString(), "1.02"},
        {Decimal::Round(D("1.2"), 5).ToString(), "1.2"},
        {Decimal::Floor(D("-0.5")).ToString(), "-1"},
        {Decimal::Floor(D("2.99")).ToString(), "2"},
        {Decimal::Ceiling(D("2.01")).ToString(), "3"},
        {Decimal::Ceiling(D("-0.5")).ToString(), "0"},
        {Decimal::Truncate(D("-7.9")).ToString(), "-7"},
        {Decimal::Floor(D("4.00")).ToString(), "4"},
        // double and float keep only their meaningful digits
        {Decimal(0.1).ToString(), "0.1"},
        {Decimal(1.0 / 3.0).ToString(), "0.333333333333333"},
        {Decimal(2.0 / 3.0).ToString(), "0.666666666666667"},
        {Decimal(123456789.123456789).ToString(), "123456789.123457"},
        {Decimal(1e20).ToString(), "100000000000000000000"},
        {Decimal(1.5).ToString(), "1.5"},
        {Decimal(-0.0).ToString(), "0"},
        {Decimal(1e-28).ToString(), "0.0000000000000000000000000001"},
        {Decimal(1e-30).ToString(), "0"},
        {Decimal(0.1f).ToString(), "0.1"},
        {Decimal(1.0f / 3.0f).ToString(), "0.3333333"},
        {Decimal(16777216.0f).ToString(), "16777220"},
        {Decimal(std::int64_t{-9223372036854775807 - 1}).ToString(), "-9223372036854775808"},
        {Decimal(std::uint64_t{18446744073709551615u}).ToString(), "18446744073709551615"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(Engine_Decimal, OverflowAndDivisionByZeroThrow)
{
    // MaxValue is 2^96 - 1 with no decimals, so there is no digit to drop that could make room for
    // the extra 1. The last check of this test shows the other case: the digits reach exactly 2^96
    // at three decimals, and rounding .336 to .34 brings them back into range.
    EXPECT_THROW(Decimal::MaxValue() + Decimal(1), std::overflow_error);
    EXPECT_THROW(Decimal::MinValue() - Decimal(1), std::overflow_error);
    EXPECT_THROW(Decimal::MaxValue() * Decimal(2), std::overflow_error);
    EXPECT_THROW(Decimal::MaxValue() / D("0.5"), std::overflow_error);
    EXPECT_THROW(Decimal(1) / Decimal(0), std::domain_error);
    // A zero divisor is recognised by its value, whatever its scale.
    EXPECT_THROW(Decimal(1) % D("0.00"), std::domain_error);
    EXPECT_THROW(Decimal(1e30), std::overflow_error);
    EXPECT_THROW((void)Decimal(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
    EXPECT_THROW((void)Decimal(std::numeric_limits<double>::infinity()), std::overflow_error);
    // 28 is the largest scale. Asking for 29 is reported as out_of_range by Round but as
    // overflow_error by FromParts, so callers cannot catch both the same way.
    EXPECT_THROW(Decimal::Round(Decimal(1), 29), std::out_of_range);
    EXPECT_THROW(Decimal::FromParts(1, 0, false, 29), std::overflow_error);
    // A sum just past 96 bits still fits once a decimal is dropped.
    EXPECT_EQ((D("79228162514264337593543950.335") + D("0.001")).ToString(), "79228162514264337593543950.34");
}

TEST(Engine_Decimal, ConversionsToWholeNumbersTruncate)
{
    EXPECT_EQ(D("-7.9").ToInt64(), -7);
    EXPECT_EQ(D("123456789012.999").ToInt64(), 123456789012);
    // The range applies after the fraction is cut off: this value lies below INT64_MIN, yet it
    // truncates to exactly that limit and is accepted. The int32 checks below do the same at both
    // ends.
    EXPECT_EQ(D("-9223372036854775808.9").ToInt64(), INT64_MIN);
    EXPECT_THROW(D("9223372036854775808").ToInt64(), std::overflow_error);
    EXPECT_EQ(D("2147483647.5").ToInt32(), 2147483647);
    EXPECT_EQ(D("-2147483648.99").ToInt32(), INT32_MIN);
    EXPECT_THROW(D("2147483648").ToInt32(), std::overflow_error);
    EXPECT_DOUBLE_EQ(D("-12.25").ToDouble(), -12.25);
}

TEST(Engine_Decimal, ParseRejectsWhatIsNotANumber)
{
    for (const char* bad :
         {"", " ", "-", "+", ".", "1.2.3", "1,000", "1e5", "12a", "--1", "0x10", "1 2", "NaN"})
    {
        // 42 is a marker that no input in the list could produce, so a partial write to the target
        // shows up.
        Decimal d = Decimal(42);
        EXPECT_FALSE(Decimal::TryParse(bad, d)) << '"' << bad << '"';
        EXPECT_EQ(d, Decimal(42)) << "TryParse must leave the target alone on failure";
        EXPECT_THROW(Decimal::Parse(bad), std::invalid_argument) << '"' << bad << '"';
    }
    Decimal d;
    EXPECT_FALSE(Decimal::TryParse("100000000000000000000000000000", d)); // past 96 bits
    // One more than MaxValue. Well-formed text that is too large throws overflow_error, unlike
    // malformed text with its invalid_argument, while TryParse answers false for both.
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950336"), std::overflow_error);
    EXPECT_EQ(Decimal::Parse("  +12.50 ").ToString(), "12.50");
    EXPECT_EQ(Decimal::Parse(".5").ToString(), "0.5");
    EXPECT_EQ(Decimal::Parse("5.").ToString(), "5");
    // Zero loses its minus sign but keeps its two decimals.
    EXPECT_EQ(Decimal::Parse("-0.00").ToString(), "0.00");
    EXPECT_EQ(Decimal::Parse("79228162514264337593543950335").ToString(), "79228162514264337593543950335");
}

TEST(Engine_Decimal, ComparesValuesNotRepresentations)
{
    EXPECT_EQ(D("1.5"), D("1.50000"));
    EXPECT_EQ(D("0"), D("-0.000"));
    EXPECT_LT(D("-0.001"), D("0"));
    // Comparing at a common scale multiplies MaxValue by 10^28, giving about 2^189. Arithmetic
    // that wrapped at 128 bits could report the wrong order.
    EXPECT_GT(Decimal::MaxValue(), D("7.9228162514264337593543950335")) << "lifting the scale passes 2^128";
    EXPECT_LT(Decimal::MinValue(), D("-7.9228162514264337593543950335"));
    // The two differ only in the 28th decimal. A comparison by way of double would round both to 1
    // and call them equal.
    EXPECT_GT(D("1"), D("0.9999999999999999999999999999"));
    EXPECT_EQ(D("-0.5").Sign(), -1);
    EXPECT_EQ(D("-0.0").Sign(), 0);
}
