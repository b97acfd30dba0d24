// The board model against the scene: over the shipped levels, seeded swaps played by both from the same board
// and the same random numbers end on the same board; and the model's own rules on small boards.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "engine/tween/TweenManager.h"
#include "game/match3/TurnFixture.h"
#include "game/match3/model/BoardModel.h"
#include "game/match3/scene/SceneBoardModel.h"

using namespace Match3Test;
using Pombrel::Game::Common::CandyColor;
using Pombrel::Game::Model::BoardModel;
using Pombrel::Game::Model::EventKind;
using Pombrel::Game::Model::ModelPiece;
using Pombrel::Game::Model::PieceKind;
using Pombrel::Game::Scenes::SceneBoardModel;

namespace
{

std::unique_ptr<CandyLevel> ShippedLevel(int number)
{
    std::ifstream in(std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources/CandyLevels/Normal/" +
                     std::to_string(number) + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return CandyLevelReader::ReadText(text.str(), nullptr);
}

// What two boards differ in, or nothing.
std::string Differences(const BoardModel& a, const BoardModel& b)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < a.pieces.size(); ++i)
    {
        const ModelPiece& p = a.pieces[i];
        const ModelPiece& q = b.pieces[i];
        if (p.kind != q.kind || p.color != q.color)
            out << " cell " << i << ": " << static_cast<int>(p.kind) << "/" << int{p.color} << " against "
                << static_cast<int>(q.kind) << "/" << int{q.color} << ";";
        if (a.cells[i].ice != b.cells[i].ice) out << " ice on cell " << i << ";";
    }
    if (a.collected != b.collected) out << " collected candies;";
    if (!(a.random == b.random)) out << " random numbers drawn;";
    return out.str();
}

// What two swap lists differ in, or nothing: the pieces, their order, the rank and the pieces matched.
std::string SwapDifferences(const std::vector<CandyGameScene::Swap>& a,
                            const std::vector<CandyGameScene::Swap>& b)
{
    std::ostringstream out;
    if (a.size() != b.size()) out << " " << a.size() << " swaps against " << b.size() << ";";
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    {
        const auto& s = a[i];
        const auto& t = b[i];
        if (s.tileA.Get() != t.tileA.Get() || s.tileB.Get() != t.tileB.Get())
            out << " swap " << i << " pieces;";
        if (s.priority != t.priority) out << " swap " << i << " rank;";
        bool same = s.matchTileList.size() == t.matchTileList.size();
        for (std::size_t k = 0; same && k < s.matchTileList.size(); ++k)
            same = s.matchTileList[k].Get() == t.matchTileList[k].Get();
        if (!same) out << " swap " << i << " matched pieces;";
    }
    return out.str();
}

class Game_Match3BoardModel : public TurnFixture
{
protected:
    // Frames until the board takes a swap, every animation completed as it starts.
    // The board stays open a few frames: a colour bomb caught in a blast goes off a frame after the fall
    // has ended, when the board already takes input.
    bool SettleBoard()
    {
        for (int i = 0, open = 0; i < 3000; ++i)
        {
            engine.Tweens().CompleteAll();
            Frames(1);
            open = InputOpen() && !scene->GetFlag(CandyGameScene::Flag::RegeneratingBoard) ? open + 1 : 0;
            if (open >= 3) return true;
        }
        return false;
    }

