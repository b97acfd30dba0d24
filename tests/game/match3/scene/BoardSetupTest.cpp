// Board set-up from a level: colour rules against ready-made lines, pieces per cell kind, layers and pools.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/Transform.h"
#include "game/match3/BoardFixture.h"
#include "game/match3/pieces/Blank.h"
#include "game/match3/pieces/Element.h"
#include "game/match3/pieces/MatchGrid.h"
#include "game/match3/pieces/StripedCandy.h"

using namespace Match3Test;

namespace
{

class Game_Match3BoardSetup : public BoardFixture
{
protected:
    // Every line of three of the straight detectors, before any merging.
    std::size_t LinesOfThree() const
    {
        const MatchGrid grid(*scene);
        return scene->matches.horizontal3MatchDetector.DetectMatches(grid).size() +
               scene->matches.vertical3MatchDetector.DetectMatches(grid).size();
    }
};

// Random boards with holes, some cells of fixed colour that never make a line among themselves,
// and three to six colours: set-up never leaves a line of three.
TEST_F(Game_Match3BoardSetup, RandomBoardsStartWithoutLinesOverManySeeds)
{
    std::mt19937 layout(7);
    for (unsigned seed = 1; seed <= 300; ++seed)
    {
        const int width = 5 + static_cast<int>(layout() % 5);
        const int height = 5 + static_cast<int>(layout() % 5);
        const int colorCount = 3 + static_cast<int>(seed % 4);
        std::vector<CandyColor> colors(AllColors.begin(), AllColors.begin() + colorCount);
        std::vector<std::string> rows(static_cast<std::size_t>(height),
                                      std::string(static_cast<std::size_t>(width), '?'));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const unsigned r = layout() % 20;
                if (r == 0) rows[y][x] = '#';
                // Fixed candies only on a checkerboard, so two never stand side by side.
                else if (r == 1 && (x + y) % 2 == 0)
                    rows[y][x] = "BGOPRY"[layout() % colorCount];
            }
        Build(rows, colors, seed);
        ASSERT_TRUE(scene->matches.DetectAllMatches().empty()) << "seed " << seed;
        ASSERT_EQ(LinesOfThree(), 0u) << "seed " << seed;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const Tile* t = scene->GetTile(x, y);
                if (t)
                {
                    ASSERT_NE(std::find(colors.begin(), colors.end(), t->AsCandy()->color), colors.end());
                }
            }
    }
}

TEST_F(Game_Match3BoardSetup, RandomCellAvoidsTheColourOfTwoSameCandiesBeforeIt)
{
    for (unsigned seed = 1; seed <= 100; ++seed)
    {
        Build({"RR?", "GBG", "BGB"}, {CandyColor::Red, CandyColor::Green, CandyColor::Blue}, seed);
        EXPECT_NE(Picture()[0][2], 'R');
        Build({"R", "R", "?"}, {CandyColor::Red, CandyColor::Green}, seed);
        EXPECT_EQ(Picture()[2][0], 'G');
    }
    // With the only colour ruled out the cell falls back to blue.
    Build({"RR?"}, {CandyColor::Red});
    EXPECT_EQ(Picture()[0], "RRB");
}

TEST_F(Game_Match3BoardSetup, LineRemoverRecoloursARandomCandyThatCompletesALineAfterIt)
{
    // The random candy is made before the two reds to its right; the remover takes it off red.
    for (unsigned seed = 1; seed <= 50; ++seed)
    {
        Build({"?RR", "GBG", "BGB"}, {CandyColor::Red, CandyColor::Green}, seed);
        EXPECT_EQ(Picture()[0], "GRR") << "seed " << seed;
    }
}

TEST_F(Game_Match3BoardSetup, LineRemoverLeavesALineWhenNoColourIsLeft)
{
    // Two reds to the right and two greens below: with only red and green, the cell completes a line.
    for (unsigned seed = 1; seed <= 20; ++seed)
    {
        Build({"?RR", "GBB", "GBB"}, {CandyColor::Red, CandyColor::Green}, seed);
        EXPECT_EQ(LinesOfThree(), 1u);
    }
}

