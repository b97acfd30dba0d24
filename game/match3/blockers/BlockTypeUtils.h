// Families of the blocker kinds: the stages that make one kind, the kinds no hit ever removes, and how many
// hits a cover takes.
#pragma once

#include <array>

#include "game/match3/model/PieceKinds.h"

namespace Pombrel::Game::Common
{

struct SpecialBlockTypeUtils
{
    // The stages of one blocker share their first stage as their base.
    static constexpr SpecialBlockType BaseType(SpecialBlockType t)
    {
        switch (t)
        {
        case SpecialBlockType::Snow2:
        case SpecialBlockType::Snow3:
            return SpecialBlockType::Snow;
        case SpecialBlockType::ShoesBox2:
        case SpecialBlockType::ShoesBox3:
            return SpecialBlockType::ShoesBox1;
        case SpecialBlockType::Statue2:
        case SpecialBlockType::Statue3:
            return SpecialBlockType::Statue;
        case SpecialBlockType::ColorBox2:
        case SpecialBlockType::ColorBox3:
            return SpecialBlockType::ColorBox;
        default:
            return t;
        }
    }
    static constexpr bool IsSame(SpecialBlockType a, SpecialBlockType b)
    {
        return BaseType(a) == BaseType(b);
    }

    // Kinds that stay on the board whatever reaches them.
    static constexpr std::array<SpecialBlockType, 8> UnbreakableTypes{
        SpecialBlockType::Unbreakable,  SpecialBlockType::UnbreakableHole, SpecialBlockType::ShoesBox1,
        SpecialBlockType::ShoesBox2,    SpecialBlockType::ShoesBox3,       SpecialBlockType::Camera,
        SpecialBlockType::CloudCreater, SpecialBlockType::Phonograph};
    static constexpr bool Unbreakable(SpecialBlockType t)
    {
        for (const SpecialBlockType u : UnbreakableTypes)
            if (u == t) return true;
        return false;
    }
    // A fly candy never picks these as its target.
    static constexpr bool NoSelectableByFly(SpecialBlockType t)
    {
        return t == SpecialBlockType::Unbreakable || t == SpecialBlockType::UnbreakableHole;
    }
    static constexpr bool IsColorBox(SpecialBlockType t)
    {
        return t == SpecialBlockType::ColorBox || t == SpecialBlockType::ColorBox2 ||
               t == SpecialBlockType::ColorBox3;
    }
};

struct MovableBlockTypeUtils
{
    static constexpr MovableBlockType BaseType(MovableBlockType t)
    {
        switch (t)
        {
        case MovableBlockType::Vase2:
            return MovableBlockType::Vase;
        case MovableBlockType::Pearl2:
        case MovableBlockType::Pearl3:
        case MovableBlockType::Pearl4:
            return MovableBlockType::Pearl;
        case MovableBlockType::Cushion2:
            return MovableBlockType::Cushion;
        case MovableBlockType::Juice2:
            return MovableBlockType::Juice1;
        default:
            return t;
        }
    }
    static constexpr bool IsSame(MovableBlockType a, MovableBlockType b)
    {
        return BaseType(a) == BaseType(b);
    }
};

struct CoverTypeUtils
{
    static constexpr bool IsVine(CoverType t) { return t == CoverType::Vine || t == CoverType::Vine2; }
    static constexpr bool NotNone(CoverType t) { return t != CoverType::None; }
    static constexpr CoverType BaseType(CoverType t) { return t == CoverType::Vine2 ? CoverType::Vine : t; }
    static constexpr bool IsSame(CoverType a, CoverType b) { return BaseType(a) == BaseType(b); }
    // The hits a cover takes before it is gone.
    static constexpr int GetExplosionTimes(CoverType t) { return t == CoverType::Vine2 ? 2 : 1; }
};

} // namespace Pombrel::Game::Common
