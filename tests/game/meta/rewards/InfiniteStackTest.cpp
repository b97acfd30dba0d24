// The infinite stack offer: the pickup beside a producer lasts ten seconds and then a minute's pause; its
// offer is paid with a video ticket first, free on floor 1, else with an advert; once paid the pickup pops
// and the player's character carries without limit. The floor-1 guide's offer opens at once, and its close
// still leaves a pickup behind. The notices of the boosts say how long each lasts.
#include <gtest/gtest.h>

#include "../../startup/StartupRig.h"
#include "../../world/boosts/BoostsRig.h"
#include "../../world/lines/LineBot.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/economy/UserProxy.h"
#include "game/meta/debug/DebugHandler.h"
#include "game/meta/rewards/InfiniteStack.h"
#include "game/meta/rewards/InfiniteStackBtn.h"
#include "game/meta/rewards/UIInfiniteStack.h"
#include "game/services/ServiceText.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/ads/ButtonAd.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/boosts/forms/PlatformBoxNotice.h"
#include "game/world/forms/UIMainForm.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/level/GameManager.h"
#include "game/world/player/Boss.h"

using namespace Quindle;

namespace
{

using T = RewardedPropsEventType;

std::unique_ptr<test::StartupRig> Start(int level, int tickets)
{
    test::StartupSettings settings;
    const std::string n = std::to_string(level);
    settings.strings.push_back({"UserProxy", "{\"Level\":" + n + ",\"MaxLevel\":" + n +
                                                 ",\"VideoTicket\":" + std::to_string(tickets) + "}"});
    settings.strings.push_back({"ActivateVersion", "5.2.0"});
    settings.ints.push_back({"AD_ISVIP_FLAG", 1});
    auto rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, settings);
    if (!boosts_test::ReachPlaying(*rig)) return nullptr;
    return rig;
}
UIInfiniteStack* Offer()
{
    return dynamic_cast<UIInfiniteStack*>(
        UIComponentExtend::GetUIForm(*GameEntry::UI(), UIFormType::InfiniteStackUI));
}
Boss& Character()
{
    return *GameManager::Instance()->boss();
}
engine::Vector3 Beside()
{
    return Character().GetTransform().GetPosition() + engine::Vector3{4, 0, 0};
}
// Opens the pickup's offer as walking into it does.
UIInfiniteStack* OpenFrom(test::StartupRig& rig, InfiniteStack& pickup)
{
    boosts_test::PlaceAt(pickup.GetTransform().GetPosition());
    rig.RunUntil([] { return Offer() != nullptr; }, 120);
    rig.Frames(40);
    return Offer();
}

TEST(Game_InfiniteStack, ThePickupLastsTenSecondsThenAMinutesPauseBegins)
{
    auto rig = Start(3, 0);
    ASSERT_NE(rig, nullptr);
    InfiniteStack* pickup = UIInfiniteStack::CreateInfiniteStack(Beside());
    ASSERT_NE(pickup, nullptr);
    RewardedPropsManager& props = *RewardedPropsManager::Instance();
    EXPECT_TRUE(props.IsRewardedPropsEventActive(T::InfiniteStackItemShow));
    const engine::Ref<InfiniteStack> ref(pickup);
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        *rig, [&] { return !ref || ref->IsLeaving(); }, 12));
    EXPECT_TRUE(props.IsRewardedPropsEventActive(T::InfiniteStackItemShowInterval));
    EXPECT_FALSE(Character().IsEnterInfiniteStackMode());
}

TEST(Game_InfiniteStack, TheOfferIsPaidByTicketFirstThenFreeOnFloorOneElseByAdvert)
{
    struct Case
    {
        int level, tickets;
        const char* mode;
        bool limitedTime;
    };
    const Case cases[] = {
        {3, 1, "ticket", true}, {1, 1, "ticket", false}, {1, 0, "free", false}, {3, 0, "ad", true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.tickets) + " tickets");
        auto rig = Start(c.level, c.tickets);
        ASSERT_NE(rig, nullptr);
        InfiniteStack* pickup = UIInfiniteStack::CreateInfiniteStack(Beside());
        ASSERT_NE(pickup, nullptr);
        UIInfiniteStack* offer = OpenFrom(*rig, *pickup);
        ASSERT_NE(offer, nullptr) << "walking into the pickup opens its offer";
        EXPECT_STREQ(offer->PayMode(), c.mode);
        // The pay button names what is paid: a ticket is spent, the free and the advert's offers are free.
        ASSERT_TRUE(offer->m_ButtonAd);
        const ButtonAd& pay = *offer->m_ButtonAd;
        const std::string mode(c.mode);
        const engine::ui::Text* label = mode == "ticket" ? pay.m_VideoTicketText.Get()
                                        : mode == "free" ? pay.m_FreeText.Get()
                                                         : pay.m_AdText.Get();
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(label->text,
                  ServiceText::Get(mode == "ticket" ? ServiceTextIds::UseTicket : ServiceTextIds::Free));
        ASSERT_TRUE(offer->LimitedTimeObj);
        EXPECT_EQ(offer->LimitedTimeObj->ActiveSelf(), c.limitedTime);
        if (std::string(c.mode) == "ad") continue;
        offer->m_ButtonAd->OnClick();
        const engine::Ref<InfiniteStack> ref(pickup);
        EXPECT_TRUE(Character().IsEnterInfiniteStackMode()) << "paid, the mode starts at once";
        rig->Frames(90);
        EXPECT_EQ(Offer(), nullptr);
        EXPECT_TRUE(!ref || ref->IsLeaving()) << "the pickup pops";
        EXPECT_EQ(ProxyManager::Get<UserProxy>()->VideoTicket(), 0) << "a ticket comes before the free offer";
    }
}

