// The service forms at work: the reward button's five modes, the rating prompt's due rules, the timed
// interstitial's warning, the ad break, the store's offers, the no-ads offer and the free diamonds.
#include "ServiceFormsFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"
#include "game/services/ads/ButtonAd.h"
#include "game/services/forms/ADBreakUI.h"
#include "game/services/forms/IAPStoreUI.h"
#include "game/services/forms/NoAdsDialog.h"
#include "game/services/forms/ScoreGuideUI.h"
#include "game/services/forms/UIAdExpV512.h"
#include "game/services/purchases/IAPGuideBtn.h"
#include "game/services/purchases/IAPManager.h"
#include "game/services/purchases/IAPStoreButtons.h"
#include "game/ui/effects/CurrencyFlyEffect.h"
#include "game/ui/forms/GlobalToast.h"
#include "game/world/agents/forms/OverseerRepurchaseDialog.h"
#include "sdk/bridge/LocalHostActivity.h"

using namespace Quindle;
using namespace services_test;
using sdk::ads::AdFormat;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;

namespace
{

// Works the service forms through their own methods and button events, then checks what the player
// and the services would notice: callbacks, balances, toasts, logged events and the time scale. A
// test starts the services, scripts the advert or purchase results it needs, opens a form and lets
// time pass. Frames takes seconds, engine.RunFrames takes a count and a step, and ClockForward
// moves the calendar by seconds. Some state is static, such as the time scale, the store's source
// and the treasure draw, so tests that replace it have to mind what they leave behind.
class Game_ServiceForms : public ServiceFormsTest
{
protected:
    // The newest open toast's text, empty when none is open.
    std::string ToastText()
    {
        // A toast asked for just now needs a frame to open. The call therefore moves time on by
        // 0.02 s, which counts in tests that measure a wait.
        engine.RunFrames(1, 0.02);
        std::string text;
        // The loop does not stop at the first match, so the last toast in the list gives the text.
        for (framework::UIFormLogic* form : ui.GetAllLoadedUIForms())
            if (auto* toast = dynamic_cast<GlobalToast*>(form); toast && toast->textLab)
                text = toast->textLab->text;
        return text;
    }
    void CloseToast()
    {
        // Several toasts can be open at once, hence the loop. It runs no frames, so it ends only
        // because a closed form is gone from the lookup at once.
        while (UIComponentExtend::GetUIForm(ui, UIFormType::GlobalToast))
            UIComponentExtend::CloseUIForm(ui, UIFormType::GlobalToast);
    }
};

// Counts how often each of a button's actions ran. The actions capture this, so the object must
// stay in place and alive for as long as the button may run them.
struct Calls
{
    int success = 0, close = 0, fail = 0;
    ButtonAd::Action Success()
    {
        return [this] { ++success; };
    }
    ButtonAd::Action Close()
    {
        return [this] { ++close; };
    }
    ButtonAd::Action Fail()
    {
        return [this] { ++fail; };
    }
};

} // namespace

