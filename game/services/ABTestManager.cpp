// The A/B registry.
#include "game/services/ABTestManager.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/core/VersionTool.h"
#include "game/services/PlayerAccount.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/sdk/Ivrel.h"

namespace Quindle
{

namespace
{
// Decides which experiment group the player is in and answers the feature questions that depend on
// it. InitAB fills a static registry and loads forced groups, and must run before any read.
// GetValue then resolves a key through the forced group, the saved group and the SDK, in that
// order, and the feature methods turn that number into a bool, an enum or a level id. Some answers
// are also cached for the run, so a changed group reaches them only after ResetRunCache. Forced
// groups live in Preferences; saved groups and player marks live in the settings.
const char* TypeName(RewardPropFirstFreeType type)
{
    switch (type)
    {
    // These names become part of saved keys, such as "GMData_PropFirstFree_JewelsCase"; a changed
    // name would make a used free turn read as unused.
    case RewardPropFirstFreeType::JewelsCase:
        return "JewelsCase";
    case RewardPropFirstFreeType::DoubleRevenue:
        return "DoubleRevenue";
    case RewardPropFirstFreeType::InfiniteStack:
        return "InfiniteStack";
    case RewardPropFirstFreeType::ToolGift:
        return "ToolGift";
    case RewardPropFirstFreeType::OverseerActivate:
        return "OverseerActivate";
    }
    return "Unknown";
}

// A parameter that is not a whole number keeps the player in the control group.
int ParseGroup(const std::string& text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses text that only starts with a number: "2" gives 2, while "2a", " 2", an
    // empty text and a number too large for int all give 0.
    if (ec != std::errc() || end != text.data() + text.size())
    {
        engine::Log::Warning("A/B parameter '" + text + "' is not a whole number; the control group is used");
        return 0;
    }
    return value;
}

// Key of a tester's forced group in Preferences, apart from the SAVE_ key that GetValue uses in
// the settings.
std::string TestKey(const std::string& diversion)
{
    return "TEST_" + diversion;
}
std::string SaveKey(const std::string& diversion)
{
    return "SAVE_" + diversion;
}
} // namespace

// Gives the test its own bit in s_abInitState. The count rises first, so the first test gets 1 <<
// 1 = 2 and bit 0 stays unused; the number of tests is limited by the width of an int. A diversion
// registered twice keeps its first data and its place in the order.
void ABTestManager::AddABTest(const std::string& diversion, const std::string& param, const std::string& name,
                              int expCount)
{
    ++s_bitCount;
    ABData data;
    data.div_bit = 1 << s_bitCount;
    data.diversion = diversion;
    data.paramname1 = param;
    data.name = name;
    data.expGroupCount = expCount;
    if (s_abMap.emplace(diversion, data).second) s_order.push_back(diversion);
}

void ABTestManager::InitAB()
{
    // Registers only into an empty registry, so a repeated start does not use up further bits.
    if (s_abMap.empty()) RegisterTests();
    // Each start reads the testers' forced groups again and asks the new services' diversions afresh: what an
    // earlier start in this process found (another player's settings, another SDK) never decides this one.
    s_abInitState = 0;
    // -1 stands for no forced group; 0 is a real one and forces the control group.
    for (auto& [key, data] : s_abMap)
        data.TEST_VALUE =
            engine::Preferences::HasKey(TestKey(key)) ? engine::Preferences::GetInt(TestKey(key), -1) : -1;
}

// Readers look tests up by these literal keys, so a key changed here must change there too, or
// GetValue logs an error and returns 0. The last argument is only stored; GetValue does not check
// an answer against it.
void ABTestManager::RegisterTests()
{
    AddABTest("DIV_CLIENT_ORDER_v310", "param_client_order_v310", "v310实时订单", 1);
    AddABTest("DIV_NEW_LEVEL_3_EXP_v330", "div_new_level_3_exp_v330", "v330第3.5关", 1);
    AddABTest("DIV_BOXOFCASH_NOFREE_FIRST_V335", "div_boxofcash_nofree_first_V335",
              "V335现金皮箱首次也不免费", 1);
    AddABTest("DIV_BOSS_CARRY_MAX_V338_0819", "DIV_BOSS_CARRY_MAX_VALUE_V338_0819", "V338老板搬运上限", 2);
    AddABTest("DIV_BOSS_CASH_BAG_TIME_V339_0823", "DIV_BOSS_CASH_BAG_TIME_V339_0823_VALUE",
              "现金皮箱CDAB实验", 1);
    AddABTest("DIV_FREE_CASH_UNLOCK_PRICE_V350_0830", "DIV_FREE_CASH_UNLOCK_PRICE_VALUE_V350_0830",
              "V350 卡住的位置免费送钱", 1);
    AddABTest("DIV_REMOVE_INTERSTITTIAL_V352_0915", "param_remove_interstitial_v352_0915", "V352 去插屏实验",
              1);
    AddABTest("DIV_AIPORTERANDOVERSEER_LEVEL_NUM_V509_2", "param_AiPorterAndOverseer_Level_Num_v509_2",
              "V509_2搬运工监工等级改为5级", 1);
    AddABTest("DIV_INTERSTITTIAL_EXP_V512", "param_Interstitial_Exp_v512", "V512_定时插屏验证", 2);
    AddABTest("DIV_NEW_LEVEL_2_V512", "param_new_level_2_v512", "V512第二关解锁数值", 3);
    AddABTest("DIV_CANDY_GAME", "param_candy_game", "三消游戏", 1);
}

std::vector<const ABTestManager::ABData*> ABTestManager::Tests()
{
    std::vector<const ABData*> out;
    // The pointers lead into map nodes, which stay in place when tests are added; they are valid
    // until ResetForTests clears the map.
    for (const std::string& key : s_order)
        out.push_back(&s_abMap.at(key));
    return out;
}

const ABTestManager::ABData* ABTestManager::Find(const std::string& diversion)
{
    const auto it = s_abMap.find(diversion);
    return it == s_abMap.end() ? nullptr : &it->second;
}

int ABTestManager::GetValue(const std::string& divKey, bool saveValue)
{
    const auto it = s_abMap.find(divKey);
    if (it == s_abMap.end())
    {
        engine::Log::Error("A/B test '" + divKey + "' is not registered; its control group is used");
        return 0;
    }
    ABData& data = it->second;
    // A forced group wins over a saved one and is not written to the settings, so lifting it
    // brings back the player's own group.
    if (data.TEST_VALUE >= 0) return data.TEST_VALUE;
    framework::SettingManager& settings = ProxyManager::Settings();
    // A player with a saved group returns here, without triggering the diversion or asking the
    // SDK.
    if (saveValue && settings.HasSetting(SaveKey(divKey))) return settings.GetInt(SaveKey(divKey));
    // The diversion is triggered before its parameter is read, and the test's bit keeps later
    // calls in this run from triggering it again.
    if ((s_abInitState & data.div_bit) == 0)
    {
        Ivrel::Instance().GetABTest().triggerDiversion(data.diversion);
        s_abInitState |= data.div_bit;
    }
    const int value = ParseGroup(Ivrel::Instance().GetABTest().GetParamStringValue(data.paramname1, "0"));
    // Fixes the group for later runs, including a 0 that came from the default or from unreadable
    // text.
    if (saveValue) settings.SetInt(SaveKey(divKey), value);
    return value;
}

void ABTestManager::SetDebugABTEST(const std::string& key, int value)
{
    const auto it = s_abMap.find(key);
    if (it == s_abMap.end()) return;
    // Changes the value in memory as well as in the store, so GetValue follows at once and the
    // next start finds it too. A negative value lifts the forcing.
    it->second.TEST_VALUE = value;
    engine::Preferences::SetInt(TestKey(key), value);
    engine::Preferences::Save();
}

int ABTestManager::GetDebugABTEST(const std::string& key)
{
    // -1 covers both an unregistered key and a test that is not forced.
    if (s_abMap.find(key) == s_abMap.end()) return -1;
    return engine::Preferences::GetInt(TestKey(key), -1);
}

int ABTestManager::InterstitialAdSuccessTime()
{
    return ProxyManager::Settings().GetInt("GMData_InterstitialAdSuccessTime", 0);
}

void ABTestManager::SetInterstitialAdSuccessTime(int value)
{
    ProxyManager::Settings().SetInt("GMData_InterstitialAdSuccessTime", value);
}

bool ABTestManager::IsPurchaseAnyItem()
{
    return ProxyManager::Settings().GetBool("GMData_IsPurchaseAnyItem", false);
}

void ABTestManager::SetIsPurchaseAnyItem(bool value)
{
    ProxyManager::Settings().SetBool("GMData_IsPurchaseAnyItem", value);
}

bool ABTestManager::GetIsRewardPropFirstFree(RewardPropFirstFreeType type)
{
    if (type == RewardPropFirstFreeType::InfiniteStack)
    {
        // For this prop only the player's level decides; the saved mark is not read.
        return PlayerAccount::Get().Level() == 1;
    }
    // In group 1 of the cash box test even the first gift is not free, whatever the mark says.
    if (type == RewardPropFirstFreeType::ToolGift && IsBoxOfCashNoFreeFirst()) return false;
    // The mark is true while the free turn is unused, so a missing key means still free.
    return ProxyManager::Settings().GetBool(std::string("GMData_PropFirstFree_") + TypeName(type), true);
}

void ABTestManager::SetRewardPropFirstFreeDone(RewardPropFirstFreeType type)
{
    const std::string key = std::string("GMData_PropFirstFree_") + TypeName(type);
    if (ProxyManager::Settings().GetBool(key, true)) ProxyManager::Settings().SetBool(key, false);
}

int ABTestManager::GetLevelConfigId(int levelConfigId)
{
    // The group is added to the id: group 0 keeps 112003 and group 2 gives 112005.
    // V512NewLevel2Exp limits the group to 0 to 3, so the result stays within 112003 to 112006.
    if (levelConfigId == 112003) return 112003 + static_cast<int>(V512NewLevel2Exp());
    if (levelConfigId == 11003) return IsV330NewLevel3() ? 111003 : 11003;
    return levelConfigId;
}

// The interval shrinks as more ads have been shown: 60 for counts up to 7, 55 for 8 to 13, 50 for
// 14 to 24, and 45 from 25 on.
int ABTestManager::GetAdsIntervalDiscriminationTime()
{
    const int n = InterstitialAdSuccessTime();
    if (n < 8) return 60;
    if (n <= 13) return 55;
    if (n <= 24) return 50;
    return 45;
}

bool ABTestManager::IsPartOfRewardPropsCanShow()
{
    return CPAdManager::Instance()->IsRewardedAdReady();
}

bool ABTestManager::IsV509_2AiPorterAndOverseerLevelNum()
{
    // The value set for tests is looked at only while the cache is empty, so it must be set before
    // the first read or be followed by ResetRunCache.
    if (!s_groupedSteps)
        s_groupedSteps = s_groupedStepsValue
                             ? *s_groupedStepsValue
                             : GetValue("DIV_AIPORTERANDOVERSEER_LEVEL_NUM_V509_2", true) == 1;
    return *s_groupedSteps;
}

ExpGroup ABTestManager::InterstitialExpV512()
{
    if (!s_interstitialExpV512)
    {
        // Not saved in the settings, so the group holds for this run only and may differ in the
        // next.
        const int value = GetValue("DIV_INTERSTITTIAL_EXP_V512", false);
        s_interstitialExpV512 = value == 1 ? ExpGroup::Exp1 : value == 2 ? ExpGroup::Exp2 : ExpGroup::Default;
    }
    return *s_interstitialExpV512;
}

ExpGroup3 ABTestManager::V512NewLevel2Exp()
{
    const int value = GetValue("DIV_NEW_LEVEL_2_V512", false);
    // The range is checked before the cast, so an answer such as 5 becomes Default instead of a
    // value the enum does not name.
    return value >= 0 && value <= 3 ? static_cast<ExpGroup3>(value) : ExpGroup3::Default;
}

bool ABTestManager::EnableThreeMatch()
{
    const std::string version = engine::Preferences::GetString(Constant::Setting::ActivateVersion, "");
    // Players whose first version was 5.1.2 or older never get the match-3 game; compared number by number
    // (with the dots taken out, 4.10.0 would read as 4100 and count as newer).
    if (VersionTool::IsKnown(version) && VersionTool::Compare(version, "5.1.2") <= 0) return false;
    return GetValue("DIV_CANDY_GAME", false) != 0;
}

// Keeps the registry, the forced groups and the value set for the grouped-steps test; with the
// bits cleared, diversions can be triggered again.
void ABTestManager::ResetRunCache()
{
    s_groupedSteps.reset();
    s_interstitialExpV512.reset();
    s_abInitState = 0;
}

void ABTestManager::ResetForTests()
{
    ResetRunCache();
    s_abMap.clear();
    s_order.clear();
    // Goes back to 0 together with the registry, so the next InitAB hands out the same bits again.
    s_bitCount = 0;
    s_groupedStepsValue.reset();
}

} // namespace Quindle
