// A price floor paid without cash: standing on it fills its ring for a second, and it is then paid by a video
// ticket, by diamonds for players who have bought something (where the floor allows), or by a watched
// rewarded advert; once paid it unlocks what it guards like any price floor.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/core/EventArg.h"
#include "game/core/EventManager.h"
#include "game/economy/UserProxy.h"
#include "game/world/pads/PriceFloor.h"

namespace engine
{
class TextRenderer2D;
}

namespace Quindle
{

class AdPriceFloor : public PriceFloor
{
public:
    static constexpr int AssetId = 21211;
    // The same floor where a store is unlocked.
    static constexpr int StoreAssetId = 21212;

    engine::Ref<engine::GameObject> diamondPlace, AdPlace, TicketPlace;
    engine::Ref<engine::TextRenderer2D> diamondText;
    std::string placement = "success_unlock_robot_R";
    VideoTicketTransferType videoTicketTransferType = VideoTicketTransferType::UnlockRobot;
    bool CostDiamond = true;
    bool isCostDiamond = false;

    void Init(const PriceFloorPoolTransform& config, const UnlockBuildingData& record) override;
    std::int64_t GetPrice() const override { return 0; }
    void SetAdProcessBarActive(bool isTrue);
    void InitFill(const EventArgList& args = {});

    void OnInit(PrefabPoolManager& ppm) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;
    void TriggerStay(engine::Collider&) override {}

private:
    void OnComplete();
    void SetAngle(float degrees);

    engine::Sequence m_fill;
    EventManager::EventDelegate m_refresh;
};

} // namespace Quindle
