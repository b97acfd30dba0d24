// Splitting, unescaping, value=count pairs and invariant number text.
#include "game/core/StringTool.h"

#include "engine/text/Utf8.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace Quindle
{

const std::vector<std::string> StringTool::EmptyStrings;

namespace
{
// Tests for ASCII white space without using the locale. The bytes of a multi-byte UTF-8 character
// never match, so Trim cannot cut one in half.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Returns a view into the same bytes, which lasts only as long as the text behind it. Text made of
// white space alone becomes empty.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

void AddToken(std::vector<std::string>& out, std::string_view token, bool trim, bool ignoreEmpty)
{
    // Trimming comes before the empty test, so with both flags set a token of blanks is dropped
    // too.
    if (trim) token = Trim(token);
    if (ignoreEmpty && token.empty()) return;
    out.emplace_back(token);
}

// Shortest round-trip digits, written the way the invariant culture writes them: plain digits for
// exponents from -5 up to below `maxPlainExponent`, else "d.dddE+XX".
template <typename F> std::string RoundTrip(F value, int maxPlainExponent)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // Scientific form gives one digit, an optional fraction and an exponent, which the steps below
    // take apart: 1234.5 arrives as 1.2345e+03 and becomes the digits 12345 with exponent 3.
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view text(buf, static_cast<std::size_t>(result.ptr - buf));
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    // from_chars does not accept a leading plus sign, so it has to go before the exponent is read.
    if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    // Exponent -4 is the smallest one written plainly: 0.0001 stays as it is, while 0.00001
    // becomes 1E-05.
    if (exponent >= maxPlainExponent || exponent < -4)
    {
        out += digits[0];
        if (digits.size() > 1)
        {
            out += '.';
            out.append(digits, 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        // The exponent has at least two digits, so 7 is written as 07 while 15 and 100 stay
        // unpadded.
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    }
    else if (exponent >= 0)
    {
        // A number with exponent e has e + 1 digits before the point. Digits 12345 with exponent 3
        // give 1234.5; the single digit 5 with exponent 2 is filled up with zeros to 500.
        const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intDigits)
            out += digits + std::string(intDigits - digits.size(), '0');
        else
            out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
    }
    else
    {
        // The zeros after the point number one less than the size of the exponent: digit 5 with
        // exponent -2 gives 0.05.
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return out;
}

// int.Parse rules: white space around, an optional sign, decimal digits, within range.
bool ParseInt(std::string_view text, int& out)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    long long v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The value is read as long long, so a number just outside int is still read and then refused
    // by range, and a longer one fails in from_chars. Characters left over, as in "12a", also
    // fail. In all these cases out keeps its old value.
    if (ec != std::errc() || ptr != text.data() + text.size() || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}
} // namespace

int StringTool::FindDelimiters(std::string_view s, std::string_view delimiters, std::string_view quoteChars,
                               std::vector<int>& delimiterPositions)
{
    delimiterPositions.clear();
    int depth = 0;
    std::size_t pair = 0; // opening character of the quote run
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        const char c = s[i];
        for (const char d : delimiters)
        {
            if (depth == 0 && c == d)
            {
                delimiterPositions.push_back(static_cast<int>(i));
                break;
            }
            if (depth > 0)
            {
                // A quote that opens and closes with one character ("") cannot nest: the next one closes it.
                if (c == quoteChars[pair + 1])
                    --depth;
                else if (c == quoteChars[pair])
                    ++depth;
                continue;
            }
            // Quote characters are taken two at a time, so an odd one at the end is ignored. This
            // bound also keeps quoteChars[pair + 1] within the text.
            for (std::size_t k = 0; k + 1 < quoteChars.size(); k += 2)
                if (c == quoteChars[k])
                {
                    pair = k;
                    depth = 1;
                    break;
                }
        }
    }
    return static_cast<int>(delimiterPositions.size());
}

std::vector<std::string> StringTool::Split(Text s, Text delimiters, bool trimTokens, bool ignoreEmptyTokens,
                                           Text quoteChars)
{
    std::vector<std::string> tokens;
    if (!s) return tokens;
    // Without delimiters the whole text is the only token, and neither trimming nor the empty test
    // is applied to it.
    if (!delimiters || delimiters->empty())
    {
        tokens.emplace_back(*s);
        return tokens;
    }
    std::vector<int> positions;
    FindDelimiters(*s, *delimiters, quoteChars.value_or(std::string_view()), positions);
    std::size_t start = 0;
    for (const int p : positions)
    {
        const auto pos = static_cast<std::size_t>(p);
        AddToken(tokens, s->substr(start, pos - start), trimTokens, ignoreEmptyTokens);
        start = pos + 1;
    }
    // What follows the last delimiter is the final token. If nothing follows, an empty token
    // stands for it unless empty ones are ignored: "a," gives "a" and "", and an empty text gives
    // one empty token.
    if (start < s->size())
        AddToken(tokens, s->substr(start), trimTokens, ignoreEmptyTokens);
    else if (!ignoreEmptyTokens)
        tokens.emplace_back();
    return tokens;
}

std::vector<std::string> StringTool::SplitCsv(Text s)
{
    return Split(s, std::string_view(","), false, false, std::string_view("\"\""));
}

std::vector<std::string> StringTool::SplitBy(Text input, std::string_view delimiter)
{
    if (!input) return {};
    // Each character of the delimiter splits by itself, so "a, b" split by ", " gives "a", "" and
    // "b".
    if (!delimiter.empty()) return Split(input, delimiter, false, false);
    return {std::string(*input)};
}

std::vector<std::string> StringTool::SplitQuoted(Text s, char quoteChar, char delimiter, bool trim)
{
    std::vector<std::string> tokens;
    if (!s || s->empty()) return tokens;
    const std::string_view text = *s;
    std::size_t start = 0;
    std::size_t search = 0;
    bool inQuotes = false;
    for (;;)
    {
        const std::size_t d = text.find(delimiter, search);
        if (d == std::string_view::npos)
        {
            if (start < text.size()) AddToken(tokens, text.substr(start), trim, false);
            break;
        }
        // Only the stretch since the last delimiter looked at is scanned, so each quote toggles
        // the state once.
        for (std::size_t i = search; i < d; ++i)
            if (text[i] == quoteChar) inQuotes = !inQuotes;
        search = d + 1;
        // A delimiter inside quotes moves search but not start, so the token keeps growing. In
        // a,"b,c",d the second comma is passed over and the token "b,c" is cut at the third. If a
        // quote is never closed, the rest of the text is one token.
        if (inQuotes) continue;
        AddToken(tokens, text.substr(start, d - start), trim, false);
        start = d + 1;
    }
    return tokens;
}

bool StringTool::HasText(Text target)
{
    return target && !Trim(*target).empty();
}

std::string StringTool::StripEnds(std::string_view text)
{
    std::size_t count = 0;
    std::size_t firstEnd = 0, lastStart = 0;
    for (std::size_t i = 0; i < text.size(); ++count)
    {
        // One pass notes where the last character starts and where the first one ends. For "[ab]"
        // these are 3 and 1, which leaves "ab"; working by character keeps multi-byte ones whole.
        lastStart = i;
        engine::text::NextUtf8(text, i);
        if (count == 0) firstEnd = i;
    }
    if (count <= 2) return {};
    return std::string(text.substr(firstEnd, lastStart - firstEnd));
}

std::optional<std::string> StringTool::Unescape(Text inputString)
{
    if (!inputString) return std::nullopt;
    const std::string_view in = *inputString;
    std::string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i)
    {
        if (in[i] != '\\' || i + 1 == in.size())
        {
            out += in[i];
            continue;
        }
        // The escaped character is consumed together with its backslash, so a double backslash
        // followed by n gives one backslash and an n, not a line break.
        const char next = in[++i];
        switch (next)
        {
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case 'n':
            out += '\n';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            out += '\\';
            out += next;
        }
    }
    return out;
}

