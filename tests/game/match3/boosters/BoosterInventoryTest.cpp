// Booster stock and timed boosters: adding and using stock, what a running timer means, the board-booster
// selection and the stored keys.
#include "game/match3/Match3StateFixture.h"

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/storage/Preferences.h"
#include "framework/setting/SettingManager.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/model/LivesPort.h"
#include "game/match3/model/PuzzleMatchManager.h"

using namespace Pombrel::Game::Common;
using Pombrel::Core::Match3Settings;
using B = CandyBoosterType;

namespace
{
class Game_BoosterInventory : public Match3State::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Quindle::EventManager::Instance().AddEventListener(Quindle::Constant::Event::CandyBoosterNumUpdate,
                                                           [this](const Quindle::EventArgList&)
                                                           { ++announced; });
    }
    void TearDown() override
    {
        BoosterInventory::selectedBoardBoosters.clear();
        Fixture::TearDown();
    }
    static void SetStock(B type, int stock)
    {
        Match3Settings::SetInt(BoosterInventory::StockKey(type), stock);
    }
    static int Stock(B type) { return Match3Settings::GetInt(BoosterInventory::StockKey(type)); }

    int announced = 0;
};
} // namespace

TEST_F(Game_BoosterInventory, AddingAndTakingStock)
{
    const struct
    {
        int stock;
        int amount;
        bool notify;
        int expected;
        int announcements;
    } cases[] = {
        {2, 3, true, 5, 1},
        {2, -5, true, 0, 1},
        {2, -2, false, 0, 0},
        {2, 0, true, 2, 0}, // nothing added: nothing stored or announced
        {INT_MAX - 1, 5, false, INT_MAX, 0},
        {-3, 1, false, 0, 0}, // a damaged negative stock comes back to 0 with the next change
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.stock << " + " << c.amount);
        SetStock(B::Bomb, c.stock);
        announced = 0;
        EXPECT_EQ(BoosterInventory::AddBooster(B::Bomb, c.amount, "ad", c.notify), c.expected);
        EXPECT_EQ(Stock(B::Bomb), c.expected);
        EXPECT_EQ(announced, c.announcements);
    }
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::Bomb), 0);
    EXPECT_EQ(BoosterInventory::StockKey(B::BoardFlyBomb), "num_candy_boosters_10");
}

TEST_F(Game_BoosterInventory, StockIsKeptInTheGameSettingsAcrossARestart)
{
    BoosterInventory::AddBooster(B::Lollipop, 4, "diamond", true, 30);
    BoosterInventory::SetBoosterInUse(B::BoardRoundBomb, true);
    Restart(3600);
    framework::SettingManager settings;
    EXPECT_EQ(settings.GetInt("num_candy_boosters_0"), 4);
    EXPECT_EQ(settings.GetInt("kUsingBoardBooster_7"), 1);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::Lollipop), 4);
    EXPECT_TRUE(BoosterInventory::IsBoosterInUse(B::BoardRoundBomb));
    BoosterInventory::SetBoosterInUse(B::BoardRoundBomb, false);
    EXPECT_FALSE(BoosterInventory::IsBoosterInUse(B::BoardRoundBomb));
}

// The count read every frame is kept only while the store stands still: a change made through the
// inventory, one written straight to the preferences, a delete of everything, a reopened store, another
// store taken into use and a clock started on the booster are each seen on the next read.
TEST_F(Game_BoosterInventory, AKeptCountFollowsEveryChangeOfTheStore)
{
    SetStock(B::Bomb, 3);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::Bomb), 3);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::Bomb), 3) << "read again";
    BoosterInventory::AddBooster(B::Bomb, 2, "diamond", false, 0);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::Bomb), 5) << "added";
    engine::Preferences::SetInt(BoosterInventory::StockKey(B::Bomb), 7);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::Bomb), 7) << "written to the preferences";
    engine::Preferences::DeleteKey(BoosterInventory::StockKey(B::Bomb));
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::Bomb), 0) << "deleted";
    SetStock(B::Bomb, 4);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::Bomb), 4);
    Restart(60);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::Bomb), 4) << "saved and reopened";
    engine::Preferences::DeleteAll();
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::Bomb), 0) << "everything deleted";

    SetStock(B::Bomb, 6);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::Bomb), 6);
    Match3Settings::UseMemoryStore();
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::Bomb), 0) << "another store";
    SetStock(B::Bomb, 2);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::Bomb), 2) << "written to the memory store";
    Match3Settings::UseGameSettings();
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::Bomb), 6) << "the game's store again";

    // A booster on a clock counts one while its time runs, whatever the stock, and the stock once it ends.
    Match3Settings::SetInt(BoosterInventory::EndTimeKey(B::Bomb),
                           static_cast<int>(BoosterInventory::NowSeconds() + 30));
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::Bomb), 6) << "an end time without a clock";
    BoosterInventory::SetBoosterTimeState(B::Bomb, 1);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::Bomb), 1);
    Away(31);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::Bomb), 6) << "the clock ran out, the store unchanged";
}

