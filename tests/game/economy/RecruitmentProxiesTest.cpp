// The recruitment proxies: porters of the current stage and their steps, crew upgrade levels and effects,
// the mega overseer count, and the stored models with their defaults.
#include "EconomyFixture.h"

#include "game/core/Constant.h"
#include "game/economy/NewRecruitmentProxy.h"
#include "game/economy/RecruitmentProxy.h"

using namespace Quindle;
using economy_test::EconomyTest;
using Step = RecruitmentProxy::RecruitmentUpgradeType;

namespace
{

// Two proxies are driven here through their public calls, Porters() and Crew(), on a stage that is
// stored before Start(). The tests first check the answers in memory, then let the game run for
// half a second and read the JSON that was saved. Row counts and level limits depend on the stage,
// so a new stage has to be stored and the game restarted before they change.
class Game_RecruitmentProxies : public EconomyTest
{
protected:
    RecruitmentProxy& Porters() { return *ProxyManager::Get<RecruitmentProxy>(); }
    NewRecruitmentProxy& Crew() { return *ProxyManager::Get<NewRecruitmentProxy>(); }
};

} // namespace

TEST_F(Game_RecruitmentProxies, APorterIsRecruitedThenGetsItsCartAndShoes)
{
    StoreUser(2, 2);
    Start();
    const auto& list = Porters().recruitmentModel().AiPorterDataList;
    ASSERT_EQ(list.size(), 3u) << "the stage's three rows";
    for (const auto& porter : list)
    {
        EXPECT_TRUE(porter.IsLock);
        EXPECT_EQ(porter.PushCartLevel + porter.ShoesLevel + porter.PaidPrice, 0);
    }
    EXPECT_EQ(Porters().GetCurrentLevelPorterNum(), 3);
    const Step steps[] = {Step::Porter, Step::Capacity, Step::Speed};
    // The step that is due is read before UpgardeSuccess moves the porter on, so each pass sees
    // the next one. After the third pass nothing is left and IsMax turns true.
    for (Step step : steps)
    {
        const auto info = Porters().GetUpgardeNextInfo(2);
        EXPECT_FALSE(info.IsMax);
        EXPECT_EQ(info._RecruitmentUpgradeType, step);
        EXPECT_GT(info.Price, 0);
        Porters().UpgardeSuccess(2);
    }
    EXPECT_TRUE(Porters().GetUpgardeNextInfo(2).IsMax);
    EXPECT_EQ(Porters().GetAiPorterData(99)->PorterId, 1) << "an unknown porter falls back to the first";
    // The change reaches the store only after some game time. Porter 2 stands at index 1, its cart
    // and shoes each one level up.
    Run(0.5);
    EXPECT_EQ(Json("RecruitmentProxy")["AiPorterDataList"][1],
              nlohmann::json::parse(R"({"PorterId":2,"IsLock":false,"PushCartLevel":1,"ShoesLevel":1,
                                        "PaidPrice":0,"TempLevel":0})"));
}

TEST_F(Game_RecruitmentProxies, MegaOverseersCountAndAnOldPermanentOverseerCountsAsOne)
{
    // Set before Start(), so the proxy finds the old flag when it first counts.
    ProxyManager::Settings().SetBool(Constant::Config::AD_HasPermanentOverseer, true);
    Start();
    EXPECT_EQ(Porters().IAPMegaOverseerNum(), 1);
    // The setter replaces the count and does not add to it: 1 followed by 9 is 9, still below the
    // limit of 10.
    Porters().SetIAPMegaOverseerNum(9);
    EXPECT_FALSE(Porters().IsIAPMegaOverseerNumMax());
    Porters().SetIAPMegaOverseerNum(10);
    EXPECT_TRUE(Porters().IsIAPMegaOverseerNumMax());
}

TEST_F(Game_RecruitmentProxies, CrewLevelsLimitsAndEffects)
{
    // A save that exists but has no crew data: the optional stays empty and a level reads as 0.
    Put("NewRecruitmentProxy", "{}");
    StoreUser(4, 4);
    Start();
    EXPECT_FALSE(Crew().newRecruitmentModel()._NewRecruitmentData.has_value());
    EXPECT_EQ(Crew().GetCurrentUpgradeLevel(RecruitmentUpgradeType::OverSeerSpeed), 0);
    // The first call also has to create the missing data; the second brings this type to 2 while
    // the others stay at 0, as the JSON below shows.
    Crew().SetDataLevelUp(RecruitmentUpgradeType::AIPorterCapacity);
    Crew().SetDataLevelUp(RecruitmentUpgradeType::AIPorterCapacity);
    EXPECT_EQ(Crew().GetCurrentLevelEffectValue(RecruitmentUpgradeType::AIPorterCapacity, false), 10);
    // The speed level is still 0 in both calls, so the flag alone makes the difference between 50
    // and 0.
    EXPECT_EQ(Crew().GetCurrentLevelEffectValue(RecruitmentUpgradeType::AIPorterSpeed, true), 50);
    EXPECT_EQ(Crew().GetCurrentLevelEffectValue(RecruitmentUpgradeType::AIPorterSpeed, false), 0);
    EXPECT_EQ(Crew().GetMaxLevel(RecruitmentUpgradeType::AIPorterNum), 4);
    EXPECT_EQ(Crew().GetMaxLevel(RecruitmentUpgradeType::OverSeerNum), 3);
    EXPECT_EQ(Crew().GetMaxLevel(RecruitmentUpgradeType::AIPorterSpeed), 3);
    Run(0.5);
    EXPECT_EQ(Json("NewRecruitmentProxy")["_NewRecruitmentData"],
              nlohmann::json::parse(R"({"AIPorterNum":0,"AIPorterSpeed":0,"AIPorterCapacity":2,
                                        "OverSeerNum":0,"OverSeerSpeed":0})"));
    // Clearing takes the data away altogether: null is stored, not a set of zeros.
    Crew().ClearNewRecruitmentProxyData();
    Run(0.5);
    EXPECT_TRUE(Json("NewRecruitmentProxy")["_NewRecruitmentData"].is_null());

    // The same two limits were 4 and 3 at stage 4; at stage 9 they are 6 and 5.
    StoreUser(9, 9);
    Restart();
    EXPECT_EQ(Crew().GetMaxLevel(RecruitmentUpgradeType::AIPorterNum), 6);
    EXPECT_EQ(Crew().GetMaxLevel(RecruitmentUpgradeType::OverSeerNum), 5);
}
