// Blockers that fall with gravity like candies (they can be swapped, never matched), and by default leave
// the board in one hit, counted for their goal.
#pragma once

#include "game/match3/blockers/Block.h"

namespace Pombrel::Game::Common
{

class MovableBlock : public Block
{
public:
    MovableBlock* AsMovableBlock() override { return this; }
    std::optional<MovableBlockType> GetMovableBlockType() const override { return type; }

    void Init() override;
    std::vector<engine::Ref<Tile>> Explode() override { return {}; }
    // Counts its kind; the third pearl stage also counts as the fourth.
    void UpdateGameState(CandyGameState& state) override;
    void ShowExplosionFx(engine::Vector3 at) const;
    // The default removal: counted, its effect at the cell, off to its goal or pool, its sound, the cell
    // emptied.
    void DestroyBlockInternal(ExplosionType explosionType, bool isNeighbourEffect,
                              Tile* ruinNeighbourTile) override;

    MovableBlockType type = MovableBlockType::MovableSnow;
};

} // namespace Pombrel::Game::Common