std::string StringTool::FormatWithCount(std::string_view value, int count)
{
    // A count of 1 is left out, which matches TryParseWithCount reading a text without an equals
    // sign as 1. A count of 0 is written out, as in "x=0".
    if (count == 1) return std::string(value);
    return std::string(value) + "=" + std::to_string(count);
}

bool StringTool::TryParseWithCount(Text combined, std::string& value, int& count)
{
    if (!combined || combined->empty())
    {
        value = combined ? std::string(*combined) : std::string();
        count = 0;
        return false;
    }
    const std::string_view text = *combined;
    const std::size_t eq = text.find('=');
    value = std::string(text.substr(0, eq));
    if (eq == std::string_view::npos)
    {
        count = 1;
        return true;
    }
    // The count ends at a second equals sign, so "x=3=9" gives x and 3. When the count cannot be
    // read, value still holds the part before the first sign.
    const std::size_t next = text.find('=', eq + 1);
    if (!ParseInt(
            text.substr(eq + 1, next == std::string_view::npos ? std::string_view::npos : next - eq - 1),
            count))
    {
        count = 0;
        return false;
    }
    return true;
}

std::string StringTool::ToInvariantText(float value)
{
    // Plain digits end at seven places before the point: 9999999 stays plain and 10000000 becomes
    // 1E+07. The value stays a float, so 0.1f gives 0.1 without the extra digits its double form
    // would show.
    return RoundTrip(value, 7);
}

std::string StringTool::ToInvariantText(double value)
{
    return RoundTrip(value, 15);
}

} // namespace Quindle
