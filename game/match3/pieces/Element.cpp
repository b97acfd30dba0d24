// Elements: the look of each stage of ice.
#include "game/match3/pieces/Element.h"

namespace Pombrel::Game::Common
{

// Picks the sprite for the element's current stage after the common tile setup, so
// currentElementType must be set before Init is called.
void Element::Init()
{
    Tile::Init();
    switch (currentElementType)
    {
    case ElementType::Ice:
        spriteName = "CandyGame/IceNew";
        break;
    case ElementType::Ice2:
        spriteName = "CandyGame/IceNew2";
        break;
    case ElementType::Ice3:
        spriteName = "CandyGame/IceNew3";
        break;
    case ElementType::Lawn:
        spriteName = "CandyGame/LawnNew";
        break;
    case ElementType::Lawn2:
        spriteName = "CandyGame/LawnNew2";
        break;
    case ElementType::Cotton:
        spriteName = "CandyGame/CottonNew";
        break;
    // Other types, None among them, keep whatever sprite name the tile had after Tile::Init.
    default:
        break;
    }
}

} // namespace Pombrel::Game::Common
