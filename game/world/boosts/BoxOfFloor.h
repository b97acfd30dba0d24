// The reward box of a floor: its spot makes one box per floor while the floor's reward is unclaimed; standing
// on the box for a second opens it for a rewarded advert or a video ticket. On the first two floors the
// reward starts double revenue, from the third on the infinite stack.
#pragma once

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/core/EventArg.h"
#include "game/core/EventManager.h"
#include "game/world/boosts/StandFill.h"
#include "game/world/kernel/Building.h"

namespace Quindle
{

class BoxOfFloor : public Building
{
public:
    // Not 21208: that id is the shop of world level 8.
    static constexpr int AssetId = 21210;
    static constexpr const char* AdPlacement = "Success_platform_R";

    StandFill fill;
    engine::Ref<engine::GameObject> m_AdObj, m_TicketObj;
    // The bobbing pointer of the second floor's hint.
    engine::Ref<engine::Transform> GuideSceneTransf;

    void startGuide();
    void removeGuide();
    // Grants the floor's reward.
    void Use();
    // The floor's reward and its flag.
    static bool IsClaimed(int floor);
    static const char* FlagOf(int floor);
    // Opened already: what is left is its exit.
    bool Opened() const { return m_opened; }

    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnUpdate(float delta) override;
    void TriggerEnter(engine::Collider& other) override;
    void TriggerStay(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;

private:
    void RefreshIcons(const EventArgList& args = {});
    void BeginFill();
    void Complete();
    void Open();
    void InfiniteStackIntro();
    engine::Routine InfiniteStackIntroRoutine();

    EventManager::EventDelegate m_ticketChange;
    bool m_opened = false;
    bool m_adPending = false;
};

// The spot of a floor's reward box: it makes the box when the floor's reward is still due, and removes it
// once the floor's flag is set.
class InitBoxOfFloor : public Building
{
public:
    static constexpr int AssetId = 21209;

    engine::Ref<BoxOfFloor> m_BoxOfFloor;

    void Init(const BuildingData& data, const BuildingPoolTransform& placement) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    // The floor-box introduction: the camera looks at the box for two seconds with its hint on.
    void startIE();
    void CheckBoxShow(const EventArgList& args = {});

private:
    engine::Routine StartRoutineIE();

    EventManager::EventDelegate m_boxFloorChange;
    bool m_listening = false;
};

} // namespace Quindle