TEST_F(Game_Match3BoardSetup, CellsGiveTheirPiecesAndBoardIndexingHolds)
{
    Build({"R#_", "345", "12?"});
    const auto* level = scene->board.level.get();
    ASSERT_EQ(scene->board.tiles.size(), 9u);
    EXPECT_EQ(scene->GetTile(0, 0)->Kind(), TileKind::Candy);
    EXPECT_EQ(scene->GetTile(1, 0), nullptr);
    EXPECT_TRUE(scene->IsEmpty(1, 0));
    EXPECT_EQ(scene->GetTile(2, 0), nullptr);
    EXPECT_FALSE(scene->IsEmpty(2, 0));
    EXPECT_TRUE(scene->IsEmpty(-1, 0));
    EXPECT_TRUE(scene->IsEmpty(3, 0));

    const auto* h = dynamic_cast<const StripedCandy*>(scene->GetTile(0, 1));
    const auto* v = dynamic_cast<const StripedCandy*>(scene->GetTile(1, 1));
    ASSERT_TRUE(h && v);
    EXPECT_EQ(h->direction, StripeDirection::Horizontal);
    EXPECT_EQ(v->direction, StripeDirection::Vertical);
    EXPECT_EQ(h->color, CandyColor::Red);
    EXPECT_EQ(h->spriteName, "CandyGame/RedHorizontalStripedNew");
    EXPECT_EQ(scene->GetTile(2, 1)->Kind(), TileKind::WrappedCandy);
    EXPECT_EQ(scene->GetTile(0, 2)->Kind(), TileKind::ColorBomb);
    EXPECT_EQ(scene->GetTile(0, 2)->spriteName, "CandyGame/ColorBombNew");
    EXPECT_EQ(scene->GetTile(1, 2)->Kind(), TileKind::FlyCandy);
    EXPECT_TRUE(CandyGameScene::IsSpecialCandy(scene->GetTile(1, 2)));
    EXPECT_TRUE(CandyGameScene::IsNormalCandy(scene->GetTile(2, 2)));

    // Off-board lookups answer nothing; the index rule is x + width * y.
    EXPECT_EQ(scene->GetTile(3, 0), nullptr);
    EXPECT_EQ(scene->GetTile(0, -1), nullptr);
    EXPECT_EQ(scene->GetTileIndex(2, 1), 5);
    EXPECT_EQ(scene->GetTileIndex(0, 3), -1);
    const Tile* t = scene->GetTile(2, 1);
    EXPECT_EQ(t->x, 2);
    EXPECT_EQ(t->y, 1);
    EXPECT_EQ(t->GetGameObject().GetName(), "2_1");
    EXPECT_EQ(t->GetIndex(level->width), 5);

    // Cell centres: the board is centred on x 0 and rows run downwards from the top.
    const float pitch = scene->board.tileW + scene->board.horizontalSpacing;
    EXPECT_FLOAT_EQ(scene->board.tilePositions[0].x, -pitch);
    EXPECT_FLOAT_EQ(scene->board.tilePositions[0].y, pitch);
    EXPECT_FLOAT_EQ(t->GetTransform().GetPosition().x, pitch);
    EXPECT_FLOAT_EQ(t->GetTransform().GetPosition().y, 0);
    EXPECT_EQ(scene->board.zeroPoint, (engine::Vector2Int{1, 1}));
}

TEST_F(Game_Match3BoardSetup, RandomSpecialsTakeALevelColour)
{
    auto level = LevelFromRows({"???"}, {CandyColor::Purple});
    level->tiles[1] = std::make_unique<SpecialCandyTile>(nullptr, SpecialCandyType::RandomWrapped);
    level->tiles[2] = std::make_unique<SpecialCandyTile>(nullptr, SpecialCandyType::RandomVerticalStriped);
    Build(std::move(level));
    EXPECT_EQ(scene->GetTile(1, 0)->AsCandy()->color, CandyColor::Purple);
    EXPECT_EQ(scene->GetTile(1, 0)->spriteName, "CandyGame/PurpleWrappedNew");
    EXPECT_EQ(scene->GetTile(2, 0)->AsCandy()->color, CandyColor::Purple);
}

