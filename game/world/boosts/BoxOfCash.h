// The box of cash: it shows up near a sales point or a spot the player cannot pay, and standing on it for a
// second pays an amount that grows with the floor's production and with the boxes left unclaimed today,
// after an advert, for a video ticket, or for free the first time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/EventArg.h"
#include "game/core/EventManager.h"
#include "game/world/boosts/RewardPropsItem.h"
#include "game/world/boosts/StandFill.h"
#include "game/world/kernel/CashBoxOffer.h"

namespace engine
{
class TextRenderer2D;
}

namespace Quindle
{

class BoxOfCash : public RewardPropsItem, public CashBoxOffer
{
public:
    static constexpr int AssetId = 402;
    static constexpr int LeastCoin = 50;
    static constexpr int CoinBurst = 10;
    static constexpr const char* AdPlacement = "success_tool_gift_R";
    static constexpr const char* CounterKey = "box_of_cash_show";

    StandFill fill;
    engine::Ref<engine::TextRenderer2D> cashText, freeCashText;
    engine::Ref<engine::GameObject> adImg, ticketImg;
    int coin = 0;
    std::string _from = "no_coin";

    // The amount of a box: twice the production (at least 50), grown by 1.3 for each of up to three boxes
    // shown unclaimed before it; 50 when the first box is free.
    static int CoinFor(float production, int unclaimed, bool firstFree);

    // A box the player took: what it paid and what its amount came from (shown in the run report).
    struct Payout
    {
        int paid = 0;
        float production = 0;
        int unclaimed = 0;
        bool free = false;
        std::string from;
    };
    static inline std::vector<Payout> Payouts;

    // Prepares a box just made by a sales point ("auto_cd") or a spot the player could not pay ("no_coin").
    void onInit(const std::string& from);
    void Prepare(const std::string& from) override { onInit(from); }
    void SuccessAction();
    // The burst of coins to the player and the cash a second later; the box goes.
    void setBoxofCash(int amount, const std::string& from);
    // Paid out already: what is left is the box's exit.
    bool Claimed() const { return m_claimed; }

    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnUpdate(float delta) override;
    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;

private:
    void RefreshIcons(const EventArgList& args = {});
    void Complete();
    void Claim();

    EventManager::EventDelegate m_ticketChange;
    bool m_claimed = false;
    bool m_adPending = false;
    Payout m_basis;
};

} // namespace Quindle