TEST_F(Game_ServiceForms, TheRewardButtonPaysInItsModeAndCallsBack)
{
    StartAds();
    engine::GameObject* go = engine::GameObject::Create("RewardButton");
    go->AddComponent<engine::ui::Button>();
    auto& button = go->AddComponent<ButtonAd>();
    Calls calls;
    // A click before any mode is set has to be harmless.
    button.OnClick();
    EXPECT_FALSE(button.HasMode());

    // Free after an advert mode: only the success action runs.
    button.SetAd("success_jewels_case_R", calls.Success(), calls.Close(), calls.Fail(), ServiceTextIds::Free);
    button.SetFree(calls.Success(), ServiceTextIds::Free);
    button.OnClick();
    // One success and nothing else shows that SetFree replaced the advert mode with all three of
    // its actions. The counts cannot be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(calls.success, 1);
    EXPECT_EQ(calls.close + calls.fail, 0);

    // An advert watched to its end rewards and closes; one closed early only closes; a failing one fails
    // and says so.
    struct Case
    {
        ShowAction action;
        int success, close, fail;
    };
    // Each row gives the scripted end of the advert, then the expected success, close and fail
    // counts. Closing early, for example, is {0, 1, 0}: no reward, but the close action still
    // runs.
    for (const Case& c : {Case{ShowAction::Watch, 1, 1, 0}, Case{ShowAction::CloseEarly, 0, 1, 0},
                          Case{ShowAction::Fail, 0, 0, 1}})
    {
        Calls ad;
        Frames(40); // the unit loads again and the pacing after a rewarded advert passes
        // The script has to be queued before the click, since the click starts the show that uses
        // it.
        Ads().QueueShows(AdFormat::Rewarded, {ShowScript{c.action}});
        button.SetAd("success_jewels_case_R", ad.Success(), ad.Close(), ad.Fail(), ServiceTextIds::Watch);
        button.OnClick();
        Frames(1);
        if (c.fail)
        {
            // Read one second after the click, ahead of the longer wait in which the advert plays
            // out and the remaining callbacks arrive.
            EXPECT_EQ(ToastText(), Text(ServiceTextIds::AdvertFailed));
        }
        Frames(7);
        EXPECT_EQ(ad.success, c.success) << static_cast<int>(c.action);
        EXPECT_EQ(ad.close, c.close) << static_cast<int>(c.action);
        EXPECT_EQ(ad.fail, c.fail) << static_cast<int>(c.action);
        CloseToast();
    }

    // Cash exactly enough pays; then too little fails with its message.
    ItemProxy& items = *ProxyManager::Get<ItemProxy>();
    const engine::Decimal cash = items.GetItem(ItemProxy::CashId)->decimalCount;
    // Empties the balance, whatever the services started with, so that the 300 added next is all
    // there is. The Decimal argument carries the amount here; the whole number beside it is 0.
    items.UseItem(ItemProxy::CashId, 0, CoinTransferType::Undefine, cash);
    items.AddItem(ItemProxy::CashId, 300, CoinTransferType::Undefine, engine::Decimal(300));
    Calls coin;
    button.SetCoin(300, CoinTransferType::Undefine, coin.Success(), coin.Fail());
    button.OnClick();
    EXPECT_EQ(coin.success, 1);
    EXPECT_TRUE(items.GetItem(ItemProxy::CashId)->decimalCount.IsZero());
    // The mode outlives a payment: the same button is clicked again, now with no cash, and takes
    // the fail path.
    button.OnClick();
    EXPECT_EQ(coin.fail, 1);
    EXPECT_EQ(ToastText(), Text(ServiceTextIds::NotEnoughCash));
    CloseToast();

    // Too few diamonds open the store and run neither action.
    User().AddDiamond(-User().Diamond() + 20);
    Calls diamond;
    // The player holds 20 diamonds and the price is 30, so the store opens instead of a payment.
    // Below, the price drops to 20 with the balance unchanged; exactly enough pays and leaves 0.
    button.SetDiamond(30, DiamondTransferType::Robot, diamond.Success(), diamond.Fail());
    button.OnClick();
    engine.RunFrames(2, 0.02);
    EXPECT_EQ(diamond.success + diamond.fail, 0);
    EXPECT_TRUE(IsOpen(UIFormType::IAPStoreUI));
    button.SetDiamond(20, DiamondTransferType::Robot, diamond.Success(), diamond.Fail());
    button.OnClick();
    EXPECT_EQ(diamond.success, 1);
    EXPECT_EQ(User().Diamond(), 0);

    // A video ticket pays once; without one the proxy says so and the fail action runs.
    User().AddVideoTicket(1, VideoTicketTransferType::Undefine);
    Calls ticket;
    button.SetTicket(VideoTicketTransferType::Undefine, ticket.Success(), ticket.Fail(),
                     ServiceTextIds::Free);
    // Two clicks on one mode: the first uses up the only ticket, the second finds none.
    button.OnClick();
    button.OnClick();
    EXPECT_EQ(ticket.success, 1);
    EXPECT_EQ(ticket.fail, 1);
    engine::Destroy(go);
}

// With no advert loaded the player hears it once: the manager's "no video", not a second toast over it.
TEST_F(Game_ServiceForms, TheRewardButtonWithNoAdvertLoadedToastsOnce)
{
    // The rewarded loads are scripted to fail, so after three seconds there is still no advert to
    // show.
    StartServices(R"({"ads": {"rewarded": {"loads": ["fail", "fail", "fail"]}}})");
    AdManager().Init();
    Frames(3);
    // Without this the click would play an advert and the count of toasts would prove nothing.
    ASSERT_FALSE(AdManager().IsRewardedAdReady());
    engine::GameObject* go = engine::GameObject::Create("RewardButton");
    go->AddComponent<engine::ui::Button>();
    auto& button = go->AddComponent<ButtonAd>();
    Calls calls;
    button.SetAd("success_jewels_case_R", calls.Success(), calls.Close(), calls.Fail(),
                 ServiceTextIds::Watch);
    button.OnClick();
    engine.RunFrames(1, 0.02);
    int toasts = 0;
    // Counts the toasts instead of reading one, because ToastText returns a single text and would
    // hide a second toast. Each comparison adds 1 or 0.
    for (framework::UIFormLogic* form : ui.GetAllLoadedUIForms())
        toasts += dynamic_cast<GlobalToast*>(form) != nullptr;
    EXPECT_EQ(toasts, 1);
    EXPECT_EQ(ToastText(), Text(142));
    // The fail action still has to run even though the button adds no message of its own.
    EXPECT_EQ(calls.fail, 1);
    CloseToast();
}

