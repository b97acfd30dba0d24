// The proxy registry: lookups by name and type, replacement and removal, the order of creation, and a first
// start that writes every model once.
#include "game/economy/EconomyFixture.h"

#include <typeinfo>

#include "game/economy/BuildingProxy.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/economy/FactoryImprovementProxy.h"
#include "game/economy/StoreProxy.h"
#include "game/economy/UserProxy.h"

using namespace Quindle;
using economy_test::EconomyTest;

namespace
{

class Game_ProxyManager : public EconomyTest
{
};

// Counts the calls the registry makes. The removals are counted through a pointer to the test's
// own variable, because the proxy may be gone by the time the test reads the number.
struct CountingProxy : BaseProxy
{
    CountingProxy(std::string name, int* removed) : BaseProxy(std::move(name)), removed(removed) {}
    void OnRegister() override { ++registered; }
    void OnRemove() override { ++*removed; }
    int registered = 0;
    int* removed;
};

} // namespace

TEST_F(Game_ProxyManager, LooksUpByExactNameAndChecksTheType)
{
    Start();
    ProxyManager& manager = ProxyManager::Instance();
    // The registry name is also the key of the save, and here it differs from the class name.
    EXPECT_NE(manager.RetrieveProxy<FactoryImprovementProxy>("FlowLineProxy"), nullptr);
    EXPECT_EQ(manager.RetrieveProxy("FactoryImprovementProxy"), nullptr)
        << "registered under its own name only";
    EXPECT_EQ(manager.RetrieveProxy("userproxy"), nullptr) << "names are case-sensitive";
    // A typed lookup tells two failures apart: a proxy of another type throws, while an unknown
    // name gives null.
    EXPECT_THROW(manager.RetrieveProxy<StoreProxy>("UserProxy"), std::bad_cast);
    EXPECT_EQ(manager.RetrieveProxy<StoreProxy>("NoSuchProxy"), nullptr);
    EXPECT_EQ(ProxyManager::Get<UserProxy>(), manager.RetrieveProxy("UserProxy"));
}

TEST_F(Game_ProxyManager, ReplacesSilentlyAndRemovesWithOnRemove)
{
    StartEmpty();
    ProxyManager& manager = ProxyManager::Instance();
    int removed = 0;
    manager.RegisterProxy(std::make_unique<CountingProxy>("P", &removed));
    auto second = std::make_unique<CountingProxy>("P", &removed);
    // Taken before the move, which hands ownership to the registry without moving the object, so
    // the pointer stays good while the proxy is registered.
    CountingProxy* kept = second.get();
    manager.RegisterProxy(std::move(second));
    EXPECT_EQ(removed, 0) << "a replaced proxy is not told OnRemove";
    EXPECT_EQ(kept->registered, 1);
    EXPECT_EQ(manager.RetrieveProxy("P"), kept);
    // Removal hands ownership back to the caller. The temporary returned here destroys the proxy
    // at the end of the statement, so kept must not be followed afterwards.
    EXPECT_EQ(manager.RemoveProxy("P").get(), kept);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(manager.RemoveProxy("P"), nullptr);
    // An empty name is replaced by a default, so a proxy never registers without one.
    EXPECT_EQ(CountingProxy("", &removed).ProxyName(), "Proxy");
}

TEST_F(Game_ProxyManager, AFirstStartWritesEveryModelOnceHalfASecondLater)
{
    // Keys ending in _1 belong to models kept per stage, and a new player is on stage 1.
    const std::vector<std::string> keys = {
        "UserProxy",           "ItemProxy",          "BuildingProxy_1",     "FlowLineProxy",
        "RecruitmentProxy",    "CBeltCManagerProxy", "NewRecruitmentProxy", "CBeltLevelProxy_1",
        "ThreeMatchUserProxy", "ThreeMatchProxy",    "FreeCashGiftProxy",   "PropsProxy",
        "SignInV2Proxy",       "RankProxy",          "TaskGuideProxy_1",    "HomeLandProxy"};
    Start();
    for (const auto& key : keys)
        EXPECT_FALSE(Has(key)) << key;
    // Comparing the count as well catches a model that is waiting to be saved but is not in the
    // list.
    EXPECT_EQ(DataSavingHelper::Instance()->PendingCount(), keys.size());
    Run(0.5);
    for (const auto& key : keys)
        EXPECT_TRUE(Has(key)) << key;
    EXPECT_FALSE(engine::Preferences::Current().HasUnsavedChanges()) << "each write flushes the store";
    EXPECT_FALSE(Has("StoreProxy")) << "the store model is made on first use";
    EXPECT_EQ(Text("ApplicationVersionKey"), "5.2.0");
}

TEST_F(Game_ProxyManager, TenChangesWithinTheWaitAreOneWriteOfTheLastState)
{
    Start();
    Run(0.5);
    UserProxy& user = *ProxyManager::Get<UserProxy>();
    // What the first save wrote; finding the same text after the ten changes shows that none of
    // them was written straight away.
    const std::string before = Text("UserProxy");
    for (int i = 0; i < 10; ++i)
    {
        user.AddDiamond(1);
        Run(0.04);
    }
    EXPECT_EQ(Text("UserProxy"), before);
    Run(0.5);
    // The one later write carries the sum of the ten single diamonds.
    EXPECT_EQ(Json("UserProxy")["Diamond"], 10);
}

TEST_F(Game_ProxyManager, PerLevelProxiesWriteUnderTheLevelKey)
{
    // Stored before Start, because the stage is read as the proxies are built and decides which
    // per-stage keys they use.
    StoreUser(3, 3);
    Start();
    ProxyManager::Get<CBeltLevelProxy>()->SetDataLevelUp(5);
    ProxyManager::Get<FactoryImprovementProxy>()->SetDataLevelUp(3, FactoryUpgradeType::Speed);
    Run(0.5);
    EXPECT_EQ(Json("CBeltLevelProxy_3")["CBeltCDataList"][0]["CBeltBuildingLev"], 2);
    // The factory save keeps its stages in one list under one key, so stage 3 is entry 2 there,
    // with no suffix on the key.
    EXPECT_EQ(Json("FlowLineProxy")["FactoryLevelDataList"][2]["Speed"], 1);
    EXPECT_TRUE(Has("BuildingProxy_3"));
}
