// The free award's amounts and kinds.
#include "game/meta/rewards/FreeAward.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/core/UIFormType.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/level/LevelIncomeManager.h"

namespace Quindle
{

// Works out the award and opens the result dialog with it. Give reads the current kind and passes
// on to GiveCoin or GiveDiamond, and both end in Open, which turns the kind over before opening
// the dialog. Nothing is paid here: the amount and the collect action travel in the data.
std::int64_t FreeAward::CashAmount(std::int64_t totalEfficiency)
{
    // An income of 10 gives 20, which is raised to 50; 40 gives 80; a negative income counts as 0.
    return std::max<std::int64_t>(MinCash, 2 * std::max<std::int64_t>(totalEfficiency, 0));
}

int FreeAward::DiamondAmount()
{
    // The upper bound of Range is exclusive, so the added 1 lets 20 come up.
    return engine::Random::Range(MinDiamonds, MaxDiamonds + 1);
}

namespace
{
CongtatulationsData Open(E_CongtatulationsType type, std::int64_t count, std::function<void()> collect)
{
    CongtatulationsData data;
    data.CongtatulationsType = type;
    data.CongtatulationsCount = count;
    data.CollectAction = std::move(collect);
    data.Adtag = FreeAward::AdTag;
    if (RewardedPropsManager* props = RewardedPropsManager::Instance()) props->GetAwardBox();
    UIComponentExtend::OpenIfBuilt(UIFormType::UICongtatulations, data);
    return data;
}
} // namespace

CongtatulationsData FreeAward::GiveCoin(std::function<void()> collect)
{
    return Open(E_CongtatulationsType::Coin, CashAmount(LevelIncomeManager::GetTotalProductiveEffiency()),
                std::move(collect));
}

CongtatulationsData FreeAward::GiveDiamond(std::function<void()> collect)
{
    return Open(E_CongtatulationsType::Diamond, DiamondAmount(), std::move(collect));
}

CongtatulationsData FreeAward::Give(std::function<void()> collect)
{
    const RewardedPropsManager* props = RewardedPropsManager::Instance();
    // The kind must be read before Open changes it; without a manager the award is cash.
    const E_CongtatulationsType kind = props ? props->CurCongtatulationsType : E_CongtatulationsType::Coin;
    if (kind == E_CongtatulationsType::Diamond) return GiveDiamond(std::move(collect));
    if (kind == E_CongtatulationsType::Coin) return GiveCoin(std::move(collect));
    // Any other kind opens nothing, and collect is dropped without being run.
    return {};
}

} // namespace Quindle
