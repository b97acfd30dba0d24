// A jewel box that falls like a candy and opens and closes in turn after each swap or tap; only an open
// box can be hit, and the hit sends its jewel to the jewel goal.
#pragma once

#include <cstdint>

#include "game/match3/blockers/MovableBlock.h"
#include "game/match3/blockers/PieceKind.h"

namespace Pombrel::Game::Common
{

class JewelBoxOpenBlock : public MovableBlock
{
public:
    // The box's animator states.
    enum class JewelState : int
    {
        Idle_close = 1,
        Idle_open = 2,
        Close = 3,
        Open = 4,
    };

    void Init() override;
    void OnTerminusGravityEnd(OperationType operationType) override;
    bool ExtraDestroyLimit(ExplosionType explosionType, bool isNeighbourEffect,
                           Tile* ruinNeighbourTile) override;
    void DestroyBlockInternal(ExplosionType explosionType, bool isNeighbourEffect,
                              Tile* ruinNeighbourTile) override;
    void UpdateGameState(CandyGameState& state) override { state.AddObstacle(ObstacleType::Jewel); }

    // Closed to open, open to closed.
    void SwitchMovableBlockType();
    // Opens at once (the board's automatic play opens every box).
    void JewelOpen();

    MovableBlockType runtimeType = MovableBlockType::JewelBoxClose;
    JewelState state = JewelState::Idle_close;

private:
    void SetState(JewelState next);
    // The state the box settles in once its opening or closing has played.
    void SettleIn(JewelState idle, bool clearsFlyFlag);

    std::uint32_t m_turn = 0;
};

class JewelBoxKind : public PieceKind<JewelBoxOpenBlock>
{
public:
    explicit JewelBoxKind(MovableBlockType stage) : PieceKind(stage), m_stage(stage) {}

protected:
    void Setup(JewelBoxOpenBlock& piece) const override { piece.type = m_stage; }

private:
    MovableBlockType m_stage;
};

} // namespace Pombrel::Game::Common
