// Blockers that stand in a cell's place: the hit rule every kind goes through, each kind's layers and what
// it counts (a table of kinds under repeated hits), and the kinds with rules of their own: colour boxes,
// jewel boxes, the goal senders, phonographs, shoe boxes, juice cans and cushions.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/match3/BoardFixture.h"
#include "game/match3/blockers/ColorBoxKind.h"
#include "game/match3/blockers/CushionKind.h"
#include "game/match3/blockers/GoalSenderKinds.h"
#include "game/match3/blockers/JewelBoxKind.h"
#include "game/match3/blockers/JuiceKind.h"
#include "game/match3/blockers/MovableBlock.h"
#include "game/match3/blockers/ShoeBoxKind.h"
#include "game/match3/blockers/SpecialBlock.h"
#include "game/match3/scene/GoalTargets.h"

using namespace Match3Test;
using Pombrel::Game::Scenes::GoalFlight;
using Pombrel::Game::Scenes::GoalFlightStyle;

namespace
{

// The colour is stored on the level's cell, where a colour box picks it up when the board is
// built; kinds without a colour can leave the default.
std::unique_ptr<CandyLevelTile> Fixed(SpecialBlockType type, CandyColor color = CandyColor::Red)
{
    auto cell = std::make_unique<SpecialBlockTile>(nullptr, type);
    cell->candyColor = color;
    return cell;
}

std::unique_ptr<CandyLevelTile> Falling(MovableBlockType type)
{
    return std::make_unique<MovableBlockTile>(nullptr, type);
}

// Tests build a board with BuildWith, strike with HitOwn or HitFrom, and call FallEnds between
// strikes that should both count. Results are read through KindAt and the tallies. Falls and time
// are separate here: FallEnds releases the hit latch, while Frames runs the timers of delayed
// effects.
class Game_Match3BlockerPieces : public BoardFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp goes first because the scene must exist before its test mode can be set.
        BoardFixture::SetUp();
        scene->TestMode = true;
    }

    // A quiet 5 x 5 board with the given cells replaced.
    void BuildWith(std::vector<std::pair<int, std::unique_ptr<CandyLevelTile>>> cells,
                   std::function<void(CandyLevel&)> more = {})
    {
        // Indices run row by row, y * 5 + x: 12 is (2, 2), 6 is (1, 1) and 18 is (3, 3).
        auto level = LevelFromRows(QuietRows(5, 5));
        for (auto& [index, cell] : cells)
            level->tiles[static_cast<std::size_t>(index)] = std::move(cell);
        // Runs once the cells are in place but before Build takes the level, so goals added here
        // are part of the level from the start.
        if (more) more(*level);
        Build(std::move(level));
    }
    // A hit on the blocker of cell (x, y), from its own cell or from the piece beside it.
    void HitOwn(int x, int y, ExplosionType type = ExplosionType::Bomb)
    {
        // The cell must still hold a piece, so this cannot be used on a cell that a former hit
        // emptied.
        Tile* t = scene->GetTile(x, y);
        ASSERT_NE(t, nullptr);
        // True does not mean that a layer went: a second hit in the same fall and a hit on a
        // closed jewel box both pass here and change nothing.
        ASSERT_TRUE(scene->blockerHits.HitOwnCell(*t, type));
    }
    void HitFrom(int x, int y, int fromX, int fromY, ExplosionType type = ExplosionType::Match)
    {
        // Picks the entry point by the class of the struck piece. A cell without a blocker gets no
        // hit and raises no failure, so the test has to check the outcome itself.
        Tile* t = scene->GetTile(x, y);
        Tile* from = scene->GetTile(fromX, fromY);
        if (t && t->AsSpecialBlock()) scene->blockerHits.DestroySpecialBlocksInternal(t, type, true, from);
        if (t && t->AsMovableBlock()) scene->blockerHits.DestroyMovableBlocksInternal(t, type, true, from);
    }
    // The end of a fall: every piece may be hit again.
    void FallEnds() { scene->gravity.OnTileGravityEnd(false); }
    void Frames(double seconds)
    {
        // Takes seconds, not a number of frames, and rounds up to whole steps: 0.11 s is 6.6 steps
        // and runs 7.
        for (double t = 0; t < seconds; t += 1.0 / 60)
            engine.Step(1.0 / 60);
    }
    const CandyGameState& Tally() const { return scene->counters.gameState; }
    int Special(SpecialBlockType t) const { return CandyGameState::Read(Tally().collectedSpecialBlocks, t); }
    int Movable(MovableBlockType t) const { return CandyGameState::Read(Tally().collectedMovableBlocks, t); }
    int Obstacle(ObstacleType t) const { return CandyGameState::Read(Tally().collectedObstacle, t); }
    // The kind on cell (x, y): its type name, or "" for no blocker.
    std::string KindAt(int x, int y) const
    {
        // An empty cell and a plain candy both give "", so a test that needs the cell to be empty
        // checks GetTile for null instead.
        const Tile* t = scene->GetTile(x, y);
        if (const SpecialBlock* s = t ? t->AsSpecialBlock() : nullptr) return std::string(EnumName(s->type));
        if (const MovableBlock* m = t ? t->AsMovableBlock() : nullptr) return std::string(EnumName(m->type));
        return "";
    }
};

