// Text helpers: joins, the three splitters, value=count pairs, unescaping and invariant numbers.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/StringTool.h"

using namespace Quindle;
using Tokens = std::vector<std::string>;

TEST(Game_StringTool, Join)
{
    const std::vector<std::string> words{"a", "b", "c"};
    EXPECT_EQ(StringTool::JoinWithComma(words), "a,b,c");
    EXPECT_EQ(StringTool::Join(words, " | "), "a | b | c");
    EXPECT_EQ(StringTool::JoinWithComma(std::vector<std::string>{}), "");
    EXPECT_EQ(StringTool::Join(static_cast<const std::vector<std::string>*>(nullptr), ","), "null");
    EXPECT_EQ(StringTool::JoinArray(static_cast<const std::vector<int>*>(nullptr)), "null");
    const std::vector<int> numbers{1, -2, 3};
    EXPECT_EQ(StringTool::JoinArray(&numbers, ";"), "1;-2;3");

    // Absent items add nothing between their delimiters.
    const std::vector<const char*> withNull{"x", nullptr, "y"};
    EXPECT_EQ(StringTool::JoinWithComma(withNull), "x,,y");
    const std::vector<std::optional<double>> maybe{0.5, std::nullopt, 2.0};
    EXPECT_EQ(StringTool::JoinWithComma(maybe), "0.5,,2");
    std::vector<std::unique_ptr<std::string>> owned;
    owned.push_back(std::make_unique<std::string>("p"));
    owned.push_back(nullptr);
    EXPECT_EQ(StringTool::JoinWithComma(owned), "p,");
}

