// Enumerations that only level files and goals use (the piece kinds live with the pieces).
#pragma once

#include "game/match3/model/EnumNames.h"

namespace Pombrel::Game::Common
{

enum class LevelType : int
{
    Normal,
    Bonus
};
enum class LimitType : int
{
    Moves,
    Time
};
enum class AwardedSpecialCandyType : int
{
    Striped,
    Wrapped
};
enum class ObstacleType : int
{
    Photo,
    Perfume,
    Bone,
    Plate,
    Jewel,
    Dog,
    Wine
};

// A bit set; the level file stores it as a plain integer on the cloud maker's cell.
enum class CloudCreaterDirectionType : int
{
    None = 0,
    Up = 1,
    Down = 2,
    Left = 4,
    Right = 8
};

template <> struct EnumNames<LevelType>
{
    static constexpr std::array<std::string_view, 2> names{"Normal", "Bonus"};
};
template <> struct EnumNames<LimitType>
{
    static constexpr std::array<std::string_view, 2> names{"Moves", "Time"};
};
template <> struct EnumNames<AwardedSpecialCandyType>
{
    static constexpr std::array<std::string_view, 2> names{"Striped", "Wrapped"};
};
template <> struct EnumNames<ObstacleType>
{
    static constexpr std::array<std::string_view, 7> names{"Photo", "Perfume", "Bone", "Plate",
                                                           "Jewel", "Dog",     "Wine"};
};

} // namespace Pombrel::Game::Common
