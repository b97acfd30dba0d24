// Thrown goods: the candies on offer, notes never beyond what the goal lacks, shoe counts that reach their
// maximum, and throws that end when every candy is claimed.
#include <gtest/gtest.h>

#include "game/match3/BoardFixture.h"
#include "game/match3/TurnFixture.h"

using namespace Match3Test;

namespace
{

class Game_Match3Goods : public TurnFixture
{
protected:
    void WithNoteGoal(std::unique_ptr<CandyLevel>& level, int amount)
    {
        auto goal = std::make_unique<CollectMovableBlockGoal>();
        goal->blockType = MovableBlockType::MusicalNote;
        goal->amount = amount;
        level->goals.push_back(std::move(goal));
    }
};

TEST_F(Game_Match3Goods, OnlyFreePlainCandiesAreOffered)
{
    // A special, a candy under a monster and a red one (masked) are never offered.
    Start(WithFarGoal(LevelFromRows({"BG3", "bRY"})));
    const auto all = scene->goods.GetCanReplaceCandy(0);
    EXPECT_EQ(all.size(), 4u) << "B, G, R, Y";
    const auto noRed = scene->goods.GetCanReplaceCandy(Pombrel::Game::Scenes::GoodsThrows::RedMask);
    EXPECT_EQ(noRed.size(), 3u);
    scene->goods.allReplaceingList.emplace_back(all.front());
    EXPECT_EQ(scene->goods.GetCanReplaceCandy(0).size(), 3u) << "a claimed candy is not offered again";
}

TEST_F(Game_Match3Goods, NotesStopAtWhatTheGoalLacks)
{
    auto level = LevelFromRows(QuietRows(5, 4));
    WithNoteGoal(level, 3);
    Start(std::move(level));
    Tile* phonograph = scene->GetTile(0, 0);
    EXPECT_TRUE(scene->goods.SpawnMusicalNotes(*phonograph, 5)) << "all three the goal wants are sent";
    EXPECT_EQ(scene->counters.TotalSpawnMusicalNoteCnt, 3);
    EXPECT_EQ(scene->counters.CurrentFlyingMusicalNoteCount, 3);
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::FlyMusicalNote));
    EXPECT_FALSE(InputOpen());
    Seconds(1.2);
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::FlyMusicalNote));
    EXPECT_TRUE(scene->goods.allReplaceingList.empty());
    // Nothing is left to send.
    EXPECT_TRUE(scene->goods.SpawnMusicalNotes(*phonograph, 2));
    EXPECT_EQ(scene->counters.TotalSpawnMusicalNoteCnt, 3);

    // More notes than candies on offer: only as many as there are fly, and the throw ends.
    auto small = LevelFromRows({"B3G"});
    WithNoteGoal(small, 10);
    Start(std::move(small));
    EXPECT_FALSE(scene->goods.SpawnMusicalNotes(*scene->GetTile(1, 0), 6));
    EXPECT_EQ(scene->counters.TotalSpawnMusicalNoteCnt, 2);
}

// A candy taken by a note while the player has it selected leaves no selection behind that would swallow the
// next presses.
TEST_F(Game_Match3Goods, ASelectedCandyTakenByANoteLeavesTheBoardPressable)
{
    auto level = LevelFromRows({"B3"});
    WithNoteGoal(level, 5);
    Start(std::move(level));
    Tap(0, 0);
    ASSERT_EQ(scene->input.selectedTile.Get(), scene->GetTile(0, 0));
    EXPECT_FALSE(scene->goods.SpawnMusicalNotes(*scene->GetTile(1, 0), 5));
    Seconds(1.2);
    ASSERT_NE(scene->GetTile(0, 0), scene->input.selectedTile.Get()) << "the candy became a note";
    // The striped candy's tap fires as on any board.
    Tap(1, 0);
    EXPECT_EQ(scene->counters.movesUsed, 1);
}

TEST_F(Game_Match3Goods, ShoeCountsReachTheirMaximum)
{
    Start(WithFarGoal(LevelFromRows({"BGO"})));
    SpecialBlockTile box(nullptr, SpecialBlockType::ShoesBox1);
    box.ShoeBoxCountMin = 4;
    box.ShoeBoxCountMax = 4;
    EXPECT_EQ(scene->goods.ShoeCount(&box), 4) << "a range of one value gives that value";
    box.ShoeBoxCountMin = 2;
    box.ShoeBoxCountMax = 3;
    bool two = false, three = false;
    for (int i = 0; i < 100; ++i)
    {
        const int n = scene->goods.ShoeCount(&box);
        EXPECT_TRUE(n == 2 || n == 3) << n;
        two = two || n == 2;
        three = three || n == 3;
    }
    EXPECT_TRUE(two && three);
    for (int i = 0; i < 100; ++i)
    {
        const int n = scene->goods.ShoeCount(nullptr);
        EXPECT_TRUE(n >= 3 && n <= 6) << n;
    }
}

TEST_F(Game_Match3Goods, AShoeThrowWithEveryCandyClaimedEnds)
{
    Start(WithFarGoal(LevelFromRows({"BG3"})));
    for (Candy* c : scene->goods.GetCanReplaceCandy(0))
        scene->goods.allReplaceingList.emplace_back(c);
    scene->goods.SpawnMultiShoesAsync(*scene->GetTile(2, 0));
    Seconds(1.0);
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::StartFlyTile));
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::FlyShoe));
    EXPECT_FALSE(scene->GetTile(2, 0)->IsSpawningShoes);

    // With candies on offer, the shoes land as red candies.
    scene->goods.allReplaceingList.clear();
    scene->goods.SpawnMultiShoesAsync(*scene->GetTile(2, 0));
    Seconds(0.6);
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::FlyShoe));
    Seconds(1.2);
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::FlyShoe));
    EXPECT_EQ(Picture()[0].substr(0, 2), "RR");
}

} // namespace