TEST(Game_StringTool, Split)
{
    struct Case
    {
        StringTool::Text s;
        StringTool::Text delimiters;
        bool trim;
        bool ignoreEmpty;
        StringTool::Text quotes;
        Tokens expected;
    } cases[] = {
        {"a,,b,", ",", false, false, std::nullopt, {"a", "", "b", ""}},
        {"a,,b,", ",", false, true, std::nullopt, {"a", "b"}},
        {" a , b ", ",", true, false, std::nullopt, {"a", "b"}},
        {" a , ", ",", true, true, std::nullopt, {"a"}},
        {"a,b;c", ",;", false, false, std::nullopt, {"a", "b", "c"}},
        {"", ",", false, false, std::nullopt, {""}},
        {"", ",", false, true, std::nullopt, {}},
        {"a,b", std::nullopt, false, false, std::nullopt, {"a,b"}},
        {"a,b", "", false, false, std::nullopt, {"a,b"}},
        {std::nullopt, ",", false, false, std::nullopt, {}},
        // Distinct opening and closing characters nest and close.
        {"f(a,b),g((c,d),e),h", ",", false, false, "()", {"f(a,b)", "g((c,d),e)", "h"}},
        {"[a;b],c;d", ",;", false, false, "[]", {"[a;b]", "c", "d"}},
        {"a,(b", ",", false, false, "()", {"a", "(b"}},
        // A lone opening character without its closing one is no pair.
        {"a,(b,c", ",", false, false, "(", {"a", "(b", "c"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringTool::Split(c.s, c.delimiters, c.trim, c.ignoreEmpty, c.quotes), c.expected)
            << c.s.value_or("(null)") << " / " << c.delimiters.value_or("(null)");

    std::vector<int> positions{99};
    EXPECT_EQ(StringTool::FindDelimiters("a,b(c,d),e", ",", "()", positions), 2);
    EXPECT_EQ(positions, (std::vector<int>{1, 8}));
}

TEST(Game_StringTool, CsvQuotesCloseAsQuotedSplitsDo)
{
    const std::string text = "first,\"mid,dle\",last";
    EXPECT_EQ(StringTool::SplitCsv(text), (Tokens{"first", "\"mid,dle\"", "last"}));
    EXPECT_EQ(StringTool::SplitCsv("\"a\",\"b,c\",d,\"e"), (Tokens{"\"a\"", "\"b,c\"", "d", "\"e"}))
        << "an unclosed quote keeps the rest";
    EXPECT_EQ(StringTool::SplitQuoted(text, '"', ',', false), (Tokens{"first", "\"mid,dle\"", "last"}));

    EXPECT_EQ(StringTool::SplitCsv(""), (Tokens{""}));
    EXPECT_EQ(StringTool::SplitCsv("x"), (Tokens{"x"}));
    EXPECT_EQ(StringTool::SplitCsv(" "), (Tokens{" "})) << "the empty list as it is stored";
    EXPECT_EQ(StringTool::SplitCsv("u1,u2,"), (Tokens{"u1", "u2", ""}));
}

TEST(Game_StringTool, SplitQuotedAndSplitBy)
{
    EXPECT_EQ(StringTool::SplitQuoted("a,,b", '"', ',', false), (Tokens{"a", "", "b"}));
    EXPECT_EQ(StringTool::SplitQuoted(",a", '"', ',', false), (Tokens{"", "a"}));
    EXPECT_EQ(StringTool::SplitQuoted("a,b,", '"', ',', false), (Tokens{"a", "b"}));
    EXPECT_EQ(StringTool::SplitQuoted(" a , 'b, c' ", '\'', ',', true), (Tokens{"a", "'b, c'"}));
    EXPECT_EQ(StringTool::SplitQuoted("a,'b,c", '\'', ',', false), (Tokens{"a", "'b,c"}));
    EXPECT_EQ(StringTool::SplitQuoted("", '"', ',', false), (Tokens{}));
    EXPECT_EQ(StringTool::SplitQuoted(std::nullopt, '"', ',', false), (Tokens{}));

    EXPECT_EQ(StringTool::SplitBy(std::nullopt, ","), (Tokens{}));
    EXPECT_EQ(StringTool::SplitBy("a|b", ""), (Tokens{"a|b"}));
    EXPECT_EQ(StringTool::SplitBy("a|b,c", "|,"), (Tokens{"a", "b", "c"}));
}

TEST(Game_StringTool, SmallTextHelpers)
{
    EXPECT_FALSE(StringTool::HasText(std::nullopt));
    EXPECT_FALSE(StringTool::HasText(" \t\n"));
    EXPECT_TRUE(StringTool::HasText(" x "));

    EXPECT_EQ(StringTool::StripEnds("ab"), "");
    EXPECT_EQ(StringTool::StripEnds("abc"), "b");
    EXPECT_EQ(StringTool::StripEnds("[hello]"), "hello");
    EXPECT_EQ(StringTool::StripEnds("«é»"), "é") << "whole characters, not bytes";
    EXPECT_EQ(StringTool::StripEnds("«»"), "");

    EXPECT_EQ(StringTool::Wrap("[", 42, "]"), "[42]");
    EXPECT_EQ(StringTool::Wrap("'", std::string("x")), "'x'");
    EXPECT_EQ(StringTool::Wrap("<", 1.5, static_cast<const char*>(nullptr)), "<1.5");

    EXPECT_EQ(StringTool::Unescape("a\\tb\\nc\\rd\\\\e"), "a\tb\nc\rd\\e");
    EXPECT_EQ(StringTool::Unescape("\\x\\"), "\\x\\") << "unknown escapes and a last backslash stay";
    EXPECT_EQ(StringTool::Unescape(std::nullopt), std::nullopt);
}

TEST(Game_StringTool, ValueAndCount)
{
    EXPECT_EQ(StringTool::FormatWithCount("x", 1), "x");
    EXPECT_EQ(StringTool::FormatWithCount("x", 3), "x=3");
    EXPECT_EQ(StringTool::FormatWithCount("x", 0), "x=0");

    struct Case
    {
        StringTool::Text combined;
        bool ok;
        std::string value;
        int count;
    } cases[] = {
        {"x=3", true, "x", 3},        {"x", true, "x", 1},
        {"x=-2", true, "x", -2},      {"x= 7 ", true, "x", 7},
        {"x=3=4", true, "x", 3},      {"x=", false, "x", 0},
        {"x=abc", false, "x", 0},     {"x=99999999999", false, "x", 0},
        {"=5", true, "", 5},          {"", false, "", 0},
        {std::nullopt, false, "", 0},
    };
    for (const Case& c : cases)
    {
        std::string value = "unset";
        int count = -99;
        EXPECT_EQ(StringTool::TryParseWithCount(c.combined, value, count), c.ok)
            << c.combined.value_or("(null)");
        EXPECT_EQ(value, c.value) << c.combined.value_or("(null)");
        EXPECT_EQ(count, c.count) << c.combined.value_or("(null)");
    }
}

TEST(Game_StringTool, InvariantNumberText)
{
    EXPECT_EQ(StringTool::ToInvariantText(-42), "-42");
    EXPECT_EQ(StringTool::ToInvariantText(static_cast<short>(7)), "7");
    EXPECT_EQ(StringTool::ToInvariantText(std::numeric_limits<long>::min()), "-9223372036854775808");
    EXPECT_EQ(StringTool::ToInvariantText(true), "true");
    EXPECT_EQ(StringTool::ToInvariantText(false), "false");

    struct DoubleCase
    {
        double v;
        const char* text;
    } doubles[] = {
        {0.1, "0.1"},
        {1.0 / 3, "0.3333333333333333"},
        {100.0, "100"},
        {-2.5, "-2.5"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {1.5e300, "1.5E+300"},
        {-0.0, "-0"},
        {0.0, "0"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const DoubleCase& c : doubles)
        EXPECT_EQ(StringTool::ToInvariantText(c.v), c.text) << c.text;

    EXPECT_EQ(StringTool::ToInvariantText(0.1f), "0.1");
    EXPECT_EQ(StringTool::ToInvariantText(1234567.0f), "1234567");
    EXPECT_EQ(StringTool::ToInvariantText(1e7f), "1E+07");
    EXPECT_EQ(StringTool::ToInvariantText(-std::numeric_limits<float>::infinity()), "-Infinity");
    // Whatever the value, the text reads back to it.
    for (double v : {3.14159, 1e-300, 2.2250738585072014e-308, 9007199254740993.0})
        EXPECT_EQ(std::stod(StringTool::ToInvariantText(v)), v);
}
