// Clouds on a played board: after each settled move one cloud grows into a neighbouring candy, never more
// than one a turn, none in a turn that hit a cloud, and a cloud maker only the ways its cell allows, once the
// particles it breathes that way are gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/scene2d/ParticleSystem.h"
#include "game/match3/BoardFixture.h"
#include "game/match3/TurnFixture.h"
#include "game/match3/blockers/CloudKind.h"
#include "game/match3/blockers/SpecialBlock.h"

using namespace Match3Test;

namespace
{

class Game_Match3CloudSpread : public TurnFixture
{
protected:
    // Row 4's swap of (2, 4) and (3, 4) lines up three reds; nothing else on the board matches. The top row
    // refills the board, so that a cloud always has candies round it.
    static std::vector<std::string> Rows() { return {"?BGOP", "GOPRY", "OPRYB", "PRYBG", "RRBRO"}; }
    void StartWith(std::vector<std::pair<int, std::unique_ptr<CandyLevelTile>>> cells)
    {
        auto level = WithFarGoal(LevelFromRows(Rows()));
        for (auto& [index, cell] : cells)
            level->tiles[static_cast<std::size_t>(index)] = std::move(cell);
        for (int x = 0; x < 5; ++x)
            level->tiles[static_cast<std::size_t>(x)]->isGenerator = true;
        Start(std::move(level));
    }
    static std::unique_ptr<CandyLevelTile> Block(SpecialBlockType type, int directions = 0)
    {
        auto cell = std::make_unique<SpecialBlockTile>(nullptr, type);
        cell->CloudCreaterDirection = directions;
        return cell;
    }
    std::vector<int> Clouds() const
    {
        std::vector<int> cells;
        for (int i = 0; i < static_cast<int>(scene->board.tiles.size()); ++i)
            if (const Tile* t = scene->board.GetTileAt(i);
                t && t->AsSpecialBlock() && t->AsSpecialBlock()->type == SpecialBlockType::Cloud)
                cells.push_back(i);
        return cells;
    }
    // The red line of row 4, then the turn to its end (the cloud's growth included).
    void PlayTheRedLine()
    {
        Drag(2, 4, 3, 4);
        ASSERT_TRUE(Settle(8));
        Seconds(1.0);
        ASSERT_TRUE(Settle(8));
    }
};

TEST_F(Game_Match3CloudSpread, OneCloudAMoveGrowsIntoANeighbour)
{
    std::vector<std::pair<int, std::unique_ptr<CandyLevelTile>>> cells;
    cells.emplace_back(4 + 5, Block(SpecialBlockType::Cloud));
    cells.emplace_back(4 + 3 * 5, Block(SpecialBlockType::Cloud));
    StartWith(std::move(cells));
    ASSERT_EQ(Clouds(), (std::vector<int>{9, 19}));
    Seconds(2.0);
    EXPECT_EQ(Clouds().size(), 2u) << "an idle board grows nothing";

    PlayTheRedLine();
    std::vector<int> grown;
    for (const int c : Clouds())
        if (c != 9 && c != 19) grown.push_back(c);
    ASSERT_EQ(grown.size(), 1u) << "one cloud a turn, of the two that could grow";
    const std::vector<int> neighbours{4, 8, 14, 18, 24};
    EXPECT_NE(std::find(neighbours.begin(), neighbours.end(), grown[0]), neighbours.end())
        << "into a neighbour of a cloud, not " << grown[0];
    EXPECT_FALSE(scene->explosions.CanExpendCloud);
    EXPECT_TRUE(Played("CloudExpand"));
}

TEST_F(Game_Match3CloudSpread, ATurnThatHitsACloudGrowsNone)
{
    // A cloud beside the reds is hit by their line; the one on the right, among full cells, does not grow.
    std::vector<std::pair<int, std::unique_ptr<CandyLevelTile>>> cells;
    cells.emplace_back(1 + 3 * 5, Block(SpecialBlockType::Cloud));
    cells.emplace_back(4 + 5, Block(SpecialBlockType::Cloud));
    StartWith(std::move(cells));
    ASSERT_EQ(Clouds().size(), 2u);
    PlayTheRedLine();
    EXPECT_EQ(Clouds(), std::vector<int>{9}) << "the hit cloud is gone and no cloud grew";
}

TEST_F(Game_Match3CloudSpread, ACloudMakerGrowsOnlyTheWaysItsCellAllows)
{
    // A maker amid full cells that may grow only downwards.
    std::vector<std::pair<int, std::unique_ptr<CandyLevelTile>>> cells;
    cells.emplace_back(
        3 + 5, Block(SpecialBlockType::CloudCreater, static_cast<int>(CloudCreaterDirectionType::Down)));
    StartWith(std::move(cells));
    auto* maker = dynamic_cast<CloudCreater*>(scene->board.GetTileAt(3 + 5));
    ASSERT_NE(maker, nullptr);
    Drag(2, 4, 3, 4);
    // After the turn the bottle shakes, then breathes its particles out downwards; the cloud waits for them
    // to be gone.
    bool puffed = false;
    for (int i = 0; i < 8 * 60 && !puffed; ++i)
    {
        Frames(1);
        puffed = maker->ParticleSystems()->IsAlive();
    }
    ASSERT_TRUE(puffed);
    EXPECT_NEAR(maker->ParticleSystems()->GetTransform().Up().y, -1, 1e-4f)
        << "the cone turned to point down";
    EXPECT_TRUE(Clouds().empty()) << "no cloud while the particles fly";
    ASSERT_TRUE(Settle(8));
    EXPECT_FALSE(maker->ParticleSystems()->IsAlive());
    EXPECT_EQ(Clouds(), std::vector<int>{3 + 2 * 5}) << "the cell below the maker";
}

} // namespace
