// The production-line manager proxy: improvements shared with a partner line, the lines with a manager in
// each world level, their places, and the extra working time of less sleep.
#include "EconomyFixture.h"

#include "game/economy/CBeltCManagerProxy.h"

using namespace Quindle;
using economy_test::EconomyTest;

namespace
{

class Game_CBeltCManagerProxy : public EconomyTest
{
protected:
    CBeltCManagerProxy& Managers() { return *ProxyManager::Get<CBeltCManagerProxy>(); }
};

} // namespace

TEST_F(Game_CBeltCManagerProxy, SpeedAndSleepAreSharedWithThePartnerOfItsFloorStorageIsNot)
{
    // The fifth floor: its second line's manager shares with the first line, which has none.
    StoreUser(5, 5);
    Start();
    Managers().SetDataLevelUp(201, CBCUpgradeType::LessSleep);
    EXPECT_EQ(Managers().GetCurrentUpgradeLevel(201, CBCUpgradeType::LessSleep), 1);
    EXPECT_EQ(Managers().GetCurrentUpgradeLevel(101, CBCUpgradeType::LessSleep), 1);
    Managers().SetDataLevelUp(201, CBCUpgradeType::GoodsStorageCapacity);
    EXPECT_EQ(Managers().GetCurrentUpgradeLevel(101, CBCUpgradeType::GoodsStorageCapacity), 0);
    Managers().SetDataLevelUp(101, CBCUpgradeType::WorkerSpeed);
    EXPECT_EQ(Managers().GetCurrentUpgradeLevel(201, CBCUpgradeType::WorkerSpeed), 0) << "one way only";
    EXPECT_EQ(Managers().GetCurrentUpgradeLevel(9, static_cast<CBCUpgradeType>(0)), 0);
    EXPECT_EQ(Managers().cBCMangerModel().CBeltCDataList.size(), 3u)
        << "asking about line 9 gave it a record";
    Run(0.5);
    EXPECT_EQ(Json("CBeltCManagerProxy")["CBeltCDataList"][0],
              nlohmann::json::parse(R"({"CBeltBuildingId":201,"WorkerSpeedLevel":0,"LessSleepLevel":1,
                                        "GoodsStorageCapacityLevel":1,"TempLevel1":0,"TempLevel2":0})"));
    // The pairs belong to their floors: the same lines share nothing on the second, and the other way on the
    // seventh.
    struct Case
    {
        int level, line, partner;
    };
    for (const Case c :
         {Case{2, 201, 0}, Case{2, 101, 0}, Case{5, 301, 0}, Case{7, 101, 201}, Case{7, 201, 0}})
    {
        StoreUser(c.level, c.level);
        Start();
        EXPECT_EQ(Managers().TryGetLinkBulidingId(c.line), c.partner) << c.level << "/" << c.line;
    }
    StoreUser(5, 5);
    Start();

    Managers().ClearCBeltCManagerProxyData();
    Run(0.5);
    EXPECT_TRUE(Json("CBeltCManagerProxy")["CBeltCDataList"].empty())
        << "improvements do not carry to a new level";
}

TEST_F(Game_CBeltCManagerProxy, ManagersByWorldLevelAndTheirPlaces)
{
    struct Case
    {
        int level;
        int line;
        bool manager;
        int place;
    };
    const Case cases[] = {{2, 201, true, 2},   {5, 301, true, 3}, {3, 301, false, 10}, {2, 101, false, 1},
                          {1, 101, false, 10}, {1, 0, false, 1},  {9, 201, false, 10}, {0, 201, false, 10}};
    for (const Case& c : cases)
    {
        engine::Preferences::DeleteAll();
        StoreUser(c.level, c.level);
        Start();
        EXPECT_EQ(Managers().IsCBeltCanCreat(c.line), c.manager) << c.level << "/" << c.line;
        EXPECT_EQ(Managers().GetCbSceneSequenceId(c.line), c.place) << c.level << "/" << c.line;
    }
    CBeltCManagerProxy::SetIsFirstCBCManagerCreat(true);
    StoreUser(2, 2);
    Start();
    EXPECT_TRUE(Managers().IsCBeltCanCreat(101)) << "the first line waits for the first-creation flag";
    EXPECT_FLOAT_EQ(CBeltCManagerProxy::ExtraWorkingTime(10, 2), 7);
    EXPECT_FLOAT_EQ(CBeltCManagerProxy::ExtraWorkingTime(10, 9), 15) << "beyond level 3 the last entry holds";
}