TEST_F(Game_Match3BoardSetup, LayersBlanksAndCurtainTags)
{
    auto level = LevelFromRows({"??", "?#"});
    level->tiles[0]->elementType = ElementType::Ice2;
    level->tiles[1]->topCoverType = TopCoverType::Curtain;
    Build(std::move(level));
    const auto* ice = dynamic_cast<const Element*>(scene->board.layers.At(CellLayer::Element, 0));
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(ice->currentElementType, ElementType::Ice2);
    EXPECT_EQ(ice->spriteName, "CandyGame/IceNew2");
    EXPECT_FALSE(scene->board.layers.Has(CellLayer::Cover, 0));
    EXPECT_EQ(ice->x, 0);
    EXPECT_TRUE(scene->board.blanks[0] && scene->board.blanks[1] && scene->board.blanks[2]);
    EXPECT_FALSE(scene->board.blanks[3]);
    EXPECT_TRUE(scene->board.blanks[2]->PosHasBeenOccupied());
    EXPECT_EQ(scene->board.blanks[2]->HitPriority(), 50);
    EXPECT_EQ(scene->board.tileCurtainTag, (std::vector<int>{0, 1, 0, 0}));
    EXPECT_TRUE(scene->IsTileCoverCurtain(1, 0));
    EXPECT_TRUE(scene->IsCoveredTile(1, 0));
    EXPECT_FALSE(scene->GetTile(1, 0)->AsCandy()->CanHorizontalOrVerticalMatch());
    // A candy under a curtain is not counted.
    CandyGameState state;
    state.Reset();
    scene->GetTile(1, 0)->UpdateGameState(state);
    scene->GetTile(0, 0)->UpdateGameState(state);
    int total = 0;
    for (const auto& [color, n] : state.collectedCandies)
        total += n;
    EXPECT_EQ(total, 1);
}

TEST_F(Game_Match3BoardSetup, RebuildingRecyclesEveryPiece)
{
    Build({"??????", "??????", "??????", "??????", "??????", "??????"});
    engine.Step(1.0 / 60); // pools fill on their first frame
    Build({"??????", "??????", "??????", "??????", "??????", "??????"}, AllColors, 2);
    const auto pooled = scene->GetGameObject().GetComponentsInChildren<Tile>(true).size();
    for (int i = 0; i < 5; ++i)
        Build({"??????", "??????", "??????", "??????", "??????", "??????"}, AllColors, 3 + i);
    EXPECT_EQ(scene->GetGameObject().GetComponentsInChildren<Tile>(true).size(), pooled);
    EXPECT_EQ(scene->GetGameObject().GetComponentsInChildren<Tile>(false).size(),
              36u + 36u); // candies and blanks
}

TEST_F(Game_Match3BoardSetup, SameSeedSameBoard)
{
    const std::vector<std::string> rows(8, std::string(8, '?'));
    Build(rows, AllColors, 42);
    const auto first = Picture();
    Build(rows, AllColors, 43);
    EXPECT_NE(Picture(), first);
    Build(rows, AllColors, 42);
    EXPECT_EQ(Picture(), first);
}

