// Offline earnings: the reward, its three ways to collect, and their reports.
#include "game/world/boosts/forms/EarnOfflineDialog.h"
#include "game/core/StringTool.h"

#include <limits>
#include <string>

#include "game/core/DailyCounter.h"
#include "game/core/ProxyManager.h"
#include "game/economy/LevelPassTimerHelper.h"
#include "game/economy/MathTool.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/media/WorldTexts.h"

namespace Quindle
{

// Turns time away into a cash reward and pays it out once per opening, multiplied by 1, 2 or 3.
// RewardFor works out the amount from the earning rate of the stage, and OnOpen stores it in coin
// for the buttons. Each button reports its click and ends in Pay, which sets m_paid, gives the
// cash and closes the dialog. OfflineSeconds has to be set before the dialog opens, because OnOpen
// reads it and then clears it.
std::int64_t EarnOfflineDialog::RewardFor(std::int64_t awaySeconds, std::int64_t earned,
                                          std::int64_t playedSeconds)
{
    if (awaySeconds < 600) return LeastReward;
    // Whole division: 6000 cash in 1200 s is a rate of 5, but 500 cash in 1000 s is 0 and falls
    // back to the least reward. No played time also counts as 0.
    const std::int64_t rate = playedSeconds > 0 ? earned / playedSeconds : 0;
    // The reward is worth k seconds of earning, in steps by time away. An hour away at rate 5 pays
    // 5 * 120 = 600; exactly 7200 s already belongs to the 180 step.
    const std::int64_t k = awaySeconds < 7200    ? 120
                           : awaySeconds < 21600 ? 180
                           : awaySeconds < 43200 ? 240
                                                 : 300;
    // The cash is a decimal of any size: the reward of the upper floors passes 2^31 and stops only where
    // tripling it by an advert would leave 64 bits.
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max() / 3;
    // Compares by division, since rate * k could itself overflow before any test of the product.
    const std::int64_t reward = rate > most / k ? most : rate * k;
    if (reward <= 99) return LeastReward;
    return reward;
}

void EarnOfflineDialog::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    DailyCounter counter(CounterKey, false);
    // Tested before today's count is raised, so only the first dialog set up each day restarts the
    // user's offline count.
    if (counter.GetTodayTimes() < 1)
        if (UserProxy* user = ProxyManager::Get<UserProxy>()) user->setOfflineTime(0);
    counter.AddTodayTimes();
}

void EarnOfflineDialog::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // Both flags are reset on each opening, or a dialog object opened again would still count as
    // paid and its buttons would do nothing.
    m_paid = false;
    m_adPending = false;
    m_away = OfflineSeconds;
    UserProxy* user = ProxyManager::Get<UserProxy>();
    const std::int64_t earned = user ? user->CurrentEarnCoin() : 0;
    const std::int64_t played = LevelPassTimerHelper::LevelPassTimeRecord();
    coin = RewardFor(m_away, earned, played);
    ++Record.opened;
    Record.awaySeconds = m_away;
    Record.earned = earned;
    Record.playedSeconds = played;
    Record.reward = coin;
    if (engine::ui::Text* text = CoinText.Get())
        text->SetText(StringTool::Prefixed("+", MathTool::TranslateNum(coin)));
    // Raised before the report below, so the number sent includes this showing.
    if (user) user->AddOfflineTime(1);
    OfflineSeconds = 0;
    AnalyticsEvents::RecordOfflinePopShow(user ? user->OfflineTime() : 0, std::to_string(m_away), coin);
}

// Callers test m_paid first; Pay itself does not. The flag is set at the top so that the buttons
// are dead before the reward is given and the dialog closes.
void EarnOfflineDialog::Pay(int times, const char* btn)
{
    m_paid = true;
    ++Record.payments;
    Record.paid += static_cast<std::int64_t>(coin) * times;
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const int num = user ? user->OfflineTime() : 0;
    AnalyticsEvents::RecordOfflinePopClickResult(num, btn, coin * times, "success");
    const engine::Decimal amount(static_cast<std::int64_t>(coin) * times);
    if (amount > engine::Decimal(0))
        Rewards::Give(Rewards::CashRow, amount, CoinTransferType::Undefine,
                      Rewards::Icons(CoinText ? &CoinText->GetTransform() : nullptr, FlyType::Cash, amount));
    Close();
}

// Closing still pays the single reward. It does not wait for a pending advert, whose reward
// callback then finds m_paid set and adds nothing.
void EarnOfflineDialog::CloseBtnClick()
{
    if (m_paid) return;
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    AnalyticsEvents::RecordOfflinePopClick(user ? user->OfflineTime() : 0, "close", coin);
    Pay(1, "close");
}

void EarnOfflineDialog::ADsToClick()
{
    if (m_paid || m_adPending) return;
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const int num = user ? user->OfflineTime() : 0;
    AnalyticsEvents::RecordOfflinePopClick(num, "double", coin * 2);
    CPAdManager* ads = CPAdManager::Instance();
    // Returns before m_adPending is set, so the button stays usable when there is no advert
    // manager.
    if (!ads) return;
    // Blocks a second advert request until a callback clears it; the other two buttons do not look
    // at it.
    m_adPending = true;
    const engine::Ref<EarnOfflineDialog> self(this);
    // Only a watched advert doubles the reward; an advert closed early leaves the dialog as it was.
    ads->ShowRewardedAD(
        AdPlacement, {}, {},
        [self](const std::string&)
        {
            if (EarnOfflineDialog* d = self.Get()) d->m_adPending = false;
        },
        [self](const std::string&, const sdk::ads::Reward&)
        {
            EarnOfflineDialog* d = self.Get();
            // The dialog may have been closed or paid for with diamonds while the advert ran, so
            // both are checked before doubling.
            if (!d || d->m_paid) return;
            d->m_adPending = false;
            d->Pay(2, "double");
        },
        [self, num](const std::string&, int)
        {
            EarnOfflineDialog* d = self.Get();
            if (!d) return;
            d->m_adPending = false;
            WorldTexts::Toast(TextId{271});
            AnalyticsEvents::RecordOfflinePopClickResult(num, "double", d->coin, "no_ads");
        });
}

void EarnOfflineDialog::DiamondToClick()
{
    if (m_paid) return;
    UserProxy* user = ProxyManager::Get<UserProxy>();
    if (!user) return;
    const int num = user->OfflineTime();
    // Checked ahead of the spending so that a shortage gets its own report and message: 39
    // diamonds are refused, 40 are enough. The dialog stays open for the other choices.
    if (user->Diamond() < TripleDiamonds)
    {
        AnalyticsEvents::RecordOfflinePopClickResult(num, "triple", coin, "diamond");
        WorldTexts::Toast(TextId{282});
        return;
    }
    // The tripled pay is credited and saved with the diamonds that buy it.
    Rewards::TrySpend(Currency::Diamonds, TripleDiamonds, DiamondTransferType::Undefine,
                      [this, num]
                      {
                          AnalyticsEvents::RecordOfflinePopClick(num, "triple", coin * 3);
                          // Comes after the click report because Pay sends the result and closes
                          // the dialog.
                          Pay(3, "triple");
                      });
}

} // namespace Quindle
