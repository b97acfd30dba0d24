// The free cash button and its dialog on world level 2: the offer is the cheapest unlock spot's share of its
// price, the dialog pays it the moment it opens (on disk before the icons land), once more for a watched
// advert, nothing more on its close, and the button comes back a minute later.
#include <gtest/gtest.h>

#include "../../world/boosts/BoostsRig.h"
#include "FreeCashRig.h"
#include "engine/core/Transform.h"
#include "game/core/ModelJson.h"
#include "game/core/ProxyManager.h"
#include "game/economy/ItemProxy.h"
#include "game/meta/freecash/FreeCashDialog.h"
#include "game/meta/freecash/FreeCashOffer.h"
#include "game/meta/freecash/FreeCashSlot.h"
#include "game/ui/effects/CurrencyFlyEffect.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/level/GameManager.h"
#include "game/world/pads/PriceFloor.h"

using namespace Quindle;

namespace
{

// The floor that opens the second section of world level 2 (1500 cash, so 1200 offered).
constexpr int SectionFloor = 1100;

using freecash_test::Cash;
using freecash_test::CashOnDisk;

FreeCashDialog* Dialog()
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<FreeCashDialog*>(UIComponentExtend::GetUIForm(*ui, UIFormType::FreeCashDialog))
              : nullptr;
}

} // namespace

TEST(Game_FreeCashOffer, IsTheSmallestPositiveShareOfWhatTheSpotsStillWant)
{
    using K = FreeCashOffer::Kind;
    const struct
    {
        std::vector<FreeCashOffer::Spot> spots;
        std::int64_t offer;
    } cases[] = {
        {{{K::Floor, 1000}, {K::Floor, 500}, {K::Lift, 300}}, 100}, // 800, 400 and a third of 300
        {{{K::Floor, 1}, {K::Floor, 7}}, 5},                        // 0 is never the offer
        {{{K::Floor, 1}, {K::Lift, 2}, {K::Floor, 0}}, 0},          // nothing to offer: no dialog
        {{}, 0},
        {{{K::Floor, 9'000'000'000'000'000'000}},
         7'200'000'000'000'000'000}, // no overflow past 32 or 64 bits
    };
    for (const auto& c : cases)
        EXPECT_EQ(FreeCashOffer::Smallest(c.spots), c.offer) << c.spots.size() << " spots";
}

TEST(Game_FreeCash, TheDialogPaysOnOpeningAndForTheAdvertAndTheButtonComesBackAMinuteLater)
{
    auto rig = boosts_test::StartAt(2, true);
    ASSERT_NE(rig, nullptr);
    WorldMainForm* form = GameManager::Instance()->mainform;
    ASSERT_NE(form, nullptr);
    MainFormSlot* slot = form->Slot(FreeCashSlot::SlotName);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->IsShown());
    ASSERT_EQ(FreeCashOffer::Current(), 1200);

    // Opening pays at once, and the payment is on disk while the icons are still in the air.
    const std::int64_t before = Cash();
    form->PressSlot(FreeCashSlot::SlotName);
    ASSERT_TRUE(rig->RunUntil([] { return Dialog() != nullptr; }, 120));
    EXPECT_EQ(Cash(), before + 1200);
    EXPECT_GT(CurrencyFlyEffect::Instance()->Flying(), 0);
    EXPECT_EQ(CashOnDisk(rig->DataFolder()), before + 1200) << "a kill during the flight loses nothing";

    // The advert pays the same once more and the form goes at once; a second reward pays nothing.
    FreeCashDialog* dialog = Dialog();
    dialog->OnAdRewarded();
    dialog->OnAdRewarded();
    rig->Frames(3);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Cash(), before + 2400);
    EXPECT_EQ(CashOnDisk(rig->DataFolder()), before + 2400);
    rig->Frames(120);
    EXPECT_EQ(Cash(), before + 2400) << "the landing icons add nothing more";

    // Gone for a minute, then back with its slide.
    EXPECT_FALSE(slot->IsShown());
    EXPECT_TRUE(form->SlotPart<FreeCashSlot>()->IsComingBack());
    ASSERT_FALSE(boosts_test::RunUntilCoarse(
        *rig, [&] { return slot->IsShown(); }, 58));
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        *rig, [&] { return slot->IsShown(); }, 4));
    rig->Frames(60);
    EXPECT_EQ(slot->Rect().GetAnchoredPosition(), slot->Home());

    // Closing pays nothing beyond the opening's payment, and a second close changes nothing.
    const std::int64_t again = Cash();
    form->PressSlot(FreeCashSlot::SlotName);
    ASSERT_TRUE(rig->RunUntil([] { return Dialog() != nullptr; }, 120));
    Dialog()->OnClickClose();
    Dialog()->OnClickClose();
    rig->Frames(60);
    EXPECT_EQ(Cash(), again + 1200);
    EXPECT_FALSE(slot->IsShown());

    // A spot shrunk to nothing is out of sight and offers nothing.
    GameManager::Instance()->GetPriceFloorByID(SectionFloor)->GetTransform().SetLocalScale({});
    EXPECT_NE(FreeCashOffer::Current(), 1200);
}
