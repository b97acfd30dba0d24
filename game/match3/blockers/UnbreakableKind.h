// Blocks that nothing breaks: a stone that stands in its cell for the whole level, and the hole, a cell of
// the board that holds nothing and is not drawn.
#pragma once

#include "game/match3/blockers/PieceKind.h"
#include "game/match3/blockers/SpecialBlock.h"

namespace Pombrel::Game::Common
{

class UnbreakableKind : public PieceKind<Unbreakable>
{
public:
    explicit UnbreakableKind(SpecialBlockType type) : PieceKind(type), m_type(type) {}
    int PoolSize() const override { return 8; }

protected:
    void Setup(Unbreakable& piece) const override
    {
        piece.type = m_type;
        piece.destructable = false;
        piece.neighbourEffectType = Block::NeighbourEffectType::None;
        piece.spriteName = m_type == SpecialBlockType::Unbreakable ? "CandyGame/UnbreakableNew" : "";
    }

private:
    SpecialBlockType m_type;
};

} // namespace Pombrel::Game::Common
