// Paying the sign-in's prizes.
#include "game/meta/signin/SignInPrizes.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/storage/Preferences.h"
#include "engine/text/Decimal.h"
#include "framework/ui/UIManager.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/datatables/DRSignInRewardItem.h"
#include "game/datatables/DRSignInV2Data.h"
#include "game/economy/Grants.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/Rewards.h"
#include "game/meta/props/forms/UIGacha.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/effects/CurrencyFlyEffect.h"

namespace Quindle
{

namespace
{
using Gift = SignInGiftV2Type;
// CanPay and Pay read the same names, so a kind that the check accepts is the kind the payment
// gives through.
SignInPrizes::Kinds s_kinds;
} // namespace

void SignInPrizes::SetKinds(Kinds kinds)
{
    s_kinds = kinds;
}

std::vector<int> SignInPrizes::s_lastProps;

// Props are asked for by kind and id, a trial only by its kind, because its grant has no id.
// Diamonds, cash and any other type fall to the default and count as payable.
bool SignInPrizes::CanPay(const DRSignInRewardItem& row)
{
    switch (static_cast<Gift>(row.RewardType()))
    {
    case Gift::Skin:
        return GrantKinds::Accepts(s_kinds.skin, row.AssistID());
    case Gift::Transportation:
        return GrantKinds::Accepts(s_kinds.vehicle, row.AssistID());
    case Gift::Overseer:
        return GrantKinds::Has(s_kinds.overseerTrial);
    default:
        return true;
    }
}

// Nothing here asks CanPay, so the caller must do that first, as SignInV2Dialog::GetPrize does
// before it signs the day.
void SignInPrizes::Pay(const SignInV2Data& entry, bool isDouble, engine::Transform* from)
{
    const DRSignInV2Data* day = entry.DRSignIn();
    const auto* table = ProxyManager::Table<DRSignInRewardItem>();
    // Leaving here pays nothing, saves nothing and keeps the props list of the payment before.
    if (!day || !table) return;
    std::vector<int> props;
    for (const int id : day->PrizeItem())
    {
        const DRSignInRewardItem* row = table->GetDataRow(id);
        // An id without a row is passed over and the rest of the day is still paid.
        if (!row) continue;
        // The advert's amount is a figure of its own in the row, not the plain one times two.
        const int amount = isDouble ? row->RwAdCount() : row->NormalCount();
        switch (static_cast<Gift>(row->RewardType()))
        {
        case Gift::Diamond:
            if (amount > 0)
                Rewards::Give(DiamondRow, amount, {}, Rewards::Icons(from, FlyType::Daimond, amount));
            break;
        case Gift::Cash:
            if (amount > 0)
                Rewards::Give(Rewards::CashRow, amount, CoinTransferType::SignIn,
                              Rewards::Icons(from, FlyType::Cash, amount));
            break;
        case Gift::Skin:
        case Gift::Transportation:
            // Into the collection now, one copy a count; the props reward form shows them.
            if (amount >= 1)
            {
                GrantKinds::Give(static_cast<Gift>(row->RewardType()) == Gift::Skin ? s_kinds.skin
                                                                                    : s_kinds.vehicle,
                                 row->AssistID(), amount);
                for (int i = 0; i < amount; ++i)
                    props.push_back(row->AssistID());
            }
            break;
        case Gift::Overseer:
            // The amount is in seconds here, and the id is a plain 0 because this kind ignores it.
            GrantKinds::Give(s_kinds.overseerTrial, 0, amount);
            break;
        }
    }
    // Set even when the list is empty, so that a day of diamonds alone does not leave the last
    // day's props behind for LastProps.
    s_lastProps = props;
    // The props are in the collection already: the props reward form only reveals them.
    if (!props.empty())
        if (framework::UIManager* ui = GameEntry::UI())
            UIComponentExtend::OpenUIForm(*ui, UIFormType::UIPropsReward,
                                          framework::UserData(UIPropsReward::Data{props}), true);
    // On disk before the first icon lands: a kill during the flights neither loses a prize nor pays it twice.
    if (DataSavingHelper::HasInstance()) DataSavingHelper::Instance()->FlushAll();
    // Comes after FlushAll, so that whatever the flush puts into the preferences is part of this
    // save.
    engine::Preferences::Save();
}

} // namespace Quindle
