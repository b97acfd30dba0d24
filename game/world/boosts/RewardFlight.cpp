// Crediting the boosts' rewards after their icons' flight.
#include "game/world/boosts/RewardFlight.h"

#include "engine/core/Engine.h"
#include "engine/text/Decimal.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"

namespace Quindle
{

void RewardFlight::AddCash(std::int64_t amount, CoinTransferType source)
{
    ItemProxy* items = ProxyManager::GetItemProxy();
    if (!items || amount <= 0) return;
    const int count = static_cast<int>(std::min<std::int64_t>(amount, INT32_MAX));
    items->AddItem(ItemProxy::CashId, count, source, engine::Decimal(amount));
}

void RewardFlight::Fly(const std::function<void(engine::Transform*, int, std::function<void()>)>& flight,
                       engine::Transform* from, std::function<void()> onArrive)
{
    if (flight)
    {
        flight(from, 10, std::move(onArrive));
        return;
    }
    engine::Engine* engine = engine::Engine::Current();
    if (!engine)
    {
        onArrive();
        return;
    }
    engine::TimerService::Options options;
    options.realTime = true;
    engine->Timers().Register(ArriveSeconds, std::move(onArrive), options);
}

void RewardFlight::Cash(engine::Transform* from, std::int64_t amount, CoinTransferType source)
{
    Fly(FlyCash, from, [amount, source] { AddCash(amount, source); });
}

void RewardFlight::Diamonds(engine::Transform* from, int amount)
{
    Fly(FlyDiamond, from,
        [amount]
        {
            if (UserProxy* user = ProxyManager::GetUserProxy()) user->AddDiamond(amount);
        });
}

} // namespace Quindle
