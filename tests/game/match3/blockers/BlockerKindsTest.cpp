// The blocker table and the cell-layer kinds: each hit's layer, count and piece, and the board reaching a
// kind only through the table.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/match3/BoardFixture.h"
#include "game/match3/blockers/BlockerRegistry.h"
#include "game/match3/blockers/Cover.h"
#include "game/match3/blockers/Floor.h"
#include "game/match3/pieces/Element.h"
#include "game/match3/pieces/ElementTypeUtils.h"

using namespace Match3Test;

namespace
{

class Game_Match3Blockers : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        scene->TestMode = true;
    }
    CandyLevelTile& Cell(int x, int y) { return *scene->GetCandyLevelTile(x, y); }
    const CandyGameState& Tally() const { return scene->counters.gameState; }
};

// One kind's life under hits on its own cell: the record's type after each hit, what the hits counted,
// and which layer piece the cell shows.
TEST_F(Game_Match3Blockers, EachLayerKindPeelsCountsAndRedrawsPerHit)
{
    struct Step
    {
        std::optional<ElementType> element;
        std::optional<CoverType> cover;
        bool breaking = false;
    };
    struct Case
    {
        const char* name;
        std::optional<ElementType> element;
        std::optional<CoverType> cover;
        std::vector<Step> afterEachHit;
        std::map<ElementType, int> elements;
        std::map<CoverType, int> covers;
    };
    const std::vector<Case> cases{
        {"ice 3",
         ElementType::Ice3,
         {},
         {{ElementType::Ice2}, {ElementType::Ice}, {ElementType::None}},
         {{ElementType::Ice3, 1}, {ElementType::Ice2, 2}, {ElementType::Ice, 3}},
         {}},
        {"lawn 2",
         ElementType::Lawn2,
         {},
         {{ElementType::Lawn}, {ElementType::None}},
         {{ElementType::Lawn, 1}},
         {}},
        {"cotton", ElementType::Cotton, {}, {{ElementType::None}}, {{ElementType::Cotton, 1}}, {}},
        {"floor", ElementType::Floor, {}, {{ElementType::Floor}, {ElementType::Floor}}, {}, {}},
        // The last vine layer breaks at once but leaves the record only when the fall ends; until then
        // further hits in the same pass find nothing.
        {"vine 2",
         {},
         CoverType::Vine2,
         {{{}, CoverType::Vine}, {{}, CoverType::Vine, true}, {{}, CoverType::Vine, true}},
         {},
         {{CoverType::Vine, 2}}},
        {"monster", {}, CoverType::Monster, {{{}, CoverType::Monster, true}}, {}, {{CoverType::Monster, 1}}},
    };
    for (const Case& c : cases)
    {
        auto level = LevelFromRows({"RGB"});
        if (c.element) level->tiles[1]->elementType = *c.element;
        if (c.cover) level->tiles[1]->coverType = *c.cover;
        Build(std::move(level));
        for (std::size_t hit = 0; hit < c.afterEachHit.size(); ++hit)
        {
            const Step& want = c.afterEachHit[hit];
            if (c.element) scene->explosions.DestroyElements(1, 0);
            if (c.cover) scene->explosions.DestroyCovers(1, 0);
            const std::string where = std::string(c.name) + " after hit " + std::to_string(hit + 1);
            if (want.element)
            {
                EXPECT_EQ(Cell(1, 0).elementType, *want.element) << where;
            }
            if (want.cover)
            {
                EXPECT_EQ(Cell(1, 0).coverType, *want.cover) << where;
            }
            EXPECT_EQ(Cell(1, 0).coverBreaking, want.breaking) << where;
            // The cell's layer piece shows the stage the cell is at, and goes with the last layer.
            if (want.element)
            {
                const Tile* layer = scene->board.layers.At(CellLayer::Element, 1);
                if (*want.element == ElementType::Floor)
                    EXPECT_NE(dynamic_cast<const Floor*>(layer), nullptr) << where;
                else if (*want.element == ElementType::None)
                    EXPECT_EQ(layer, nullptr) << where;
                else
                {
                    const auto* piece = dynamic_cast<const Element*>(layer);
                    ASSERT_NE(piece, nullptr) << where;
                    EXPECT_EQ(piece->currentElementType, *want.element) << where;
                }
            }
            if (want.cover)
            {
                const auto* piece = dynamic_cast<const Cover*>(scene->board.layers.At(CellLayer::Cover, 1));
                if (want.breaking)
                    EXPECT_EQ(piece, nullptr) << where;
                else
                {
                    ASSERT_NE(piece, nullptr) << where;
                    EXPECT_EQ(piece->currentCoverType, *want.cover) << where;
                }
            }
        }
        for (const auto& [type, count] : Tally().collectedElements)
            EXPECT_EQ(count, c.elements.count(type) ? c.elements.at(type) : 0)
                << c.name << " element " << EnumName(type);
        for (const auto& [type, count] : Tally().collectedCovers)
            EXPECT_EQ(count, c.covers.count(type) ? c.covers.at(type) : 0)
                << c.name << " cover " << EnumName(type);
        EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::MonsterHasExploded)) << c.name;
    }
}