TEST_F(Game_ServiceForms, TheRatingPromptIsDueOnceAfterASubmitAndTwiceAfterLater)
{
    StartServices();
    int closed = 0;
    const ScoreGuideUI::CloseAction onClose = [&] { ++closed; };
    // With nothing stored yet the prompt is due at once.
    ASSERT_TRUE(ScoreGuideUI::IsDue());

    // "Later" at a whole second: due again a full day later, not a second before. The clock stands still at
    // that second (a loaded machine would otherwise pass it while the prompt opens) and moves only forward.
    struct StillClock
    {
        StillClock()
        {
            // Whole-number division drops the milliseconds: 5678 / 1000 * 1000 gives 5000.
            const std::int64_t second = engine::Calendar::DeviceUnixMilliseconds() / 1000 * 1000;
            engine::Calendar::SetClock([second] { return second; });
        }
        // A failed ASSERT returns from the test, and the destructor runs then too, so the still
        // clock does not stay set for later tests.
        ~StillClock() { engine::Calendar::SetClock({}); }
    } still;
    ScoreGuideUI::Show(onClose);
    engine.RunFrames(2, 0.02);
    auto* prompt = Form<ScoreGuideUI>(UIFormType::ScoreGuideUI);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->tipText->text, Text(ServiceTextIds::RateFirstQuestion));
    prompt->OnSubmitButton(); // no stars yet: nothing
    EXPECT_EQ(settings.GetInt(ScoreGuideUI::SubmitCountKey, 0), 0);
    prompt->OnLaterButton();
    Frames(1);
    // "Later" closes the prompt but does not run the close action.
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(ScoreGuideUI::LaterCnt(), 1);
    // A day is 86400 seconds, so this stops one second short and the step of 1 below completes it.
    ClockForward(86399);
    EXPECT_FALSE(ScoreGuideUI::IsDue());
    // When the prompt is not due, Show runs the close action straight away instead of opening
    // anything. The count is 1 with no frame in between.
    ScoreGuideUI::Show(onClose);
    EXPECT_EQ(closed, 1);
    ClockForward(1);
    EXPECT_TRUE(ScoreGuideUI::IsDue());

    // A later prompt names the game; a rating below five thanks, and closes two seconds later with the
    // action.
    ScoreGuideUI::Show(onClose);
    engine.RunFrames(2, 0.02);
    prompt = Form<ScoreGuideUI>(UIFormType::ScoreGuideUI);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->usText->GetGameObject().ActiveSelf(), false);
    prompt->OnLightStar(3);
    // Stars are counted from 1 but stored from 0: three lit stars are indexes 0 to 2, and index 3
    // is the first dark one.
    EXPECT_EQ(prompt->stars[2]->sprite, prompt->selectSprite);
    EXPECT_EQ(prompt->stars[3]->sprite, prompt->unSelectSprite);
    prompt->OnSubmitButton();
    EXPECT_EQ(ToastText(), Text(ServiceTextIds::RateThanks));
    Frames(1);
    // About one second after the submit the action is still waiting. The next 2.5 seconds bring
    // the total to about 3.5, well past the two-second delay.
    EXPECT_EQ(closed, 1);
    Frames(2.5);
    EXPECT_EQ(closed, 2);
    // After a submit the prompt is never due again.
    ClockForward(10 * 86400);
    // Ten days are far more than the one-day wait after "Later", so it is the submit alone that
    // keeps the prompt away.
    EXPECT_FALSE(ScoreGuideUI::IsDue());
    const auto clicks = Events("gp_score_guide_pop_click");
    // One event in all: neither "Later" nor the earlier submit without stars logged a click.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]["params"]["number"], "3");
    EXPECT_EQ(clicks[0]["params"]["action"], "app");

    // Five stars go to the store page, on the activity's UI thread.
    settings.SetInt(ScoreGuideUI::SubmitCountKey, 0);
    settings.SetInt(ScoreGuideUI::LaterCountKey, 0);
    // A stored timestamp that is not a number must not keep the prompt from being due.
    settings.SetString(ScoreGuideUI::TimestampKey, "not a number");
    ASSERT_TRUE(ScoreGuideUI::IsDue());
    CloseToast();
    // Shown without a close action, which the submit below has to cope with.
    ScoreGuideUI::Show();
    engine.RunFrames(2, 0.02);
    prompt = Form<ScoreGuideUI>(UIFormType::ScoreGuideUI);
    ASSERT_NE(prompt, nullptr);
    prompt->OnLightStar(5);
    prompt->OnSubmitButton();
    // Still 0 right after the submit, because the opening waits for the UI thread; the frames that
    // follow let it run.
    EXPECT_EQ(services->Host().StorePageOpens(), 0);
    Frames(1);
    EXPECT_EQ(services->Host().StorePageOpens(), 1);
}

