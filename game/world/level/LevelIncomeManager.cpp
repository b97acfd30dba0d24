// Level income: counting, learning the rates and paying the levels off screen.
#include "game/world/level/LevelIncomeManager.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRLevelIncomeConfig.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/FactoryImprovementProxy.h"
#include "game/economy/UserProxy.h"
#include "game/ui/SceneState.h"
#include "game/ui/UGuiForm.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/lifts/forms/UIMyFactory.h"
#include "game/world/player/PlayerBuffHelper.h"

namespace Quindle
{

namespace
{
// Null when the table isn't loaded or has no row for this level; callers then work without bounds.
const DRLevelIncomeConfig* Bounds(int level)
{
    const auto* table = ProxyManager::Table<DRLevelIncomeConfig>();
    return table ? table->GetDataRow(level) : nullptr;
}

// Widens to double before multiplying and drops the fraction, so 1.51 per second becomes 90 per
// minute, not 91.
std::int64_t PerMinute(float perSecond)
{
    return static_cast<std::int64_t>(static_cast<double>(perSecond) * 60.0);
}
} // namespace

void LevelIncomeManager::Init()
{
    // The handle check keeps a repeated Init from starting a second loop, which would count two
    // seconds for each real one and so halve the measured income rate.
    if (!m_rate) m_rate = StartRoutine(RefreshProductiveEfficiency());
    if (!m_pay) m_pay = StartRoutine(AddOfflineIncome());
}

void LevelIncomeManager::AddLevelCoin(const World& world, const engine::Decimal& coin)
{
    UserProxy* user = ProxyManager::Get<UserProxy>();
    if (!user) return;
    // The coin is cut to a whole number before the bonuses and the result is cut again after them,
    // so no fraction is ever booked. The income goes to the user's current level; the world serves
    // only to work out the sale value.
    const engine::Decimal c = PlayerBuffHelper::SaleValue(&world, engine::Decimal::Truncate(coin));
    user->AddLevelIncome(user->Level(), engine::Decimal::Truncate(c).ToInt64());
}

std::int64_t LevelIncomeManager::GetProductiveEffiency(int level)
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    std::int64_t r = user ? user->GetLevelIncomeRate(level) : 0;
    const DRLevelIncomeConfig* row = Bounds(level);
    if (!row) return r;
    // The minimum is applied first and the maximum last, so the maximum wins if the two ever
    // conflict. A level with no learnt rate yet still earns its minimum.
    if (PerMinute(row->MinIncomePerSecond()) > r) r = PerMinute(row->MinIncomePerSecond());
    if (r > PerMinute(row->MaxIncomePerSecond())) return PerMinute(row->MaxIncomePerSecond());
    return r;
}

std::int64_t LevelIncomeManager::GetTotalProductiveEffiency()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    std::int64_t sum = 0;
    // Level 1 is left out, as it is in AddOfflineIncomeOnce. Without a user the loop doesn't run
    // and the sum is 0.
    for (int level = 2; user && level <= user->MaxLevel(); ++level)
        sum += GetProductiveEffiency(level);
    return sum;
}

void LevelIncomeManager::RefreshFactoryList()
{
    framework::UIManager* ui = GameEntry::UI();
    if (!ui) return;
    if (auto* list = dynamic_cast<UIMyFactory*>(UIComponentExtend::GetUIForm(*ui, FactoryListFormId)))
        list->RefreshIncome();
}

void LevelIncomeManager::RefreshProductiveEfficiencyOnce()
{
    UserProxy* user = ProxyManager::Get<UserProxy>();
    if (!user) return;
    const int level = user->Level();
    // The 1 is the length of one RateSeconds wait; the two must change together or the average
    // below is wrong.
    user->AddLevelTime(level, 1);
    const float time = user->GetLevelTime(level);
    // Average income per second over all the time counted on this level: 300 earned in 120 seconds
    // gives 2.5, which is stored as 150 per minute if the bounds allow it.
    const float p0 = time > 0 ? static_cast<float>(user->GetLevelIncome(level)) / time : 0.0f;
    const DRLevelIncomeConfig* row = Bounds(level);
    const float lo = row ? row->MinIncomePerSecond() : 0.0f;
    // Without a table row the upper bound is the measured value itself, so nothing is cut.
    const float hi = row ? row->MaxIncomePerSecond() : p0;
    const std::int64_t r = PerMinute(std::min(hi, std::max(p0, lo)));
    // The stored rate only rises: a slow spell lowers the average but not what the level pays
    // while the player is away.
    if (r > user->GetLevelIncomeRate(level))
    {
        user->SaveLevelIncomeRate(level, r);
        RefreshFactoryList();
    }
}

void LevelIncomeManager::AddOfflineIncomeOnce()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    BuildingProxy* buildings = ProxyManager::Get<BuildingProxy>();
    if (!user || !buildings) return;
    const bool match3 = SceneState::InMatch3();
    for (int level = 2; level <= user->MaxLevel(); ++level)
    {
        // The level being played earns through real sales, so it is skipped, except during
        // match-3, when it is paid like the others.
        if (level == user->Level() && !match3) continue;
        const std::int64_t cash = buildings->GetTreasuryCash(level);
        const std::int64_t rate = GetProductiveEffiency(level);
        std::int64_t add = rate;
        // Tops the pile up to the cap only. With a rate of 100 the cap is 3000, so a pile of 2950
        // gets 50. A pile at or over the cap gives zero or less, which the check below drops.
        if (cash + rate > CapMinutes * rate) add = CapMinutes * rate - cash;
        if (add >= 1) buildings->AddTreasuryCash(level, add);
    }
    RefreshFactoryList();
}

engine::Routine LevelIncomeManager::RefreshProductiveEfficiency()
{
    while (true)
    {
        co_await engine::WaitForSeconds(RateSeconds);
        RefreshProductiveEfficiencyOnce();
    }
}

engine::Routine LevelIncomeManager::AddOfflineIncome()
{
    while (true)
    {
        // One wait is one minute, which is why a single per-minute rate is added each time. The
        // first payment comes a full wait after Init.
        co_await engine::WaitForSeconds(PaySeconds);
        AddOfflineIncomeOnce();
    }
}

} // namespace Quindle
