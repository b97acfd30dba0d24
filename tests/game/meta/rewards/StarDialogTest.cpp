// The star dialog: the diamond bonus for a floor's cash, none on the arrival at floor 2; Continue pays the
// stars and the bonus once, on disk before the icons land, marks the dialog shown and goes on with the
// world's start, also when there was nothing to pay.
#include <gtest/gtest.h>

#include "../../startup/StartupRig.h"
#include "../../world/boosts/BoostsRig.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/economy/UserProxy.h"
#include "game/meta/rewards/StarDialog.h"
#include "game/ui/UIComponentExtend.h"

using namespace Quindle;

namespace
{

TEST(Game_StarDialog, TheBonusIsADiamondForEachLiftPriceOfCashFromOneToFifty)
{
    struct Case
    {
        std::int64_t cash, price;
        int diamonds;
    };
    const Case cases[] = {{1234, 500, 2}, {100, 500, 1}, {100000, 500, 50},
                          {100, 0, 1},    {0, 500, 1},   {std::int64_t(1) << 40, 3, 50}};
    for (const Case& c : cases)
        EXPECT_EQ(StarDialog::DiamondBonus(c.cash, c.price), c.diamonds) << c.cash << " / " << c.price;
}

class Game_StarDialogPays : public ::testing::Test
{
protected:
    // A player who has just come up to `level` with the floor below's stars and cash still to be paid.
    static std::unique_ptr<test::StartupRig> Arrived(int level, int stars, std::int64_t cash)
    {
        test::StartupSettings settings;
        const std::string n = std::to_string(level);
        settings.strings.push_back(
            {"UserProxy", "{\"Level\":" + n + ",\"MaxLevel\":" + n +
                              ",\"IsShowStarPop\":false,\"Star\":5,\"CurrentStar\":" + std::to_string(stars) +
                              ",\"CurrentEarnCoin\":" + std::to_string(cash) + "}"});
        settings.strings.push_back({"ActivateVersion", "5.2.0"});
        settings.ints.push_back({"StoryShow_IsStoryShowLevel2", 1});
        settings.ints.push_back({"AD_ISVIP_FLAG", 1});
        return std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, settings);
    }
    static StarDialog* Dialog()
    {
        // The UI comes with the start-up's first frames: none before it.
        framework::UIManager* ui = GameEntry::UI();
        return ui ? dynamic_cast<StarDialog*>(UIComponentExtend::GetUIForm(*ui, UIFormType::StarDialog))
                  : nullptr;
    }
    static bool WorldPlaying()
    {
        GameManager* gm = GameManager::Instance();
        return gm && gm->gameState() == GameState::Playing;
    }
};

TEST_F(Game_StarDialogPays, ContinuePaysTheStarsAndTheBonusOnceAndTheWorldGoesOn)
{
    auto rig = Arrived(3, 4, 1'000'000);
    ASSERT_TRUE(rig->RunUntil([] { return Dialog() != nullptr; }, 1200)) << "the world's start opens it";
    rig->Frames(60);
    StarDialog* dialog = Dialog();
    EXPECT_FALSE(WorldPlaying()) << "the world waits for the dialog";
    EXPECT_EQ(dialog->StarCount(), 4);
    EXPECT_EQ(dialog->DiamondCount(), 50);
    UserProxy& user = *ProxyManager::Get<UserProxy>();
    const int diamonds = user.Diamond();

    dialog->ContinueBtnDidClick();
    dialog->ContinueBtnDidClick();
    EXPECT_EQ(user.Star(), 9);
    EXPECT_EQ(user.Diamond(), diamonds + 50);
    EXPECT_TRUE(user.IsShowStarPop()) << "paid: it does not come back";
    EXPECT_EQ(user.CurrentEarnCoin(), 0);
    EXPECT_EQ(user.CurrentStar(), 0);
    // The home land pops up after it (the world's start goes on from there).
    ASSERT_TRUE(rig->RunUntil(
        [] { return UIComponentExtend::HasUIForm(*GameEntry::UI(), UIFormType::HomeLandDialog); }, 600));
    EXPECT_EQ(user.Star(), 9);
    EXPECT_EQ(user.Diamond(), diamonds + 50) << "the icons landing add nothing";
}

TEST_F(Game_StarDialogPays, OnFloorTwoItPaysStarsOnlyAndWithNothingToPayItStillGoesOn)
{
    {
        auto rig = Arrived(2, 3, 1'000'000);
        ASSERT_TRUE(rig->RunUntil([] { return Dialog() != nullptr; }, 1200));
        rig->Frames(60);
        EXPECT_EQ(Dialog()->DiamondCount(), 0) << "no bonus on the first arrival at floor 2";
    }
    // A floor left with no star won and no cash: Continue still closes it and the world's start goes on (to
    // the home land).
    auto rig = Arrived(2, 0, 0);
    ASSERT_TRUE(rig->RunUntil([] { return Dialog() != nullptr; }, 1200));
    rig->Frames(60);
    Dialog()->ContinueBtnDidClick();
    EXPECT_TRUE(rig->RunUntil(
        [] {
            return Dialog() == nullptr &&
                   UIComponentExtend::HasUIForm(*GameEntry::UI(), UIFormType::HomeLandDialog);
        },
        600));
    EXPECT_TRUE(ProxyManager::Get<UserProxy>()->IsShowStarPop());
}

} // namespace