TEST_F(Game_BoosterInventory, ATimedInLevelBoosterCountsAsOneUntilItsEnd)
{
    SetStock(B::MagicWand, 0);
    Match3Settings::SetInt(BoosterInventory::EndTimeKey(B::MagicWand),
                           static_cast<int>(BoosterInventory::NowSeconds() + 120));
    EXPECT_EQ(BoosterInventory::GetBoosterLeftSeconds(B::MagicWand), 0) << "no time state, no timer";
    BoosterInventory::SetBoosterTimeState(B::MagicWand, 1);
    EXPECT_EQ(BoosterInventory::GetBoosterLeftSeconds(B::MagicWand), 120);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::MagicWand), 1);
    EXPECT_TRUE(BoosterInventory::IsBoosterInUse(B::MagicWand));

    Away(119.4);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::MagicWand), 1);
    Away(1);
    EXPECT_EQ(BoosterInventory::GetBoosterLeftSeconds(B::MagicWand), 0);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::MagicWand), 0);
    EXPECT_FALSE(BoosterInventory::IsBoosterInUse(B::MagicWand));
}

TEST_F(Game_BoosterInventory, ARunningBoardBoosterIsNotTakenFromStock)
{
    BoosterInventory::SetBoosterTimeState(B::BoardColorBomb, 1);
    BoosterInventory::SaveBoardBoosterLeftTime(B::BoardColorBomb, 300);
    SetStock(B::BoardColorBomb, 0);
    SetStock(B::BoardRoundBomb, 2);
    SetStock(B::BoardHorizontalBomb, 0);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::BoardColorBomb), 1);
    EXPECT_TRUE(BoosterInventory::IsBoosterInUse(B::BoardColorBomb));
    EXPECT_FALSE(BoosterInventory::IsBoosterInUse(B::BoardRoundBomb));

    BoosterInventory::selectedBoardBoosters = {B::BoardColorBomb, B::BoardRoundBomb, B::BoardHorizontalBomb};
    BoosterInventory::ConsumeSelectedBoardBoosters();
    EXPECT_EQ(Stock(B::BoardColorBomb), 0);
    EXPECT_EQ(Stock(B::BoardRoundBomb), 1);
    EXPECT_EQ(Stock(B::BoardHorizontalBomb), 0);
    EXPECT_TRUE(BoosterInventory::selectedBoardBoosters.empty());
    EXPECT_EQ(announced, 0);

    // Saving no time left ends the time state; saving some keeps it.
    BoosterInventory::SaveBoardBoosterLeftTime(B::BoardColorBomb, 12.5f);
    EXPECT_EQ(BoosterInventory::GetBoosterTimeState(B::BoardColorBomb), 1);
    BoosterInventory::SaveBoardBoosterLeftTime(B::BoardColorBomb, 0);
    EXPECT_EQ(BoosterInventory::GetBoosterTimeState(B::BoardColorBomb), 0);
    // A time state left on with no time left reads as no timer.
    LiveCDManager::Instance()->BoardColorBombLeftTime = 0;
    BoosterInventory::SetBoosterTimeState(B::BoardColorBomb, 1);
    EXPECT_EQ(BoosterInventory::GetBoosterLeftSeconds(B::BoardColorBomb), 0);
}

// The lives' manager counts the board boosters' seconds and is made on first use, charging the time spent
// away as it is made: the stock reaches it through the lives' port only when a board booster's timer runs,
// and that first read makes it.
TEST_F(Game_BoosterInventory, ARunningBoardBoostersFirstReadMakesTheLivesManager)
{
    SetStock(B::BoardRoundBomb, 2);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(B::BoardRoundBomb), 2);
    EXPECT_EQ(BoosterInventory::GetBoosterLeftSeconds(B::Lollipop), 0);
    EXPECT_FALSE(LiveCDManager::HasInstance());

    BoosterInventory::SetBoosterTimeState(B::BoardRoundBomb, 1);
    BoosterInventory::SaveBoardBoosterLeftTime(B::BoardRoundBomb, 120);
    BoosterInventory::SaveBoardBoosterPauseTime();
    Away(20);
    EXPECT_FALSE(LiveCDManager::HasInstance());
    EXPECT_EQ(BoosterInventory::GetBoosterLeftSeconds(B::BoardRoundBomb), 100);
    ASSERT_TRUE(LiveCDManager::HasInstance());
    EXPECT_EQ(LivesPort::Get(), static_cast<LivesPort*>(LiveCDManager::Instance()));
}

TEST_F(Game_BoosterInventory, BoardBoostersUnlockAtLevelEight)
{
    EXPECT_FALSE(BoosterInventory::IsBoardBoosterUnlocked()) << "no level manager";
    Match3Settings::SetInt("next_level", 7);
    auto& levels = engine::GameObject::Create("Puzzle")->AddComponent<PuzzleMatchManager>();
    EXPECT_FALSE(BoosterInventory::IsBoardBoosterUnlocked());
    Match3Settings::SetInt("next_level", 8);
    levels.InitLevelData();
    EXPECT_TRUE(BoosterInventory::IsBoardBoosterUnlocked());
}
