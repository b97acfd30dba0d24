// The draws' rolls, their fixed openings and their payment.
#include "game/meta/props/PropsDraw.h"

#include <numeric>

#include "engine/core/Random.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/datatables/DRGacha.h"
#include "game/datatables/DRProps.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/meta/props/PropsProxy.h"
#include "game/meta/props/PropsTexts.h"
#include "game/meta/props/forms/UIGacha.h"
#include "game/services/ServiceText.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/MessageManager.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

namespace
{
// Builds the cards of a chest draw, credits them and takes the diamonds. Buy checks that the draw
// can happen, then pays through Rewards::TrySpend, whose callback runs Begin; Begin numbers the
// draw, has its cards built, credits them through PropsProxy and commits the save, after which Buy
// opens the form. Rolled cards go through two steps, a rank by weight and then a props of that
// rank. The saved count of draws, together with the player's highest level, decides whether the
// fixed opening cards apply.
int HighestLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->MaxLevel() : 1;
}

// Gives one entry per table row of the rank, so RollCard's pick among them is even. Without the
// table the list is empty, which makes every rank undrawable.
std::vector<int> PropsOfRank(int rank)
{
    std::vector<int> ids;
    if (const auto* table = ProxyManager::Table<DRProps>())
        for (const DRProps* row : table->GetAllDataRows())
            if (row->Rank() == rank) ids.push_back(row->Id());
    return ids;
}
} // namespace

const DRGacha* PropsDraw::WeightsRow(GachaType type, int maxLevel)
{
    const auto* table = ProxyManager::Table<DRGacha>();
    if (!table) return nullptr;
    // Levels are held between 1 and 6: level 9 reads the row of level 6, level 0 that of level 1.
    const int level = std::min(std::max(maxLevel, 1), HighestWeightLevel);
    return table->GetDataRow(
        [&](const DRGacha& row)
        { return row.MaxLevel() == level && row.TreasureLevel() == static_cast<int>(type); });
}

