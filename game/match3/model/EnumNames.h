// Names of the board's enumerations, as level files write them, and their parsing.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace Pombrel::Game::Common
{

// Specialised for every enumeration that level files store; values run from 0 without gaps.
template <typename E> struct EnumNames;

template <typename E> constexpr int EnumCount()
{
    return static_cast<int>(EnumNames<E>::names.size());
}

template <typename E> constexpr bool IsDefinedEnum(long long value)
{
    return value >= 0 && value < EnumCount<E>();
}

// The identifier of a value; empty for a value outside the enumeration.
template <typename E> constexpr std::string_view EnumName(E value)
{
    const auto i = static_cast<long long>(static_cast<std::underlying_type_t<E>>(value));
    return IsDefinedEnum<E>(i) ? EnumNames<E>::names[static_cast<std::size_t>(i)] : std::string_view{};
}

// Exact, case-sensitive match of an identifier.
template <typename E> constexpr bool TryParseEnumName(std::string_view name, E& out)
{
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
        {
            out = static_cast<E>(i);
            return true;
        }
    return false;
}

template <typename E> constexpr int ToInt(E value)
{
    return static_cast<int>(value);
}

} // namespace Pombrel::Game::Common
