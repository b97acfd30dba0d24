// Composite formatting of "{0}"-style texts with arguments already turned into text.
#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace framework
{

// Replaces each "{index}" or "{index,alignment}" with that argument (right-aligned in the width for a
// positive alignment, left-aligned for a negative one); "{{" and "}}" stand for braces. Nothing for a
// malformed text, an index without argument, or a format specifier ("{0:N1}"), which needs the
// argument's number and is the business of the number formatting of the engine.
std::optional<std::string> FormatComposite(std::string_view format, std::span<const std::string> args);

// Text of an argument: strings as they are, integers in decimal, floating point in the shortest form
// that reads back the same, booleans as "True" and "False".
inline std::string ToText(std::string_view s) { return std::string(s); }
inline std::string ToText(const std::string& s) { return s; }
inline std::string ToText(const char* s) { return s ? std::string(s) : std::string(); }
inline std::string ToText(bool b) { return b ? "True" : "False"; }
template <typename T>
    requires std::is_arithmetic_v<T>
std::string ToText(T value)
{
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string();
}

} // namespace framework
