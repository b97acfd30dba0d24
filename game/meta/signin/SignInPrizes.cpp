// Paying the sign-in's prizes.
#include "game/meta/signin/SignInPrizes.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/storage/Preferences.h"
#include "engine/text/Decimal.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRSignInRewardItem.h"
#include "game/datatables/DRSignInV2Data.h"
#include "game/economy/Grants.h"
#include "game/economy/ItemProxy.h"
#include "game/meta/freetrial/FreeTryTimeManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/effects/CurrencyFlyEffect.h"
#include "game/world/GameManager.h"
#include "game/world/boosts/Recruitment.h"

namespace Quindle
{

namespace
{
using Gift = SignInGiftV2Type;

void Fly(engine::Transform* from, FlyType type, int amount, const std::function<void()>& grant)
{
    if (CurrencyFlyEffect* fly = CurrencyFlyEffect::Instance())
        fly->FlyReward(from, type, engine::Decimal(static_cast<std::int64_t>(amount)), grant);
    else
        grant();
}
} // namespace

bool SignInPrizes::CanPay(const DRSignInRewardItem& row)
{
    const auto kind = static_cast<Gift>(row.RewardType());
    if (kind == Gift::Skin || kind == Gift::Transportation) return false;
    return true;
}

void SignInPrizes::Pay(const SignInV2Data& entry, bool isDouble, engine::Transform* from)
{
    const DRSignInV2Data* day = entry.DRSignIn();
    const auto* table = ProxyManager::Table<DRSignInRewardItem>();
    if (!day || !table) return;
    std::vector<int> props;
    for (const int id : day->PrizeItem())
    {
        const DRSignInRewardItem* row = table->GetDataRow(id);
        if (!row) continue;
        const int amount = isDouble ? row->RwAdCount() : row->NormalCount();
        switch (static_cast<Gift>(row->RewardType()))
        {
        case Gift::Diamond:
            if (amount > 0)
                Fly(from, FlyType::Daimond, amount, [amount] { Grants::Apply(DiamondRow, amount); });
            break;
        case Gift::Cash:
            if (amount > 0)
                Fly(from, FlyType::Cash, amount,
                    [amount]
                    {
                        if (ItemProxy* items = ProxyManager::GetItemProxy())
                            items->AddItem(ItemProxy::CashId, amount, CoinTransferType::SignIn,
                                           engine::Decimal(static_cast<std::int64_t>(amount)));
                    });
            break;
        case Gift::Skin:
        case Gift::Transportation:
            for (int i = 0; i < amount; ++i)
                props.push_back(row->AssistID());
            break;
        case Gift::Overseer:
        {
            GameManager* gm = GameManager::Instance();
            if (Recruitment* office = gm ? gm->Registry().Single<Recruitment>() : nullptr)
                office->AddMegaOverseer(true, false, true, false);
            FreeTryTimeManager::Instance()->AddOverSeerFreeTryTime(amount);
            break;
        }
        }
    }
    (void)props;
    // On disk before the first icon lands: a kill during the flights neither loses a prize nor pays it twice.
    if (DataSavingHelper::HasInstance()) DataSavingHelper::Instance()->FlushAll();
    engine::Preferences::Save();
}

} // namespace Quindle