TEST(Game_InfiniteStack, TheGuidesOfferOpensAtOnceAndItsCloseLeavesAPickup)
{
    auto rig = Start(2, 0);
    ASSERT_NE(rig, nullptr);
    UIInfiniteStack::CreateInfiniteStackOrShowDialog(Beside(), false);
    EXPECT_FALSE(RewardedPropsManager::Instance()->IsRewardedPropsEventActive(T::InfiniteStackItemShow))
        << "a stack that is not full is offered nothing";
    UIInfiniteStack::CreateInfiniteStackOrShowDialog(Beside(), true);
    ASSERT_TRUE(rig->RunUntil([] { return Offer() != nullptr; }, 120));
    EXPECT_TRUE(UIInfiniteStack::IsShowing);
    rig->Frames(40);
    Offer()->OnClickClose();
    ASSERT_TRUE(rig->RunUntil([] { return Offer() == nullptr; }, 120));
    EXPECT_FALSE(UIInfiniteStack::IsShowing);
    EXPECT_TRUE(RewardedPropsManager::Instance()->IsRewardedPropsEventActive(T::InfiniteStackItemShow))
        << "the pickup is out";
    EXPECT_FALSE(Character().IsEnterInfiniteStackMode());
}

// The first floor's guide, at the pad that opens the floor's third line, offers the mode at once, whatever
// the stack holds: free there, and its close leaves the pickup by the storage.
TEST(Game_InfiniteStack, TheFirstFloorsGuideOffersItAtOnceWithAStackNotFull)
{
    auto rig = boosts_test::StartAt(1, true);
    ASSERT_NE(rig, nullptr);
    line_test::Bot bot(*rig);
    ASSERT_TRUE(line_test::ReachTheFirstLine(bot));
    ASSERT_FALSE(Character().Carry()->full());
    EventManager::Instance().NotifyEvent(Constant::Event::OnUnlockAnItem, {EventArg(1004)});
    ASSERT_TRUE(rig->RunUntil([] { return Offer() != nullptr; }, 120));
    rig->Frames(40);
    EXPECT_STREQ(Offer()->PayMode(), "free");
    Offer()->OnClickClose();
    ASSERT_TRUE(rig->RunUntil([] { return Offer() == nullptr; }, 120));
    rig->Frames(30);
    EXPECT_EQ(GameManager::Instance()
                  ->buildingRoot->GetGameObject()
                  .GetComponentsInChildren<InfiniteStack>()
                  .size(),
              1u)
        << "its close leaves the pickup";
    EXPECT_FALSE(Character().IsEnterInfiniteStackMode()) << "closed, nothing is given";
}

MainFormSlot* Button()
{
    auto* form =
        dynamic_cast<UIMainForm*>(UIComponentExtend::GetUIForm(*GameEntry::UI(), UIFormType::UIMainForm));
    return form ? form->Slot(InfiniteStackBtn::SlotName) : nullptr;
}

