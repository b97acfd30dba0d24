// The kinds of piece the board model knows.
#pragma once

#include <cstdint>

namespace Pombrel::Game::Model
{

enum class PieceKind : std::uint8_t
{
    None,
    Candy,
    HorizontalStriped,
    VerticalStriped,
    Wrapped,
    ColorBomb,
    Fly,
    // A piece that stands in no line and sets off no combo (a blocker in its cell). Only the swap finder's
    // boards hold them: a board with one is no board to play turns on.
    Blocker,
};

} // namespace Pombrel::Game::Model
