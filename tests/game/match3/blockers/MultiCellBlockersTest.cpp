// Blockers over several cells, built from their level records: owners and parts at set-up, one layer per
// fall however many cells are reached, and each kind's own rules (safe boxes, bushes and their lawn,
// cupboards, garlands, ice pillars, wine coolers, perfume closets), and curtains.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/match3/BoardFixture.h"
#include "game/match3/blockers/BushKind.h"
#include "game/match3/blockers/CupboardKind.h"
#include "game/match3/blockers/Curtain.h"
#include "game/match3/blockers/GarlandKind.h"
#include "game/match3/blockers/IcePillarKind.h"
#include "game/match3/blockers/PerfumeClosetKind.h"
#include "game/match3/blockers/SafeBoxKind.h"
#include "game/match3/blockers/WineCoolerKind.h"

using namespace Match3Test;

namespace
{

// Builds a level of six by six cells, sets blockers or a curtain into it, and drives the scene
// directly with blasts, falls and frames. A test first edits the level, then hands it over with
// BuildLevel, and from then on works on the scene. Hits go to single cells, while the layers,
// plates or bottles are read from the one owner the cells share. Between blasts the tests end the
// fall, since a blocker that was hit takes its next hit in a later fall.
class Game_Match3MultiCellBlockers : public BoardFixture
{
protected:
    void SetUp() override
    {
        // Comes first, since the next line already reaches through the scene pointer.
        BoardFixture::SetUp();
        scene->TestMode = true;
        // Held here until BuildLevel, so a test can still change tiles and records.
        level = LevelFromRows(QuietRows(6, 6));
    }
    // Puts a blocker's parts on cells and its record in the level.
    template <typename Record> Record& Place(SpecialBlockType type, const std::vector<int>& cells)
    {
        // Cells are numbered row by row, six to a row: cell 7 is x = 1, y = 1. The blocker's part
        // replaces the tile that stood there.
        for (const int i : cells)
            level->tiles[static_cast<std::size_t>(i)] = std::make_unique<SpecialBlockTile>(nullptr, type);
        auto record = std::make_unique<Record>();
        record->tiles = cells;
        // Taken before the pointer is moved into the list. The record itself stays where it is on
        // the heap, so the caller can go on filling it in through this reference.
        Record& ref = *record;
        level->bigObjects.push_back(std::move(record));
        return ref;
    }
    // Gives the level away, so tiles, records and curtains have to be in place before this call.
    void BuildLevel() { Build(std::move(level)); }
    // Null when the cell holds no part of a multi-cell blocker, or when its owner is of another
    // kind, so the tests assert on the result before using it.
    template <typename Owner> Owner* OwnerAt(int x, int y) const
    {
        auto* part = AsMultiTilePart(scene->GetTile(x, y));
        return part ? dynamic_cast<Owner*>(part->GetOwner()) : nullptr;
    }
    // A blast on each of the cells, in one fall.
    void Blast(const std::vector<std::pair<int, int>>& cells, ExplosionType type = ExplosionType::Bomb)
    {
        // Each tile is looked up just before its hit. A cell emptied by an earlier hit of the same
        // blast is skipped.
        for (const auto& [x, y] : cells)
            if (Tile* t = scene->GetTile(x, y)) scene->blockerHits.HitOwnCell(*t, type);
    }
    // Without this between two blasts, the second would still belong to the same fall and take no
    // further layer.
    void FallEnds() { scene->gravity.OnTileGravityEnd(false); }
    // Runs whole steps of a sixtieth of a second until the time is reached, so it may run slightly
    // past the seconds asked for.
    void Frames(double seconds)
    {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            engine.Step(1.0 / 60);
    }
    int Obstacle(ObstacleType t) const
    {
        return CandyGameState::Read(scene->counters.gameState.collectedObstacle, t);
    }
    int Special(SpecialBlockType t) const
    {
        return CandyGameState::Read(scene->counters.gameState.collectedSpecialBlocks, t);
    }