// The main screen's button shows while a pickup is out, and sells the mode by a ticket first, free on floor
// 1; the pickup it sold goes and opens nothing more.
TEST(Game_InfiniteStack, TheButtonShowsWithThePickupAndSellsTheModeLikeTheOffer)
{
    struct Case
    {
        int level, tickets;
        bool ticketIcon, adIcon;
    };
    for (const Case c : {Case{3, 1, true, false}, Case{1, 0, false, false}, Case{1, 2, true, false}})
    {
        SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.tickets) + " tickets");
        auto rig = Start(c.level, c.tickets);
        ASSERT_NE(rig, nullptr);
        ASSERT_NE(Button(), nullptr);
        EXPECT_FALSE(Button()->IsShown()) << "no pickup, no button";
        InfiniteStack* pickup = UIInfiniteStack::CreateInfiniteStack(Beside());
        ASSERT_NE(pickup, nullptr);
        const engine::Ref<InfiniteStack> ref(pickup);
        ASSERT_TRUE(Button()->IsShown());
        auto* part = Button()->GetComponent<InfiniteStackBtn>();
        EXPECT_EQ(part->TicketIcon->ActiveSelf(), c.ticketIcon);
        EXPECT_EQ(part->AdIcon->ActiveSelf(), c.adIcon);
        Button()->Press();
        EXPECT_TRUE(Character().IsEnterInfiniteStackMode());
        EXPECT_FALSE(Button()->IsShown());
        EXPECT_EQ(ProxyManager::Get<UserProxy>()->VideoTicket(), std::max(0, c.tickets - 1));
        rig->Frames(40);
        EXPECT_TRUE(!ref || ref->IsLeaving()) << "the sold pickup goes";
        if (ref && !ref->IsLeaving()) boosts_test::PlaceAt(ref->GetTransform().GetPosition());
        rig->Frames(20);
        EXPECT_EQ(Offer(), nullptr) << "and opens no offer";
    }
}

// The offer pays before its panel flies to the pickup: a form closed under the flight loses nothing.
TEST(Game_InfiniteStack, APaidOfferStartsTheModeBeforeItsPanelFlies)
{
    auto rig = Start(3, 1);
    ASSERT_NE(rig, nullptr);
    InfiniteStack* pickup = UIInfiniteStack::CreateInfiniteStack(Beside());
    ASSERT_NE(pickup, nullptr);
    UIInfiniteStack* offer = OpenFrom(*rig, *pickup);
    ASSERT_NE(offer, nullptr);
    offer->m_ButtonAd->OnClick();
    EXPECT_TRUE(Character().IsEnterInfiniteStackMode()) << "on the tap, not after the flight";
    UIComponentExtend::CloseUIForm(*GameEntry::UI(), UIFormType::InfiniteStackUI);
    rig->Frames(60);
    EXPECT_TRUE(Character().IsEnterInfiniteStackMode());
    EXPECT_FALSE(UIInfiniteStack::IsShowing);
}

} // namespace

// The boosts' notices, which the developer panel's form list opens: each says how long its boost lasts and
// records its showing and the press that closes it under its boost's name (with whether the player holds no
// ticket).
TEST(Game_InfiniteStack, TheNoticesSayHowLongTheBoostLastsAndRecordTheirShowingAndPress)
{
    struct Case
    {
        UIFormType form;
        const char* reward;
        const char* text;
        bool collect;
    };
    // Today's automatic VIP offer seen: it would hold the notices in the queue.
    auto rig = boosts_test::StartAt(2, true);
    ASSERT_NE(rig, nullptr);
    for (const Case c : {Case{UIFormType::InfiniteStackDialog, "capacity", "1.5 minutes", true},
                         Case{UIFormType::InfiniteStackDialog, "capacity", "1.5 minutes", false},
                         Case{UIFormType::DoubleRevenueDialog, "double", "2 minutes", true}})
    {
        SCOPED_TRACE(c.reward);
        const auto notice = [&c]
        { return dynamic_cast<PlatformBoxNotice*>(UIComponentExtend::GetUIForm(*GameEntry::UI(), c.form)); };
        const std::size_t shown = boosts_test::Recorded({"platform_box_pop_show"}).size();
        const std::size_t pressed = boosts_test::Recorded({"platform_box_pop_click"}).size();
        EXPECT_EQ(DebugHandler::Instance().OnSendCmd("ShowUI", std::to_string(static_cast<int>(c.form))), "");
        ASSERT_TRUE(rig->RunUntil([&] { return notice() != nullptr; }, 120));
        rig->Frames(40);
        EXPECT_EQ(notice()->text->text, c.text);
        const auto shows = boosts_test::Recorded({"platform_box_pop_show"});
        ASSERT_EQ(shows.size(), shown + 1);
        EXPECT_EQ(shows.back()["params"].value("reward", ""), c.reward) << shows.back().dump();
        EXPECT_EQ(shows.back()["params"].value("type", ""), "true") << "the player holds no ticket";
        if (c.collect)
            notice()->OnCollect();
        else
            notice()->OnClickClose();
        ASSERT_TRUE(rig->RunUntil([&] { return notice() == nullptr; }, 120));
        rig->Frames(60);
        const auto presses = boosts_test::Recorded({"platform_box_pop_click"});
        ASSERT_EQ(presses.size(), pressed + 1);
        EXPECT_EQ(presses.back()["params"].value("reward", ""), c.reward);
    }
}
