// The VIP offer: its day's countdown on the main screen (started on the third floor by the second line's pad,
// over after 24 hours), the offer dialog opened from the button and from the shop's banner, the purchase
// through the purchase manager (granted when the store confirms, never before), and the button gone for a
// VIP.
#include <gtest/gtest.h>

#include "../../world/boosts/BoostsRig.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/core/TimeTool.h"
#include "game/economy/UserProxy.h"
#include "game/meta/props/PropsProxy.h"
#include "game/meta/props/forms/UIGacha.h"
#include "game/meta/vip/VipDialogUI.h"
#include "game/meta/vip/VipEntrance.h"
#include "game/meta/vip/VipSlot.h"
#include "game/services/forms/IAPStoreUI.h"
#include "game/services/purchases/IAPManager.h"
#include "game/world/kernel/WorldMainForm.h"
#include "sdk/purchases/LocalStore.h"

using namespace Quindle;

namespace
{

VipDialogUI* Dialog()
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<VipDialogUI*>(UIComponentExtend::GetUIForm(*ui, UIFormType::VipDialog))
              : nullptr;
}

sdk::purchases::LocalStore& Store()
{
    return *dynamic_cast<sdk::purchases::LocalStore*>(ServiceHub::Purchases());
}

// A countdown started moments ago: the wall clock may have crossed a second since it began.
void ExpectAFullDayLeft(const std::string& countdown)
{
    EXPECT_TRUE(countdown == "24h 00m" || countdown == "23h 59m") << countdown;
}

} // namespace

TEST(Game_Vip, TheDaysCountDownReadsHoursAndMinutesThenMinutesAndSecondsAndEndsAfter24Hours)
{
    const struct
    {
        std::int64_t remaining;
        const char* text;
    } texts[] = {
        {3570, "59m 30s"}, {18180, "05h 03m"}, {3600, "01h 00m"}, {86400, "24h 00m"}, {0, "00m 00s"}};
    for (const auto& t : texts)
        EXPECT_EQ(VipEntrance::CountDownText(t.remaining), t.text) << t.remaining;

    auto rig = boosts_test::StartAt(3, true);
    ASSERT_NE(rig, nullptr);
    framework::SettingManager& settings = ProxyManager::Settings();
    const std::int64_t start = 1'900'000'000;
    const struct
    {
        const char* stamp;
        std::int64_t later;
        bool shows;
    } days[] = {
        {"1900000000", 0, true},
        {"1900000000", 86399, true},
        {"1900000000", 86400, false},
        {"not a time", 10, false},
        {"", 10, false},
        {"19000000000000000000000", 10, false},
    };
    for (const auto& d : days)
    {
        settings.SetBool(VipEntrance::ShowKey, true);
        settings.SetString(VipEntrance::TimeStampKey, d.stamp);
        EXPECT_EQ(VipEntrance::Check(start + d.later), d.shows) << d.stamp << " + " << d.later;
        EXPECT_EQ(settings.GetBool(VipEntrance::ShowKey), d.shows)
            << "a day over, or unreadable, ends the offer";
    }
}

