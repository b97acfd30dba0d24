// A ball of snow that falls like a candy and leaves in one hit.
#pragma once

#include "game/match3/blockers/MovableBlock.h"
#include "game/match3/blockers/PieceKind.h"

namespace Pombrel::Game::Common
{

class MovableSnowKind : public PieceKind<MovableBlock>
{
public:
    MovableSnowKind() : PieceKind(MovableBlockType::MovableSnow) {}

protected:
    void Setup(MovableBlock& piece) const override { piece.type = MovableBlockType::MovableSnow; }
};

} // namespace Pombrel::Game::Common
