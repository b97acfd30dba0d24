// Floor spreads where a floor-carrying blast takes a piece and where a piece on floor is swapped with a
// candy; the floor goal counts floor cells, and a cell never becomes floor twice or over another element.
#include <gtest/gtest.h>

#include "game/match3/BoardFixture.h"
#include "game/match3/TurnFixture.h"

using namespace Match3Test;

namespace
{

class Game_Match3Floor : public TurnFixture
{
protected:
    int FloorCount() const
    {
        return CandyGameState::Read(scene->counters.gameState.collectedElements, ElementType::Floor);
    }
};

TEST_F(Game_Match3Floor, BlastsAndSwapsSpreadTheFloor)
{
    auto level = WithFarGoal(LevelFromRows({"RGBRY", "BRGBR", "GRRGB"}));
    level->Cell(0)->elementType = ElementType::Floor;
    level->Cell(14)->elementType = ElementType::Ice;
    auto goal = std::make_unique<CollectElementGoal>();
    goal->elementType = ElementType::Floor;
    goal->amount = 15;
    level->goals.push_back(std::move(goal));
    Start(std::move(level));
    EXPECT_EQ(FloorCount(), 1);
    EXPECT_TRUE(scene->floors.IsCurrentLevelHasFloorGoal());

    ExplosionData blast;
    blast.SetTilePos({2, 1});
    blast.floorAffect = true;
    scene->ExplodeTiles(blast);
    EXPECT_TRUE(scene->floors.HasFloor(2, 1));
    EXPECT_EQ(FloorCount(), 2);
    EXPECT_NE(scene->board.layers.At(CellLayer::Element, 7), nullptr) << "the floor is drawn";
    scene->floors.ExtendFloor(7);
    EXPECT_EQ(FloorCount(), 2) << "a floor cell stays one";
    scene->floors.ExtendFloor(14);
    EXPECT_FALSE(scene->floors.HasFloor(4, 2)) << "ice keeps its cell";
    ASSERT_TRUE(Settle());

    // The red on the floor at (0, 0) swapped with the green beside it makes a column of reds: the floor
    // follows onto (1, 0).
    const int before = FloorCount();
    Drag(0, 0, 1, 0);
    EXPECT_TRUE(scene->floors.HasFloor(1, 0));
    EXPECT_EQ(FloorCount(), before + 1);
}

} // namespace