TEST_F(Game_Match3BlockerPieces, TheHitRuleLatchesPerFallAndFiltersNeighbours)
{
    // A three-layer snow at (2, 2), a candy to its left.
    BuildWith(
        []
        {
            // The vector is filled step by step because an initializer list would have to copy its
            // elements, and unique_ptr cannot be copied. The lambda is called on the spot, which
            // keeps this inside the BuildWith call.
            std::vector<std::pair<int, std::unique_ptr<CandyLevelTile>>> v;
            v.emplace_back(12, Fixed(SpecialBlockType::Snow3));
            return v;
        }());
    // Two blasts before the fall ends take one layer.
    HitOwn(2, 2);
    // The latch set by the first hit swallows this one: Snow3 goes to Snow2, not to Snow.
    HitOwn(2, 2);
    EXPECT_EQ(KindAt(2, 2), "Snow2");
    FallEnds();
    // A striped or wrapped blast beside it does nothing; a match beside it does.
    HitFrom(2, 2, 1, 2, ExplosionType::Bomb);
    // The refused blast must not set the latch either: the match that follows comes without a
    // FallEnds between them and still takes a layer.
    EXPECT_EQ(KindAt(2, 2), "Snow2");
    HitFrom(2, 2, 1, 2, ExplosionType::Match);
    EXPECT_EQ(KindAt(2, 2), "Snow");
    FallEnds();
    // A cover on its cell keeps neighbours' hits off it, not its own.
    scene->GetCandyLevelTile(2, 2)->coverType = CoverType::Vine;
    // The vine is written straight onto the cell's record, as the hit rule reads it from there.
    // This refused hit leaves the latch open too, so the blocker's own hit below works at once.
    HitFrom(2, 2, 1, 2, ExplosionType::Color);
    EXPECT_EQ(KindAt(2, 2), "Snow");
    HitOwn(2, 2);
    EXPECT_EQ(KindAt(2, 2), "") << "the last layer leaves";
    // The totals fit a hit that counts its own layer and those beneath it: Snow3, Snow2 and Snow
    // for the first, Snow2 and Snow for the second, Snow for the last, giving 1, 2 and 3.
    EXPECT_EQ(Special(SpecialBlockType::Snow3), 1);
    EXPECT_EQ(Special(SpecialBlockType::Snow2), 2);
    EXPECT_EQ(Special(SpecialBlockType::Snow), 3);
}

TEST_F(Game_Match3BlockerPieces, AnIndestructibleBlockerNeverChanges)
{
    BuildWith(
        []
        {
            std::vector<std::pair<int, std::unique_ptr<CandyLevelTile>>> v;
            v.emplace_back(12, Fixed(SpecialBlockType::Unbreakable));
            return v;
        }());
    Tile* stone = scene->GetTile(2, 2);
    // Each round ends its fall, so the latch cannot be the reason why the stone withstands the
    // later hits.
    for (int i = 0; i < 3; ++i)
    {
        // Called directly rather than through HitOwn, which would also demand that the hit be
        // reported as taken.
        scene->blockerHits.HitOwnCell(*stone, ExplosionType::Bomb);
        HitFrom(2, 2, 1, 2);
        FallEnds();
    }
    // Comparing pointers shows that the very same piece stands there, not a fresh one of the same
    // kind.
    EXPECT_EQ(scene->GetTile(2, 2), stone);
    EXPECT_FALSE(scene->CanExplodeTile(stone)) << "no blast catches it";
}

