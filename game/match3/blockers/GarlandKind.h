// The garland: a string of segments along a straight run of cells, joined by ties. Every accepted hit on
// any of its cells takes one segment away from the tail while the rest ripple and the freed tie slides in
// and shrinks; the head goes last, and then the garland counts once.
#pragma once

#include <vector>

#include "engine/tween/Sequence.h"
#include "game/match3/blockers/MultiTile.h"

namespace Pombrel::Game::Common
{

class GarlandBigBlock : public MultiTile
{
public:
    static constexpr float GarlandSize = 1.26f;
    static constexpr float TieWidth = 1.86f;

    static void BuildTemplate(engine::GameObject& root);
    void CalculateTransform() override;
    void PostProcess() override;
    bool HasCenterPoint() const override { return false; }

    // Builds the segments and ties.
    void InitUI();
    // Takes one segment away (called by the garland's cells).
    void ExplodeOneTime();
    // The cell that goes next: the tail's.
    Tile* GetNextRemoveTile() const;
    void DestroyNextTile();
    void RefreshGoal();
    const GarlandData* Data() const { return dynamic_cast<const GarlandData*>(BigObjData); }
    int Direction() const { return Data() ? Data()->Direction : 0; }

    float garlandShakeDuration = 0.2f;
    float tieDismissAnimDelay = 0.1f;
    float tieDismissAnimDuration = 0.6f;
    engine::Ref<engine::Transform> garlandOrientation;
    // Entry 0 is always the head; the last entry goes next.
    std::vector<engine::Ref<engine::SpriteRenderer>> segmentObjects;
    // Tie k joins segments k and k + 1; ties are never taken out of the list.
    std::vector<engine::Ref<engine::SpriteRenderer>> tieObjects;

private:
    void SetTieWidth(engine::SpriteRenderer& tie, float width) const;
    engine::Sequence m_tieSequence;
    bool m_tieRunning = false;
};

class GarlandSmallBlock : public MultiTilePartBlock<GarlandBigBlock>
{
public:
    void DestroyBlockInternal(ExplosionType, bool, Tile*) override
    {
        if (GarlandBigBlock* owner = OwnerOf()) owner->ExplodeOneTime();
    }
};

using GarlandKind = OwnerKind<GarlandSmallBlock, GarlandBigBlock>;

} // namespace Pombrel::Game::Common
