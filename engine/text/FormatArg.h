// One argument of a text format: a number, a decimal, a string or a flag, held without copying.
#pragma once

#include "engine/text/Decimal.h"

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine
{

// Thrown for a format string that cannot be used (an unknown specifier, an unbalanced brace, an
// argument index past the list); the message names the format and the position.
class FormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

template <typename T>
concept FormatInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
    !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

// Strings are referenced, not copied: an argument lives only for the call it is passed to.
class FormatArg
{
public:
    enum class Kind : std::uint8_t
    {
        Null,
        Int,
        UInt,
        Double,
        Single,
        Decimal,
        String,
        Bool,
        Char,
    };

    FormatArg() : m_int(0) {}
    template <FormatInteger T> FormatArg(T v)
    {
        if constexpr (std::is_signed_v<T>)
        {
            m_kind = Kind::Int;
            m_int = static_cast<std::int64_t>(v);
        }
        else
        {
            m_kind = Kind::UInt;
            m_uint = static_cast<std::uint64_t>(v);
        }
    }
    FormatArg(double v) : m_kind(Kind::Double), m_double(v) {}
    FormatArg(float v) : m_kind(Kind::Single), m_single(v) {}
    FormatArg(const Decimal& v) : m_kind(Kind::Decimal), m_decimal(v) {}
    FormatArg(std::string_view v) : m_kind(Kind::String), m_string(v) {}
    FormatArg(const std::string& v) : m_kind(Kind::String), m_string(v) {}
    FormatArg(const char* v) : m_kind(Kind::String), m_string(v ? std::string_view(v) : std::string_view()) {}
    FormatArg(bool v) : m_kind(Kind::Bool), m_bool(v) {}
    FormatArg(char v) : m_kind(Kind::Char), m_char(v) {}

    Kind GetKind() const { return m_kind; }
    std::int64_t AsInt() const { return m_int; }
    std::uint64_t AsUInt() const { return m_uint; }
    double AsDouble() const { return m_double; }
    float AsSingle() const { return m_single; }
    const Decimal& AsDecimal() const { return m_decimal; }
    std::string_view AsString() const { return m_string; }
    bool AsBool() const { return m_bool; }
    char AsChar() const { return m_char; }

private:
    Kind m_kind = Kind::Null;
    union
    {
        std::int64_t m_int;
        std::uint64_t m_uint;
        double m_double;
        float m_single;
        Decimal m_decimal;
        std::string_view m_string;
        bool m_bool;
        char m_char;
    };
};

} // namespace engine