// Each kind under hits on its own cell, a fall between hits: the stages the cell goes through and what
// the hits counted.
TEST_F(Game_Match3BlockerPieces, EachLayeredKindTakesItsStagesAndCountsThem)
{
    // One kind's run from a full piece to an empty cell. A type missing from the two maps is
    // expected to count 0, so the maps name only what the hits add.
    struct Case
    {
        const char* name;
        // A function that makes the cell, not the cell itself: a unique_ptr member would make Case
        // uncopyable, and the initializer list below has to copy its cases.
        std::function<std::unique_ptr<CandyLevelTile>()> cell;
        std::vector<std::string> stages; // the kind on the cell after each hit
        std::map<SpecialBlockType, int> special;
        std::map<MovableBlockType, int> movable;
    };
    // The counting differs by kind. A statue counts each stage once, a pearl's three hits count
    // four types although Pearl4 is not a stage on the cell, and a colour box counts only when its
    // last layer goes.
    const std::vector<Case> cases{
        {"statue",
         [] { return Fixed(SpecialBlockType::Statue3); },
         {"Statue2", "Statue", ""},
         {{SpecialBlockType::Statue3, 1}, {SpecialBlockType::Statue2, 1}, {SpecialBlockType::Statue, 1}},
         {}},
        {"vase",
         [] { return Falling(MovableBlockType::Vase); },
         {"Vase2", ""},
         {},
         {{MovableBlockType::Vase, 1}, {MovableBlockType::Vase2, 1}}},
        {"pearl",
         [] { return Falling(MovableBlockType::Pearl); },
         {"Pearl2", "Pearl3", ""},
         {},
         {{MovableBlockType::Pearl, 1},
          {MovableBlockType::Pearl2, 1},
          {MovableBlockType::Pearl3, 1},
          {MovableBlockType::Pearl4, 1}}},
        {"movable snow",
         [] { return Falling(MovableBlockType::MovableSnow); },
         {""},
         {},
         {{MovableBlockType::MovableSnow, 1}}},
        {"colour box",
         [] { return Fixed(SpecialBlockType::ColorBox3); },
         {"ColorBox2", "ColorBox", ""},
         {{SpecialBlockType::ColorBox, 1}},
         {}},
        {"cloud", [] { return Fixed(SpecialBlockType::Cloud); }, {""}, {{SpecialBlockType::Cloud, 1}}, {}},
    };
    // The exact counts need Build to start a new tally for each case: the vase expects every
    // special count to be 0 right after the statue has scored three.
    for (const Case& c : cases)
    {
        BuildWith(
            [&]
            {
                std::vector<std::pair<int, std::unique_ptr<CandyLevelTile>>> v;
                v.emplace_back(12, c.cell());
                return v;
            }());
        for (std::size_t i = 0; i < c.stages.size(); ++i)
        {
            HitOwn(2, 2);
            EXPECT_EQ(KindAt(2, 2), c.stages[i]) << c.name << " after hit " << i + 1;
            // Without the end of the fall the next hit would find the latch set and the cell would
            // stay at its present stage.
            FallEnds();
        }
        // Walks the whole enum rather than the expected map, so a hit that counts a wrong type
        // fails as well as one that misses the right type.
        for (int t = 0; t < EnumCount<SpecialBlockType>(); ++t)
        {
            const auto type = static_cast<SpecialBlockType>(t);
            EXPECT_EQ(Special(type), c.special.count(type) ? c.special.at(type) : 0)
                << c.name << " " << EnumName(type);
        }
        for (int t = 0; t < EnumCount<MovableBlockType>(); ++t)
        {
            const auto type = static_cast<MovableBlockType>(t);
            EXPECT_EQ(Movable(type), c.movable.count(type) ? c.movable.at(type) : 0)
                << c.name << " " << EnumName(type);
        }
    }
}

