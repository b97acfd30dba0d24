// The A/B registry and remote configuration: registration, forced and saved groups, the SDK's answers,
// switches that steer features, and remote values over their defaults.
#include "ServicesFixture.h"

#include <fstream>

#include "engine/storage/Preferences.h"
#include "game/economy/UserProxy.h"
#include "game/services/ExperimentSwitches.h"
#include "game/services/sdk/RemoteConfigManager.h"
#include "game/ui/forms/LaunchPage.h"
#include "sdk/bridge/LocalMakerSdk.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"

using namespace Quindle;
using namespace services_test;

namespace
{
class Game_ABTest : public ServicesTest
{
};
} // namespace

TEST_F(Game_ABTest, ElevenTestsWithTheirBitsInRegistrationOrder)
{
    StartServices();
    const auto tests = ABTestManager::Tests();
    ASSERT_EQ(tests.size(), 11u);
    for (std::size_t i = 0; i < tests.size(); ++i)
        EXPECT_EQ(tests[i]->div_bit, 2 << i);
    EXPECT_EQ(tests.front()->diversion, "DIV_CLIENT_ORDER_v310");
    EXPECT_EQ(tests.back()->diversion, "DIV_CANDY_GAME");
}

TEST_F(Game_ABTest, ForcedGroupsWinOverSavedOnesWhichWinOverTheSdk)
{
    StartServices();
    auto& maker = services->Maker();
    maker.SetParam("param_client_order_v310", "1");
    EXPECT_TRUE(ABTestManager::HasClientOrder());
    EXPECT_EQ(ProxyManager::Settings().GetInt("SAVE_DIV_CLIENT_ORDER_v310"), 1);
    // A later answer of the SDK does not move a saved group.
    maker.SetParam("param_client_order_v310", "0");
    EXPECT_TRUE(ABTestManager::HasClientOrder());
    ABTestManager::SetDebugABTEST("DIV_CLIENT_ORDER_v310", 0);
    EXPECT_FALSE(ABTestManager::HasClientOrder());
    EXPECT_EQ(ABTestManager::GetDebugABTEST("DIV_CLIENT_ORDER_v310"), 0);
    EXPECT_EQ(ABTestManager::GetDebugABTEST("DIV_UNKNOWN"), -1);
    // Two reads trigger the diversion once and ask twice.
    ABTestManager::HasFreeCashGiftV350();
    ABTestManager::HasFreeCashGiftV350();
    EXPECT_EQ(maker.Diversions("DIV_FREE_CASH_UNLOCK_PRICE_V350_0830"), 1);
    // Not a whole number: the control group.
    maker.SetParam("DIV_BOSS_CASH_BAG_TIME_V339_0823_VALUE", "maybe");
    EXPECT_FALSE(ABTestManager::IsBossOfCashNewTimeV339());
}

TEST_F(Game_ABTest, ANewStartReadsItsOwnForcedGroupsAndAsksItsOwnSdk)
{
    // One start without a forced group reads the control group and triggers the diversion.
    StartServices();
    EXPECT_FALSE(ABTestManager::HasFreeCashGiftV350());
    EXPECT_EQ(services->Maker().Diversions("DIV_FREE_CASH_UNLOCK_PRICE_V350_0830"), 1);
    // The next start in the same process, a tester's player forced into the group, with new services.
    engine::Preferences::SetInt("TEST_DIV_FREE_CASH_UNLOCK_PRICE_V350_0830", 1);
    services.reset();
    StartServices();
    EXPECT_TRUE(ABTestManager::HasFreeCashGiftV350()) << "the forced group of this start";
    // A start whose player has no forced group any more is back on its own SDK's answer.
    engine::Preferences::DeleteKey("TEST_DIV_FREE_CASH_UNLOCK_PRICE_V350_0830");
    services.reset();
    StartServices();
    EXPECT_FALSE(ABTestManager::HasFreeCashGiftV350());
    EXPECT_EQ(services->Maker().Diversions("DIV_FREE_CASH_UNLOCK_PRICE_V350_0830"), 1) << "its SDK is asked";
}

TEST_F(Game_ABTest, SwitchesAndGroupsSteerFeatures)
{
    StartServices();
    services->Maker().SetParam("param_new_level_2_v512", "2");
    services->Maker().SetParam("div_new_level_3_exp_v330", "1");
    EXPECT_EQ(ABTestManager::GetLevelConfigId(112003), 112005);
    EXPECT_EQ(ABTestManager::GetLevelConfigId(11003), 111003);
    EXPECT_EQ(ABTestManager::GetLevelConfigId(5), 5);
    services->Maker().SetParam("param_candy_game", "1");
    const std::pair<const char*, bool> versions[] = {{"5.1.2", false}, {"1.0.0", false},  {"5.2.0", true},
                                                     {"", true},       {"4.10.0", false}, {"5.1.10", true},
                                                     {"5.10", true},   {"0.9", false}};
    for (const auto& [version, on] : versions)
    {
        engine::Preferences::SetString("ActivateVersion", version);
        EXPECT_EQ(ABTestManager::EnableThreeMatch(), on) << version;
    }
    EXPECT_TRUE(ExperimentSwitches::Instance().UseNewCandyStyle());
    EXPECT_EQ(ExperimentSwitches::Instance().PassLevelRewardGroup(), SwitchGroup::Ref);
    EXPECT_EQ(engine::Preferences::GetInt("div_pass_level_1017", -1), 0);
    EXPECT_FALSE(ABTestManager::GetIsRewardPropFirstFree(RewardPropFirstFreeType::InfiniteStack) &&
                 User().Level() != 1);
}

