// The free cash gift lying on the floor beside the cheapest price floor the player cannot pay: it shows
// "+" and its amount, fills its ring while the player stands on it, and after a second pays the floor's full
// price with a burst of coins. Unlocking its price floor by other means takes it away unpaid.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/EventArg.h"
#include "game/core/EventManager.h"
#include "game/world/boosts/RewardPropsItem.h"
#include "game/world/boosts/StandFill.h"

namespace engine
{
class TextRenderer2D;
}

namespace Quindle
{

struct WorldUnitEntry;

class FreeCashPriceFloorGift : public RewardPropsItem
{
public:
    static constexpr int AssetId = 408;
    static constexpr int CoinBurst = 10;
    static constexpr const char* Source = "no_coin";

    // Its unit in the world's catalogue.
    static void AddUnit(std::vector<WorldUnitEntry>& out);

    StandFill fill;
    engine::Ref<engine::TextRenderer2D> freeCashText;
    std::int64_t coin = 0;
    int PriceFloorId = 0;

    // Shows the amount of the gift and remembers its price floor.
    void onInit(std::int64_t coin, int priceFloorId);
    bool Claimed() const { return m_claimed; }

    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnUpdate(float delta) override;
    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;
    // Stood on for its second: paid, saved and gone.
    void TriggerComplete();

private:
    void OnUnlockBuilding(const EventArgList& args);

    EventManager::EventDelegate m_unlock;
    bool m_claimed = false;
};

} // namespace Quindle
