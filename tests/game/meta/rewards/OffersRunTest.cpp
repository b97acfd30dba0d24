// The rewards and offers' headless run, played by the line tests' bot through the player's own input on world
// level 2, as a player just come up from the first floor: the star dialog pays the first floor's stars, the
// home land (its tutorial followed) takes three of them for the house's next level, the first line is bought
// and the full stack at its storage puts the infinite stack's pickup out, whose offer is taken for a watched
// advert, and two minutes after the last pad the free cash gift lies by the cheapest pad left and pays its
// price when stood on. The floor's customer, whose order opens on the way, is answered as a player does. The
// bot writes its play as an input script (tests/smoke/offers-run.input is such a script) that the game
// replays with the wall clock following the frames (--game-clock) from a data folder seeded with the same
// player; .ci/run checks the run's report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../../world/boosts/BoostsRig.h"
#include "../../world/lines/LineBot.h"
#include "engine/time/Calendar.h"
#include "engine/ui/UIFactory.h"
#include "game/datatables/DRHomelandItem.h"
#include "game/economy/UserProxy.h"
#include "game/guides/newuser/NewUserGuideUI.h"
#include "game/meta/freecash/FreeCashGiftManager.h"
#include "game/meta/freecash/FreeCashPriceFloorGift.h"
#include "game/meta/homeland/HomeLandDialog.h"
#include "game/meta/homeland/HomeLandManager.h"
#include "game/meta/homeland/HomeLandSlot.h"
#include "game/meta/rewards/InfiniteStack.h"
#include "game/meta/rewards/StarDialog.h"
#include "game/meta/rewards/UIInfiniteStack.h"
#include "game/meta/stories/UIConversationStory.h"
#include "game/services/ads/ButtonAd.h"
#include "game/world/boosts/forms/PriceMultiplierDialog.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/lines/ClientOrder.h"

using namespace Quindle;
using namespace line_test;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;

namespace
{

void TapNamed(Bot& bot, engine::Component& form, const std::string& name)
{
    engine::Transform* button = Named(form.GetGameObject().GetTransform(), name);
    ASSERT_NE(button, nullptr) << name;
    bot.Tap(engine::ui::RectOf(button->GetGameObject()));
}

// A story that plays on the way is read to its end as a player in a hurry does: skipped.
void SkipStories(Bot& bot)
{
    for (int i = 0; i < 4; ++i)
    {
        UIConversationStory* story = Open<UIConversationStory>(UIFormType::UIConversationStory);
        if (!story) return;
        bot.Stand(1);
        TapNamed(bot, *story, "SkipButton");
        bot.StandUntil([] { return !Open<UIConversationStory>(UIFormType::UIConversationStory); }, 3);
    }
}

// The floor's customer shows his order when the player walks by him: a full order is claimed, else closed.
bool AnswerOrder(Bot& bot)
{
    auto* order = Open<UGuiForm>(UIFormType::ClientOrderUI);
    if (!order) return false;
    bot.Stand(0.6);
    engine::Transform* claim = Named(order->GetGameObject().GetTransform(), "ClaimButton");
    TapNamed(bot, *order,
             claim && claim->GetGameObject().ActiveInHierarchy() ? "ClaimButton" : "CloseButton");
    bot.StandUntil([] { return !Open<UGuiForm>(UIFormType::ClientOrderUI); }, 3);
    bot.Stand(0.5);
    return true;
}

// A walk that answers the customer's order on the way.
bool WalkAnswering(Bot& bot, engine::Vector3 to, float radius)
{
    bot.stopWhen = [] { return Open<UGuiForm>(UIFormType::ClientOrderUI) != nullptr; };
    const auto near = [&]
    {
        const engine::Vector3 p = TheWorld()->boss()->GetTransform().GetPosition();
        return (p.x - to.x) * (p.x - to.x) + (p.z - to.z) * (p.z - to.z) <= (radius + 0.2f) * (radius + 0.2f);
    };
    for (int attempt = 0; attempt < 4 && !near(); ++attempt)
    {
        bot.WalkTo(to, radius);
        AnswerOrder(bot);
    }
    const bool arrived = near();
    bot.stopWhen = nullptr;
    return arrived;
}

bool Playing()
{
    return TheWorld() && TheWorld()->boss() && TheWorld()->gameState() == GameState::Playing &&
           TheWorld()->mainform;
}

FreeCashPriceFloorGift* Gift()
{
    FreeCashGiftManager* manager = FreeCashGiftManager::Instance();
    FreeCashPriceFloorGift* gift = manager ? manager->Gift() : nullptr;
    return gift && !gift->IsLeaving() ? gift : nullptr;
}

// Pays a pad of the floor by standing on it; a line's pad opens the price bonus, taken at the base price.
void PayPad(Bot& bot, int id)
{
    GameManager* gm = TheWorld();
    const engine::Vector3 at = gm->buildingRoot->TransformPoint(gm->GetPriceFloorPoolTransform(id)->LocalPos);
    bot.WalkTo(at, 0.3f);
    ASSERT_TRUE(bot.StandUntil(
        [&]
        {
            return !gm->GetPriceFloorByID(id) ||
                   Open<PriceMultiplierDialog>(UIFormType::PriceMultiplierDialog) != nullptr;
        },
        20))
        << "pad " << id;
    if (PriceMultiplierDialog* bonus = Open<PriceMultiplierDialog>(UIFormType::PriceMultiplierDialog))
    {
        bot.Stand(4.5);
        bot.Tap(engine::ui::RectOf(bonus->btnStartProduction->GetGameObject()));
        ASSERT_TRUE(bot.StandUntil(
            [] { return !Open<PriceMultiplierDialog>(UIFormType::PriceMultiplierDialog) && Playing(); }, 20));
    }
}

} // namespace