TEST_F(Game_ABTest, ANewPlayerOfThisBuildGetsTheMatch3GameUnlessTheServiceSaysOtherwise)
{
    // The launch page stores the build's own version as the first one.
    engine::Preferences::SetString("ActivateVersion", LaunchPage::ApplicationVersion());
    StartServices();
    EXPECT_TRUE(ABTestManager::EnableThreeMatch()) << LaunchPage::ApplicationVersion();
    services->Maker().SetParam("param_candy_game", "0");
    EXPECT_FALSE(ABTestManager::EnableThreeMatch());
    engine::Preferences::DeleteKey("ActivateVersion");
}

TEST_F(Game_ABTest, RemoteValuesOverrideTheDefaultsOnceFetched)
{
    std::ofstream(dir.Path() / sdk::remoteconfig::LocalRemoteConfig::kFileName)
        << R"({"kInterstitialAdsInterval": "45", "kDefaultPower": "45.5", "kEvaluationShouldShow": ""})";
    StartServices();
    RemoteConfigManager* config = RemoteConfigManager::Instance();
    EXPECT_EQ(config->InterstitialAdsInterval(), 60);
    EXPECT_EQ(config->GetStringValue("kInterstitialAdsInterval"), "");
    Frames(1);
    EXPECT_EQ(config->InterstitialAdsInterval(), 45);
    EXPECT_EQ(config->DefaultPower(), 30);
    EXPECT_NE(config->EvaluationShouldShow().find("android"), std::string::npos);
    RemoteConfigManager::DestoryInstance();
}

// The maker's answers file keeps a group number as it is written, however large: read as a signed number
// 18446744073709551615 would wrap to -1, a group of its own.
TEST_F(Game_ABTest, TheMakersAnswersKeepTheirNumbersAsWritten)
{
    std::ofstream(dir.Path() / sdk::bridge::LocalMakerSdk::kFileName)
        << R"({"ab": {"param_big": 18446744073709551615, "param_negative": -3, "param_text": "2"}})";
    StartServices();
    sdk::bridge::IABTestManager& ab = services->Maker().abtest();
    EXPECT_EQ(ab.getParamStringValue("param_big", "0"), "18446744073709551615");
    EXPECT_EQ(ab.getParamStringValue("param_negative", "0"), "-3");
    EXPECT_EQ(ab.getParamStringValue("param_text", "0"), "2");
    EXPECT_EQ(services->Maker().FileError(), "");
}

// A damaged override file is refused whole, with where it is wrong; the defaults stay in force.
TEST_F(Game_ABTest, ADamagedRemoteConfigurationIsRefusedWithWhereItIsWrong)
{
    const struct
    {
        const char* text;
        const char* said;
    } files[] = {
        {R"({"kInterstitialAdsInterval": 1e400})", "line 1, column 30: number overflow"},
        {R"({"kInterstitialAdsInterval": NaN})", "line 1, column 30: syntax error"},
        {R"({"kInterstitialAdsInterval": "45", "kDefault)", "line 1, column 45: syntax error"},
        {R"({"kInterstitialAdsInterval": "45", "kInterstitialAdsInterval": "50"})",
         "\"kInterstitialAdsInterval\" is given twice"},
        {R"({"kInterstitialAdsInterval": null})", "has no value"},
        {"[45]", "not a JSON object"},
    };
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.text);
        std::ofstream(dir.Path() / sdk::remoteconfig::LocalRemoteConfig::kFileName) << file.text;
        StartServices();
        RemoteConfigManager* config = RemoteConfigManager::Instance();
        Frames(1);
        EXPECT_EQ(config->FetchOutcome(), "failure");
        EXPECT_NE(config->FetchProblem().find(sdk::remoteconfig::LocalRemoteConfig::kFileName),
                  std::string::npos);
        EXPECT_NE(config->FetchProblem().find(file.said), std::string::npos) << config->FetchProblem();
        EXPECT_EQ(config->InterstitialAdsInterval(), 60);
        RemoteConfigManager::DestoryInstance();
        engine.RunFrames(1, 0.01);
    }
}