    // Plays seeded swaps on the shipped levels with both, and counts what the model played and why it
    // left a turn to the scene.
    void CompareOverLevels()
    {
        int played = 0, turns = 0, specials = 0, cascades = 0;
        std::map<std::string, int> unplayed;
        for (int number = 1; number <= 400; number += (number < 40 ? 1 : 9))
        {
            auto level = ShippedLevel(number);
            ASSERT_NE(level, nullptr) << number;
            Start(std::move(level), static_cast<unsigned>(number));
            scene->Test_NoEndGame = true;
            std::mt19937 pick(static_cast<unsigned>(number));
            for (int move = 0; move < 6; ++move)
            {
                ASSERT_TRUE(SettleBoard()) << "level " << number << " move " << move;
                scene->counters.moves.Set(1000);
                const auto swaps = scene->DetectPossibleSwaps();
                if (swaps.empty()) break;
                const auto& swap =
                    swaps[std::uniform_int_distribution<std::size_t>(0, swaps.size() - 1)(pick)];
                ++turns;
                BoardModel model;
                if (const char* why = SceneBoardModel::Take(*scene, model))
                {
                    ++unplayed[why];
                    break; // the level has what the model does not play
                }
                const int w = model.width;
                // The model's swap finder offers what the scene's does, in the same order.
                const auto offered = model.PossibleSwaps();
                ASSERT_EQ(offered.size(), swaps.size()) << "level " << number << " move " << move;
                for (std::size_t i = 0; i < swaps.size(); ++i)
                {
                    EXPECT_EQ(offered[i].from, swaps[i].tileA->x + w * swaps[i].tileA->y) << number;
                    EXPECT_EQ(offered[i].to, swaps[i].tileB->x + w * swaps[i].tileB->y) << number;
                    EXPECT_EQ(offered[i].priority, swaps[i].priority) << number;
                }
                const auto result =
                    model.Swap(swap.tileA->x + w * swap.tileA->y, swap.tileB->x + w * swap.tileB->y);
                int exploded = 0;
                scene->listeners.onTileExploded = [&](const Tile&) { ++exploded; };
                scene->input.selectedTile = swap.tileA;
                scene->input.HandleInputSwap(swap.tileB.Get(), true);
                scene->input.selectedTile.Reset();
                ASSERT_TRUE(SettleBoard()) << "level " << number << " move " << move;
                scene->listeners.onTileExploded = {};
                if (!result.Played())
                {
                    ++unplayed[result.unplayed ? result.unplayed : "no line"];
                    continue;
                }
                BoardModel after;
                ASSERT_EQ(SceneBoardModel::Take(*scene, after), nullptr) << "level " << number;
                const int cleared = static_cast<int>(std::count_if(result.events.begin(), result.events.end(),
                                                                   [](const auto& e)
                                                                   { return e.kind == EventKind::Cleared; }));
                EXPECT_EQ(Differences(model, after), "") << "level " << number << " move " << move;
                EXPECT_EQ(cleared, exploded) << "level " << number << " move " << move;
                ++played;
                cascades += result.cascades;
                specials += static_cast<int>(std::count_if(result.events.begin(), result.events.end(),
                                                           [](const auto& e)
                                                           { return e.kind == EventKind::SpecialMade; }));
            }
        }
        std::string reasons;
        for (const auto& [why, count] : unplayed)
            reasons += " " + why + ": " + std::to_string(count) + ";";
        std::printf("the model played %d of %d turns (%d cascades, %d specials made); left to the scene:%s\n",
                    played, turns, cascades, specials, reasons.c_str());
        // The comparison proves something only where the model played: most turns of these levels.
        EXPECT_GT(played * 2, turns) << reasons;
        EXPECT_GT(cascades, 0);
        EXPECT_GT(specials, 0);
    }

