// The automatic cash collecting offer on the main screen: it drifts in once a line works, starts auto collect
// for free the first time, later only for an advert that completes, and a missed offer comes back; the
// countdown's text; the drifting offer clear of the main screen's buttons and counters at the screens'
// shapes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../../../ui/ScreenBoxes.h"
#include "../BoostsRig.h"
#include "engine/ui/UIFactory.h"
#include "game/core/GameEntry.h"
#include "game/core/UIFormType.h"
#include "game/services/ads/ButtonAd.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/boosts/AutoCollectSlot.h"
#include "game/world/boosts/forms/AutoCollectCashUI.h"
#include "game/world/boosts/forms/PriceMultiplierDialog.h"
#include "game/world/forms/UIMainForm.h"
#include "game/world/kernel/RewardedPropsManager.h"

using namespace Quindle;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;

namespace
{

TEST(Game_AutoCollectCountDown, MinutesAndSecondsLeftCut)
{
    EXPECT_EQ(AutoCollectCountDown::Text(125), "02:05");
    EXPECT_EQ(AutoCollectCountDown::Text(124.98f), "02:04");
    EXPECT_EQ(AutoCollectCountDown::Text(59.5f), "00:59");
    EXPECT_EQ(AutoCollectCountDown::Text(0), "00:00");
    EXPECT_EQ(AutoCollectCountDown::Text(-3), "00:00");
}

using boosts_test::PriceBonus;
AutoCollectSlot* Slot()
{
    return AutoCollectSlot::Of(GameManager::Instance()->mainform);
}
AutoCollectCashUI* Offer()
{
    return Slot() ? Slot()->Offer() : nullptr;
}
bool Collecting()
{
    return RewardedPropsManager::Instance()->IsRewardedPropsEventActive(
        RewardedPropsEventType::AutoCollectMoney);
}

} // namespace

TEST(Game_AutoCollectCashUI, FreeFirstThenOnlyACompletedAdvertStartsItAndAMissedOfferComesBack)
{
    const auto started = boosts_test::StartAt(2);
    ASSERT_NE(started, nullptr);
    test::StartupRig& rig = *started;
    boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::Watch});
    // The first line opens; its belt brings the offer after half a minute.
    boosts_test::PlaceLocal(GameManager::Instance()->GetPriceFloorPoolTransform(1100)->LocalPos);
    ASSERT_TRUE(rig.RunUntil([] { return PriceBonus() != nullptr; }, 1200));
    rig.Frames(4 * 60);
    PriceBonus()->OnNorClick();
    boosts_test::PlaceLocal({3.5f, 0, 24});
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        rig, [] { return Offer() != nullptr; }, 45))
        << "the offer drifts in";
    EXPECT_TRUE(Offer()->Falling());

    // The first one is free.
    Offer()->OpenAutoCollectUIBtn_Onclick();
    EXPECT_FALSE(Offer()->Falling());
    ASSERT_TRUE(Offer()->m_AutoCollectCashPanel->ActiveSelf());
    ASSERT_TRUE(AutoCollectCashUI::isFirstAutoCollectCash());
    Offer()->m_UseBtn->OnClick();
    EXPECT_TRUE(Collecting());
    EXPECT_FALSE(AutoCollectCashUI::isFirstAutoCollectCash());
    rig.Frames(2);
    EXPECT_EQ(Offer(), nullptr) << "the offer goes once used";
    ASSERT_NE(Slot(), nullptr);
    ASSERT_NE(Slot()->Timer(), nullptr);
    EXPECT_TRUE(Slot()->Timer()->m_iscountdown);
    EXPECT_EQ(Slot()->Timer()->m_CountText->text, "01:59");

    // Two minutes of collecting, its interval, and the offer again: missed, it comes back after the interval.
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        rig, [] { return !Collecting(); }, 125));
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        rig, [] { return Offer() != nullptr; }, 100))
        << "the offer comes back";
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        rig, [] { return Offer() == nullptr; }, 25))
        << "a missed offer drifts away";
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        rig, [] { return Offer() != nullptr; }, 100))
        << "and comes back after its interval";

    // Now it asks for an advert: a closed one starts nothing, a watched one starts auto collect.
    Offer()->OpenAutoCollectUIBtn_Onclick();
    ASSERT_TRUE(boosts_test::AdvertReady(rig));
    boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::CloseEarly});
    Offer()->m_UseBtn->OnClick();
    rig.Frames(8 * 60);
    EXPECT_FALSE(Collecting());
    ASSERT_NE(Offer(), nullptr) << "the offer stays after a closed advert";
    ASSERT_TRUE(boosts_test::AdvertReady(rig));
    boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::Watch});
    Offer()->m_UseBtn->OnClick();
    ASSERT_TRUE(rig.RunUntil([] { return Collecting(); }, 12 * 60));
}

TEST(Game_AutoCollectCashUI, TheDriftingOfferPassesClearOfTheScreensButtonsAndCounters)
{
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1920, 1080}, std::pair{360, 640}})
    {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        test::ScreenOfTest screen(w, h);
        const auto started = boosts_test::StartAt(2);
        ASSERT_NE(started, nullptr);
        test::StartupRig& rig = *started;
        auto* form = dynamic_cast<UIMainForm*>(GameManager::Instance()->mainform);
        ASSERT_NE(form, nullptr);
        ASSERT_NE(Slot(), nullptr);
        Slot()->ShowOffer();
        ASSERT_NE(Offer(), nullptr);
        engine::Transform* holder = Offer()->GetTransform().Find("Holder");
        ASSERT_NE(holder, nullptr);
        // What the badge and its name must leave in sight, wherever they drift.
        std::vector<std::pair<std::string, const engine::ui::RectTransform*>> kept;
        for (const engine::Ref<MainFormSlot>& s : form->Slots())
            if (MainFormSlot* slot = s.Get(); slot && slot->IsShown())
                kept.emplace_back(slot->Name(), &slot->Rect());
        engine::Transform* bar = form->GetTransform().Find("CoinGrid");
        ASSERT_NE(bar, nullptr);
        for (int i = 0; i < bar->GetChildCount(); ++i)
            kept.emplace_back(bar->GetChild(i)->GetGameObject().GetName(),
                              &engine::ui::RectOf(bar->GetChild(i)->GetGameObject()));
        ASSERT_GT(kept.size(), 4u);
        // The first place where it hid something, if any.
        std::string covered;
        int samples = 0;
        while (Offer() && Offer()->Falling() && covered.empty())
        {
            const test::ScreenBox badge = test::BoxOf(engine::ui::RectOf(holder->GetGameObject()));
            if (!badge.Inside(test::WholeScreen())) covered = "the screen's edge";
            for (const auto& [name, rect] : kept)
                if (rect->GetGameObject().ActiveInHierarchy() && badge.Overlaps(test::BoxOf(*rect)))
                    covered = name + " at " + test::BoxOf(*rect).Describe();
            if (!covered.empty()) covered = "at " + badge.Describe() + " over " + covered;
            rig.Frames(15);
            ++samples;
        }
        EXPECT_EQ(covered, "");
        EXPECT_GT(samples, 70) << "it drifts for twenty seconds";
    }
}
