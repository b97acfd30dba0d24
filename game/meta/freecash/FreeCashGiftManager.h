// When and where the free cash gift comes: on world levels 2 and 3, two minutes after the last price-floor
// unlock, a player who cannot pay the cheapest plain price floor finds its full price lying beside it, at
// most three times a level and one gift at a time. A gift not yet taken comes back after a restart. The
// feature belongs to its A/B group and does nothing outside it.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "game/core/EventArg.h"
#include "game/core/EventManager.h"
#include "game/core/MonoSingleton.h"

namespace Quindle
{

class FreeCashGiftProxy;
class FreeCashPriceFloorGift;
class PriceFloor;

class FreeCashGiftManager : public MonoSingleton<FreeCashGiftManager>
{
public:
    static constexpr int SpawnDelay = 120;
    static constexpr int MaxSpawnsPerLevel = 3;
    static constexpr float TickSeconds = 1;

    // The world has built its level: the saved gift comes back, or one is tried for at once.
    void Init();
    // A price floor was unlocked: the two minutes start again from now.
    void StartCountDown();
    // Spawns when the two minutes have passed, then stops counting either way.
    void TryCreateFreeCash();
    void SpawnFreeCash();
    void StopTimer();
    // The saved gift is gone (taken, or its floor unlocked).
    void ClaimFreeCash();
    // A gift taken: its cash credited, its record cleared and the claim counted, all on disk at once.
    void PayGift(std::int64_t cash);
    // A new level: the count, the time and the gift start again.
    void EnterNewLevel();

    bool Counting() const { return static_cast<bool>(CountDown); }
    FreeCashPriceFloorGift* Gift() const { return m_gift.Get(); }
    // The cash the gifts paid in this run, for the run report.
    std::int64_t Paid() const { return m_paid; }
    // The cheapest active plain price floor with a price, the last of equals; null when none.
    static PriceFloor* ChooseFloor();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static FreeCashGiftProxy* Proxy();
    FreeCashPriceFloorGift* Place(engine::Vector3 position, std::int64_t cash, int priceFloorId);
    void OnWorldStarted(const EventArgList&);
    void OnUnlock(const EventArgList&);

    engine::TimerHandle CountDown;
    engine::Ref<FreeCashPriceFloorGift> m_gift;
    std::int64_t BoxCash = 0;
    std::int64_t m_paid = 0;
    EventManager::EventDelegate m_started, m_unlocked;
};

} // namespace Quindle