    // Specials of one family (`family`) set off by a tap, by a swap with a candy and by a swap with another
    // of the family, played by both from the same board as the calibration plays them: the same boards,
    // random numbers and collected candies, and as many pieces cleared as the scene exploded.
    void CompareSpecials(TileKind family, bool tapped = true, bool paired = true)
    {
        const auto isStriped = [family](const Tile* t) { return t && t->Kind() == family; };
        std::map<std::string, int> tried, played, unplayed;
        for (int number = 1; number <= 400; number += (number < 40 ? 1 : 5))
        {
            auto level = ShippedLevel(number);
            ASSERT_NE(level, nullptr) << number;
            Start(std::move(level), static_cast<unsigned>(number));
            scene->Test_NoEndGame = true;
            std::mt19937 pick(static_cast<unsigned>(number));
            for (int move = 0; move < 12; ++move)
            {
                ASSERT_TRUE(SettleBoard()) << "level " << number << " move " << move;
                scene->counters.moves.Set(1000);
                const Tile* striped = nullptr;
                for (const auto& ref : scene->board.tiles)
                    if (const Tile* t = ref.Get();
                        isStriped(t) && !scene->IsCoveredTile(t->x, t->y) &&
                        (!striped || t->y > striped->y || (t->y == striped->y && t->x < striped->x)))
                        striped = t;
                const auto swaps = scene->DetectPossibleSwaps();
                // A swap that sets one of the family off with a plain candy, or two of them, the pair first.
                const auto isCandy = [](const Tile* t) { return t && t->Kind() == TileKind::Candy; };
                const CandyGameScene::Swap* withStriped = nullptr;
                for (const auto& s : swaps)
                {
                    const Tile* a = s.tileA.Get();
                    const Tile* b = s.tileB.Get();
                    if (paired && isStriped(a) && isStriped(b))
                        withStriped = &s;
                    else if (!withStriped && ((isStriped(a) && isCandy(b)) || (isStriped(b) && isCandy(a))))
                        withStriped = &s;
                }
                // Two of a family side by side are rare: a candy next to one is made one now and then, as a
                // match would make it.
                if (paired && striped &&
                    (!withStriped || !isStriped(withStriped->tileA.Get()) ||
                     !isStriped(withStriped->tileB.Get())) &&
                    pick() % 3 == 0)
                {
                    const int nx = striped->x + (striped->x + 1 < scene->board.Width() ? 1 : -1);
                    const Tile* next = scene->board.GetTile(nx, striped->y);
                    if (next && next->Kind() == TileKind::Candy && !scene->IsCoveredTile(nx, striped->y))
                    {
                        const CandyColor color = next->AsCandy()->color;
                        scene->ReturnObjectIndex(scene->GetTileIndex(nx, striped->y));
                        scene->board.SetTile(nullptr, nx, striped->y);
                        if (family == TileKind::WrappedCandy)
                            scene->factory.CreateWrappedTile(nx, striped->y, color, false, false);
                        else if (pick() % 2)
                            scene->factory.CreateVerticalStripedTile(nx, striped->y, color, false, false);
                        else
                            scene->factory.CreateHorizontalStripedTile(nx, striped->y, color, false, false);
                        --move;
                        continue;
                    }
                }
                const bool tap = tapped && striped && (!withStriped || pick() % 2 == 0);
                if (!tap && !withStriped)
                {
                    if (swaps.empty()) break;
                    // The best-ranked swap, often enough to make striped candies to play with.
                    const auto* swap =
                        &swaps[std::uniform_int_distribution<std::size_t>(0, swaps.size() - 1)(pick)];
                    if (pick() % 3 != 0)
                        for (const auto& s : swaps)
                            if (static_cast<int>(s.priority) > static_cast<int>(swap->priority)) swap = &s;
                    scene->input.selectedTile = swap->tileA;
                    scene->input.HandleInputSwap(swap->tileB.Get(), true);
                    scene->input.selectedTile.Reset();
                    continue;
                }
                BoardModel model;
                if (const char* why = SceneBoardModel::Take(*scene, model))
                {
                    ++unplayed[why];
                    break;
                }
                const int w = model.width;
                const std::string what =
                    tap ? "taps"
                    : isStriped(withStriped->tileA.Get()) && isStriped(withStriped->tileB.Get())
                        ? "swaps of two of them"
                        : "swaps of one with a candy";
                ++tried[what];
                int exploded = 0;
                scene->listeners.onTileExploded = [&](const Tile&) { ++exploded; };
                Pombrel::Game::Model::TurnResult result;
                if (tap)
                {
                    result = model.Tap(striped->x + w * striped->y);
                    scene->input.selectedTile = const_cast<Tile*>(striped);
                    scene->input.HandleInputClick();
                }
                else
                {
                    result = model.Swap(withStriped->tileA->x + w * withStriped->tileA->y,
                                        withStriped->tileB->x + w * withStriped->tileB->y);
                    scene->input.selectedTile = withStriped->tileA;
                    scene->input.HandleInputSwap(withStriped->tileB.Get(), true);
                }
                scene->input.selectedTile.Reset();
                ASSERT_TRUE(SettleBoard()) << "level " << number << " move " << move;
                scene->listeners.onTileExploded = {};
                if (!result.Played())
                {
                    ++unplayed[result.unplayed ? result.unplayed : "not made"];
                    continue;
                }
                BoardModel after;
                ASSERT_EQ(SceneBoardModel::Take(*scene, after), nullptr) << "level " << number;
                const auto cleared =
                    std::count_if(result.events.begin(), result.events.end(),
                                  [](const auto& e) { return e.kind == EventKind::Cleared; });
                EXPECT_EQ(Differences(model, after), "")
                    << "level " << number << " move " << move << " " << what;
                EXPECT_EQ(cleared, exploded) << "level " << number << " move " << move << " " << what;
                ++played[what];
            }
        }
        std::string report, reasons;
        for (const auto& [what, count] : tried)
            report += " " + what + " " + std::to_string(played[what]) + " of " + std::to_string(count) + ";";
        for (const auto& [why, count] : unplayed)
            reasons += " " + why + ": " + std::to_string(count) + ";";
        std::printf("of the %s the model played%s left to the scene:%s\n",
                    family == TileKind::WrappedCandy ? "wrapped candies"
                    : family == TileKind::ColorBomb  ? "colour bombs"
                                                     : "striped candies",
                    report.c_str(), reasons.c_str());
        // The blasts often meet other specials, which the model leaves to the scene: each way of setting
        // the family off is proved where it was played.
        EXPECT_GE(played["swaps of one with a candy"], 5) << reasons;
        if (tapped)
        {
            EXPECT_GE(played["taps"], 5) << reasons;
        }
        if (paired)
        {
            EXPECT_GE(played["swaps of two of them"], 5) << reasons;
        }
    }
};

TEST_F(Game_Match3BoardModel, PlaysStripedCandiesAsTheSceneDoes)
{
    CompareSpecials(TileKind::StripedCandy);
}

TEST_F(Game_Match3BoardModel, PlaysWrappedCandiesAsTheSceneDoes)
{
    CompareSpecials(TileKind::WrappedCandy);
}