TEST_F(Game_ServiceForms, TheTimedInterstitialWarningCountsDownOrWaitsForTheCloseButtons)
{
    StartServices();
    int closed = 0;
    UIAdExpV512Data data;
    // The same data serves three openings, so the count climbs by one with each warning that
    // closes.
    data.OnCloseAction = [&] { ++closed; };
    auto* warning = Open<UIAdExpV512>(UIFormType::UIAdExpV512, framework::UserData(data));
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->ExpObj1->ActiveSelf());
    EXPECT_FALSE(warning->ExpObj2->ActiveSelf());
    EXPECT_EQ(warning->TxtCD->text, "5S");
    // With the 0.04 s spent in Open, 2.09 s have passed: two whole seconds are gone and 5 - 2
    // leaves 3. The next 3.2 s bring the total to 5.29, past the end of the countdown, and the
    // warning closes by itself.
    Frames(2.05);
    EXPECT_EQ(warning->TxtCD->text, "3S");
    Frames(3.2);
    EXPECT_FALSE(IsOpen(UIFormType::UIAdExpV512));
    EXPECT_EQ(closed, 1);

    data.type = UIAdExpV512Data::AdExpV512Type::Exp2;
    warning = Open<UIAdExpV512>(UIFormType::UIAdExpV512, framework::UserData(data));
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->ExpObj2->ActiveSelf());
    // This kind stops the game while it is open. Its 0.6 s guard on taps has to run on unscaled
    // time, or the close button below would stay dead.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    // Only the 0.04 s of Open have passed, so this tap falls within the guard.
    warning->BtnClose1->onClick.Invoke();
    EXPECT_TRUE(IsOpen(UIFormType::UIAdExpV512)) << "a tap within 0.6 s does nothing";
    Frames(0.7);
    EXPECT_TRUE(IsOpen(UIFormType::UIAdExpV512)) << "the pause holds";
    warning->BtnClose2->onClick.Invoke();
    engine.RunFrames(2, 0.02);
    EXPECT_FALSE(IsOpen(UIFormType::UIAdExpV512));
    EXPECT_EQ(closed, 2);
    // Closing gives the game its time back, so the scale has to return to 1.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // Two warnings have been shown by now, but only one of them logs this event.
    EXPECT_EQ(Events("nonbreak_pop_show").size(), 1u);

    // Becoming VIP closes it.
    warning = Open<UIAdExpV512>(UIFormType::UIAdExpV512, framework::UserData(data));
    ASSERT_NE(warning, nullptr);
    // The event reaches the form without a tap, and the close action has to run on this path as
    // well.
    EventManager::Instance().NotifyEvent(Constant::Event::BecomeVip);
    engine.RunFrames(2, 0.02);
    EXPECT_FALSE(IsOpen(UIFormType::UIAdExpV512));
    EXPECT_EQ(closed, 3);
}