TEST_F(Game_Match3BlockerPieces, AColourBoxTakesMatchesOfItsColourAndAnyBlast)
{
    // A red box at (2, 2) between a red candy at (1, 2) and a blue one at (3, 2).
    BuildWith(
        []
        {
            std::vector<std::pair<int, std::unique_ptr<CandyLevelTile>>> v;
            // The box and both neighbours get explicit colours, so the outcome does not hang on
            // the colours of the quiet rows.
            v.emplace_back(12, Fixed(SpecialBlockType::ColorBox2, CandyColor::Red));
            v.emplace_back(11, std::make_unique<CandyTile>(nullptr, CandyType::Red));
            v.emplace_back(13, std::make_unique<CandyTile>(nullptr, CandyType::Blue));
            return v;
        }());
    auto* box = dynamic_cast<ColorBoxBlock*>(scene->GetTile(2, 2));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->candyColor, CandyColor::Red) << "the colour comes from the level's cell";
    // The sprite name carries both the colour and the stage, here red and 2.
    EXPECT_EQ(box->spriteName, "CandyGame/RedBoxNew2");
    // The match comes from the blue candy at (3, 2). It is refused without setting the latch, so
    // the red match after it needs no FallEnds.
    HitFrom(2, 2, 3, 2);
    EXPECT_EQ(KindAt(2, 2), "ColorBox2") << "a blue match beside a red box";
    HitFrom(2, 2, 1, 2);
    EXPECT_EQ(KindAt(2, 2), "ColorBox");
    // The piece is looked up again instead of using box, so the check covers whatever piece stands
    // there after the stage change.
    EXPECT_EQ(dynamic_cast<ColorBoxBlock*>(scene->GetTile(2, 2))->candyColor, CandyColor::Red);
    EXPECT_EQ(Special(SpecialBlockType::ColorBox), 0) << "a layer down counts nothing";
    FallEnds();
    // A blast on the box's own cell brings no neighbour whose colour could be compared, and it
    // takes the last layer.
    HitOwn(2, 2, ExplosionType::Bomb);
    EXPECT_EQ(KindAt(2, 2), "");
    EXPECT_EQ(Special(SpecialBlockType::ColorBox), 1);
}

TEST_F(Game_Match3BlockerPieces, JewelBoxesToggleAfterSwapsAndTapsAndBreakOnlyOpen)
{
    BuildWith(
        []
        {
            std::vector<std::pair<int, std::unique_ptr<CandyLevelTile>>> v;
            v.emplace_back(12, Falling(MovableBlockType::JewelBoxClose));
            return v;
        }(),
        [](CandyLevel& level)
        {
            auto goal = std::make_unique<CollectObstacleGoal>();
            goal->obstacleType = ObstacleType::Jewel;
            goal->amount = 1;
            level.goals.push_back(std::move(goal));
        });
    // A box placed as JewelBoxClose is still a JewelBoxOpenBlock: one class serves both states,
    // and runtimeType tells which one it is in.
    auto* box = dynamic_cast<JewelBoxOpenBlock*>(scene->GetTile(2, 2));
    ASSERT_NE(box, nullptr);
    HitOwn(2, 2);
    EXPECT_EQ(scene->GetTile(2, 2), box) << "a closed box takes no hit";
    // Ends the fall of the refused hit. This alone does not open the box, which is still closed at
    // the next check.
    FallEnds();
    // The end of a turn is called by hand with the operation that caused it, because the operation
    // decides whether the box toggles.
    box->OnTerminusGravityEnd(OperationType::Booster);
    EXPECT_EQ(box->runtimeType, MovableBlockType::JewelBoxClose) << "a booster leaves it closed";
    box->OnTerminusGravityEnd(OperationType::Swap);
    EXPECT_EQ(box->runtimeType, MovableBlockType::JewelBoxOpen);
    // The same hit that did nothing to the closed box now removes it and counts one jewel.
    HitOwn(2, 2);
    EXPECT_EQ(scene->GetTile(2, 2), nullptr);
    EXPECT_EQ(Obstacle(ObstacleType::Jewel), 1);
}

