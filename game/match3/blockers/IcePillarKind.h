// The ice pillar: a ruler of ice along a straight run of cells. Each hit shortens it by one cell from its
// fixed end; when a single cell would be left the whole pillar goes and counts once.
#pragma once

#include "engine/tween/Sequence.h"
#include "game/match3/blockers/MultiTile.h"

namespace Pombrel::Game::Common
{

enum class IcePillarDestroyDirectionType : int
{
    FromTop,
    FromBottom,
    FromLeft,
    FromRight,
};

class IcePillarBigBlock : public MultiTile
{
public:
    static constexpr float RulerSize = 1.26f;
    static constexpr float RulerHeadOffset = 0.06f;

    static void BuildTemplate(engine::GameObject& root);
    void Init() override;
    void CalculateTransform() override;
    void PostProcess() override;
    bool HasCenterPoint() const override { return false; }

    const IcePillarData* GetPillarData() const { return dynamic_cast<const IcePillarData*>(BigObjData); }
    IcePillarDestroyDirectionType Direction() const
    {
        const IcePillarData* d = GetPillarData();
        return d ? static_cast<IcePillarDestroyDirectionType>(d->Direction)
                 : IcePillarDestroyDirectionType::FromTop;
    }
    // Lays the ruler out for the cells left.
    void RefreshView();
    void ExplodeOneTime();
    Tile* GetNextRemoveTile() const;
    void DestroyNextTile();
    void RefreshGoal();
    // The break effect, back to the pool, the sound (once, however often it is asked).
    void ReturnObj();

    engine::Ref<engine::Transform> rulerOrientation;
    engine::Ref<engine::SpriteRenderer> rulerBottom;
    engine::Ref<engine::SpriteRenderer> rulerHead;
    engine::Ref<engine::SpriteRenderer> rulerContent;

private:
    void SetContentHeight(float height);
    float ContentHeight() const { return m_contentHeight; }
    engine::Sequence m_shrink;
    bool m_shrinking = false;
    float m_contentHeight = 0;
};

class IcePillarSmallBlock : public MultiTilePartBlock<IcePillarBigBlock>
{
public:
    void DestroyBlockInternal(ExplosionType, bool, Tile*) override
    {
        if (IcePillarBigBlock* owner = OwnerOf()) owner->ExplodeOneTime();
    }
};

using IcePillarKind = OwnerKind<IcePillarSmallBlock, IcePillarBigBlock>;

} // namespace Pombrel::Game::Common