// Walks the running sum of the weights until it passes the roll. With weights {50, 0, 30}, roll 49
// gives rank 1, roll 50 gives rank 3 and roll 80 gives 0.
int PropsDraw::PickRank(const std::vector<int>& weights, int roll)
{
    if (roll < 0) return 0;
    long long sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i)
    {
        if (weights[i] <= 0) continue;
        sum += weights[i];
        if (roll < sum) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::vector<int> PropsDraw::DrawableWeights(GachaType type, int maxLevel)
{
    const DRGacha* row = WeightsRow(type, maxLevel);
    if (!row) return {};
    // Works on a copy so the table row keeps its own weights. Index i stands for rank i + 1, and
    // negative weights become 0 so that the total summed by the callers matches what PickRank
    // counts.
    std::vector<int> weights(row->RankWeights().begin(), row->RankWeights().end());
    for (std::size_t i = 0; i < weights.size(); ++i)
        if (weights[i] < 0 || PropsOfRank(static_cast<int>(i) + 1).empty()) weights[i] = 0;
    return weights;
}

bool PropsDraw::CanRoll(GachaType type, int maxLevel)
{
    const std::vector<int> weights = DrawableWeights(type, maxLevel);
    return std::accumulate(weights.begin(), weights.end(), 0LL) > 0;
}

std::optional<int> PropsDraw::RollCard(GachaType type, int maxLevel)
{
    const std::vector<int> weights = DrawableWeights(type, maxLevel);
    const long long total = std::accumulate(weights.begin(), weights.end(), 0LL);
    // The total must fit an int because it is cast to one for the roll.
    if (total <= 0 || total > INT32_MAX) return std::nullopt;
    // The total has to come from the same zeroed weights PickRank walks, or a roll could fall
    // outside them. Both rolls rely on Range leaving out its upper end: a roll equal to the total
    // would give rank 0, and an index equal to the size would lie past the list.
    const int rank = PickRank(weights, engine::Random::Range(0, static_cast<int>(total)));
    const std::vector<int> ids = PropsOfRank(rank);
    if (ids.empty()) return std::nullopt;
    return ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
}

std::vector<int> PropsDraw::RewardCards(GachaType type, int n, int maxLevel)
{
    std::vector<int> cards;
    int rolled = Cards(type);
    // Both conditions must hold: a player already at level 3 gets rolled cards even on draw 1.
    // Over the two openings the vehicle comes three times, which is the count
    // PropsProxy::GetMergeCount asks for at level 1.
    if (maxLevel <= TutorialMaxLevel && (n == 1 || n == 2))
    {
        cards = n == 1 ? std::vector<int>{TutorialSkin, TutorialVehicle}
                       : std::vector<int>{TutorialVehicle, TutorialVehicle};
        // The two fixed cards are part of the chest's number: a normal draw rolls none more, an
        // advanced one rolls 4 to reach 6.
        rolled = type == GachaType::Normal ? 0 : 4;
    }
    for (int i = 0; i < rolled; ++i)
    {
        const std::optional<int> card = RollCard(type, maxLevel);
        // One failed roll drops the whole list, fixed cards included, so a draw is either complete
        // or empty.
        if (!card) return {};
        cards.push_back(*card);
    }
    return cards;
}

std::optional<PropsDraw::Draw> PropsDraw::Begin(GachaType type)
{
    PropsProxy* props = PropsProxy::Get();
    if (!props) return std::nullopt;
    framework::SettingManager& settings = ProxyManager::Settings();
    const int n = settings.GetInt(StartTimesKey, 0) + 1;
    Draw draw{type, n, RewardCards(type, n, HighestLevel())};
    if (draw.cards.empty()) return std::nullopt;
    // The count is stored only once the cards exist, so a failed draw doesn't use up one of the
    // fixed openings.
    settings.SetInt(StartTimesKey, n);
    AnalyticsEvents::RecordEquipBoxClick(draw.cards, type);
    for (const int id : draw.cards)
        props->AddProps(id);
    // The cards and what paid for them reach the disk together, before anything is revealed.
    PropsProxy::CommitAll();
    return draw;
}

bool PropsDraw::CanBuy(GachaType type)
{
    const int level = HighestLevel();
    // A stored count of 0 or 1 means the next draw is number 1 or 2. A normal one then needs no
    // weights at all, while an advanced one still rolls 4 cards and so has to pass CanRoll.
    const bool fixed = level <= TutorialMaxLevel && ProxyManager::Settings().GetInt(StartTimesKey, 0) < 2 &&
                       type == GachaType::Normal;
    return PropsProxy::Get() && UIComponentExtend::IsBuilt(static_cast<int>(UIFormType::Gacha)) &&
           (fixed || CanRoll(type, level));
}

bool PropsDraw::Buy(GachaType type, std::function<void()> closeAction, bool toastWhenShort)
{
    // CanBuy tests the form as well; asking here first gives an unbuilt form its own message.
    if (!UIComponentExtend::IsBuilt(static_cast<int>(UIFormType::Gacha)))
    {
        ServiceText::Toast(ServiceTextIds::ComingSoon);
        return false;
    }
    if (!CanBuy(type))
    {
        MessageManager::Instance().Toast(GameText::Get(PropsTexts::DrawNotReady));
        return false;
    }
    UserProxy* user = ProxyManager::Get<UserProxy>();
    // The value of the chest type is its price in diamonds, and WeightsRow matches the same value
    // against the table's treasure level.
    const int price = static_cast<int>(type);
    if (!user) return false;
    // With toastWhenShort false, a player short of diamonds goes on to TrySpend, and its refusal
    // ends the purchase below.
    if (user->Diamond() < price && toastWhenShort)
    {
        ServiceText::Toast(ServiceTextIds::NotEnoughDiamonds);
        return false;
    }
    // Filled by the callback during the payment. Still empty after a successful payment, it means
    // the diamonds went but no cards came, which the refund below handles.
    std::optional<Draw> draw;
    if (!Rewards::TrySpend(Currency::Diamonds, price, DiamondTransferType::Gacha,
                           [&draw, type] { draw = Begin(type); }))
        return false;
    if (!draw)
    {
        // Nothing could be drawn after all: the diamonds come back.
        Rewards::Give(Rewards::DiamondRow, price, DiamondTransferType::Gacha);
        MessageManager::Instance().Toast(GameText::Get(PropsTexts::DrawNotReady));
        return false;
    }
    UIGacha::Show(UIGacha::Data{type, std::move(closeAction), std::move(draw)});
    return true;
}

} // namespace Quindle
