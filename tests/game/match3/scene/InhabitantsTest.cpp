// Monsters walk one step onto a neighbouring candy once the board has settled from a move, never onto a
// covered cell, and stay where no candy is free.
#include <gtest/gtest.h>

#include "game/match3/BoardFixture.h"
#include "game/match3/TurnFixture.h"

using namespace Match3Test;

namespace
{

class Game_Match3Inhabitants : public TurnFixture
{
protected:
    std::vector<int> MonsterCells() const
    {
        std::vector<int> cells;
        for (int i = 0; i < static_cast<int>(scene->board.level->tiles.size()); ++i)
            if (const auto* cell = scene->board.level->Cell(i); cell && cell->coverType == CoverType::Monster)
                cells.push_back(i);
        return cells;
    }
};

TEST_F(Game_Match3Inhabitants, AMonsterStepsOntoANeighbouringCandyAfterAMove)
{
    // The line made at the top is far from the monster at (4, 2), so no blast reaches it.
    Start(WithFarGoal(LevelFromRows({"RRBRYG", "GOPGBO", "OPGByP", "PYOGPB"})));
    ASSERT_EQ(MonsterCells(), std::vector<int>{16});
    ASSERT_NE(scene->board.layers.At(CellLayer::Cover, 16), nullptr) << "the monster is drawn";
    Drag(3, 0, 2, 0);
    ASSERT_TRUE(Settle(3));
    const std::vector<int> now = MonsterCells();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_TRUE(now[0] == 15 || now[0] == 10 || now[0] == 22 || now[0] == 17) << now[0];
    EXPECT_EQ(scene->board.layers.At(CellLayer::Cover, 16), nullptr);
    EXPECT_NE(scene->board.layers.At(CellLayer::Cover, static_cast<std::size_t>(now[0])), nullptr);
    // Next to no free candy it stays.
    Start(WithFarGoal(LevelFromRows({"RRBR#G", "GOP#g#", "OPGB#P"})));
    Drag(3, 0, 2, 0);
    ASSERT_TRUE(Settle(3));
    EXPECT_EQ(MonsterCells(), std::vector<int>{10});
}

} // namespace

namespace
{

// Gold falls like a candy, no blast takes it, and it leaves the board once it reaches the bottom, counting
// for its goal; the refill then owes another while the goal wants more.
TEST_F(Game_Match3Inhabitants, GoldLeavesAtTheBottomAndCounts)
{
    auto level = LevelFromRows({"$GBR", "RGBY", "BRRG"});
    auto goal = std::make_unique<CollectCollectableGoal>();
    goal->collectableType = CollectableType::Gold;
    goal->amount = 2;
    level->goals.push_back(std::move(goal));
    Start(std::move(level));
    ASSERT_NE(scene->GetTile(0, 0), nullptr);
    EXPECT_TRUE(scene->GetTile(0, 0)->IsCollectable());
    // A blast over the gold leaves it where it is.
    ExplosionData blast;
    blast.SetTilePos({0, 0});
    scene->ExplodeTiles(blast);
    EXPECT_NE(scene->GetTile(0, 0), nullptr);
    // The two candies under it go: it falls to the bottom and is collected.
    ExplosionData below;
    below.tilesPos =
        std::make_shared<std::vector<engine::Vector2Int>>(std::vector<engine::Vector2Int>{{0, 1}, {0, 2}});
    scene->ExplodeTiles(below);
    scene->ApplyGravity();
    ASSERT_TRUE(Settle(3));
    EXPECT_EQ(CandyGameState::Read(scene->counters.gameState.collectedCollectables, CollectableType::Gold),
              1);
    for (const auto& ref : scene->board.tiles)
        EXPECT_FALSE(ref && ref->IsCollectable()) << "the gold has left the board";
    EXPECT_TRUE(Played("Collectable"));
    EXPECT_TRUE(scene->factory.needCreateCollectable) << "the goal wants one more";
}

} // namespace
