// Families and hit counts of the ground elements under the pieces.
#pragma once

#include "game/match3/model/PieceKinds.h"

namespace Pombrel::Game::Common
{

struct ElementTypeUtils
{
    // Stages of one element share its first stage as their base.
    static constexpr ElementType BaseType(ElementType type)
    {
        switch (type)
        {
        case ElementType::Ice2:
        case ElementType::Ice3:
            return ElementType::Ice;
        case ElementType::Lawn2:
            return ElementType::Lawn;
        default:
            return type;
        }
    }
    static constexpr bool IsSame(ElementType a, ElementType b) { return BaseType(a) == BaseType(b); }
    // How many hits the element takes before it is gone.
    static constexpr int GetExplosionTimes(ElementType type)
    {
        switch (type)
        {
        case ElementType::Ice2:
            return 2;
        case ElementType::Ice3:
            return 3;
        case ElementType::Lawn2:
            return 2;
        default:
            return 1;
        }
    }
};

} // namespace Pombrel::Game::Common