    std::unique_ptr<CandyLevel> level;
};

TEST_F(Game_Match3MultiCellBlockers, AnOwnerStandsOverItsPartsAndLosesOneLayerAFall)
{
    Place<SafeBoxData>(SpecialBlockType::SafeBox, {0, 1, 6, 7});
    // Set through the returned reference before the level is built, because the owner takes its
    // plates from the record.
    Place<CupboardData>(SpecialBlockType::Cupboard, {3, 4}).plateNum = 3;
    BuildLevel();
    ASSERT_EQ(scene->board.multiTiles.size(), 2u);
    SafeBox* safe = OwnerAt<SafeBox>(0, 0);
    ASSERT_NE(safe, nullptr);
    EXPECT_EQ(OwnerAt<SafeBox>(1, 1), safe) << "every part hands its hits to one owner";
    EXPECT_EQ(safe->Tiles.size(), 4u);
    EXPECT_EQ(safe->currentLayer(), 5);
    const Cupboard* cupboard = OwnerAt<Cupboard>(3, 0);
    ASSERT_NE(cupboard, nullptr);
    EXPECT_EQ(cupboard->currentLayer(), 4) << "three plates and the doors";

    // A blast over all four cells takes one layer; the fifth fall's hit opens the safe.
    for (int fall = 1; fall <= 5; ++fall)
    {
        // Four parts are hit and all four pass the hit to the same owner, yet the layer drops from
        // 5 to 4, not to 1.
        Blast({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        // The fifth hit ends the safe, so from there its empty cells and the collected count are
        // checked instead of the layer.
        if (fall < 5)
        {
            EXPECT_EQ(safe->currentLayer(), 5 - fall);
        }
        FallEnds();
    }
    EXPECT_EQ(scene->GetTile(0, 0), nullptr);
    EXPECT_EQ(scene->GetTile(1, 1), nullptr);
    // Counted per owner: four cells give one safe box.
    EXPECT_EQ(Special(SpecialBlockType::SafeBox), 1);
    EXPECT_FALSE(safe->GetGameObject().ActiveSelf());
}

TEST_F(Game_Match3MultiCellBlockers, ACupboardOpensThenBreaksAPlateForEachReachedCell)
{
    Place<CupboardData>(SpecialBlockType::Cupboard, {0, 1}).plateNum = 3;
    BuildLevel();
    Cupboard* cupboard = OwnerAt<Cupboard>(0, 0);
    ASSERT_NE(cupboard, nullptr);
    // Both cells are reached, but the first hit goes into the doors whatever the number of cells.
    Blast({{0, 0}, {1, 0}});
    EXPECT_TRUE(cupboard->doorBreak);
    EXPECT_EQ(cupboard->plateNum, 3) << "the hit that opens the doors breaks no plate";
    FallEnds();
    // With the doors open the cells count one by one: 3 plates less 2 reached cells leaves 1.
    Blast({{0, 0}, {1, 0}});
    EXPECT_EQ(cupboard->plateNum, 1) << "every reached cell breaks one plate";
    EXPECT_EQ(Obstacle(ObstacleType::Plate), 2);
    FallEnds();
    Blast({{1, 0}});
    EXPECT_EQ(Obstacle(ObstacleType::Plate), 3);
    EXPECT_EQ(scene->GetTile(0, 0), nullptr) << "the last plate takes the cupboard away";
    EXPECT_FALSE(cupboard->GetGameObject().ActiveSelf());
}

TEST_F(Game_Match3MultiCellBlockers, ABushAtTheEdgeGrowsLawnOnlyOnTheBoard)
{
    Place<BushData>(SpecialBlockType::Bush, {0, 1, 6, 7});
    BuildLevel();
    Bush* bush = OwnerAt<Bush>(0, 0);
    ASSERT_NE(bush, nullptr);
    // Skips the earlier layers, so the next blast is the last one.
    bush->SetCurrentLayer(1);
    Blast({{0, 0}, {1, 1}});
    EXPECT_EQ(scene->GetTile(0, 0), nullptr);
    // The cells empty at once; the lawn is given time to grow before it is checked.
    Frames(2.5);
    EXPECT_EQ(Special(SpecialBlockType::Bush), 1);
    // The bush stood on x and y from 0 to 1, and the lawn reaches one cell further, to 2. On the
    // other two sides that ring would lie at -1, off the board.
    for (int y = 0; y <= 2; ++y)
        for (int x = 0; x <= 2; ++x)
        {
            EXPECT_EQ(scene->GetCandyLevelTile(x, y)->elementType, ElementType::Lawn2) << x << "," << y;
        }
    // Two cells away from the bush, so out of the lawn's reach.
    EXPECT_EQ(scene->GetCandyLevelTile(3, 0)->elementType, ElementType::None);
}

TEST_F(Game_Match3MultiCellBlockers, AGarlandLosesItsTailFirstAndLeavesEmptied)
{
    // Four cells along the top row; direction 0 has its head on the last cell.
    auto& data = Place<GarlandData>(SpecialBlockType::Garland, {0, 1, 2, 3});
    data.IconIndex = 3;
    BuildLevel();
    GarlandBigBlock* garland = OwnerAt<GarlandBigBlock>(2, 0);
    ASSERT_NE(garland, nullptr);
    EXPECT_EQ(garland->segmentObjects.size(), 4u);
    // One tie fewer than there are segments.
    EXPECT_EQ(garland->tieObjects.size(), 3u);
    // One blast over three of its cells takes one segment, from the first cell.
    Blast({{1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(scene->GetTile(0, 0), nullptr);
    EXPECT_NE(scene->GetTile(1, 0), nullptr);
    // One segment is gone, so three more falls finish the four. The blast is on the head's cell
    // each time, yet the segments go from the tail and the head is the last to leave.
    for (int fall = 0; fall < 3; ++fall)
    {
        FallEnds();
        Blast({{3, 0}});
    }
    EXPECT_EQ(scene->GetTile(3, 0), nullptr);
    EXPECT_EQ(Special(SpecialBlockType::Garland), 1) << "the garland counts once, with its head";
    EXPECT_FALSE(garland->GetGameObject().ActiveSelf()) << "an emptied garland goes back to its pool";
}

TEST_F(Game_Match3MultiCellBlockers, AnIcePillarShortensFromItsEndAndGoesWithOneCellLeft)
{
    // A column of three cells at x = 0, breaking from the top.
    auto& data = Place<IcePillarData>(SpecialBlockType::IcePillar, {0, 6, 12});
    data.Direction = static_cast<int>(IcePillarDestroyDirectionType::FromTop);
    data.IconIndex = 12;
    BuildLevel();
    IcePillarBigBlock* pillar = OwnerAt<IcePillarBigBlock>(0, 2);
    ASSERT_NE(pillar, nullptr);
    // Three cells make two layers, because the last two cells go together.
    EXPECT_EQ(pillar->currentLayer(), 2);
    // The top cell is not in the blast. Which cell goes depends on the pillar's direction, not on
    // where it was hit.
    Blast({{0, 1}, {0, 2}});
    EXPECT_EQ(scene->GetTile(0, 0), nullptr) << "the top cell goes first";
    EXPECT_NE(scene->GetTile(0, 1), nullptr);
    // A shortened pillar is not yet a collected one.
    EXPECT_EQ(Special(SpecialBlockType::IcePillar), 0);
    FallEnds();
    Blast({{0, 2}});
    EXPECT_EQ(scene->GetTile(0, 1), nullptr);
    EXPECT_EQ(scene->GetTile(0, 2), nullptr) << "with one cell left the whole pillar goes";
    EXPECT_EQ(Special(SpecialBlockType::IcePillar), 1);
    Frames(0.5);
    EXPECT_FALSE(pillar->GetGameObject().ActiveSelf());
}

TEST_F(Game_Match3MultiCellBlockers, AWineCoolerTakesMatchesOfItsWineAndShowsAGlassAHit)
{
    auto& data = Place<WineCoolerData>(SpecialBlockType::WineCooler, {1, 2, 7, 8});
    data.colors = {CandyColor::Red, CandyColor::Blue};
    // Red stands at (0, 0) beside the part at (1, 0), blue at (0, 1) beside the part at (1, 1), so
    // either colour can be matched next to the cooler.
    level->tiles[0] = std::make_unique<CandyTile>(nullptr, CandyType::Red);
    level->tiles[6] = std::make_unique<CandyTile>(nullptr, CandyType::Blue);
    BuildLevel();
    WineCoolerBigBlock* cooler = OwnerAt<WineCoolerBigBlock>(1, 0);
    ASSERT_NE(cooler, nullptr);
    EXPECT_EQ(cooler->StandingGlasses().size(), 8u);
    Tile* part = scene->GetTile(1, 1);
    // The last argument is the matched candy, whose colour is held against the wine now showing,
    // red as the first in the list.
    scene->blockerHits.DestroySpecialBlocksInternal(part, ExplosionType::Match, true, scene->GetTile(0, 1));
    EXPECT_EQ(Obstacle(ObstacleType::Wine), 0) << "a blue match beside red wine";
    scene->blockerHits.DestroySpecialBlocksInternal(scene->GetTile(1, 0), ExplosionType::Match, true,
                                                    scene->GetTile(0, 0));
    EXPECT_EQ(Obstacle(ObstacleType::Wine), 1);
    FallEnds();
    // After a move the wine turns blue, and takes no hit while it changes.
    cooler->OnTerminusGravityEnd(OperationType::Swap);
    EXPECT_EQ(cooler->GetCurrentColor(), CandyColor::Blue);
    // A bomb brings no colour, so it is the change under way that turns this hit down, and the
    // count stays at 1.
    Blast({{1, 0}});
    EXPECT_EQ(Obstacle(ObstacleType::Wine), 1);
    Frames(WineCoolerBigBlock::changeColorDuration + 0.1);
    FallEnds();
    Blast({{1, 0}});
    EXPECT_EQ(Obstacle(ObstacleType::Wine), 2);

    // A cooler of five glasses shows five, one for each hit it takes.
    cooler->Layers = 5;
    MultiTileFactory::InitData(
        *cooler, {scene->GetTile(1, 0), scene->GetTile(2, 0), scene->GetTile(1, 1), scene->GetTile(2, 1)});
    EXPECT_EQ(cooler->StandingGlasses().size(), 5u);
}

TEST_F(Game_Match3MultiCellBlockers, APerfumeClosetBreaksBottlesByColourAndShowsEvenWithTwoCells)
{
    // A 2 x 2 closet (red, blue / green, red) and a closet of two cells.
    const CandyColor colours[] = {CandyColor::Red, CandyColor::Blue, CandyColor::Green, CandyColor::Red};
    const int cells[] = {0, 1, 6, 7};
    for (int i = 0; i < 4; ++i)
    {
        auto cell = std::make_unique<SpecialBlockTile>(nullptr, SpecialBlockType::PerfumeCloset);
        cell->candyColor = colours[i];
        // No record is placed for the closets. They are made from the tiles themselves, with one
        // LeftTop cell for each closet.
        cell->generatorPerfumeType = i == 0 ? GeneratorPerfumeType::LeftTop : GeneratorPerfumeType::Normal;
        level->tiles[static_cast<std::size_t>(cells[i])] = std::move(cell);
    }
    for (int i : {4, 5})
    {
        auto cell = std::make_unique<SpecialBlockTile>(nullptr, SpecialBlockType::PerfumeCloset);
        cell->candyColor = CandyColor::Yellow;
        cell->generatorPerfumeType = i == 4 ? GeneratorPerfumeType::LeftTop : GeneratorPerfumeType::Normal;
        level->tiles[static_cast<std::size_t>(i)] = std::move(cell);
    }
    // Cells 12 and 13 lie right under the closet's lower row, purple below (0, 1) and green below
    // (1, 1).
    level->tiles[12] = std::make_unique<CandyTile>(nullptr, CandyType::Purple);
    level->tiles[13] = std::make_unique<CandyTile>(nullptr, CandyType::Green);
    BuildLevel();
    auto* closet = OwnerAt<PerfumeCloset>(0, 0);
    ASSERT_NE(closet, nullptr);
    EXPECT_TRUE(closet->GetGameObject().ActiveSelf());
    // Red is listed twice: the list has an entry for each bottle, not for each colour.
    EXPECT_EQ(closet->ColorList().size(), 4u);
    auto* small = OwnerAt<PerfumeCloset>(4, 0);
    ASSERT_NE(small, nullptr);
    EXPECT_TRUE(small->GetGameObject().ActiveSelf()) << "a closet of two cells is shown, not left hidden";

    // A purple match beside it does nothing; a green one breaks the green bottle.
    scene->blockerHits.DestroySpecialBlocksInternal(scene->GetTile(0, 1), ExplosionType::Match, true,
                                                    scene->GetTile(0, 2));
    EXPECT_EQ(Obstacle(ObstacleType::Perfume), 0);
    // The part hit at (1, 1) holds a red bottle and the green one is at (0, 1). The colour of the
    // match picks the bottle, not the cell it touches.
    scene->blockerHits.DestroySpecialBlocksInternal(scene->GetTile(1, 1), ExplosionType::Match, true,
                                                    scene->GetTile(1, 2));
    EXPECT_EQ(Obstacle(ObstacleType::Perfume), 1);
    EXPECT_FALSE(closet->ContainColor(CandyColor::Green));
    // It shakes and takes no hit until the shake is over, then takes the next.
    FallEnds();
    // The fall has ended, so it is the shake alone that refuses this hit.
    Blast({{0, 0}});
    EXPECT_EQ(Obstacle(ObstacleType::Perfume), 1);
    Frames(PerfumeCloset::ShakeSeconds + 0.1);
    FallEnds();
    Blast({{0, 0}});
    EXPECT_EQ(Obstacle(ObstacleType::Perfume), 2);
    // The small closet goes with its two bottles.
    for (int i = 0; i < 2; ++i)
    {
        // Lets a shake from the previous hit run out, as that hit would otherwise be refused. Both
        // blasts are on cell 4, and cell 5 is emptied with it.
        Frames(PerfumeCloset::ShakeSeconds + 0.1);
        FallEnds();
        Blast({{4, 0}});
    }
    EXPECT_EQ(scene->GetTile(4, 0), nullptr);
    EXPECT_EQ(scene->GetTile(5, 0), nullptr);
}

TEST_F(Game_Match3MultiCellBlockers, ACurtainCollectsItsColourAndFreesItsCellsAtZero)
{
    CurtainData data;
    data.curtainColor = CandyColor::Red;
    data.curtainCollectCount = 2;
    // With six cells to a row, 28 is (4, 4) and 29 is (5, 4), which agrees with the width of 2 and
    // height of 1.
    data.curtainIndex = {28, 29};
    data.width = 2;
    data.height = 1;
    level->curtainDatas.push_back(data);
    // Three reds for a count of two, so one is left over.
    level->tiles[0] = std::make_unique<CandyTile>(nullptr, CandyType::Red);
    level->tiles[1] = std::make_unique<CandyTile>(nullptr, CandyType::Red);
    level->tiles[2] = std::make_unique<CandyTile>(nullptr, CandyType::Red);
    BuildLevel();
    ASSERT_EQ(scene->board.curtains.size(), 1u);
    Curtain* curtain = scene->board.curtains[0].Get();
    EXPECT_TRUE(scene->IsTileCoverCurtain(4, 4));
    for (int x = 0; x < 3; ++x)
    {
        Tile* candy = scene->GetTile(x, 0);
        scene->TargetAction(candy, false);
        // Empties the cell by hand once its candy has been sent off, as no match is played here.
        scene->board.tiles[static_cast<std::size_t>(x)].Reset();
    }
    // Falls as soon as a candy is booked, while remainCount is checked after the flights. It stops
    // at 0 and does not go to -1 with the third red.
    EXPECT_EQ(curtain->fakeRemainCount, 0) << "two booked; the third red goes to the goal panel or its pool";
    Frames(1.5);
    EXPECT_EQ(curtain->remainCount, 0);
    EXPECT_FALSE(scene->IsTileCoverCurtain(4, 4)) << "the cells are free once the count is reached";
    // The cells are free before the curtain is out of sight, so its object gets more time before
    // it is checked.
    Frames(2.0);
    EXPECT_FALSE(curtain->GetGameObject().ActiveSelf());
}

} // namespace
