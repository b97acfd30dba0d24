// The user proxy: a new player's model, stage and currency rules, the packed guide status, per-stage
// statistics, and the migrations of old players by their first-launch version.
#include "EconomyFixture.h"

#include <limits>

#include "engine/core/GameObject.h"

#include "game/core/Constant.h"
#include "game/datatables/DRSkin.h"
#include "game/datatables/DRTransportation.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/economy/UserProxy.h"
#include "game/resources/AutoDestroy.h"
#include "game/resources/WorldLevel.h"

using namespace Quindle;
using economy_test::EconomyTest;

namespace
{

class Game_UserProxy : public EconomyTest
{
protected:
    UserProxy& User() { return *ProxyManager::Get<UserProxy>(); }
};

} // namespace

TEST_F(Game_UserProxy, ANewPlayerIsStoredWithTheStartingProfile)
{
    Start();
    EXPECT_TRUE(User().IsNewUser());
    Run(0.5);
    const auto json = Json("UserProxy");
    EXPECT_EQ(json["Level"], 1);
    EXPECT_EQ(json["MaxLevel"], 1);
    EXPECT_EQ(json["UserPlayLevel"], 1);
    EXPECT_EQ(json["PossessTransports"], nlohmann::json::array({0}));
    EXPECT_EQ(json["PossesSkins"], nlohmann::json::array({11}));
    EXPECT_EQ(json["IsShowStarPop"], true);
    EXPECT_EQ(json["IsShake"], true);
    EXPECT_EQ(json["AllLevelSuccessPaid"].size(), 9u) << "one more entry than the 8 stage rows";

    Restart();
    EXPECT_FALSE(User().IsNewUser());
}

TEST_F(Game_UserProxy, StageChangesAnnounceTheNewStage)
{
    StoreUser(5, 5);
    Start();
    Run(0.5);
    std::vector<int> heard;
    EventManager::Instance().AddEventListener(Constant::Event::LevelChange, [&heard](const EventArgList& args)
                                              { heard.push_back(args[0].AsInt()); });
    User().AddLevel(1);
    EXPECT_EQ(heard, std::vector<int>{6});
    EXPECT_EQ(User().MaxLevel(), 6);
    Run(1.0);
    EXPECT_EQ(Json("UserProxy")["Level"], 5) << "AddLevel writes nothing by itself";
    User().SetLevel(3);
    EXPECT_EQ(User().MaxLevel(), 6);
    Run(0.5);
    EXPECT_EQ(Json("UserProxy")["Level"], 3);
    EXPECT_EQ(heard, (std::vector<int>{6, 3}));
}

// The effects that go with a level (coins flying, popping numbers) read the player's stage: a stage change
// clears them at once, and those not tied to a stage wait out their delay.
TEST_F(Game_UserProxy, TheStageIsTheWorldLevelThatSelfRemovingEffectsFollow)
{
    StoreUser(3, 3);
    Start();
    EXPECT_EQ(WorldLevel::Current(), 3);
    engine::GameObject* effect = engine::GameObject::Create("LevelEffect");
    effect->AddComponent<AutoDestroy>().delayTime = 100;
    engine::GameObject* lasting = engine::GameObject::Create("LastingEffect");
    auto& keep = lasting->AddComponent<AutoDestroy>();
    keep.delayTime = 100;
    keep.changelevdestroy = false;
    engine::Ref<engine::GameObject> e(effect), l(lasting);
    Run(0.3);
    ASSERT_TRUE(e) << "its delay has not run out";

    User().AddLevel(1);
    EXPECT_EQ(WorldLevel::Current(), 4);
    Run(0.2);
    EXPECT_FALSE(e) << "the stage changed: it goes at once";
    EXPECT_TRUE(l);

    ProxyManager::DestroyInstance();
    EXPECT_EQ(WorldLevel::Current(), 0) << "no player, no level";
}

