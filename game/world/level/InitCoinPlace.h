// A floor's starting cash shown as a neat pile of coins; stepping on it flies them all to the character and
// credits the cash at once.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "game/world/kernel/Building.h"

namespace Quindle
{

class Coin;

class InitCoinPlace : public Building
{
public:
    static constexpr int CDms = 50;
    static constexpr int CollectSoundId = 2008;
    static constexpr int CollectEffectAssetId = 12006;
    static constexpr int TicketAmount = 100;
    static constexpr int TicketFormId = 10095;

    std::vector<engine::Ref<Coin>> coins;
    engine::Vector2 restoreArea{3, 5};
    std::int64_t coinCount = 0;
    bool ticketGuide = false;
    std::int64_t startTimeStamp = 0;

    void Init(const BuildingData& data, const BuildingPoolTransform& placement) override;
    engine::Vector3 GetCoinPosition(int index) const;
    void TriggerEnter(engine::Collider& other) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;

private:
    void MakeCoins(int itemId, int from, int count);
    engine::Routine Collect(std::vector<engine::Ref<Coin>> snapshot);
    void CollectEffect();
    void ForgetGuideStep();
};

} // namespace Quindle
