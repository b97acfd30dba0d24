// Text helpers: joining and splitting delimited lists, value=count pairs, unescaping, invariant numbers.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quindle
{

// Texts that may be absent are passed as std::optional<std::string_view> (std::nullopt for none).
// Characters are bytes, except where noted; white space is ASCII white space.
class StringTool
{
public:
    using Text = std::optional<std::string_view>;

    static const std::vector<std::string> EmptyStrings;

    // `prefix` then `text` ("+" and an amount), built by appending: g++ 12 warns falsely on
    // `"+" + std::string` under -O2.
    static std::string Prefixed(std::string_view prefix, std::string_view text)
    {
        std::string out(prefix);
        out += text;
        return out;
    }

    // The items' text forms between delimiters; an absent item (null pointer, empty optional) adds
    // nothing between its delimiters. Numbers and flags are written as ToInvariantText writes them.
    template <typename C> static std::string Join(const C& c, std::string_view delimiter)
    {
        std::string out;
        bool first = true;
        for (const auto& item : c)
        {
            if (!first) out += delimiter;
            first = false;
            AppendText(out, item);
        }
        return out;
    }
    // "null" for an absent collection.
    template <typename C> static std::string Join(const C* c, std::string_view delimiter)
    {
        return c ? Join(*c, delimiter) : std::string("null");
    }
    template <typename C> static std::string JoinWithComma(const C& c) { return Join(c, ","); }
    template <typename T>
    static std::string JoinArray(const std::vector<T>* source, std::string_view delimiter = ",")
    {
        return Join(source, delimiter);
    }

    // Each character of `delimiters` splits on its own; `quoteChars` holds opening/closing pairs outside
    // which delimiters split. See FindDelimiters for how quotes nest.
    static std::vector<std::string> Split(Text s, Text delimiters, bool trimTokens, bool ignoreEmptyTokens,
                                          Text quoteChars = std::nullopt);
    // Fills the positions of the delimiters that split `s` and returns their count. A pair whose two
    // characters are the same opens but never closes: after such a quote nothing splits any more.
    static int FindDelimiters(std::string_view s, std::string_view delimiters, std::string_view quoteChars,
                              std::vector<int>& delimiterPositions);
    // Commas outside double quotes; a quoted field ends at its closing quote and keeps its quotes; empty
    // tokens kept.
    static std::vector<std::string> SplitCsv(Text s);
    static std::vector<std::string> SplitBy(Text input, std::string_view delimiter);
    // Splits at delimiters outside quotes; the quotes stay in the tokens. A delimiter at the very end
    // adds no empty token.
    static std::vector<std::string> SplitQuoted(Text s, char quoteChar, char delimiter, bool trim);

    static bool HasText(Text target);
    // Without its first and last character (UTF-8 aware) when longer than 2 characters; else empty.
    static std::string StripEnds(std::string_view text);

    template <typename P, typename T, typename S>
    static std::string Wrap(const P& prefix, const T& target, const S& suffix)
    {
        std::string out;
        AppendText(out, prefix);
        AppendText(out, target);
        AppendText(out, suffix);
        return out;
    }
    template <typename F, typename T> static std::string Wrap(const F& fix, const T& target)
    {
        return Wrap(fix, target, fix);
    }

    // \t, \r, \n and \\ resolved; any other escaped character keeps its backslash, and so does a
    // backslash at the very end.
    static std::optional<std::string> Unescape(Text inputString);

    static std::string FormatWithCount(std::string_view value, int count);
    // "x=3" gives x and 3, "x" gives x and 1; an empty or absent text gives false with count 0, and so
    // does a count that is not a number.
    static bool TryParseWithCount(Text combined, std::string& value, int& count);

    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string ToInvariantText(T value)
    {
        return std::to_string(value);
    }
    static std::string ToInvariantText(bool value) { return value ? "true" : "false"; }
    // The shortest text that reads back to the same value; exponent form ("1E+15", "1E-05") for very
    // large or small magnitudes.
    static std::string ToInvariantText(float value);
    static std::string ToInvariantText(double value);

private:
    template <typename T> static void AppendText(std::string& out, const T& item)
    {
        if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>)
        {
            if (item) out += item;
        }
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            out += std::string_view(item);
        else if constexpr (std::is_same_v<T, char>)
            out += item;
        else if constexpr (std::is_arithmetic_v<T>)
            out += ToInvariantText(item);
        else if constexpr (std::is_pointer_v<T>)
        {
            if (item) AppendText(out, *item);
        }
        else if constexpr (requires {
                               item.has_value();
                               *item;
                           })
        {
            if (item.has_value()) AppendText(out, *item);
        }
        else if constexpr (requires { item.get(); })
        {
            if (item) AppendText(out, *item);
        }
        else
            static_assert(sizeof(T) == 0, "no text form for this type");
    }
};

} // namespace Quindle