// Not a check: writes the run as an input script of the game, for a headless run with the same frame time
// and the wall clock following the frames, from a data folder seeded as .ci/run seeds it
// (QUINDLE_OFFERS_INPUT names the file):
//   quindle --headless --game-clock --dt 0.016666666666666666 --seed 1 --frames N --data-dir D --services S
//           --input FILE
TEST(Game_OffersRun, WritesTheRunAsAnInputScriptWhenAsked)
{
    const char* path = std::getenv("QUINDLE_OFFERS_INPUT");
    if (!path) GTEST_SKIP() << "QUINDLE_OFFERS_INPUT is not set";
    const BotScreen botScreen;
    // The player .ci/run seeds: just up on level 2 from the first floor, whose two stars the star dialog
    // still has to pay; in the free cash gift's group.
    test::StartupSettings seeded = boosts_test::AtLevel(2);
    seeded.strings[0].second =
        R"({"Level":2,"MaxLevel":2,"Star":0,"IsExchangeStar":true,"CurrentStar":2,"IsShowStarPop":false})";
    seeded.ints.push_back({"GMData_IsHadGuidedToOverseer", 1});
    seeded.ints.push_back({"TEST_DIV_FREE_CASH_UNLOCK_PRICE_V350_0830", 1});
    // As --game-clock keeps it: the wall clock follows the frames from a whole second.
    test::StartupRig* running = nullptr;
    const std::int64_t start = engine::Calendar::DeviceUnixMilliseconds() / 1000 * 1000;
    engine::Calendar::SetClock(
        [&running, start]
        {
            return start + (running ? static_cast<std::int64_t>(std::llround(
                                          running->Engine().GetTime().realtimeSinceStartup * 1000))
                                    : 0);
        });
    struct ClockBack
    {
        ~ClockBack() { engine::Calendar::SetClock(nullptr); }
    } clockBack;
    test::StartupRig rig(QUINDLE_ASSET_ROOT, seeded);
    running = &rig;
    // As the run's services file scripts them: every advert is watched to its end.
    boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::Watch});
    std::vector<std::string> lines = {
        "# The rewards and offers on world level 2, played by the line tests' bot "
        "(tests/game/meta/rewards/OffersRunTest.cpp):",
        "# the star dialog's two stars, the home land's house raised for both, the first line bought, the",
        "# infinite stack's offer taken at the full stack, then the free cash gift two minutes after the "
        "last "
        "pad."};
    Bot bot(rig);
    bot.record = &lines;

    // The star dialog of the floor left: Continue pays its stars.
    ASSERT_TRUE(bot.StandUntil([] { return Open<StarDialog>(UIFormType::StarDialog) != nullptr; }, 40));
    bot.Stand(1.5);
    lines.push_back("# the star dialog");
    TapNamed(bot, *Open<StarDialog>(UIFormType::StarDialog), "ContinueButton");
    ASSERT_TRUE(bot.StandUntil([] { return !Open<StarDialog>(UIFormType::StarDialog); }, 5));
    SkipStories(bot);
    ASSERT_TRUE(bot.StandUntil(Playing, 20));
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    ASSERT_EQ(user->Star(), 2);
    // The house's first level costs just the first floor's stars.
    const DRHomelandItem* house = HomeLandManager::Proxy()->GetHomeLandItem(HomeLandItemType::House)->Row();
    ASSERT_NE(house, nullptr);
    ASSERT_EQ(house->UpgradeCostStar(), 2);

    // The home land from the "more" list: the house's next level for the two stars.
    bot.Stand(2);
    WorldMainForm& form = *TheWorld()->mainform;
    MainFormSlot* home = form.Slot(HomeLandSlot::SlotName);
    ASSERT_NE(home, nullptr);
    engine::Transform* more = form.FormRoot().Find("Left/Column/MoreGroup/More");
    ASSERT_NE(more, nullptr);
    bot.Tap(engine::ui::RectOf(more->GetGameObject()));
    ASSERT_TRUE(bot.StandUntil([&] { return home->IsShown(); }, 3)) << "the \"more\" list opens";
    bot.Stand(0.5);
    lines.push_back("# the home land");
    bot.Tap(engine::ui::RectOf(home->Button()->GetGameObject()));
    ASSERT_TRUE(
        bot.StandUntil([] { return Open<HomeLandDialog>(UIFormType::HomeLandDialog) != nullptr; }, 5));
    // The home land's tutorial leads the first visit: a tap on to the house's diamonds, on to the house's
    // cell (its next level for the two stars), on to the play button that leaves.
    for (int tap = 0; tap < 12 && Open<HomeLandDialog>(UIFormType::HomeLandDialog); ++tap)
    {
        bot.Stand(1.5);
        SkipStories(bot);
        HomeLandDialog* land = Open<HomeLandDialog>(UIFormType::HomeLandDialog);
        if (!land) break;
        const auto* guide = Open<NewUserGuideUI>(static_cast<UIFormType>(NewUserGuideUI::FormId));
        const bool bar = land->BottomBarContain && land->BottomBarContain->ActiveInHierarchy();
        const bool play = land->PlayBtn && land->PlayBtn->GetGameObject().ActiveInHierarchy();
        if (guide && guide->closeBtn && guide->closeBtn->GetGameObject().ActiveInHierarchy())
            bot.TapAt({270, 480});
        else if (!bar)
            bot.Tap(engine::ui::RectOf(land->rewards[0]->GetGameObject()));
        else if (ProxyManager::Get<UserProxy>()->Star() >= house->UpgradeCostStar())
            bot.Tap(engine::ui::RectOf(land->cells[0]->GetGameObject()));
        else if (play)
            bot.Tap(engine::ui::RectOf(land->PlayBtn->GetGameObject()));
    }
    ASSERT_TRUE(
        bot.StandUntil([] { return !Open<HomeLandDialog>(UIFormType::HomeLandDialog) && Playing(); }, 10));
    ASSERT_EQ(ProxyManager::Get<UserProxy>()->Star(), 0) << "both stars spent on the house";
    SkipStories(bot);
    ASSERT_TRUE(bot.StandUntil(Playing, 10));

    // The first line; the next pads cost more than the player holds.
    lines.push_back("# the first line");
    PayPad(bot, 1100);
    GameManager* gm = TheWorld();
    ASSERT_TRUE(bot.StandUntil([&] { return !LineKinds::Storages(*gm).empty(); }, 20));
    GoodsStorage* storage = LineKinds::Storages(*gm).front();
    ConveyorBelt* belt = LineKinds::Belts(*gm).front();
    Boss* boss = gm->boss();
    ASSERT_TRUE(bot.StandUntil(
        [&] { return Playing() && belt->Workers().size() >= 2 && storage->Count() >= 4; }, 40));

    // Standing at the storage, the stack fills; full with goods still there, the pickup comes out beside it,
    // and walking into it opens the offer.
    lines.push_back("# the infinite stack");
    RewardedPropsManager* props = RewardedPropsManager::Instance();
    ASSERT_NE(props, nullptr);
    const auto pickupOut = [props]
    { return props->IsRewardedPropsEventActive(RewardedPropsEventType::InfiniteStackItemShow); };
    for (int round = 0; round < 30 && !pickupOut(); ++round)
    {
        // The line's sleepers woken by a walk past them, then the storage's goods taken.
        for (const auto& w : belt->Workers())
            if (w && w->CurWorkerState() == WorkerState::Sleeping)
                bot.WalkTo(w->GetTransform().GetPosition(), 0.8f);
        bot.WalkTo(storage->GetTransform().GetPosition(), 0.6f);
        bot.StandUntil(pickupOut, 4);
    }
    ASSERT_TRUE(pickupOut()) << boss->Carry()->resourceCount() << " of " << boss->Carry()->capacity() << ", "
                             << storage->Count() << " in the storage";
    const engine::Vector3 pickupAt =
        storage->GetTransform().GetPosition() + storage->GetTransform().Right() * 3;
    // The pickup lasts ten seconds; the floor's customer waits just past it, and his order opens as the
    // player walks by: closed, and on to the pickup.
    const auto offerUp = [] { return Open<UIInfiniteStack>(UIFormType::InfiniteStackUI) != nullptr; };
    const auto orderUp = [] { return Open<UGuiForm>(UIFormType::ClientOrderUI) != nullptr; };
    bot.stopWhen = [&] { return offerUp() || orderUp(); };
    for (int attempt = 0; attempt < 4 && !offerUp(); ++attempt)
    {
        if (auto* order = Open<UGuiForm>(UIFormType::ClientOrderUI))
        {
            bot.Stand(0.6);
            TapNamed(bot, *order, "CloseButton");
            bot.StandUntil([&] { return !orderUp(); }, 2);
        }
        // The way-finder's cells are coarser than the character: the last steps straight at it.
        if (!bot.WalkTo(pickupAt, 0.3f)) bot.Nudge(pickupAt - boss->GetTransform().GetPosition(), 0.4);
        bot.StandUntil([&] { return offerUp() || orderUp(); }, 1);
    }
    bot.stopWhen = nullptr;
    ASSERT_TRUE(offerUp());
    bot.Stand(1.5);
    UIInfiniteStack* offer = Open<UIInfiniteStack>(UIFormType::InfiniteStackUI);
    EXPECT_STREQ(offer->PayMode(), "ad");
    bot.Tap(engine::ui::RectOf(offer->m_ButtonAd->GetGameObject()));
    ASSERT_TRUE(bot.StandUntil([&] { return boss->IsEnterInfiniteStackMode(); }, 40));
    ASSERT_TRUE(bot.StandUntil([] { return !Open<UIInfiniteStack>(UIFormType::InfiniteStackUI); }, 5));
    AnswerOrder(bot);

    // Two minutes after the last pad, the gift by the cheapest floor left: stood on, it pays that price.
    const engine::Vector3 aside = storage->GetTransform().TransformPoint({-3, 0, 0});
    WalkAnswering(bot, aside, 0.6f);
    ASSERT_TRUE(bot.StandUntil([] { return Gift() != nullptr; }, 150));
    lines.push_back("# the free cash gift");
    bot.Stand(1.5);
    FreeCashPriceFloorGift* gift = Gift();
    const double before = Cash();
    const int coin = gift->coin;
    ASSERT_TRUE(WalkAnswering(bot, gift->GetTransform().GetPosition(), 0.3f));
    ASSERT_TRUE(bot.StandUntil([&] { return Cash() >= before + coin; }, 6));
    bot.Stand(2);
    lines.push_back("# " + std::to_string(static_cast<int>(bot.Seconds() * 60)) + " frames played");
    std::ofstream out(path);
    for (const std::string& line : lines)
        out << line << "\n";
}
