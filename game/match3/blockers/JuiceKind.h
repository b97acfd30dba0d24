// A juice can that falls like a candy and keeps one piece: the first hit shakes it open (a full can becomes
// an open one when the shake ends), the second empties it.
#pragma once

#include <cstdint>

#include "game/match3/blockers/MovableBlock.h"
#include "game/match3/blockers/PieceKind.h"

namespace Pombrel::Game::Common
{

class Juice : public MovableBlock
{
public:
    void Init() override;
    void DestroyBlockInternal(ExplosionType explosionType, bool isNeighbourEffect,
                              Tile* ruinNeighbourTile) override;

    // The shake, its burst part-way through, and its end.
    static constexpr float ShakeSeconds = 0.6f;
    static constexpr float ShakeEventSeconds = 0.3f;

    // The kind the piece was made as; every activation starts from it again.
    MovableBlockType typeForInit = MovableBlockType::Juice1;

private:
    void ShowSkin();
    void Shake();

    // A newer shake replaces the end of the one before.
    std::uint32_t m_shake = 0;
};

class JuiceKind : public PieceKind<Juice>
{
public:
    explicit JuiceKind(MovableBlockType stage) : PieceKind(stage), m_stage(stage) {}

protected:
    void Setup(Juice& piece) const override
    {
        piece.type = m_stage;
        piece.typeForInit = m_stage;
    }

private:
    MovableBlockType m_stage;
};

} // namespace Pombrel::Game::Common