TEST(Game_Vip, TheSecondLinesPadStartsTheDayAndTheOfferSellsThroughThePurchaseManager)
{
    // A player of the third floor who has not been offered the pack today.
    test::StartupSettings settings = boosts_test::AtLevel(3);
    std::erase_if(settings.strings, [](const auto& s) { return s.first == VipSlot::VipIntervalKey; });
    settings.ints.push_back({"AD_ISVIP_FLAG", 1});
    auto rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, settings);
    ASSERT_TRUE(boosts_test::ReachPlaying(*rig));
    IAPManager::Instance()->Initilize();
    rig->Frames(2);
    WorldMainForm* form = GameManager::Instance()->mainform;
    MainFormSlot* slot = form->Slot(VipSlot::SlotName);
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->IsShown()) << "no offer's day yet";

    // Another pad, or the pad on another floor, starts nothing.
    EventManager::Instance().NotifyEvent(Constant::Event::OnUnlockAnItem, {EventArg(1200)});
    EXPECT_FALSE(slot->IsShown());
    EventManager::Instance().NotifyEvent(Constant::Event::OnUnlockAnItem,
                                         {EventArg(VipEntrance::TriggerFloor)});
    ASSERT_TRUE(slot->IsShown());
    rig->Frames(2);
    ExpectAFullDayLeft(form->SlotPart<VipSlot>()->countText->text);

    // The day's first look at the world offered the pack by itself already.
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(IAPManager::vip_source_type, VipSlot::FromAutomaticOffer);
    Dialog()->OnClickClose();
    ASSERT_TRUE(rig->RunUntil([] { return Dialog() == nullptr; }, 120));

    // The button opens the offer from the entrance, counting down the same day.
    form->PressSlot(VipSlot::SlotName);
    ASSERT_TRUE(rig->RunUntil([] { return Dialog() != nullptr; }, 120));
    EXPECT_EQ(IAPManager::vip_source_type, VipSlot::FromEntrance);
    VipDialogUI* dialog = Dialog();
    EXPECT_TRUE(dialog->countText->GetGameObject().ActiveSelf());
    ExpectAFullDayLeft(dialog->countText->text);
    // One impression for the form, made by the automatic offer: its showing again is not one more.
    EXPECT_EQ(boosts_test::Recorded({"vip_popup_imp"}).size(), 1u);
    EXPECT_EQ(dialog->priceText->text, "$9.99");
    EXPECT_TRUE(dialog->vipButton->IsInteractable());

    // Buying: nothing is granted until the store confirms; then the pack once, the offer closes, the button
    // goes.
    UserProxy* user = ProxyManager::Get<UserProxy>();
    const int diamonds = user->Diamond();
    dialog->OnClickBuy();
    rig->Frames(10);
    EXPECT_EQ(user->Diamond(), diamonds);
    EXPECT_FALSE(CPAdManager::isFullVip());
    ASSERT_NE(Dialog(), nullptr) << "still open while the store asks";
    dialog->OnClickBuy();
    rig->Frames(10);
    EXPECT_EQ(user->Diamond(), diamonds) << "a second press while the store asks buys nothing more";
    Store().PressBuy();
    ASSERT_TRUE(rig->RunUntil([] { return Dialog() == nullptr; }, 300));
    EXPECT_TRUE(CPAdManager::isFullVip());
    EXPECT_EQ(user->Diamond(), diamonds + 500);
    EXPECT_FALSE(slot->IsShown()) << "a VIP has no use for the offer's button";
    // The pack's look is the player's at once, and its reveal comes next; the player closes it.
    EXPECT_TRUE(PropsProxy::Get()->HasProps(UserProxy::VipSkinId));
    EXPECT_TRUE(PropsProxy::Get()->HasProps(UserProxy::VipTransportationId));
    const auto reveal = []
    {
        return dynamic_cast<UIPropsReward*>(
            UIComponentExtend::GetUIForm(*GameEntry::UI(), UIFormType::UIPropsReward));
    };
    ASSERT_TRUE(rig->RunUntil([&] { return reveal() != nullptr; }, 120));
    reveal()->Close();
    ASSERT_TRUE(rig->RunUntil([&] { return reveal() == nullptr; }, 120));

    // The shop's VIP banner answers with the offer; a VIP cannot buy it again.
    framework::UIManager* ui = GameEntry::UI();
    UIComponentExtend::OpenUIForm(*ui, UIFormType::IAPStoreUI);
    ASSERT_TRUE(rig->RunUntil([&] { return UIComponentExtend::GetUIForm(*ui, UIFormType::IAPStoreUI); }, 60));
    dynamic_cast<IAPStoreUI*>(UIComponentExtend::GetUIForm(*ui, UIFormType::IAPStoreUI))->OnClickVip();
    ASSERT_TRUE(rig->RunUntil([] { return Dialog() != nullptr; }, 120))
        << "no form that is not in the game holds the offer in the queue";
    EXPECT_FALSE(Dialog()->vipButton->IsInteractable());
    Dialog()->OnClickBuy();
    rig->Frames(10);
    EXPECT_EQ(user->Diamond(), diamonds + 500) << "nothing is paid twice";
}