TEST_F(Game_UserProxy, SpendingRefusesWhatIsNotThereAndTheTicketGuideIsDueOnce)
{
    Start();
    User().AddDiamond(9);
    EXPECT_FALSE(User().UseDiamond(10, StoreSourceType::BossUpgrade));
    EXPECT_EQ(User().Diamond(), 9);
    EXPECT_TRUE(User().UseDiamond(9, StoreSourceType::BossUpgrade));
    EXPECT_EQ(User().Diamond(), 0);

    User().AddVideoTicket(1, VideoTicketTransferType::GetBoxOfDiamond);
    EXPECT_FALSE(User().UseTicket(2, VideoTicketTransferType::CBeltUpgrade));
    EXPECT_EQ(engine::Preferences::GetInt(UserProxy::kHasShowVideoTicketGuideDialog), 0);
    EXPECT_TRUE(User().UseTicket(1, VideoTicketTransferType::CBeltUpgrade));
    EXPECT_EQ(engine::Preferences::GetInt(UserProxy::kHasShowVideoTicketGuideDialog), 1);

    // Earned-cash totals of the upper floors pass 32 bits, and stop at the top of 64 instead of wrapping.
    User().AddEarnCoin(2'000'000'000);
    User().AddEarnCoin(2'000'000'000);
    EXPECT_EQ(User().SumEarnCoin(), 4'000'000'000);
    User().AddEarnCoin(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(User().SumEarnCoin(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(Game_UserProxy, PackedGuideStatusAndPerStageStatistics)
{
    Start();
    User().SetNewUserGuideStatus(1203);
    EXPECT_TRUE(User().CheckNewUserGuideStatus(3, 1, 100));
    EXPECT_FALSE(User().CheckNewUserGuideStatus(4, 1, 100));
    EXPECT_TRUE(User().CheckNewUserGuideStatusAtLeast(2, 1, 100));
    EXPECT_FALSE(User().CheckNewUserGuideStatus(3, 0, 100)) << "a zero limit is refused, not divided by";
    User().CompleteNewUserGuide(3, 1, 100);
    EXPECT_EQ(User().userModel().newUserGuideStatus, 1204);
    User().CompleteNewUserGuide(3, 1, 100);
    EXPECT_EQ(User().userModel().newUserGuideStatus, 1204) << "only the step that is due moves";

    User().SaveLevelIncomeRate(3, 60);
    EXPECT_EQ(User().GetLevelIncomeRate(3), 60);
    EXPECT_EQ(User().GetLevelIncomeRate(4), 0) << "beyond the list";
    EXPECT_EQ(User().GetLevelIncomeRate(0), 0);
    User().AddLevelTime(2, 30);
    User().AddLevelTime(2, 5);
    EXPECT_EQ(User().GetLevelTime(2), 35.0f);
    EXPECT_EQ(User().userModel().LevelTime->size(), 2u) << "grown with zeros up to the stage";
}

TEST_F(Game_UserProxy, LooksFallBackToTheFirstRow)
{
    Start();
    User().UseSkin(7);
    const DRSkin* skin = User().GetCurrentSkin();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->Id(), 0);
    EXPECT_EQ(User().userModel().UsingSkin, 0);
    // A skin is found by its id, which may lie beyond the number of rows.
    User().UseSkin(11);
    ASSERT_NE(User().GetCurrentSkin(), nullptr);
    EXPECT_EQ(User().GetCurrentSkin()->Id(), 11);
    EXPECT_EQ(User().userModel().UsingSkin, 11);
    // So is a vehicle (21, of the same two-row table shape); an unknown one falls back to the first row.
    User().UseTransportation(21);
    ASSERT_NE(User().GetCurrentTransport(), nullptr);
    EXPECT_EQ(User().GetCurrentTransport()->Id(), 21);
    EXPECT_EQ(User().userModel().UsingTransport, 21);
    User().UseTransportation(1);
    ASSERT_NE(User().GetCurrentTransport(), nullptr);
    EXPECT_EQ(User().GetCurrentTransport()->Id(), 0);
    EXPECT_EQ(User().userModel().UsingTransport, 0);
    User().AddSkin(11);
    User().AddSkin(12);
    User().RemoveSkin(11);
    EXPECT_EQ(*User().userModel().PossesSkins, std::vector<int>{12});
}

// The renumbering of old players' stages, by first-launch version.
TEST_F(Game_UserProxy, OldPlayersAreRenumberedOnceByTheirFirstVersion)
{
    struct Case
    {
        const char* version;
        int level;
        int after; // the stage after the first world start
        bool lv2;  // the first step ran
        bool v357; // the second step ran
    };
    const Case cases[] = {
        {"3.5.0", 3, 2, true, true},    // both: 3 -> 2 (reset), then kept at 2 (reset again)
        {"3.5.0", 6, 6, true, true},    // 6 -> 5, then 5 -> 6
        {"3.5.5", 6, 7, false, true},   // only the second: 6 -> 7
        {"3.5.5", 7, 7, false, true},   // capped at 7
        {"3.10.0", 6, 6, false, false}, // newer than 3.5.7 (3100 without its dots, but 3.10 > 3.5)
        {"1.10.2", 6, 6, true, true},   // older than 3.5.0 (1102 without its dots)
        {"5.2.0", 4, 4, false, false},
        // Nobody recorded the first version: nothing is renumbered or cleared.
        {"1.0.0", 3, 3, false, false},
        {"", 6, 6, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.version) + " at stage " + std::to_string(c.level));
        engine::Preferences::DeleteAll();
        StoreUser(c.level, c.level, c.version);
        Start();
        ProxyManager::Get<CBeltLevelProxy>()->SetDataLevelUp(5);
        User().ProcessOldUserBeforeCombineLv2();
        EXPECT_EQ(User().Level(), c.after);
        EXPECT_EQ(engine::Preferences::GetInt(UserProxy::kHasProcessOldUserBeforeCombineLv2), c.lv2 ? 1 : 0);
        EXPECT_EQ(engine::Preferences::GetInt(UserProxy::kHasProcessOldUserBeforeCombineV357),
                  c.v357 ? 1 : 0);
        if (c.v357)
        {
            EXPECT_EQ(ProxyManager::Get<CBeltLevelProxy>()->cBLevelModel().CBeltCDataList.size(), 0u)
                << "the stage's line levels start again";
        }
        // The renumbered stage was written with its markers; a later start does not renumber again.
        engine::Preferences::Close();
        ASSERT_TRUE(engine::Preferences::Open(dir.Path()));
        Start();
        EXPECT_EQ(User().Level(), c.after);
        User().ProcessOldUserBeforeCombineLv2();
        EXPECT_EQ(User().Level(), c.after);
    }
}

TEST_F(Game_UserProxy, FinishedStagesGetTheirLiftPaymentsFromTheirLayouts)
{
    StoreUser(3, 3);
    Put("UserProxy", R"({"Level":3,"MaxLevel":3,"AllLevelSuccessPaid":[0,0,500,0]})");
    engine::Preferences::SetInt(UserProxy::LiftPaidAtItsStageKey, 1); // kept as today's saves keep it
    StageLayout one;
    one.SuccessItemCount = 120;
    StageLayout two;
    two.SuccessItemCount = 900;
    stageLayouts = {{1, one}, {2, two}};
    Start();
    ProxyManager::CheckAndCreateOldSave();
    EXPECT_EQ(User().AllLevelSuccessPaid()[1], 120);
    EXPECT_EQ(User().AllLevelSuccessPaid()[2], 500) << "a paid entry is kept";
    EXPECT_EQ(User().AllLevelSuccessPaid()[3], 0) << "the current stage is not finished";
}

TEST_F(Game_UserProxy, AnOlderSavesLiftPaymentsMoveUpToTheirOwnStageOnce)
{
    // Saves made before kept the lift of stage n at entry n - 1: floor 1's and 2's lifts paid, 40 towards
    // floor 3's.
    StoreUser(3, 3);
    Put("UserProxy", R"({"Level":3,"MaxLevel":3,"AllLevelSuccessPaid":[100,120,40,0]})");
    StageLayout one;
    one.SuccessItemCount = 100;
    StageLayout two;
    two.SuccessItemCount = 120;
    stageLayouts = {{1, one}, {2, two}};
    Start();
    ProxyManager::CheckAndCreateOldSave();
    const auto moved = std::vector<std::int64_t>(User().AllLevelSuccessPaid().begin(),
                                                 User().AllLevelSuccessPaid().begin() + 4);
    EXPECT_EQ(moved, (std::vector<std::int64_t>{0, 100, 120, 40})) << "each at its own stage, nothing lost";
    User().SetLiftPaid(3, 60);
    Restart();
    ProxyManager::CheckAndCreateOldSave();
    EXPECT_EQ(User().AllLevelSuccessPaid()[3], 60) << "moved once, not at every start";
    EXPECT_EQ(User().AllLevelSuccessPaid()[2], 120);

    // A new player's save starts in today's shape: nothing to move.
    engine::Preferences::DeleteAll();
    Start();
    ProxyManager::CheckAndCreateOldSave();
    EXPECT_TRUE(engine::Preferences::GetInt(UserProxy::LiftPaidAtItsStageKey, 0) != 0);
    User().SetLiftPaid(1, 7);
    EXPECT_EQ(User().AllLevelSuccessPaid()[1], 7);
    EXPECT_EQ(User().AllLevelSuccessPaid()[0], 0);
}