TEST_F(Game_Match3BlockerPieces, GoalSendersCountWhileTheirGoalIsOpen)
{
    // A camera at (1, 1); two bone cans at (3, 1) and (3, 3) with a bone goal of 2.
    BuildWith(
        []
        {
            std::vector<std::pair<int, std::unique_ptr<CandyLevelTile>>> v;
            v.emplace_back(6, Fixed(SpecialBlockType::Camera));
            v.emplace_back(8, Fixed(SpecialBlockType::BoneCans));
            v.emplace_back(18, Fixed(SpecialBlockType::BoneCans));
            return v;
        }(),
        [](CandyLevel& level)
        {
            // Both goals ask for 2, so the third round on the camera runs into a goal that is
            // already met.
            for (const auto& [obstacle, amount] :
                 {std::pair{ObstacleType::Photo, 2}, std::pair{ObstacleType::Bone, 2}})
            {
                auto goal = std::make_unique<CollectObstacleGoal>();
                goal->obstacleType = obstacle;
                goal->amount = amount;
                level.goals.push_back(std::move(goal));
            }
        });
    std::vector<GoalFlight> flights;
    // The listener writes into a local vector by reference, so it is only valid while this test
    // body runs.
    scene->listeners.onGoalFlight = [&](const GoalFlight& f) { flights.push_back(f); };
    Tile* camera = scene->GetTile(1, 1);
    // Six hits in all: the latch cuts them to one per fall, which leaves three, and the met goal
    // cuts those to two.
    for (int i = 0; i < 3; ++i)
    {
        HitOwn(1, 1);
        HitOwn(1, 1);
        FallEnds();
    }
    EXPECT_EQ(Obstacle(ObstacleType::Photo), 2) << "twice a fall counts once; a met goal counts no more";
    EXPECT_EQ(scene->GetTile(1, 1), camera) << "the camera stays";
    // Slightly longer than the half-second delay, so the photo of the last count has left as well.
    Frames(0.6);
    EXPECT_EQ(flights.size(), 2u) << "one photo flies for each count, half a second later";

    // The hit that meets the bone goal sends the waiting bone at once and clears every can.
    flights.clear();
    // The first bone is counted here but waits. Ending the fall lets the same can count again, and
    // that second bone meets the goal of 2.
    HitOwn(3, 1);
    FallEnds();
    HitOwn(3, 1);
    EXPECT_EQ(Obstacle(ObstacleType::Bone), 2);
    EXPECT_EQ(scene->GetTile(3, 1), nullptr);
    EXPECT_EQ(scene->GetTile(3, 3), nullptr) << "a can that was never hit leaves too";
    // The positions of waiting bones must be used up when the goal is met, or a bone could be sent
    // again later.
    EXPECT_TRUE(scene->goalTargets.needBoneCansGoalPos.empty());
    // Time runs on before the flights are counted, so that a bone sent twice could show up as a
    // third flight.
    Frames(0.4);
    EXPECT_EQ(flights.size(), 2u) << "every bone flies once";
}

TEST_F(Game_Match3BlockerPieces, FlightTimesNeverGoNegative)
{
    for (const GoalFlightStyle style :
         {GoalFlightStyle::Photo, GoalFlightStyle::Bone, GoalFlightStyle::Puppy})
    {
        // The jitter is the size of the random part for that style; a test passes in the value to
        // use, which keeps the results fixed.
        const float jitter = Pombrel::Game::Scenes::GoalTargets::FlightJitter(style);
        // The worst case: a very short flight of 0.1 units with the largest reduction. The result
        // is held at exactly zero instead of going below it.
        EXPECT_EQ(Pombrel::Game::Scenes::GoalTargets::FlightSeconds(style, 0.1f, -jitter), 0.0f);
        EXPECT_GT(Pombrel::Game::Scenes::GoalTargets::FlightSeconds(style, 8, 0), 0.0f);
    }
    // A puppy's flight over 8 units: half a second give or take its random part.
    EXPECT_NEAR(Pombrel::Game::Scenes::GoalTargets::FlightSeconds(GoalFlightStyle::Puppy, 8, 0), 0.5f, 1e-6f);
}

TEST_F(Game_Match3BlockerPieces, AJuiceCanOpensWhenItsShakeEndsAndEmptiesOnTheNextHit)
{
    BuildWith(
        []
        {
            std::vector<std::pair<int, std::unique_ptr<CandyLevelTile>>> v;
            v.emplace_back(12, Falling(MovableBlockType::Juice1));
            return v;
        }());
    // The hit only starts the shake. The change of stage waits for its end, so the can reads as
    // Juice1 until time has run.
    HitOwn(2, 2);
    EXPECT_EQ(KindAt(2, 2), "Juice1") << "still full while it shakes";
    EXPECT_EQ(Movable(MovableBlockType::Juice2), 0);
    // The extra 0.1 s carries the run safely past the end of the shake.
    Frames(Juice::ShakeSeconds + 0.1);
    EXPECT_EQ(KindAt(2, 2), "Juice2");
    // Running time does not release the latch; without this call the second hit would be
    // swallowed.
    FallEnds();
    HitOwn(2, 2);
    EXPECT_EQ(KindAt(2, 2), "");
    // Opening the can counted no Juice2; only the hit that empties it does.
    EXPECT_EQ(Movable(MovableBlockType::Juice2), 1);
}

