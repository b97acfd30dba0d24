// The home land's production and claims.
#include "game/meta/homeland/HomeLandManager.h"

#include "engine/core/Engine.h"
#include "engine/text/Decimal.h"
#include "game/core/GameClock.h"
#include "game/core/ProxyManager.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"

namespace Quindle
{

namespace
{
constexpr HomeLandItemType Kinds[] = {HomeLandItemType::House, HomeLandItemType::Human,
                                      HomeLandItemType::Car};
}

HomeLandProxy* HomeLandManager::Proxy()
{
    return ProxyManager::HasInstance()
               ? ProxyManager::Instance().RetrieveProxy<HomeLandProxy>(HomeLandProxy::RegistryName)
               : nullptr;
}

void HomeLandManager::Init()
{
    AddOfflineDiamonds();
    AddTimer();
}

void HomeLandManager::StartActivity()
{
    HomeLandProxy* proxy = Proxy();
    if (!proxy || !proxy->Model().LastSpwanDiamondTs.empty()) return;
    proxy->SetLastSpawnTs(GameClock::NowSeconds());
    AddTimer();
}

bool HomeLandManager::HasDiamondReward() const
{
    const HomeLandProxy* proxy = Proxy();
    if (!proxy) return false;
    for (HomeLandItemType type : Kinds)
        if (const HomeLandItemModel* item = proxy->GetHomeLandItem(type); item && item->CanClaimDiamond())
            return true;
    return false;
}

void HomeLandManager::UpgradeLevel(HomeLandItemType type)
{
    HomeLandProxy* proxy = Proxy();
    const HomeLandItemModel* item = proxy ? proxy->GetHomeLandItem(type) : nullptr;
    if (item) proxy->SetHomelandLevel(type, item->Level + 1);
}

void HomeLandManager::AddOfflineDiamonds()
{
    HomeLandProxy* proxy = Proxy();
    if (!proxy || proxy->Model().LastSpwanDiamondTs.empty()) return;
    const std::int64_t stamp = proxy->Model().LastSpawnTs();
    const std::int64_t away = GameClock::OwedSince(stamp);
    if (stamp < 1 || away < 1) return;
    const double elapsed = static_cast<double>(away);
    for (HomeLandItemType type : Kinds)
    {
        const HomeLandItemModel* item = proxy->GetHomeLandItem(type);
        // Whole diamonds only, item by item; the cap is the proxy's.
        const double gain = static_cast<double>(static_cast<std::int64_t>(item->Speed() * elapsed / 3600.0));
        proxy->AddHomelandDiamond(type, gain);
    }
    // The time away is paid: the stamp moves past it in the same write as the diamonds (the proxy writes its
    // model as it stands when the write runs). Left for the first step to renew, a start that ends within
    // five seconds would leave it, and every such start would pay the same hours again.
    proxy->SetLastSpawnTs(GameClock::Renewed(stamp, away));
}

void HomeLandManager::AddTimer()
{
    const HomeLandProxy* proxy = Proxy();
    if (!proxy || proxy->Model().LastSpwanDiamondTs.empty() || m_timer) return;
    engine::TimerService::Options options;
    options.looped = true;
    options.realTime = true;
    options.owner = this;
    const engine::Ref<HomeLandManager> self(this);
    m_timer = engine::Engine::Current()->Timers().Register(
        static_cast<float>(StepSeconds),
        [self]
        {
            if (HomeLandManager* m = self.Get()) m->Step();
        },
        options);
}

void HomeLandManager::Step()
{
    HomeLandProxy* proxy = Proxy();
    if (!proxy) return;
    // Each step makes exactly five seconds' worth, however long the frame that ran it.
    for (HomeLandItemType type : Kinds)
        proxy->AddHomelandDiamond(type, proxy->GetHomeLandItem(type)->Speed() * StepSeconds / 3600.0);
    proxy->SetLastSpawnTs(GameClock::Renewed(proxy->Model().LastSpawnTs(), StepSeconds));
}

int HomeLandManager::ClaimDiamond(HomeLandItemType type, engine::Transform* from)
{
    HomeLandProxy* proxy = Proxy();
    const HomeLandItemModel* item = proxy ? proxy->GetHomeLandItem(type) : nullptr;
    if (!item) return 0;
    const int n = static_cast<int>(item->DiamondCurrent);
    if (n <= 0) return 0;
    UserProxy* user = ProxyManager::Get<UserProxy>();
    AnalyticsEvents::RecordMyHomeDiamondClick(user ? user->Level() : 0, user ? user->Star() : 0,
                                              user ? user->Diamond() : 0, n);
    // Taken from the item and given to the player, both on disk, before the first icon leaves: a kill in
    // the flight neither loses the diamonds nor pays them twice.
    proxy->AddHomelandDiamond(type, -n);
    Rewards::Give(Rewards::DiamondRow, n, DiamondTransferType::HomeLand,
                  Rewards::Icons(from, FlyType::Daimond, n));
    return n;
}

} // namespace Quindle