TEST_F(Game_Match3Blockers, AnUncoveredBlastBreaksTheMonstersBesideItOnceAndTheFallClearsThem)
{
    // A monster left, above and right of the centre; a vine below, which takes no neighbour's hit.
    auto level = LevelFromRows({"RgB", "gRg", "BGO"});
    level->tiles[7]->coverType = CoverType::Vine;
    Build(std::move(level));
    scene->explosions.DestroyCovers(1, 1);
    EXPECT_TRUE(Cell(1, 0).coverBreaking && Cell(0, 1).coverBreaking && Cell(2, 1).coverBreaking);
    EXPECT_FALSE(Cell(1, 2).coverBreaking);
    EXPECT_EQ(Tally().collectedCovers.at(CoverType::Monster), 3);
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::MonsterHasExploded));
    EXPECT_FALSE(scene->CanMatchTile(1, 0)) << "a breaking monster still keeps its candy out of lines";

    scene->explosions.DestroyCovers(1, 1);
    EXPECT_EQ(Tally().collectedCovers.at(CoverType::Monster), 3) << "each monster breaks only once";
    scene->gravity.OnTileDataGravityEnd();
    EXPECT_EQ(Cell(1, 0).coverType, CoverType::None);
    EXPECT_TRUE(scene->CanMatchTile(1, 0));
    EXPECT_EQ(Cell(1, 2).coverType, CoverType::Vine);
}

// A cascade's special stands where its last piece came to rest, but never on a piece held under a vine: that
// piece stays, and the special would find its cell taken and be lost.
TEST_F(Game_Match3Blockers, ACascadesSpecialNeverLandsUnderAVine)
{
    // Four reds in the top row, the second under a vine, which came to rest last.
    auto level = LevelFromRows({"RRRRB", "GBOYG", "BOYGB"});
    level->tiles[1]->coverType = CoverType::Vine;
    Build(std::move(level));
    Tile* held = scene->GetTile(1, 0);
    ASSERT_NE(held, nullptr);
    Pombrel::Game::Scenes::TilePath& path = scene->gravity.PathFor(held);
    path.isFinish = true;
    path.FinishTimeStamp = 1000;
    int errors = 0;
    const int hook =
        engine::Log::AddHook([&errors](engine::LogLevel level, std::string_view, std::string_view)
                             { errors += level == engine::LogLevel::Error; });
    ASSERT_TRUE(scene->matches.HandleMatches(false, false, false));
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(errors, 0);
    int striped = 0;
    for (int x = 0; x < 4; ++x)
        if (const Tile* t = scene->GetTile(x, 0); t && t->Kind() == TileKind::StripedCandy)
        {
            ++striped;
            EXPECT_NE(x, 1) << "not on the vine's cell";
        }
    EXPECT_EQ(striped, 1);
    EXPECT_EQ(scene->GetTile(1, 0), held) << "the held piece stays; its vine took the hit";
}