TEST_F(Game_Match3BlockerPieces, ACushionSpreadsCottonAndIsCountedAfterItsReturn)
{
    // A bare cushion in the top-left corner: its cotton covers the 2 x 2 square on the board.
    BuildWith(
        []
        {
            std::vector<std::pair<int, std::unique_ptr<CandyLevelTile>>> v;
            v.emplace_back(0, Falling(MovableBlockType::Cushion2));
            return v;
        }());
    // Kept before the hit because the cell will be empty afterwards. The pointer stays usable
    // since the piece goes back to a pool and is not destroyed.
    Tile* cushion = scene->GetTile(0, 0);
    HitOwn(0, 0);
    EXPECT_EQ(scene->GetTile(0, 0), nullptr);
    EXPECT_FALSE(cushion->GetGameObject().ActiveSelf()) << "back in its pool at once";
    // The cotton reaches one cell from the cushion, diagonals included. In the corner only x and y
    // of 0 and 1 lie on the board, and (2, 0) is already out of reach.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}})
        EXPECT_EQ(scene->GetCandyLevelTile(x, y)->elementType, ElementType::Cotton) << x << "," << y;
    EXPECT_EQ(scene->GetCandyLevelTile(2, 0)->elementType, ElementType::None);
    EXPECT_EQ(Movable(MovableBlockType::Cushion2), 0) << "counted only once the cotton has spread";
    // The count arrives on a timer that ends after the piece has been switched off, so it must not
    // depend on the cushion still being active.
    Frames(Cushion::CountDelay + 0.1);
    EXPECT_EQ(Movable(MovableBlockType::Cushion2), 1)
        << "the count survives the cushion's return to its pool";
}

TEST_F(Game_Match3BlockerPieces, AShoeBoxMovesOnAStageWhenItsOpeningEnds)
{
    BuildWith(
        []
        {
            std::vector<std::pair<int, std::unique_ptr<CandyLevelTile>>> v;
            v.emplace_back(12, Fixed(SpecialBlockType::ShoesBox1));
            return v;
        }());
    // The same piece goes through all stages, so this pointer serves for the whole test and type
    // shows the present stage.
    auto* box = dynamic_cast<SpawnShoeBox*>(scene->GetTile(2, 2));
    ASSERT_NE(box, nullptr);
    HitOwn(2, 2);
    // Stops partway through the first opening, so the next hit arrives while it is still running.
    Frames(0.3);
    FallEnds();
    // A second hit within the opening starts it again: the stage moves on once, after the second.
    HitOwn(2, 2);
    Frames(0.5);
    // The first opening would be 0.8 s old by now and the second is 0.5 s old. Staying at stage
    // one shows that the second hit restarted the wait.
    EXPECT_EQ(box->type, SpecialBlockType::ShoesBox1);
    Frames(0.3);
    EXPECT_EQ(box->type, SpecialBlockType::ShoesBox2);
    // Counted per hit, not per change of stage: both hits struck at stage one, though the box
    // moved on once.
    EXPECT_EQ(Special(SpecialBlockType::ShoesBox1), 2);
    EXPECT_EQ(scene->GetTile(2, 2), box) << "never broken";

    // Open at its last stage, a hit throws shoes: candies turn red, and the box closes again at stage one.
    FallEnds();
    HitOwn(2, 2);
    Frames(SpawnShoeBox::StageSeconds + 0.1);
    FallEnds();
    // Fatal, because a hit throws shoes only at this stage and the checks below would mean nothing
    // at another.
    ASSERT_EQ(box->type, SpecialBlockType::ShoesBox3);
    // Counts the red candies on the whole board, skipping empty cells and blockers, since the
    // shoes may land anywhere.
    const auto reds = [this]
    {
        int n = 0;
        for (const auto& t : scene->board.tiles)
            if (const Candy* c = t ? t->AsCandy() : nullptr; c && c->color == CandyColor::Red) ++n;
        return n;
    };
    // Taken right before the hit, so only candies that turn red from here on make up the
    // difference.
    const int before = reds();
    HitOwn(2, 2);
    EXPECT_TRUE(box->IsSpawningShoes);
    // Long enough for the whole throw and the closing that follows; a shorter run would catch the
    // box halfway with its spawning state still on.
    Frames(0.5 + 1.0 + 0.15 + SpawnShoeBox::StageSeconds + 0.2);
    // The number of shoes varies, so only the lower bound of three is tested.
    EXPECT_GE(reds(), before + 3) << "three to six shoes";
    EXPECT_FALSE(box->IsSpawningShoes);
    EXPECT_EQ(box->type, SpecialBlockType::ShoesBox1);
    // The flag must be down again once the throw is over, so that it leaves no flying tile pending
    // on the board.
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::StartFlyTile));
}

} // namespace
