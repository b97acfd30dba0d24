// Thrown goods: the candies on offer, the draws without repeats, the flights and their landings.
#include "game/match3/scene/GoodsThrows.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/match3/blockers/ShoeBoxKind.h"
#include "game/match3/model/CandyGoal.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/scene/TurnContext.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

// Replaces candies with thrown goods in two steps, a launch and a landing one flight time later. A
// launch filters the board with GetCanReplaceCandy, picks with Draw, puts each target in
// allReplaceingList and starts one routine per target. The landing swaps the piece if it is still
// in place, then releases the claim and lowers a count of goods in flight. Claims keep overlapping
// throws off the same candy, and the turn flags tell other code, such as HintFinder::Tick, that
// the board is about to change.
void GoodsThrows::Reset()
{
    allReplaceingList.clear();
    CurrentFlyingBoxCount = 0;
}

bool GoodsThrows::Claimed(const Tile* tile) const
{
    return std::any_of(allReplaceingList.begin(), allReplaceingList.end(),
                       [tile](const engine::Ref<Tile>& t) { return t.Get() == tile; });
}

// Empty references go out along with the named tile. A landing whose target no longer exists
// passes null, and its stale claim is still swept up.
void GoodsThrows::Release(const Tile* tile)
{
    allReplaceingList.erase(std::remove_if(allReplaceingList.begin(), allReplaceingList.end(),
                                           [tile](const engine::Ref<Tile>& t)
                                           { return !t || t.Get() == tile; }),
                            allReplaceingList.end());
}

std::vector<Candy*> GoodsThrows::GetCanReplaceCandy(int filterColorMask) const
{
    std::vector<Candy*> out;
    const CandyBoard& board = m_turn.board;
    for (const engine::Ref<Tile>& ref : board.tiles)
    {
        Tile* t = ref.Get();
        // Striped, wrapped and other special candies have kinds of their own, so this test already
        // keeps them from being overwritten.
        if (!t || t->Kind() != TileKind::Candy) continue;
        Candy* candy = t->AsCandy();
        if (board.IsTileCover(t->x, t->y) || board.IsTileCoverCurtain(t->x, t->y)) continue;
        if (!candy->CanHorizontalOrVerticalMatch() || Claimed(t)) continue;
        // A mask of 0 excludes no colour. RedMask is 16, so it skips the candy whose colour value
        // is 4.
        if (filterColorMask & (1 << static_cast<int>(candy->color))) continue;
        out.push_back(candy);
    }
    return out;
}

// The list comes by value because the draw erases from it. Asking for 5 from 3 candies returns all
// 3; a zero or negative count returns none.
std::vector<Candy*> GoodsThrows::Draw(std::vector<Candy*> candies, int count)
{
    // Each draw takes one of the candies left, so the draw always ends.
    std::vector<Candy*> drawn;
    while (static_cast<int>(drawn.size()) < count && !candies.empty())
    {
        // The upper bound of Range is exclusive, so the size itself is never drawn as an index.
        const int i = m_turn.random.Range(0, static_cast<int>(candies.size()));
        drawn.push_back(candies[static_cast<std::size_t>(i)]);
        candies.erase(candies.begin() + i);
    }
    return drawn;
}

bool GoodsThrows::SpawnMusicalNotes(Tile& phonograph, int spawnCount)
{
    m_turn.flags.Set(Flag::StartFlyTile, true);
    const CandyLevel* level = m_turn.board.level.get();
    const CollectMovableBlockGoal* goal =
        level ? level->GetMovableBlockGoal(MovableBlockType::MusicalNote) : nullptr;
    LevelCounters& counters = m_turn.counters;
    if (!goal)
    {
        m_turn.flags.Set(Flag::StartFlyTile, false);
        return false;
    }
    // With a goal of 10 and 8 already sent, a throw of 3 is cut to 2. Once nothing is missing, the
    // draw gets zero or less and comes back empty.
    const int missing = goal->amount - counters.TotalSpawnMusicalNoteCnt;
    const std::vector<Candy*> targets = Draw(GetCanReplaceCandy(0), std::min(spawnCount, missing));
    phonograph.IsSpawningShoes = !targets.empty();
    engine::Ref<Tile> source(&phonograph);
    for (Candy* candy : targets)
    {
        allReplaceingList.emplace_back(candy);
        ++counters.CurrentFlyingMusicalNoteCount;
        m_turn.flags.Set(Flag::FlyMusicalNote, true);
        m_turn.ShowEffect(BoardEffect::NoteFlight, phonograph.GetTransform().GetPosition(),
                          candy->GetTransform().GetPosition());
        m_turn.level.RunRoutine(NoteFlight(source, engine::Ref<Tile>(candy)));
    }
    // This flag covers only the launch. FlyMusicalNote, set above for each target, holds until the
    // last note has landed.
    m_turn.level.DelayAction(0.15f, [this] { m_turn.flags.Set(Flag::StartFlyTile, false); });
    // Notes count when they are sent, not when they land, so another phonograph breaking
    // mid-flight can't send the same missing notes again.
    counters.TotalSpawnMusicalNoteCnt += static_cast<int>(targets.size());
    return counters.TotalSpawnMusicalNoteCnt >= goal->amount;
}

