// Offline earnings after a restart: the dialog opens once for the time away and pays its reward once,
// doubled only by an advert that completes.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "../../startup/StartupRig.h"
#include "game/core/GameEntry.h"
#include "game/core/LocalDateTime.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/economy/GameOfflineManager.h"
#include "game/economy/ItemProxy.h"
#include "game/services/ServiceHub.h"
#include "game/services/ads/CPAdManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/boosts/forms/EarnOfflineDialog.h"
#include "game/world/level/GameManager.h"
#include "sdk/ads/LocalAds.h"

using namespace Quindle;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;

namespace
{

// Reads 0 while the item proxy does not exist, so it can be called at any point of the startup.
double Cash()
{
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    return items ? items->ItemDecimalCount(ItemProxy::CashId).ToDouble() : 0;
}

// Looks the form up anew on each call and gives null once it is closed. The tests call it each
// time instead of keeping a pointer, because the dialog goes away between frames.
EarnOfflineDialog* Dialog()
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<EarnOfflineDialog*>(
                    UIComponentExtend::GetUIForm(*ui, UIFormType::EarnOfflineDialog))
              : nullptr;
}

// A returning player who stopped the game `awaySeconds` ago.
test::StartupSettings Away(std::int64_t awaySeconds)
{
    // Read once, so both times are measured from the same moment. The first entry lies two days
    // back, well before the last stop: Away(3 * 3600) puts the stop 10800 seconds ago.
    const LocalDateTime now = LocalDateTime::Now();
    test::StartupSettings s;
    s.strings.push_back({GameOfflineManager::FIRST_ENTER_TIME, now.AddDays(-2).ToString()});
    s.strings.push_back({GameOfflineManager::LAST_STOP_TIME, now.AddSeconds(-awaySeconds).ToString()});
    return s;
}

// Runs frames until the world is playing, the dialog is open and a rewarded advert is loaded, or
// gives up after 2400. Waiting for the advert here lets a test press the advert button straight
// away. The order inside matters: each pointer or instance is checked before it is used.
bool ReachDialog(test::StartupRig& rig)
{
    return rig.RunUntil(
        []
        {
            GameManager* gm = GameManager::Instance();
            return gm && gm->gameState() == GameState::Playing && Dialog() && CPAdManager::HasInstance() &&
                   CPAdManager::Instance()->IsRewardedAdReady();
        },
        2400);
}

// Needs a running rig whose advert service is the local one, since the result of the cast is
// dereferenced at once.
sdk::ads::LocalAds& Ads()
{
    return *dynamic_cast<sdk::ads::LocalAds*>(ServiceHub::Ads());
}

} // namespace

TEST(Game_EarnOffline, ThreeHoursAwayOpenTheDialogOnceAndCollectingPaysOnce)
{
    test::StartupRig rig(QUINDLE_ASSET_ROOT, Away(3 * 3600));
    ASSERT_TRUE(ReachDialog(rig)) << "the dialog opens in the world after the time away";
    const double before = Cash();
    // Read before the click, because the dialog that holds the amount is gone afterwards.
    const std::int64_t reward = Dialog()->coin;
    EXPECT_EQ(reward, EarnOfflineDialog::LeastReward)
        << "a player who has earned nothing yet gets the least reward";
    // Both clicks land with no frame between them, so the dialog is still there to take the second
    // one, which must pay nothing.
    Dialog()->CloseBtnClick();
    Dialog()->CloseBtnClick();
    rig.Frames(180);
    EXPECT_EQ(Cash(), before + reward) << "paid once";
    EXPECT_EQ(Dialog(), nullptr);
    rig.Frames(300);
    EXPECT_EQ(Dialog(), nullptr) << "one absence, one dialog";
    EXPECT_EQ(Cash(), before + reward);
}

TEST(Game_EarnOffline, ShortAbsencesOpenNothing)
{
    // Five minutes away. The wait below is for the playing state alone, since ReachDialog would
    // use up its frames on a dialog that must not come.
    test::StartupRig rig(QUINDLE_ASSET_ROOT, Away(300));
    ASSERT_TRUE(rig.RunUntil(
        []
        {
            GameManager* gm = GameManager::Instance();
            return gm && gm->gameState() == GameState::Playing;
        },
        2400));
    // Gives a dialog time to open late, so that its absence means something.
    rig.Frames(240);
    EXPECT_EQ(Dialog(), nullptr);
}

TEST(Game_EarnOffline, OnlyACompletedAdvertDoublesTheRewardAndAFailedOrClosedOneKeepsTheDialog)
{
    struct Case
    {
        const char* name;
        ShowAction advert;
        int paidTimes; // the reward's multiple the advert alone pays
    };
    for (const Case& c :
         {Case{"watched", ShowAction::Watch, 2}, Case{"closed early", ShowAction::CloseEarly, 0},
          Case{"failed", ShowAction::Fail, 0}})
    {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so cash, dialog and advert state do not carry over from the
        // case before.
        test::StartupRig rig(QUINDLE_ASSET_ROOT, Away(3 * 3600));
        ASSERT_TRUE(ReachDialog(rig));
        const double before = Cash();
        const std::int64_t reward = Dialog()->coin;
        Ads().SetDefaultShow(ShowScript{c.advert});
        Dialog()->ADsToClick();
        Dialog()->ADsToClick(); // a second tap while the advert runs starts nothing more
        rig.Frames(12 * 60);
        // Watched, the balance grows by twice the reward; closed early or failed, the multiple is
        // 0 and the balance must not have moved.
        EXPECT_EQ(Cash(), before + reward * c.paidTimes);
        if (c.paidTimes > 0)
        {
            EXPECT_EQ(Dialog(), nullptr);
            // The advert has already paid and closed the dialog, so there is nothing left to
            // collect.
            continue;
        }
        ASSERT_NE(Dialog(), nullptr) << "the offer stays";
        Dialog()->CloseBtnClick();
        rig.Frames(180);
        EXPECT_EQ(Cash(), before + reward) << "collecting still pays the plain reward, once";
    }
}

// The upper floors earn past 2^31: the reward is their rate for the time away, not a 32-bit ceiling below the
// cheapest pad there.
TEST(Game_EarnOffline, TheRewardOfTheUpperFloorsPassesThirtyTwoBits)
{
    using Quindle::EarnOfflineDialog;
    // 10^12 / 1000 is 10^9, and the expected amount is 180 times that, three hours being 180
    // minutes. It is far above 2^31, about 2.1 * 10^9.
    EXPECT_EQ(EarnOfflineDialog::RewardFor(3 * 3600, 1'000'000'000'000, 1000), 180'000'000'000);
    EXPECT_EQ(EarnOfflineDialog::RewardFor(3 * 3600, 5, 10), EarnOfflineDialog::LeastReward);
    // Multiplying the largest 64-bit value by the time away in plain 64-bit arithmetic would
    // overflow and could turn negative. The check asks for a positive reward, not for a certain
    // amount.
    EXPECT_GT(EarnOfflineDialog::RewardFor(13 * 3600, std::numeric_limits<std::int64_t>::max(), 1), 0);
}