TEST_F(Game_ServiceForms, TheAdBreakNeverHoldsTheGameWhenTheAdvertDoesNotCome)
{
    StartServices();
    int asked = 0;
    // The callback only counts and shows nothing, which plays the part of an advert that does not
    // come. The flag false leaves out the buttons with the diamond offer.
    auto* adBreak = Open<ADBreakUI>(UIFormType::ADBreakUI,
                                    framework::UserData(ADBreakUIData::Create([&] { ++asked; }, false)));
    ASSERT_NE(adBreak, nullptr);
    EXPECT_FALSE(adBreak->btnsConObj->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    // At 0.54 s after opening the advert has not been asked for; the next 0.6 s bring it to 1.14
    // s, by which time it has been asked for once.
    Frames(0.5);
    EXPECT_EQ(asked, 0);
    Frames(0.6);
    EXPECT_EQ(asked, 1) << "the advert is asked for once the screen has faded in";
    // Nothing comes on screen: the break gives up, fades out and lets the game run.
    Frames(3);
    EXPECT_FALSE(IsOpen(UIFormType::ADBreakUI));
    // If the scale stayed at 0 the game would be frozen with no form left to release it.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(Game_ServiceForms, TheAdBreakGrantsItsDiamondsAfterAWatchedAdvert)
{
    StartAds();
    const int diamonds = User().Diamond();
    AdManager().SetShouldShowInterAds(true);
    // Here the callback really shows an interstitial, so the break sees an advert come on screen
    // and end.
    auto open = [&] { AdManager().showInterstitialAD(AdPlacements::StableInterstitial, nullptr); };
    Ads().QueueShows(AdFormat::Interstitial, {ShowScript{ShowAction::Watch}});
    auto* adBreak =
        Open<ADBreakUI>(UIFormType::ADBreakUI, framework::UserData(ADBreakUIData::Create(open, true)));
    ASSERT_NE(adBreak, nullptr);
    EXPECT_TRUE(adBreak->btnsConObj->ActiveSelf());
    EXPECT_EQ(adBreak->diamondText->text, "Watch and get 5");
    adBreak->OnClickDiamond();
    Frames(8);
    EXPECT_FALSE(IsOpen(UIFormType::ADBreakUI));
    // The diamonds are checked one second after the break is known to be gone, which leaves time
    // for them to be credited.
    Frames(1);
    EXPECT_EQ(User().Diamond(), diamonds + ADBreakUI::Diamonds);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(Game_ServiceForms, TheStoreShowsOwnedOffersDimmedAndInert)
{
    StartServices();
    IAPManager::Instance()->Initilize();
    Frames(1);
    // The source is static and is set before opening, to show that a store opened without data
    // does not overwrite it.
    IAPManager::IAPStoreSourceType = StoreSourceType::BossUpgrade;
    auto* store = Open<IAPStoreUI>(UIFormType::IAPStoreUI);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(IAPManager::IAPStoreSourceType, StoreSourceType::BossUpgrade)
        << "without data the source stays";
    EXPECT_FLOAT_EQ(store->UIGroupBtnBuyNoAds->alpha, 1);
    // Index 0 is the look of an offer on sale and index 1 that of an owned one; the purchase below
    // swaps which of them is active.
    EXPECT_TRUE(store->BuyNoAdsSucOrNorCon[0]->ActiveSelf());
    EXPECT_FLOAT_EQ(store->diamondButtons[0]->GetLocalScale().x, 1);
    Frames(0.8);
    EXPECT_FLOAT_EQ(store->diamondButtons[0]->GetLocalScale().x, 1) << "without data nothing pulses";

    // A purchase while the store is open refreshes it at once.
    services->Store().QueueConfirms({sdk::purchases::ConfirmAction::Confirm});
    store->BtnBuyNoAds->onClick.Invoke();
    Frames(1);
    EXPECT_TRUE(CPAdManager::isNoAdVip());
    EXPECT_FLOAT_EQ(store->UIGroupBtnBuyNoAds->alpha, IAPStoreUI::OwnedAlpha);
    EXPECT_FALSE(store->BuyNoAdsSucOrNorCon[0]->ActiveSelf());
    EXPECT_TRUE(store->BuyNoAdsSucOrNorCon[1]->ActiveSelf());
    // The purchase above may have logged clicks of its own, so the number is taken now and
    // compared after the second click.
    const std::size_t clicks = Events("iap_store_click").size();
    store->BtnBuyNoAds->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(Events("iap_store_click").size(), clicks) << "an owned offer does nothing";

    // Closing forgets where the player came from.
    UIComponentExtend::CloseUIForm(ui, UIFormType::IAPStoreUI);
    EXPECT_EQ(IAPManager::IAPStoreSourceType, StoreSourceType::None);
    // With data, the source is taken from it. The flag false opens the store for tickets, where
    // true would open it for diamonds.
    store = Open<IAPStoreUI>(UIFormType::IAPStoreUI, framework::UserData(IAPStoreUIData::Create(
                                                         false, StoreSourceType::OverseerUpgrade)));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(IAPManager::IAPStoreSourceType, StoreSourceType::OverseerUpgrade);
    Frames(0.6);
    EXPECT_GT(store->ticketButtons[0]->GetLocalScale().x, 1) << "opened for tickets, the ticket packs pulse";
    EXPECT_FLOAT_EQ(store->diamondButtons[0]->GetLocalScale().x, 1);
}

// A treasure box's diamonds pay for its draw and are spent only as the draw happens: too few of them spend
// nothing, and while the draw is not in the game the box says it is coming and keeps them.
TEST_F(Game_ServiceForms, ATreasureBoxSpendsItsDiamondsOnlyOnTheDrawItOpens)
{
    StartServices();
    IAPManager::Instance()->Initilize();
    Frames(1);
    auto* store = Open<IAPStoreUI>(UIFormType::IAPStoreUI);
    ASSERT_NE(store, nullptr);
    // A draw needs its form to be built; otherwise the box would not spend and the sums below
    // would not hold.
    ASSERT_TRUE(UIComponentExtend::IsBuilt(ToInt(UIFormType::Gacha)));
    // AddDiamond takes a difference, so 30 minus the current balance sets it to exactly 30, short
    // of the price of 50.
    User().AddDiamond(30 - User().Diamond());
    store->OnClickTreasureNormalBox();
    Frames(0.2);
    EXPECT_EQ(User().Diamond(), 30) << "too few diamonds: nothing spent";
    EXPECT_EQ(ToastText(), Text(ServiceTextIds::NotEnoughDiamonds));

    // 30 + 470 makes 500, and the draw takes 50, which leaves 450. The transfer is logged as a
    // negative value.
    User().AddDiamond(470);
    store->OnClickTreasureNormalBox();
    Frames(0.2);
    EXPECT_EQ(User().Diamond(), 450);
    const auto transfers = Events("diamond_transfer");
    ASSERT_FALSE(transfers.empty());
    EXPECT_EQ(transfers.back()["params"]["value"], "-50");

    // TreasureDraw is static, so it is kept here and put back at the end. The checks in between
    // are EXPECTs, which do not leave the test on failure, so the last line is reached.
    const auto draw = IAPStoreUI::TreasureDraw;
    IAPStoreUI::TreasureDraw = {};
    store->OnClickTreasureAdvancedBox();
    Frames(0.2);
    // The balance would allow a purchase, but with no draw to run it has to stay untouched.
    EXPECT_EQ(User().Diamond(), 450);
    EXPECT_EQ(ToastText(), Text(ServiceTextIds::ComingSoon));
    IAPStoreUI::TreasureDraw = draw;
}

TEST_F(Game_ServiceForms, TheNoAdsOfferOpensTheDialogOnceThenSlidesIn)
{
    StartServices();
    IAPManager::Instance()->Initilize();
    Frames(1);
    engine::GameObject* go = engine::ui::CreateUIObject("IAPGuideBtn", nullptr);
    auto& offer = go->AddComponent<IAPGuideBtn>();
    // The offer makes itself known through a static pointer when it is added; the end of the test
    // checks that this is cleared again.
    ASSERT_EQ(IAPGuideBtn::OnMainForm(), &offer);
    engine.RunFrames(1, 0.02);
    EXPECT_EQ(offer.rectTransf->GetSizeDelta(), offer.hideVect2);

    // World level 1: nothing; level 2: the first interstitial is only counted, the second opens the dialog.
    offer.OnInterstitialDismissedFuc();
    EXPECT_EQ(offer.TempLevelSave, 0);
    User().SetLevel(2);
    offer.OnInterstitialDismissedFuc();
    // The level at which the first interstitial was counted is kept, and the next one finds it set
    // and opens the dialog. At level 1 it stayed 0.
    EXPECT_EQ(offer.TempLevelSave, 2);
    EXPECT_FALSE(IsOpen(UIFormType::NoAdsDialog));
    offer.OnInterstitialDismissedFuc();
    engine.RunFrames(2, 0.02);
    auto* dialog = Form<NoAdsDialog>(UIFormType::NoAdsDialog);
    ASSERT_NE(dialog, nullptr);

    // Closing the dialog slides the offer in at once.
    dialog->CloseBtnClick();
    // The slide is over within 1.1 s and the offer stands at its full size. Eleven more seconds
    // bring it back to the hidden size without a tap.
    Frames(1.1);
    EXPECT_EQ(offer.rectTransf->GetSizeDelta(), offer.showVect2);
    EXPECT_EQ(Events("vip_no_ads_pop_up_close").size(), 1u);
    Frames(11);
    EXPECT_EQ(offer.rectTransf->GetSizeDelta(), offer.hideVect2);

    // Bought from the dialog, the payment reports where it came from.
    offer.OnInterstitialDismissedFuc(); // the dialog opens only once: this slides in
    engine.RunFrames(2, 0.02);
    EXPECT_FALSE(IsOpen(UIFormType::NoAdsDialog));
    // The offer will not open the dialog a second time, so the test opens it directly.
    dialog = Open<NoAdsDialog>(UIFormType::NoAdsDialog);
    ASSERT_NE(dialog, nullptr);
    services->Store().QueueConfirms({sdk::purchases::ConfirmAction::Confirm});
    dialog->PurchaseBtnClick();
    Frames(1);
    const auto payments = Events("iap_payment");
    ASSERT_FALSE(payments.empty());
    EXPECT_EQ(payments.back()["params"]["source_type"], "1101");
    // With no-ads the offer never reacts again.
    offer.OnInterstitialDismissedFuc();
    // The frames give a dialog time to open, so that the check below would catch one.
    engine.RunFrames(2, 0.02);
    EXPECT_FALSE(IsOpen(UIFormType::NoAdsDialog));
    engine::Destroy(go);
    // The pointer is checked a frame after Destroy, when the component is gone.
    engine.RunFrames(1, 0.02);
    EXPECT_EQ(IAPGuideBtn::OnMainForm(), nullptr);
}

TEST_F(Game_ServiceForms, FreeDiamondsNeverComeWithoutTheServersTime)
{
    // A real game server that cannot be reached in place of the local one.
    StartServices(R"({"gameServer": "http://127.0.0.1:9"})");
    // With another server configured there is no local one to tell the time, which is what this
    // test rests on.
    EXPECT_EQ(services->GameServer(), nullptr);
    const int diamonds = User().Diamond();
    engine::GameObject* go = engine::ui::CreateUIObject("FreeDiamonds", nullptr);
    go->AddComponent<engine::ui::Button>();
    auto& button = go->AddComponent<IAPDiamondAdButton>();
    Frames(0.5);
    // Half a second is enough for the local server in the next test, so here the button is still
    // waiting for a time.
    EXPECT_FALSE(button.Initialised());
    // Without a time the button cannot tell whether a claim is due, so it refuses with a message
    // and pays nothing.
    button.OnClick();
    EXPECT_EQ(ToastText(), Text(ServiceTextIds::NoServerTime));
    EXPECT_EQ(User().Diamond(), diamonds);
    engine::Destroy(go);
}

TEST_F(Game_ServiceForms, FreeDiamondsTakeTheLocalServersTimeAndPayOnceForTheAdvert)
{
    StartAds();
    ASSERT_NE(services->GameServer(), nullptr);
    const int diamonds = User().Diamond();
    engine::GameObject* go = engine::ui::CreateUIObject("FreeDiamonds", nullptr);
    go->AddComponent<engine::ui::Button>();
    auto& button = go->AddComponent<IAPDiamondAdButton>();
    // The diamonds fly from the button to a counter, which holds them back until they land.
    engine::GameObject* counter = engine::ui::CreateUIObject("Counter", nullptr);
    // The flight needs a target to land on. Until then the amount on its way is counted as
    // pending.
    CurrencyFlyEffect::Instance()->SetTarget(FlyType::Daimond, &counter->GetTransform());
    Frames(0.5);
    ASSERT_TRUE(button.Initialised()) << "the local game server told the time";
    Ads().QueueShows(sdk::ads::AdFormat::Rewarded, {sdk::ads::ShowScript{sdk::ads::ShowAction::Watch}});
    button.OnClick();
    // Looks every 0.1 s, for at most 80 rounds or 8 s, and stops as soon as the balance changes. A
    // single long wait would miss the flight, which the next checks need still in the air.
    for (int i = 0; i < 80 && User().Diamond() == diamonds; ++i)
        Frames(0.1);
    EXPECT_EQ(User().Diamond(), diamonds + button.diamondCount) << "credited as the flight starts";
    const int flying = CurrencyFlyEffect::Instance()->Flying();
    EXPECT_GT(flying, 0);
    EXPECT_GT(CurrencyFlyEffect::Pending(FlyType::Daimond), engine::Decimal(0));
    Frames(8);
    // Landing must not credit the amount a second time: the balance is the same as when the flight
    // began.
    EXPECT_EQ(User().Diamond(), diamonds + button.diamondCount) << "and only then";
    EXPECT_EQ(CurrencyFlyEffect::Pending(FlyType::Daimond), engine::Decimal(0)) << "all landed";
    EXPECT_NE(ToastText(), Text(ServiceTextIds::NoServerTime));
    // The next claim waits its four hours.
    Ads().QueueShows(sdk::ads::AdFormat::Rewarded, {sdk::ads::ShowScript{sdk::ads::ShowAction::Watch}});
    // An advert is ready for this click, so an unchanged balance comes from the waiting time and
    // not from a lack of adverts.
    button.OnClick();
    Frames(8);
    EXPECT_EQ(User().Diamond(), diamonds + button.diamondCount);
    engine::Destroy(go);
}

TEST_F(Game_ServiceForms, TheOverseerPackOfferAsksForThePackAndAnyFinishedPurchaseClosesIt)
{
    StartServices();
    auto* dialog = Open<OverseerRepurchaseDialog>(UIFormType::OverseerRepurchaseDialog);
    ASSERT_NE(dialog, nullptr);
    // Both items are bound by name, and a missing one would leave the dialog unable to work.
    ASSERT_TRUE(dialog->lightImage.Get() && dialog->buyBtn.Get());
    // No confirmation is queued, so the purchase is asked for but does not finish, and the offer
    // has to stay open.
    dialog->OnClickBuy();
    Frames(0.5);
    const auto clicks = Events("iap_store_click");
    ASSERT_FALSE(clicks.empty());
    EXPECT_EQ(clicks.back()["params"]["product_ID"], IAPManager::kProductIDOverseerRepruchase);
    EXPECT_TRUE(IsOpen(UIFormType::OverseerRepurchaseDialog)) << "no purchase has finished yet";

    // The success event is sent by hand, with the product's id as its argument, to test the
    // closing apart from the store.
    EventManager::Instance().NotifyEvent(Constant::Event::OnPurchaseSuccess,
                                         {std::string(IAPManager::kProductIDOverseerRepruchase)});
    Frames(0.5);
    EXPECT_FALSE(IsOpen(UIFormType::OverseerRepurchaseDialog)) << "a finished purchase closes the offer";
}

TEST_F(Game_ServiceForms, EveryProductOnSaleHasATitleInThePlayersLanguage)
{
    StartServices();
    for (const IAPManager::CatalogueEntry& e : IAPManager::Catalogue())
    {
        const std::string title = IAPManager::ProductTitle(e.id);
        // ProductTitle returns the id itself when it knows no title, as the last check of this
        // test shows, so a title equal to the id means that it is missing.
        EXPECT_NE(title, e.id);
        EXPECT_EQ(title.find('#'), std::string::npos) << e.id << ": " << title;
        // A "{0}" left in the title would be a placeholder that no amount was put into; filled in,
        // it reads like "500 Diamonds" below.
        EXPECT_EQ(title.find("{0}"), std::string::npos) << e.id << ": " << title;
    }
    EXPECT_EQ(IAPManager::ProductTitle(IAPManager::kProductIDDiamond500), "500 Diamonds");
    EXPECT_EQ(IAPManager::ProductTitle(IAPManager::kProductIDNoADs), Text(ServiceTextIds::NoAds));
    EXPECT_EQ(IAPManager::ProductTitle("not.on.sale"), "not.on.sale");
}

// The VIP strip's crown, name, line and arrow stand side by side: the texts end short of the arrow.
TEST_F(Game_ServiceForms, TheVipStripsTextsStopShortOfItsArrow)
{
    StartServices();
    auto* store = Open<IAPStoreUI>(UIFormType::IAPStoreUI);
    ASSERT_NE(store, nullptr);
    engine::Transform* vip = store->GetTransform().Find("Panel/Viewport/Content/Vip");
    ASSERT_NE(vip, nullptr);
    const auto box = [vip](const char* name)
    {
        engine::Transform* part = vip->Find(name);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns
        // one. A missing part gives zero corners, so the test reports it and goes on without using
        // a null pointer.
        EXPECT_NE(part, nullptr) << name;
        const auto c = part ? engine::ui::RectOf(part->GetGameObject()).GetWorldCorners()
                            : std::array<engine::Vector3, 4>{};
        // Corners 0 and 2 are opposite each other, so their x values are the left and the right
        // edge.
        return std::pair{c[0].x, c[2].x}; // left and right
    };
    const auto [arrowLeft, arrowRight] = box("Arrow");
    const auto [crownLeft, crownRight] = box("Crown");
    for (const char* text : {"Title", "About"})
    {
        const auto [left, right] = box(text);
        // Together the two checks put each text wholly between the crown and the arrow, without
        // touching either.
        EXPECT_LT(right, arrowLeft) << text;
        EXPECT_GT(left, crownRight) << text;
    }
    // The arrow and the crown also have to lie inside the strip itself, or the texts could pass
    // while the ends stick out.
    EXPECT_LT(arrowRight, engine::ui::RectOf(vip->GetGameObject()).GetWorldCorners()[2].x);
    EXPECT_GT(crownLeft, engine::ui::RectOf(vip->GetGameObject()).GetWorldCorners()[0].x);
}
