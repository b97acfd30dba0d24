// Composite formatting: parses the holes of a format and fills them with formatted arguments.
#include "engine/text/Format.h"

#include "engine/text/Utf8.h"

namespace engine
{

namespace
{

// Both limits are tested after each digit, so the running value is below 1000000 before the next
// multiplication and reaches at most 9999999, which cannot overflow an int however long the digit
// run is.
constexpr int kMaxIndex = 1000000;
constexpr int kMaxWidth = 1000000;

// `pos` is a byte offset into the format. The function never returns, so callers read on after it
// without an else.
[[noreturn]] void Fail(std::string_view format, std::size_t pos, const char* why)
{
    throw FormatError(std::string("bad format \"") + std::string(format) + "\" at " + std::to_string(pos) +
                      ": " + why);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Width is counted in characters, not bytes, so that padded UTF-8 texts line up.
std::size_t CountCharacters(std::string_view s, std::size_t from)
{
    return engine::text::CountUtf8(s.substr(from));
}

} // namespace

// Works in one pass that alternates literal text and holes, appending straight to `out`. A failure
// found late therefore leaves the text written so far in `out`. Holes may use arguments in any
// order, repeat them or skip some.
void AppendFormat(std::string& out, const Culture& culture, std::string_view format,
                  std::span<const FormatArg> args)
{
    const std::size_t len = format.size();
    std::size_t pos = 0;
    std::string picture; // only used when a hole's format has escaped braces
    // The loop has one normal way out, the return once the literal part reaches the end of the
    // format.
    for (;;)
    {
        // Literal text up to the next hole.
        while (pos < len)
        {
            const char ch = format[pos];
            if (ch == '}')
            {
                if (pos + 1 < len && format[pos + 1] == '}')
                {
                    out.push_back('}');
                    pos += 2;
                    continue;
                }
                Fail(format, pos, "'}' without '{' (write \"}}\" for a brace)");
            }
            if (ch == '{')
            {
                // Pairs are taken from the left: in "{{{0}" the first two braces give a literal
                // '{' and the third opens the hole.
                if (pos + 1 < len && format[pos + 1] == '{')
                {
                    out.push_back('{');
                    pos += 2;
                    continue;
                }
                break;
            }
            // The character at `pos` is not a brace here, so `stop` lies past `pos` and each turn
            // moves forward.
            const std::size_t next = format.find_first_of("{}", pos);
            const std::size_t stop = next == std::string_view::npos ? len : next;
            out.append(format.substr(pos, stop - pos));
            pos = stop;
        }
        if (pos == len) return;

        const std::size_t holeStart = pos;
        ++pos; // '{'
        if (pos == len || !IsDigit(format[pos])) Fail(format, pos, "expected an argument index");
        int index = 0;
        while (pos < len && IsDigit(format[pos]))
        {
            index = index * 10 + (format[pos] - '0');
            if (index >= kMaxIndex) Fail(format, pos, "argument index too large");
            ++pos;
        }
        // Reported at the opening brace, since `pos` is already past the index. The test also
        // protects the `args` access further down, which has no check of its own.
        if (static_cast<std::size_t>(index) >= args.size())
            Fail(format, holeStart, "argument index past the argument list");
        // Spaces are accepted after the index and around the width, but not before the index or
        // between '-' and the width: "{0 , -5 }" passes, "{ 0}" and "{0,- 5}" fail.
        while (pos < len && format[pos] == ' ')
            ++pos;

        bool leftAlign = false;
        int width = 0;
        if (pos < len && format[pos] == ',')
        {
            ++pos;
            while (pos < len && format[pos] == ' ')
                ++pos;
            if (pos < len && format[pos] == '-')
            {
                leftAlign = true;
                ++pos;
            }
            if (pos == len || !IsDigit(format[pos])) Fail(format, pos, "expected a width");
            while (pos < len && IsDigit(format[pos]))
            {
                width = width * 10 + (format[pos] - '0');
                if (width >= kMaxWidth) Fail(format, pos, "width too large");
                ++pos;
            }
            while (pos < len && format[pos] == ' ')
                ++pos;
        }

        std::string_view itemFormat;
        if (pos < len && format[pos] == ':')
        {
            ++pos;
            // The picture runs to the first '}' that is not doubled. Pairs are again taken from
            // the left, so "{0:0}}}" has the picture "0}", and a doubled brace right after a
            // picture belongs to the picture, not to the literal text.
            const std::size_t specStart = pos;
            bool escaped = false;
            for (;;)
            {
                if (pos == len) Fail(format, holeStart, "hole not closed with '}'");
                const char ch = format[pos];
                if (ch == '}' || ch == '{')
                {
                    if (pos + 1 < len && format[pos + 1] == ch)
                    {
                        escaped = true;
                        pos += 2;
                        continue;
                    }
                    if (ch == '{') Fail(format, pos, "'{' inside a hole's format");
                    break;
                }
                ++pos;
            }
            itemFormat = format.substr(specStart, pos - specStart);
            if (escaped)
            {
                // Without escapes `itemFormat` stays a view into `format` and nothing is copied.
                // The loop reads that view and writes `picture`, which is declared outside the
                // main loop so that it is still alive when the value is formatted.
                picture.clear();
                for (std::size_t i = 0; i < itemFormat.size(); ++i)
                {
                    picture.push_back(itemFormat[i]);
                    if ((itemFormat[i] == '{' || itemFormat[i] == '}') && i + 1 < itemFormat.size()) ++i;
                }
                itemFormat = picture;
            }
        }
        // After a picture this always holds; the test is for holes without one, such as "{0x}" or
        // a format that ends after the index.
        if (pos == len || format[pos] != '}') Fail(format, pos, "expected '}'");
        ++pos;

        // The value goes directly into `out`, and the remembered start lets the padding be
        // measured and inserted afterwards without a temporary string. A width of 5 and the value
        // "1.5" give two spaces, before it or after it. A longer value is never cut.
        const std::size_t valueStart = out.size();
        AppendFormatted(out, args[static_cast<std::size_t>(index)], itemFormat, culture);
        if (width > 0)
        {
            const std::size_t chars = CountCharacters(out, valueStart);
            if (chars < static_cast<std::size_t>(width))
            {
                const std::size_t pad = static_cast<std::size_t>(width) - chars;
                if (leftAlign)
                    out.append(pad, ' ');
                else
                    out.insert(valueStart, pad, ' ');
            }
        }
    }
}

} // namespace engine
