// The bush: a blocker over several cells that loses one layer a fall; when the last goes it bursts and lawn
// spreads over the cells round it. Its cells stand for lawn still to come.
#pragma once

#include "game/match3/blockers/MultiTile.h"

namespace Pombrel::Game::Common
{

class Bush : public MultiTile
{
public:
    static void BuildTemplate(engine::GameObject& root);
    void Init() override;
    void CalculateTransform() override;
    // One layer off; the last bursts the bush and spreads lawn round it, inside the board.
    void BreakOneLayer();

    engine::Ref<engine::SpriteRenderer> mainSprite;
};

class BushTile : public MultiTilePartBlock<Bush>
{
public:
    bool ExtraDestroyLimit(ExplosionType, bool, Tile*) override
    {
        return OwnerOf() && !OwnerOf()->IsBreaking;
    }
    void DestroyBlockInternal(ExplosionType explosionType, bool isNeighbourEffect,
                              Tile* ruinNeighbourTile) override;
    ElementType GeneralElementType() const override { return ElementType::Lawn; }
};

using BushKind = OwnerKind<BushTile, Bush>;

} // namespace Pombrel::Game::Common
