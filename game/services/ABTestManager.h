// The A/B registry: the tests the maker's SDK decides, a tester's forced groups, the saved groups, the
// experiments whose winner is now fixed in code, and the first-free marks of the reward props.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quindle
{

// Which small-level price table an A/B group uses.
enum class SmallLevelFigureType
{
    Default = 0,
    Figure1 = 1,
    Figure2 = 2,
};

enum class ExpGroup
{
    Default = 0,
    Exp1 = 1,
    Exp2 = 2,
};

enum class ExpGroup3
{
    Default = 0,
    Exp1 = 1,
    Exp2 = 2,
    Exp3 = 3,
};

enum class ADBreakType
{
    Default = 0,
    NoDiamonds = 1,
    Diamonds = 2,
};

enum class AdsIntervalDiscriminationTypeV2
{
    Default = 0,
    Discrimination1 = 1,
    Discrimination2 = 2,
    Discrimination3 = 3,
};

enum class RewardPropFirstFreeType
{
    JewelsCase = 0,
    DoubleRevenue = 1,
    InfiniteStack = 2,
    ToolGift = 3,
    OverseerActivate = 4,
};

class ABTestManager
{
public:
    struct ABData
    {
        int div_bit = 0;
        std::string diversion;
        std::string paramname1;
        std::string name;
        int expGroupCount = 0;
        int TEST_VALUE = -1;
    };

    // Registers the tests and loads the testers' forced groups. Once at start, before any read.
    static void InitAB();
    // The registered tests in registration order.
    static std::vector<const ABData*> Tests();
    static const ABData* Find(const std::string& diversion);

    // The group of a registered test: a forced group, else a saved one (when `saveValue`), else the SDK's
    // answer (triggering the diversion once per run). An unregistered key is an error and reads 0.
    static int GetValue(const std::string& divKey, bool saveValue);
    static void SetDebugABTEST(const std::string& key, int value);
    static int GetDebugABTEST(const std::string& key);

    static int InterstitialAdSuccessTime();
    static void SetInterstitialAdSuccessTime(int value);
    static bool IsPurchaseAnyItem();
    static void SetIsPurchaseAnyItem(bool value);
    static bool GetIsRewardPropFirstFree(RewardPropFirstFreeType type);
    static void SetRewardPropFirstFreeDone(RewardPropFirstFreeType type);
    static int GetLevelConfigId(int levelConfigId);
    static int GetAdsIntervalDiscriminationTime();
    static bool IsPartOfRewardPropsCanShow();

    // Running tests.
    static bool HasClientOrder() { return GetValue("DIV_CLIENT_ORDER_v310", true) == 1; }
    static bool IsV330NewLevel3() { return GetValue("DIV_NEW_LEVEL_3_EXP_v330", true) == 1; }
    static bool IsBoxOfCashNoFreeFirst() { return GetValue("DIV_BOXOFCASH_NOFREE_FIRST_V335", false) == 1; }
    static bool IsBossOfCashNewTimeV339() { return GetValue("DIV_BOSS_CASH_BAG_TIME_V339_0823", false) == 1; }
    static bool HasFreeCashGiftV350() { return GetValue("DIV_FREE_CASH_UNLOCK_PRICE_V350_0830", false) == 1; }
    // Porters, overseers and waiters move along the levels 1, 5, 10, 15, 20, several levels per payment.
    // The first answer of a run is kept for the whole run.
    static bool IsV509_2AiPorterAndOverseerLevelNum();
    static ExpGroup InterstitialExpV512();
    static ExpGroup3 V512NewLevel2Exp();
    static bool EnableThreeMatch();
    static bool IsPayDiamondReplace() { return IsPurchaseAnyItem(); }

    // Ended tests: the winner fixed in code.
    static bool IsShowTaskGuide() { return true; }
    static bool IsV320Homeland() { return true; }
    static bool IsV352RemoveInterStittial() { return true; }
    static bool HasExpensiveLevel() { return true; }
    static bool IsOpenOverseerCount() { return true; }
    static bool HasOverseerRepurchase() { return true; }
    static AdsIntervalDiscriminationTypeV2 GetAdsIntervalDiscriminationTypeV2()
    {
        return AdsIntervalDiscriminationTypeV2::Discrimination1;
    }
    static bool IsInterstitialAdCdGroup() { return false; }
    static bool IsAdsAiporter() { return false; }
    static bool IsOpenSlapDropItem() { return false; }
    static SmallLevelFigureType GetSmallLevelFigureType() { return SmallLevelFigureType::Default; }
    static bool IsDoubleRevenueGuiding() { return false; }
    static bool IsShowInterAdDelay() { return false; }
    static bool IsAdPlayContinue() { return false; }
    static std::optional<bool> IsRewardPorpsLinkAD() { return true; }

    // Tests: a value that wins over the SDK's answer for the grouped-steps test, and forgetting what this
    // run has kept (a new run).
    static void SetAiPorterAndOverseerLevelNumValue(bool on) { s_groupedStepsValue = on; }
    static void ResetRunCache();
    // Forgets the registry too (a fresh process, in tests).
    static void ResetForTests();

private:
    // The game's tests and their parameters, once per process.
    static void RegisterTests();
    static void AddABTest(const std::string& diversion, const std::string& param, const std::string& name,
                          int expCount);

    static inline std::map<std::string, ABData> s_abMap;
    static inline std::vector<std::string> s_order;
    static inline int s_bitCount = 0;
    static inline int s_abInitState = 0;
    static inline std::optional<bool> s_groupedStepsValue;
    static inline std::optional<bool> s_groupedSteps;
    static inline std::optional<ExpGroup> s_interstitialExpV512;
};

} // namespace Quindle