engine::Routine GoodsThrows::NoteFlight(engine::Ref<Tile> phonograph, engine::Ref<Tile> target)
{
    // The cell is remembered before the wait. If the candy has moved or gone by landing time, the
    // test below fails and the board is left as it is, but the claim and the count are still
    // settled.
    const int x = target ? target->x : -1, y = target ? target->y : -1;
    co_await engine::WaitForSeconds(FlightSeconds);
    TurnContext& scene = m_turn;
    if (Tile* candy = target.Get(); candy && scene.board.GetTile(x, y) == candy)
    {
        scene.factory.ReturnObject(candy);
        scene.board.RemoveFromTiles(candy);
        if (TilePool* pools = scene.factory.tilePool.Get())
            if (Tile* note = scene.factory.Spawn(pools->GetMovableBlockPool(MovableBlockType::MusicalNote),
                                                 "musical note"))
                scene.factory.OnCreateTile(note, x, y);
    }
    Release(target.Get());
    LevelCounters& counters = scene.counters;
    if (--counters.CurrentFlyingMusicalNoteCount <= 0)
    {
        counters.CurrentFlyingMusicalNoteCount = 0;
        scene.flags.Set(Flag::FlyMusicalNote, false);
    }
    if (phonograph) phonograph->IsSpawningShoes = false;
}

int GoodsThrows::ShoeCount(const CandyLevelTile* boxCell)
{
    int low = 3, high = 6;
    if (boxCell && boxCell->Class() == LevelTileClass::SpecialBlock)
    {
        const auto* record = static_cast<const SpecialBlockTile*>(boxCell);
        if (record->ShoeBoxCountMax > 0 && record->ShoeBoxCountMin > 0)
        {
            // A record with minimum 5 and maximum 2 gives low 2 and high 2, so the range never
            // runs backwards. Unless both limits are above zero, the default 3 to 6 stays.
            low = std::min(record->ShoeBoxCountMin, record->ShoeBoxCountMax);
            high = record->ShoeBoxCountMax;
        }
    }
    // Both ends of the range can come out.
    return m_turn.random.Range(low, high + 1);
}

void GoodsThrows::SpawnMultiShoesAsync(Tile& shoeBox)
{
    m_turn.level.RunRoutine(SpawnMultiShoes(engine::Ref<Tile>(&shoeBox)));
}

// StartFlyTile is raised before the waits and must come down on every way out: the two early
// returns and the end of the box's animation.
engine::Routine GoodsThrows::SpawnMultiShoes(engine::Ref<Tile> shoeBox)
{
    TurnContext& scene = m_turn;
    scene.flags.Set(Flag::StartFlyTile, true);
    co_await engine::WaitForSeconds(0.5);
    co_await engine::WaitWhile([&scene] { return scene.flags.Any(TurnFlags::BlockSpawnGoodFlags); });
    // The box may have gone during the waits, which is why it is held by reference and tested
    // again here. Count and targets are taken only now, from the board as it stands after waiting.
    if (!shoeBox)
    {
        scene.flags.Set(Flag::StartFlyTile, false);
        co_return;
    }
    const int count = ShoeCount(scene.board.GetCandyLevelTile(shoeBox->x, shoeBox->y));
    const std::vector<Candy*> targets = Draw(GetCanReplaceCandy(RedMask), count);
    shoeBox->IsSpawningShoes = !targets.empty();
    for (Candy* candy : targets)
    {
        allReplaceingList.emplace_back(candy);
        ++CurrentFlyingBoxCount;
        scene.flags.Set(Flag::FlyShoe, true);
        scene.ShowEffect(BoardEffect::ShoeFlight, shoeBox->GetTransform().GetPosition(),
                         candy->GetTransform().GetPosition());
        scene.level.RunRoutine(ShoeFlight(shoeBox, engine::Ref<Tile>(candy)));
    }
    co_await engine::WaitForSeconds(0.15);
    // The box closes again at its first stage.
    auto* box = dynamic_cast<SpawnShoeBox*>(shoeBox.Get());
    if (!box)
    {
        scene.flags.Set(Flag::StartFlyTile, false);
        co_return;
    }
    box->PlayAnimation(SpecialBlockType::ShoesBox3,
                       [&scene, shoeBox]
                       {
                           // The animation can outlast the box, so the reference is looked up once
                           // more, while the flag is lowered either way.
                           if (auto* b = dynamic_cast<SpawnShoeBox*>(shoeBox.Get()))
                               b->SetType(SpecialBlockType::ShoesBox1);
                           scene.flags.Set(Flag::StartFlyTile, false);
                       });
}

engine::Routine GoodsThrows::ShoeFlight(engine::Ref<Tile> shoeBox, engine::Ref<Tile> target)
{
    const int x = target ? target->x : -1, y = target ? target->y : -1;
    co_await engine::WaitForSeconds(FlightSeconds);
    TurnContext& scene = m_turn;
    if (Tile* candy = target.Get(); candy && scene.board.GetTile(x, y) == candy)
    {
        scene.factory.ReturnObject(candy);
        scene.board.RemoveFromTiles(candy);
        if (Tile* red = scene.factory.SpawnCandy(CandyColor::Red)) scene.factory.OnCreateTile(red, x, y);
    }
    Release(target.Get());
    // The count spans all boxes. With 4 shoes in the air, the first three landings only place
    // their candies; the fourth runs the matches once over the finished board. FlyShoe stays up
    // through that matching and drops before the end-of-game check.
    if (--CurrentFlyingBoxCount <= 0)
    {
        CurrentFlyingBoxCount = 0;
        // The shown hint may point at a candy that was just replaced.
        scene.hints.ClearSuggestedMatch();
        scene.matches.HandleMatches(false, false, true);
        scene.flags.Set(Flag::FlyShoe, false);
        scene.level.CheckEndGame();
    }
    if (shoeBox) shoeBox->IsSpawningShoes = false;
}

} // namespace Pombrel::Game::Scenes
