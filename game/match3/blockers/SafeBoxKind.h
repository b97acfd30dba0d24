// The safe box: a blocker over several cells with five layers. However many of its cells a blast reaches,
// it loses one layer a fall; the fifth hit breaks it open and counts it.
#pragma once

#include "game/match3/blockers/MultiTile.h"

namespace Pombrel::Game::Common
{

class SafeBox : public MultiTile
{
public:
    static void BuildTemplate(engine::GameObject& root);
    void Init() override;
    void CalculateTransform() override;
    // One layer off; true when that was the last and the safe is gone.
    bool BreakOneLayer();

    engine::Ref<engine::SpriteRenderer> mainSprite;
};

class SafeBoxTile : public MultiTilePartBlock<SafeBox>
{
public:
    bool ExtraDestroyLimit(ExplosionType, bool, Tile*) override
    {
        return OwnerOf() && !OwnerOf()->IsBreaking;
    }
    void DestroyBlockInternal(ExplosionType explosionType, bool isNeighbourEffect,
                              Tile* ruinNeighbourTile) override;
};

using SafeBoxKind = OwnerKind<SafeBoxTile, SafeBox>;

} // namespace Pombrel::Game::Common
