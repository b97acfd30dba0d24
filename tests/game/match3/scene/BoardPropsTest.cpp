// Board boosters chosen before a level drop onto distinct plain candies once the board is quiet, holding
// input while they land; a gift of more boosters than candies places as many as fit and ends.
#include <gtest/gtest.h>

#include "game/match3/BoardFixture.h"
#include "game/match3/TurnFixture.h"
#include "game/match3/model/BoosterInventory.h"

using namespace Match3Test;

namespace
{

class Game_Match3BoardProps : public TurnFixture
{
protected:
    void TearDown() override
    {
        BoosterInventory::selectedBoardBoosters.clear();
        BoosterInventory::pendingBoardBoosters.clear();
        TurnFixture::TearDown();
    }
    int Rewarded() const
    {
        int n = 0;
        for (const auto& ref : scene->board.tiles)
            if (ref && ref->generateByReward) ++n;
        return n;
    }
};

TEST_F(Game_Match3BoardProps, ChosenBoardBoostersLandOnDistinctCandies)
{
    BoosterInventory::AddBooster(CandyBoosterType::BoardRoundBomb, 2, "test", false);
    BoosterInventory::selectedBoardBoosters = {CandyBoosterType::BoardHorizontalBomb,
                                               CandyBoosterType::BoardRoundBomb,
                                               CandyBoosterType::BoardColorBomb};
    Start(WithFarGoal(LevelFromRows(QuietRows(6, 6))));
    Frames(3);
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::AddBoardBooster));
    EXPECT_FALSE(InputOpen());
    Seconds(3 * 0.9 + 0.2);
    EXPECT_EQ(Rewarded(), 3);
    EXPECT_TRUE(InputOpen());
    EXPECT_TRUE(BoosterInventory::selectedBoardBoosters.empty());
    EXPECT_EQ(BoosterInventory::GetBoosterCount(CandyBoosterType::BoardRoundBomb), 1)
        << "one taken from the stock";
    EXPECT_TRUE(Played("shengchengdaoju"));
    // Once a level.
    BoosterInventory::selectedBoardBoosters = {CandyBoosterType::BoardRoundBomb};
    scene->props.CheeckAndShowExtra(0);
    Seconds(1.5);
    EXPECT_EQ(Rewarded(), 3);
}

TEST_F(Game_Match3BoardProps, AGiftOfMoreBoostersThanCandiesPlacesWhatFits)
{
    Start(WithFarGoal(LevelFromRows({"B_G"})));
    BoosterInventory::pendingBoardBoosters.assign(5, CandyBoosterType::BoardRoundBomb);
    EXPECT_EQ(scene->props.AddThreeExtraProp(scene->board.GetNormalCandyList(-1), 5).size(), 2u);
    scene->props.AddBoardBoosterExp();
    Seconds(2 * 0.9 + 0.3);
    // Both candies became wrapped candies (a board without moves is dealt anew meanwhile, which keeps
    // their kind but not their reward mark).
    int wrapped = 0;
    for (const auto& ref : scene->board.tiles)
        if (ref && ref->Kind() == TileKind::WrappedCandy) ++wrapped;
    EXPECT_EQ(wrapped, 2);
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::AddBoardBooster));
}

} // namespace
