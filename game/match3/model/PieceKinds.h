// The kinds of board pieces: their numbers are stored in level files and index the pools.
#pragma once

#include "game/match3/model/EnumNames.h"

namespace Pombrel::Game::Common
{

// Numbers the piece kinds by their position in each enum and keeps a matching name list for each,
// placed so that a name's index equals its enumerator's value. Colours run in the same order
// wherever they appear, which lets GeneratorColor work a colour out by arithmetic and lets
// JoinNames assemble the longer name lists from shared parts. Inserting or reordering an
// enumerator shifts the numbers after it, so the name list, the stored levels and the colour
// arithmetic all have to agree with the change.
enum class CandyColor : int
{
    Blue,
    Green,
    Orange,
    Purple,
    Red,
    Yellow
};
// Written by hand, not derived from the enum. A new colour also has to reach the name list's size
// and the 6 in GeneratorColor.
inline constexpr int CandyColorCount = 6;

// The first six values equal those of CandyColor, so a plain candy's type and colour convert by a
// cast. Random (6) and Changeable (7) have no CandyColor counterpart.
enum class CandyType : int
{
    Blue,
    Green,
    Orange,
    Purple,
    Red,
    Yellow,
    Random,
    Changeable
};

// Three blocks of six in colour order, horizontal from 0, vertical from 6 and wrapped from 12, so
// the value is the block's start plus the colour: RedWrapped is 12 + 4 = 16. From 18 on the values
// carry no colour.
enum class SpecialCandyType : int
{
    BlueHorizontalStriped,
    GreenHorizontalStriped,
    OrangeHorizontalStriped,
    PurpleHorizontalStriped,
    RedHorizontalStriped,
    YellowHorizontalStriped,
    BlueVerticalStriped,
    GreenVerticalStriped,
    OrangeVerticalStriped,
    PurpleVerticalStriped,
    RedVerticalStriped,
    YellowVerticalStriped,
    BlueWrapped,
    GreenWrapped,
    OrangeWrapped,
    PurpleWrapped,
    RedWrapped,
    YellowWrapped,
    RandomHorizontalStriped,
    RandomVerticalStriped,
    RandomWrapped,
    ColorBomb,
    Fly,
};

// Some names also occur in MultiTileClass, but with other numbers: Bush is 21 here and 1 there.
// Convert between the two by name or by a switch, not by a cast.
enum class SpecialBlockType : int
{
    Snow,
    Snow2,
    Snow3,
    Cloud,
    Unbreakable,
    UnbreakableHole,
    ShoesBox1,
    ShoesBox2,
    ShoesBox3,
    CloudCreater,
    Camera,
    PerfumeCloset,
    Statue,
    Statue2,
    Statue3,
    BoneCans,
    Cupboard,
    IcePillar,
    ColorBox,
    ColorBox2,
    ColorBox3,
    Bush,
    Phonograph,
    SafeBox,
    Garland,
    ToteBag,
    WineCooler,
};

// The numbered variants of a piece sit next to each other, as Pearl to Pearl4 do at 3 to 6.
enum class MovableBlockType : int
{
    MovableSnow,
    Vase,
    Vase2,
    Pearl,
    Pearl2,
    Pearl3,
    Pearl4,
    JewelBoxClose,
    JewelBoxOpen,
    MusicalNote,
    Cushion,
    Cushion2,
    Juice1,
    Juice2,
};

// None is 0 here and in the two cover enums, so a zero-initialised value means that nothing is
// there.
enum class ElementType : int
{
    None,
    Ice,
    Ice2,
    Ice3,
    Lawn,
    Lawn2,
    Cotton,
    Floor
};
enum class CoverType : int
{
    None,
    Vine,
    Vine2,
    Monster
};
enum class TopCoverType : int
{
    None,
    Curtain
};
// Unlike the element and cover enums, this one and DroppableBlockType have no None: 0 is already a
// real piece, so its absence has to be recorded some other way.
enum class CollectableType : int
{
    Gold
};
enum class DroppableBlockType : int
{
    Coin
};

// The coloured specials keep the order of SpecialCandyType, 11 higher: RedWrapped is 16 there and
// 27 here. The offset holds for those eighteen only; RandomWrapped is 20 there but 3 here, and
// ColorBomb is 21 there but 29 here.
enum class GeneratorType : int
{
    Random,
    RandomHorizontalStriped,
    RandomVerticalStriped,
    RandomWrapped,
    Changeable,
    Blue,
    Green,
    Orange,
    Purple,
    Red,
    Yellow,
    BlueHorizontalStriped,
    GreenHorizontalStriped,
    OrangeHorizontalStriped,
    PurpleHorizontalStriped,
    RedHorizontalStriped,
    YellowHorizontalStriped,
    BlueVerticalStriped,
    GreenVerticalStriped,
    OrangeVerticalStriped,
    PurpleVerticalStriped,
    RedVerticalStriped,
    YellowVerticalStriped,
    BlueWrapped,
    GreenWrapped,
    OrangeWrapped,
    PurpleWrapped,
    RedWrapped,
    YellowWrapped,
    ColorBomb,
    MovableSnow,
    Coin,
    Gold,
    Vase,
    Pearl,
    Cushion,
    Juice1,
    Juice2,
    Fly,
};

enum class TeleportType : int
{
    None,
    PassFrom,
    PassTo,
    TeleportFrom,
    TeleportTo,
    TeleportFromAndTo
};
enum class StripeDirection : int
{
    Horizontal,
    Vertical
};
enum class MatchType : int
{
    Horizontal,
    Vertical,
    OShaped,
    TShaped,
    LShaped
};
// What started the turn that has just come to rest.
enum class OperationType : int
{
    None,
    Swap,
    Click,
    Booster
};
enum class GeneratorPerfumeType : int
{
    None,
    LeftTop,
    Normal
};
enum class ExplosionType : int
{
    Match,
    Bomb,
    Color,
    Replace
};
// The looks of a vine or monster cover on a cell without a piece.
enum class VineType : int
{
    Vine,
    Belt
};
enum class MonsterType : int
{
    Monster,
    Lotion
};
using VineLook = VineType;
using MonsterLook = MonsterType;

template <> struct EnumNames<CandyColor>
{
    static constexpr std::array<std::string_view, 6> names{"Blue",   "Green", "Orange",
                                                           "Purple", "Red",   "Yellow"};
};

// Several name lists run through the same striped and wrapped candies in colour order; they are
// written once here and joined into each.
constexpr std::array<std::string_view, 18> ColoredSpecialNames{"BlueHorizontalStriped",
                                                               "GreenHorizontalStriped",
                                                               "OrangeHorizontalStriped",
                                                               "PurpleHorizontalStriped",
                                                               "RedHorizontalStriped",
                                                               "YellowHorizontalStriped",
                                                               "BlueVerticalStriped",
                                                               "GreenVerticalStriped",
                                                               "OrangeVerticalStriped",
                                                               "PurpleVerticalStriped",
                                                               "RedVerticalStriped",
                                                               "YellowVerticalStriped",
                                                               "BlueWrapped",
                                                               "GreenWrapped",
                                                               "OrangeWrapped",
                                                               "PurpleWrapped",
                                                               "RedWrapped",
                                                               "YellowWrapped"};

// The lists one after another, as one list.
template <std::size_t... N>
constexpr std::array<std::string_view, (N + ...)> JoinNames(const std::array<std::string_view, N>&... parts)
{
    // Sized to the sum of the parts. Only the views are copied, so the characters they point to
    // must outlive the result, which string literals do.
    std::array<std::string_view, (N + ...)> joined{};
    // Declared outside the fold so that it runs on from one part to the next. For the generator
    // names the parts start at 0, 5, 11 and 29.
    std::size_t at = 0;
    (
        [&]
        {
            // The fold uses the comma operator, which runs the parts strictly from left to right,
            // so the order of the arguments is the order of the names.
            for (const std::string_view name : parts)
                joined[at++] = name;
        }(),
        ...);
    return joined;
}

template <> struct EnumNames<CandyType>
{
    // With a braced list, one name too many fails to compile, but one too few compiles and leaves
    // an empty name at the end. Change the size and the list together.
    static constexpr std::array<std::string_view, 8> names{"Blue", "Green",  "Orange", "Purple",
                                                           "Red",  "Yellow", "Random", "Changeable"};
};
template <> struct EnumNames<SpecialCandyType>
{
    // 18 coloured names and 5 others make 23. JoinNames returns an array of exactly that length,
    // so a wrong size here does not compile.
    static constexpr std::array<std::string_view, 23> names =
        JoinNames(ColoredSpecialNames,
                  std::array<std::string_view, 5>{"RandomHorizontalStriped", "RandomVerticalStriped",
                                                  "RandomWrapped", "ColorBomb", "Fly"});
};
template <> struct EnumNames<SpecialBlockType>
{
    // Position gives the number: "Cupboard" is the seventeenth name and SpecialBlockType::Cupboard
    // is 16.
    static constexpr std::array<std::string_view, 27> names{
        "Snow",      "Snow2",     "Snow3",     "Cloud",        "Unbreakable", "UnbreakableHole",
        "ShoesBox1", "ShoesBox2", "ShoesBox3", "CloudCreater", "Camera",      "PerfumeCloset",
        "Statue",    "Statue2",   "Statue3",   "BoneCans",     "Cupboard",    "IcePillar",
        "ColorBox",  "ColorBox2", "ColorBox3", "Bush",         "Phonograph",  "SafeBox",
        "Garland",   "ToteBag",   "WineCooler"};
};
template <> struct EnumNames<MovableBlockType>
{
    static constexpr std::array<std::string_view, 14> names{
        "MovableSnow",   "Vase",         "Vase2",       "Pearl",   "Pearl2",   "Pearl3", "Pearl4",
        "JewelBoxClose", "JewelBoxOpen", "MusicalNote", "Cushion", "Cushion2", "Juice1", "Juice2"};
};
template <> struct EnumNames<ElementType>
{
    static constexpr std::array<std::string_view, 8> names{"None", "Ice",   "Ice2",   "Ice3",
                                                           "Lawn", "Lawn2", "Cotton", "Floor"};
};
template <> struct EnumNames<CoverType>
{
    static constexpr std::array<std::string_view, 4> names{"None", "Vine", "Vine2", "Monster"};
};
template <> struct EnumNames<TopCoverType>
{
    static constexpr std::array<std::string_view, 2> names{"None", "Curtain"};
};
template <> struct EnumNames<CollectableType>
{
    static constexpr std::array<std::string_view, 1> names{"Gold"};
};
template <> struct EnumNames<DroppableBlockType>
{
    static constexpr std::array<std::string_view, 1> names{"Coin"};
};
template <> struct EnumNames<GeneratorType>
{
    // 5 + 6 + 18 + 10 = 39 names, with the parts in the enum's order. Swapping two parts of the
    // list would still compile but would give wrong names. The colour names come from the
    // CandyColor specialisation, which therefore has to stand above this one.
    static constexpr std::array<std::string_view, 39> names =
        JoinNames(std::array<std::string_view, 5>{"Random", "RandomHorizontalStriped",
                                                  "RandomVerticalStriped", "RandomWrapped", "Changeable"},
                  EnumNames<CandyColor>::names, ColoredSpecialNames,
                  std::array<std::string_view, 10>{"ColorBomb", "MovableSnow", "Coin", "Gold", "Vase",
                                                   "Pearl", "Cushion", "Juice1", "Juice2", "Fly"});
};
template <> struct EnumNames<TeleportType>
{
    static constexpr std::array<std::string_view, 6> names{"None",         "PassFrom",   "PassTo",
                                                           "TeleportFrom", "TeleportTo", "TeleportFromAndTo"};
};
template <> struct EnumNames<StripeDirection>
{
    static constexpr std::array<std::string_view, 2> names{"Horizontal", "Vertical"};
};
template <> struct EnumNames<MatchType>
{
    static constexpr std::array<std::string_view, 5> names{"Horizontal", "Vertical", "OShaped", "TShaped",
                                                           "LShaped"};
};
template <> struct EnumNames<OperationType>
{
    static constexpr std::array<std::string_view, 4> names{"None", "Swap", "Click", "Booster"};
};
template <> struct EnumNames<GeneratorPerfumeType>
{
    static constexpr std::array<std::string_view, 3> names{"None", "LeftTop", "Normal"};
};
template <> struct EnumNames<ExplosionType>
{
    static constexpr std::array<std::string_view, 4> names{"Match", "Bomb", "Color", "Replace"};
};
template <> struct EnumNames<VineType>
{
    static constexpr std::array<std::string_view, 2> names{"Vine", "Belt"};
};
template <> struct EnumNames<MonsterType>
{
    static constexpr std::array<std::string_view, 2> names{"Monster", "Lotion"};
};

// Colour encoded in the coloured ranges of the generator types (plain 5-10, striped 11-22,
// wrapped 23-28).
constexpr CandyColor GeneratorColor(GeneratorType type)
{
    const int t = static_cast<int>(type);
    // The plain, horizontal, vertical and wrapped blocks start at 5, 11, 17 and 23, each six long,
    // so the remainder is the colour in any of them. PurpleHorizontalStriped is 14: (14 - 5) % 6 =
    // 3, which is Purple.
    if (t >= 5 && t <= 28) return static_cast<CandyColor>((t - 5) % 6);
    // Types without a colour, such as Random or ColorBomb, also answer Blue. A caller that must
    // tell them from a blue candy has to check the type itself.
    return CandyColor::Blue;
}

} // namespace Pombrel::Game::Common