TEST(Game_Match3BlockerTable, HoldsEveryLayerKindOnceWithItsRules)
{
    const BlockerRegistry& table = BlockerRegistry::Instance();
    for (ElementType e : {ElementType::Ice, ElementType::Ice2, ElementType::Ice3, ElementType::Lawn,
                          ElementType::Lawn2, ElementType::Cotton, ElementType::Floor})
    {
        const BlockerKind* kind = table.Find(e);
        ASSERT_NE(kind, nullptr) << EnumName(e);
        EXPECT_EQ(kind->Type(), BlockerType(e));
        EXPECT_EQ(kind->Type().Layer(), CellLayer::Element);
    }
    const BlockerKind* vine = table.Find(CoverType::Vine2);
    const BlockerKind* monster = table.Find(CoverType::Monster);
    ASSERT_TRUE(vine && monster);
    EXPECT_TRUE(vine->GetRules().holdsPiece && !vine->GetRules().stopsMatches);
    EXPECT_TRUE(monster->GetRules().stopsMatches && monster->GetRules().takesNeighbourHits &&
                !monster->GetRules().holdsPiece);
    EXPECT_EQ(table.Find(ElementType::None), nullptr);
    EXPECT_EQ(table.Find(CoverType::None), nullptr);
    // Every blocker a level can name has its kind; the pearl's fourth stage is only a count.
    for (int t = 0; t < EnumCount<SpecialBlockType>(); ++t)
        EXPECT_NE(table.Find(static_cast<SpecialBlockType>(t)), nullptr)
            << EnumName(static_cast<SpecialBlockType>(t));
    for (int t = 0; t < EnumCount<MovableBlockType>(); ++t)
    {
        if (static_cast<MovableBlockType>(t) == MovableBlockType::Pearl4) continue;
        EXPECT_NE(table.Find(static_cast<MovableBlockType>(t)), nullptr)
            << EnumName(static_cast<MovableBlockType>(t));
    }

    BlockerRegistry own;
    EXPECT_TRUE(own.Register(std::make_unique<BlockerKind>(SpecialBlockType::WineCooler)));
    EXPECT_FALSE(own.Register(std::make_unique<BlockerKind>(SpecialBlockType::WineCooler)))
        << "a second kind for a taken type is refused";
    EXPECT_NE(own.Find(SpecialBlockType::WineCooler), nullptr);
    EXPECT_EQ(own.Find(SpecialBlockType::Garland), nullptr);
}

// A kind the board has never heard of: registering it is all it takes for the board to draw it, let it
// hold its piece and hand it its hits.
TEST_F(Game_Match3Blockers, TheBoardReachesAKindOnlyThroughTheTable)
{
    struct Sticky : BlockerKind
    {
        Sticky() : BlockerKind(CoverType::Vine, Rules{.holdsPiece = true, .stopsMatches = true}) {}
        Pombrel::Core::ObjectPool* Pool(const TilePool& pools) const override
        {
            return pools.GetElementPool(ElementType::Ice);
        }
        void Count(CandyGameState& state) const override { state.AddObstacle(ObstacleType::Dog); }
        void Hit(BlockerHit& hit) const override
        {
            ++hits;
            CountAndSound(*this, hit);
        }
        mutable int hits = 0;
    };
    BlockerRegistry own;
    own.Register(std::make_unique<Sticky>());
    const auto* sticky = static_cast<const Sticky*>(own.Find(CoverType::Vine));
    scene->board.blockers = &own;

    auto level = LevelFromRows({"R", "G", "B"});
    level->tiles[1]->coverType = CoverType::Vine;
    Build(std::move(level));
    EXPECT_NE(scene->board.layers.At(CellLayer::Cover, 1), nullptr) << "drawn from the kind's pool";
    EXPECT_FALSE(scene->CanMatchTile(0, 1));
    scene->ReturnObjectIndex(2);
    scene->board.tiles[2].Reset();
    EXPECT_EQ(scene->gravity.GetMoveDownIndex(0, 1, true), -1) << "the kind holds its piece";

    scene->explosions.DestroyCovers(0, 1);
    EXPECT_EQ(sticky->hits, 1);
    EXPECT_EQ(Tally().collectedObstacle.at(ObstacleType::Dog), 1);
    EXPECT_EQ(Cell(0, 1).coverType, CoverType::Vine) << "the kind's own hit decides what the cell keeps";
    scene->board.blockers = &BlockerRegistry::Instance();
}

} // namespace
