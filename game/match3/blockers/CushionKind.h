// A cushion that falls like a candy: the first hit takes its cover off; the second bursts it and spreads
// cotton over the cells round it. While one stands on the board the cotton goal cannot show as finished.
#pragma once

#include "game/match3/blockers/MovableBlock.h"
#include "game/match3/blockers/PieceKind.h"

namespace Pombrel::Game::Common
{

class Cushion : public MovableBlock
{
public:
    void Init() override;
    void DestroyBlockInternal(ExplosionType explosionType, bool isNeighbourEffect,
                              Tile* ruinNeighbourTile) override;
    ElementType GeneralElementType() const override { return ElementType::Cotton; }

    // The cotton comes this long after the burst, and only then is the cushion counted.
    static constexpr float CountDelay = 0.5f;
};

class CushionKind : public PieceKind<Cushion>
{
public:
    explicit CushionKind(MovableBlockType stage) : PieceKind(stage), m_stage(stage) {}

protected:
    void Setup(Cushion& piece) const override { piece.type = m_stage; }

private:
    MovableBlockType m_stage;
};

} // namespace Pombrel::Game::Common
