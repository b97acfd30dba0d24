// Blockers that stay where they are: they never fall, are never selected or swapped, and by default leave
// their cell in one hit, counted for their goal.
#pragma once

#include "game/match3/blockers/Block.h"

namespace Pombrel::Game::Common
{

class SpecialBlock : public Block
{
public:
    SpecialBlock* AsSpecialBlock() override { return this; }
    bool IsSpecialBlock() const override { return true; }

    // A blocker never takes other pieces with it.
    std::vector<engine::Ref<Tile>> Explode() override { return {}; }
    // Counts its kind; a snow counts every weaker stage it stands for as well.
    void UpdateGameState(CandyGameState& state) override;
    void ShowExplosionFx() const { ShowExplosionFx(GetTransform().GetPosition()); }
    void ShowExplosionFx(engine::Vector3 at) const;
    // The default removal: counted, its effect shown, off to its goal or pool, the cell emptied.
    void DestroyBlockInternal(ExplosionType explosionType, bool isNeighbourEffect,
                              Tile* ruinNeighbourTile) override;

    SpecialBlockType type = SpecialBlockType::Snow;
};

// A blocker no hit ever reaches (its template is not destructable).
class Unbreakable : public SpecialBlock
{
};

} // namespace Pombrel::Game::Common
