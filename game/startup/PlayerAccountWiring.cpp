// The player's account as the services see it, answered from the player's proxies and the puzzle's level.
#include "game/startup/PlayerAccountWiring.h"

#include "game/core/ProxyManager.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/LevelPassTimerHelper.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/match3/model/PuzzleMatchManager.h"
#include "game/services/PlayerAccount.h"

namespace Quindle
{

namespace
{

// Reads the proxies on every call: they are made and remade (a new game, a test's fresh start) after the
// account is joined, and a missing one answers as the empty player would.
class ProxyAccount final : public PlayerAccount
{
public:
    bool HasPlayer() const override { return ProxyManager::Get<UserProxy>() != nullptr; }
    int Level() const override
    {
        const UserProxy* user = ProxyManager::Get<UserProxy>();
        return user ? user->Level() : 1;
    }
    int PlayLevel() const override
    {
        const UserProxy* user = ProxyManager::Get<UserProxy>();
        return user ? user->userModel().UserPlayLevel : 1;
    }
    int Diamond() const override
    {
        const UserProxy* user = ProxyManager::Get<UserProxy>();
        return user ? user->Diamond() : 0;
    }
    int VideoTicket() const override
    {
        const UserProxy* user = ProxyManager::Get<UserProxy>();
        return user ? user->VideoTicket() : 0;
    }
    int CashCount() const override
    {
        const Item* cash = Cash();
        return cash ? cash->count : 0;
    }
    bool HasCash(const engine::Decimal& amount) const override
    {
        const Item* cash = Cash();
        return cash && cash->decimalCount >= amount;
    }

    bool SpendDiamonds(int n, DiamondTransferType record, StoreSourceType source,
                       const std::function<void()>& buy) override
    {
        return Rewards::TrySpend(Currency::Diamonds, n, TransferSource(record, source), buy);
    }
    bool SpendTickets(int n, VideoTicketTransferType type, const std::function<void()>& buy) override
    {
        return Rewards::TrySpend(Currency::VideoTickets, n, type, buy);
    }
    bool SpendCash(int count, CoinTransferType type, const engine::Decimal& amount,
                   const std::function<void()>& buy) override
    {
        // The services' prices are whole: the count and the amount are the same price.
        (void)count;
        return Rewards::TrySpend(Currency::Cash, amount, type, buy);
    }
    bool Grant(std::string_view rowId, int count) override { return Rewards::Give(rowId, count); }
    bool IAPMegaOverseersFull() const override
    {
        const RecruitmentProxy* recruitment = ProxyManager::Get<RecruitmentProxy>();
        return recruitment && recruitment->IsIAPMegaOverseerNumMax();
    }

    int PlaySeconds() const override { return LevelPassTimerHelper::GetPlayerLifeTime(); }
    int StageSeconds() const override { return LevelPassTimerHelper::LevelPassTimeRecord(); }
    int MatchLevel() const override { return Pombrel::Game::Common::PuzzleMatchManager::CurrentLevel(); }

private:
    static const Item* Cash()
    {
        const ItemProxy* items = ProxyManager::Get<ItemProxy>();
        return items ? items->GetItem(ItemProxy::CashId) : nullptr;
    }
};

} // namespace

void JoinPlayerAccount()
{
    static ProxyAccount account;
    PlayerAccount::Join(&account);
}

} // namespace Quindle