// A colour bomb is set off by a swap only; a pair of bombs is left to the scene.
TEST_F(Game_Match3BoardModel, PlaysColourBombsWithACandyAsTheSceneDoes)
{
    CompareSpecials(TileKind::ColorBomb, false, false);
}

// The board as the level generator's calibration and the benchmarks play it: every animation completed as
// it starts, so that a fall lands all at once. (With the animations played out, pieces land one after
// another and the scene looks for lines between landings, a frame-timed order the model does not follow.)
TEST_F(Game_Match3BoardModel, PlaysTurnsAsTheSceneDoesOverTheShippedLevels)
{
    CompareOverLevels();
}

// The hint finder finds on the model where the board is one the model holds: over the shipped levels, played
// with their animations by seeded swaps (specials and combos set off on the scene), it offers what the
// scene's own finder offers, at rest and with pieces still falling.
TEST_F(Game_Match3BoardModel, HintFinderOnTheModelOffersWhatTheSceneFinds)
{
    int compared = 0, onModel = 0;
    for (int number = 1; number <= 400; number += (number < 40 ? 1 : 7))
    {
        auto level = ShippedLevel(number);
        ASSERT_NE(level, nullptr) << number;
        Start(std::move(level), static_cast<unsigned>(number) * 31u);
        scene->Test_NoEndGame = true;
        std::mt19937 pick(static_cast<unsigned>(number));
        const auto compare = [&](const char* when, int move)
        {
            const auto found = scene->DetectPossibleSwaps();
            const bool model = scene->hints.FoundOnModel();
            EXPECT_EQ(SwapDifferences(found, scene->hints.DetectPossibleSwapsOnScene()), "")
                << "level " << number << " move " << move << " " << when;
            ++compared;
            onModel += model ? 1 : 0;
            return found;
        };
        for (int move = 0; move < 5; ++move)
        {
            if (!Settle(20)) break;
            scene->counters.moves.Set(1000);
            const auto swaps = compare("at rest", move);
            if (swaps.empty()) break;
            const auto& swap = swaps[std::uniform_int_distribution<std::size_t>(0, swaps.size() - 1)(pick)];
            scene->input.selectedTile = swap.tileA;
            scene->input.HandleInputSwap(swap.tileB.Get(), true);
            scene->input.selectedTile.Reset();
            for (int frame = 0; frame < 40 && !InputOpen(); frame += 8)
            {
                Frames(8);
                compare("while the turn plays", move);
            }
        }
    }
    std::printf("the hint finder found %d of %d boards on the model\n", onModel, compared);
    EXPECT_GT(onModel * 2, compared);
}

// A swap the model does not play, or one that makes no line, leaves the board and its random numbers as
// they were.
TEST(Game_Match3BoardModelRules, RefusedSwapsChangeNothing)
{
    // 3 x 2: a b a / b a b (colours 0 and 1), one generator on top of each column.
    BoardModel model;
    model.width = 3;
    model.height = 2;
    model.cells.assign(6, {});
    for (auto& c : model.cells)
        c.onBoard = true;
    const std::int8_t colors[6] = {0, 1, 0, 1, 0, 1};
    model.pieces.assign(6, {});
    for (int i = 0; i < 6; ++i)
        model.pieces[static_cast<std::size_t>(i)] = {PieceKind::Candy, colors[i]};
    model.levelColors = {{CandyColor::Blue, 1}, {CandyColor::Green, 1}};
    model.random.Seed(7);
    struct Case
    {
        const char* what;
        PieceKind kindAt0, kindAt1;
        int from, to;
        bool unplayed;
    };
    const Case cases[] = {
        {"no line either way", PieceKind::Candy, PieceKind::Candy, 0, 1, false},
        {"a fly candy swapped", PieceKind::Fly, PieceKind::Candy, 0, 1, true},
        {"two colour bombs swapped", PieceKind::ColorBomb, PieceKind::ColorBomb, 0, 1, true},
        {"a colour bomb with a striped candy", PieceKind::ColorBomb, PieceKind::HorizontalStriped, 0, 1,
         true},
        {"a wrapped with a striped candy", PieceKind::Wrapped, PieceKind::VerticalStriped, 1, 0, true},
    };
    for (const Case& c : cases)
    {
        BoardModel board = model;
        board.pieces[0].kind = c.kindAt0;
        board.pieces[1].kind = c.kindAt1;
        const BoardModel before = board;
        const auto turn = board.Swap(c.from, c.to);
        EXPECT_FALSE(turn.made && turn.unplayed == nullptr) << c.what;
        EXPECT_EQ(turn.unplayed != nullptr, c.unplayed) << c.what;
        EXPECT_EQ(board.pieces, before.pieces) << c.what;
        EXPECT_TRUE(board.random == before.random) << c.what;
    }
}

} // namespace