TEST_F(Game_Match3BoardSetup, GeneratorWeightsAndTypesAtRuntime)
{
    Build({"???", "???", "???"}, {CandyColor::Red, CandyColor::Green, CandyColor::Blue});
    const std::vector<GeneratorType> types{GeneratorType::Yellow, GeneratorType::Orange,
                                           GeneratorType::PurpleVerticalStriped};
    const std::vector<float> weights{0, 0, 5};
    for (int i = 0; i < 50; ++i)
    {
        scene->ReturnObjectIndex(0);
        Tile* t = scene->CreateTile(0, 0, true, &types, &weights);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->Kind(), TileKind::StripedCandy);
        EXPECT_EQ(t->AsCandy()->color, CandyColor::Purple);
        EXPECT_EQ(scene->GetTile(0, 0), t);
    }
    // A Gold entry is dropped once no collectable remains, so only the candy is ever made.
    const std::vector<GeneratorType> gold{GeneratorType::Gold, GeneratorType::Red};
    for (int i = 0; i < 20; ++i)
    {
        scene->ReturnObjectIndex(0);
        const Tile* t = scene->CreateTile(0, 0, true, &gold);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->AsCandy()->color, CandyColor::Red);
    }
    // A type with no piece gives nothing.
    EXPECT_EQ(scene->factory.CreateTileByGenetorType(0, 0, true, 99), nullptr);
}

TEST_F(Game_Match3BoardSetup, RuntimeCandiesLeanToUnfinishedGoalColours)
{
    auto level = LevelFromRows({"?_?", "???", "???"}, {CandyColor::Red, CandyColor::Green, CandyColor::Blue});
    auto goal = std::make_unique<CollectCandyGoal>();
    goal->candyType = CandyColor::Green;
    goal->amount = 50;
    level->goals.push_back(std::move(goal));
    Build(std::move(level));
    scene->factory.goalCandyColors = {CandyColor::Green};
    int green = 0;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i)
    {
        Tile* t = scene->CreateTile(1, 0, true);
        if (t->AsCandy()->color == CandyColor::Green) ++green;
        scene->ReturnObject(t);
        scene->RemoveFromTiles(t);
    }
    // A third of the time plus the goal lean (about 30%): well above a third.
    const double share = static_cast<double>(green) / draws;
    EXPECT_GT(share, 0.45);
    EXPECT_LT(share, 0.62);
}

TEST_F(Game_Match3BoardSetup, ChangeableColourAvoidsPairsAndItsOldColour)
{
    Build({"RR?GG", "BYBYB"}, {CandyColor::Red, CandyColor::Green, CandyColor::Blue, CandyColor::Yellow});
    for (int i = 0; i < 200; ++i)
    {
        const CandyColor c = scene->factory.GetRandomColor(2, 0, CandyColor::Blue, false);
        EXPECT_NE(c, CandyColor::Red);
        EXPECT_NE(c, CandyColor::Green);
        EXPECT_NE(c, CandyColor::Blue);
    }
}

// Between a pair of each of a level's two colours no colour avoids a match: one of the level's own still
// comes, never a colour the level has no candies of.
TEST_F(Game_Match3BoardSetup, AColourIsTheLevelsOwnEvenWhenEachWouldMatch)
{
    Build({"RR?GG", "GRGRG"}, {CandyColor::Red, CandyColor::Green});
    for (int i = 0; i < 50; ++i)
    {
        const CandyColor c = scene->factory.GetRandomColor(2, 0, CandyColor::Yellow, true);
        EXPECT_TRUE(c == CandyColor::Red || c == CandyColor::Green) << static_cast<int>(c);
    }
}

TEST_F(Game_Match3BoardSetup, ColourCountsOfTheBoard)
{
    Build({"RGR", "BGB", "#Y#"});
    int count = 0;
    EXPECT_EQ(scene->GetMaxNumColor(count), CandyColor::Blue); // first of the colours tied at two
    EXPECT_EQ(count, 2);
    Build({"RGR", "YRY", "#R#"});
    EXPECT_EQ(scene->GetMaxNumColor(count), CandyColor::Red);
    EXPECT_EQ(count, 4);
    Build({"#_#"});
    EXPECT_EQ(scene->GetMaxNumColor(count), CandyColor::Blue);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(scene->factory.GetCurrentSceneCandyColor(), CandyColor::Blue);
}

} // namespace
