// The reward box's offer reports a taken offer and a declined one in the order they happen: the click when
// the advert is asked for, the box's going when the reward arrives, and the offer's close once the dialog is
// gone; the box's going names no kind.
#include <gtest/gtest.h>

#include "BoostsRig.h"
#include "game/core/GameEntry.h"
#include "game/core/UIFormType.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/boosts/forms/ProductSystemRewardDialog.h"

using namespace Quindle;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;
using RewardType = ProductSystemRewardDialog::RewardType;

namespace
{

// Looks the form up afresh on each call, so the test holds no pointer across its closing. Null
// means no UI manager, no such form, or a form of another type.
ProductSystemRewardDialog* Offer()
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<ProductSystemRewardDialog*>(
                    UIComponentExtend::GetUIForm(*ui, UIFormType::ProductSystemRewardDialog))
              : nullptr;
}

// Names to pick out only: a set sorts them alphabetically, so the order under test has to come
// from the list that Recorded returns.
const std::set<std::string> OfferEvents = {"success_treasure_get_pop_show", "success_treasure_get_pop_click",
                                           "success_treasure_disappear", "success_treasure_get_pop_close"};

} // namespace

TEST(Game_RewardBoxOffer, ATakenAndADeclinedOfferAreReportedInTheOrderTheyHappen)
{
    const auto started = boosts_test::StartAt(2, true);
    ASSERT_NE(started, nullptr);
    test::StartupRig& rig = *started;
    boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::Watch});

    const struct
    {
        bool take;
        RewardType type;
        const char* kind;
        std::vector<std::string> order;
    } cases[] = {
        {true,
         RewardType::Overseer,
         "overseer",
         {"success_treasure_get_pop_show", "success_treasure_get_pop_click", "success_treasure_disappear",
          "success_treasure_get_pop_close"}},
        {false,
         RewardType::AIPorter,
         "porter",
         {"success_treasure_get_pop_show", "success_treasure_disappear", "success_treasure_get_pop_close"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        // The record keeps growing across the cases. If the first case leaves four events, the
        // second starts reading at index 4 and sees only its own.
        const std::size_t before = boosts_test::Recorded(OfferEvents).size();
        int taken = 0, declined = 0;
        ProductSystemRewardDialog::Data data;
        // Both callbacks write to locals of this round, so the offer has to be gone before the
        // round ends; the wait for a null Offer() below sees to that.
        data.ADAction = [&taken] { ++taken; };
        data.CloseAction = [&declined] { ++declined; };
        data.Type = c.type;
        ASSERT_TRUE(
            UIComponentExtend::OpenIfBuilt(UIFormType::ProductSystemRewardDialog, framework::UserData(data)));
        ASSERT_TRUE(rig.RunUntil([] { return Offer() != nullptr; }, 120));
        rig.Frames(40);
        ASSERT_TRUE(boosts_test::AdvertReady(rig));
        if (c.take)
            Offer()->btnAd->onClick.Invoke();
        else
            Offer()->OnDecline();
        ASSERT_TRUE(rig.RunUntil([] { return Offer() == nullptr; }, 12 * 60)) << "the offer closes";
        rig.Frames(4);
        // Exactly one callback runs, once: a taken offer gives 1 and 0, a declined one 0 and 1.
        EXPECT_EQ(taken, c.take ? 1 : 0);
        EXPECT_EQ(declined, c.take ? 0 : 1);

        const auto all = boosts_test::Recorded(OfferEvents);
        std::vector<std::string> order;
        for (std::size_t i = before; i < all.size(); ++i)
        {
            const auto& e = all[i];
            order.push_back(e["event"]);
            const auto& params = e["params"];
            if (e["event"] == "success_treasure_disappear")
            {
                EXPECT_FALSE(params.contains("kind"));
                // The values are texts, and a missing key reads as an empty string, which matches
                // neither "1" nor "0".
                EXPECT_EQ(params.value("get_reward", ""), c.take ? "1" : "0");
                EXPECT_EQ(params.value("touch", ""), "1");
            }
            else
                EXPECT_EQ(params.value("kind", ""), c.kind) << e.dump();
        }
        // Comparing whole lists catches a missing, repeated or swapped event alike; the declined
        // case also proves that no click is reported.
        EXPECT_EQ(order, c.order);
    }
}
