// The fence over the locked store area, with a sign above it that counts the floor's production lines. When
// the store is bought the sign is pointed out, then shrinks away before the fence goes.
#pragma once

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/EventArg.h"
#include "game/world/kernel/Floor.h"

namespace engine
{
class TextRenderer2D;
class Transform;
} // namespace engine

namespace Quindle
{

class StoreBlock : public AreaBlock
{
public:
    static constexpr int StoreUnlockGuide = 401;
    static constexpr int UnlockGuideEvent = 1;
    static constexpr float PointSeconds = 2, ShrinkSeconds = 0.5f, AfterShrinkSeconds = 0.5f;

    // The sign: the guide points at it and it shrinks away on unlock. Its holder keeps it upright and at its
    // own size whatever the fence's placement scale.
    engine::Ref<engine::Transform> Tip;
    engine::Ref<engine::Transform> TipHolder;
    engine::Ref<engine::TextRenderer2D> TipText;

    // "(belts/5)": the lines standing on this floor.
    static std::string SignText(int belts);
    void RefreshTip();
    bool Hiding() const { return m_hiding; }

    void Init(const BuildingData& data, const BuildingPoolTransform& placement) override;
    void HideAreaBlock() override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;

private:
    // An item unlocked or a building made: the lines are counted again.
    void Recount(const EventArgList& args);
    void StopListening();
    engine::Routine RemoveBlock();
    engine::Tween m_shrink;
    bool m_listening = false;
    bool m_hiding = false;
};

} // namespace Quindle
