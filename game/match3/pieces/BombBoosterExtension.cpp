// Area blasts: the launch marks the area as doomed and holds the turn, the routine explodes it ring by ring.
#include "game/match3/pieces/BombBoosterExtension.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/ExplosionData.h"
#include "game/match3/pieces/WrappedCandy.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Common
{

using Scenes::Board;
using Scenes::BoardRef;
using Scenes::Flag;

namespace
{
// Takes the ring by value, since the cells move into a shared list that the explosion data owns. A
// caller that still needs its list, as `Sequence` does with `done`, passes a copy.
void ExplodeRing(Board& scene, const std::string& id, std::vector<engine::Vector2Int> ring, bool floorEffect)
{
    ExplosionData data;
    data.id = id;
    data.tilesPos = std::make_shared<std::vector<engine::Vector2Int>>(std::move(ring));
    data.explosionType = ExplosionType::Bomb;
    data.floorAffect = floorEffect;
    scene.ExplodeTiles(data);
}

engine::Vector3 CellPosition(const Board& scene, int x, int y)
{
    const engine::Vector2 p = scene.CellWorldPosition(x, y);
    return {p.x, p.y, 0};
}

// Runs across several frames, so it holds the board and the partner through references that can
// read empty and takes the rest by value. After each wait it checks that the board still exists
// and has the same serial; a rebuilt board has another one, and the routine then ends without
// touching it.
engine::Routine Sequence(BoardRef sceneRef, unsigned serial, int x, int y, bool floorEffect,
                         bool isTwoExplode, engine::Ref<Tile> wtile)
{
    Board& scene = *sceneRef;
    if (isTwoExplode)
    {
        engine::Vector3 mid = CellPosition(scene, x, y);
        if (Tile* partner = wtile.Get())
        {
            // The partner's cell is read before the piece is given back, as the pool may reuse the
            // object afterwards. Cells at world x 2 and 3 put the glow at 2.5; with no partner it
            // stays on the centre cell.
            const engine::Vector3 other = CellPosition(scene, partner->x, partner->y);
            mid = {(mid.x + other.x) * 0.5f, (mid.y + other.y) * 0.5f, 0};
            scene.RemoveFromTiles(partner);
            scene.ReturnObject(partner);
        }
        scene.ShowEffect(Scenes::BoardEffect::DoubleWrapped, mid);
        Scenes::ThreeMatchSoundManager::PlaySound("tworainbow");
        co_await engine::WaitForSeconds(BombBoosterExtension::DoubleChargeSeconds);
        if (!sceneRef || sceneRef->BoardSerial() != serial) co_return;
    }
    scene.ShowEffect(isTwoExplode ? Scenes::BoardEffect::DoubleWrappedBlast
                                  : Scenes::BoardEffect::WrappedBlast,
                     CellPosition(scene, x, y));
    // `done` collects the cells already hit so that no later ring hits them again. It starts as
    // the full 3 by 3 square, corners included: 9 cells.
    std::vector<engine::Vector2Int> done;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            done.push_back({x + dx, y + dy});
    // One id is made for the whole blast and shared by all its rings.
    const std::string id = scene.NewExplosionId();
    ExplodeRing(scene, id, done, floorEffect);
    co_await engine::WaitForSeconds(BombBoosterExtension::ExplodeInterval);
    if (!sceneRef || sceneRef->BoardSerial() != serial) co_return;

    if (!isTwoExplode)
    {
        // The 5 by 5 square without its four corners has 21 cells; less the 9 already hit, this
        // ring has 12.
        ExplodeRing(scene, id, BombBoosterExtension::Area(x, y, 2, 3, done), floorEffect);
    }
    else
    {
        // Here the limit of 4 keeps the corners, so the ring is 25 - 9 = 16 cells. The last ring
        // takes the 9 by 9 square less three cells at each corner, 69, and without the 25 already
        // hit leaves 44.
        std::vector<engine::Vector2Int> second = BombBoosterExtension::Area(x, y, 2, 4, done);
        ExplodeRing(scene, id, second, floorEffect);
        done.insert(done.end(), second.begin(), second.end());
        co_await engine::WaitForSeconds(BombBoosterExtension::ExplodeInterval);
        if (!sceneRef || sceneRef->BoardSerial() != serial) co_return;
        ExplodeRing(scene, id, BombBoosterExtension::Area(x, y, 4, 6, done), floorEffect);
        Scenes::ThreeMatchSoundManager::PlaySound("shuangzhadan");
    }
    // Gives back the count taken in `Explode`, once the last ring has gone off and before the
    // pieces are told to fall.
    scene.MinusFlagCount(Flag::StripedBombExplode);
    scene.ApplyGravity();
}
} // namespace

std::vector<engine::Vector2Int> BombBoosterExtension::Area(int x, int y, int reach, int limit,
                                                           const std::vector<engine::Vector2Int>& except)
{
    std::vector<engine::Vector2Int> cells;
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy)
        {
            // `reach` sets the square and `limit` trims its corners: with 2 and 3, offset (2, 1)
            // adds up to 3 and stays, while (2, 2) adds up to 4 and is dropped. Cells beyond the
            // board's edge are not filtered out.
            if (std::abs(dx) + std::abs(dy) > limit) continue;
            const engine::Vector2Int cell{x + dx, y + dy};
            if (std::find(except.begin(), except.end(), cell) == except.end()) cells.push_back(cell);
        }
    return cells;
}

void BombBoosterExtension::Explode(int x, int y, Board& scene, bool floorEffect, bool explodeMultiTimes,
                                   bool isTwoExplode, Tile* wtile)
{
    // Has to come before the flag count is raised, because only a started routine lowers it again.
    if (!scene.CheckBoardX(x) || !scene.CheckBoardY(y)) return;
    if (Tile* centre = scene.GetTile(x, y); centre && centre->Kind() == TileKind::WrappedCandy)
    {
        auto* wrapped = static_cast<WrappedCandy*>(centre);
        if (!explodeMultiTimes && wrapped->exploded) return;
        wrapped->exploded = true;
    }
    // Marks the matchable candies in the single blast's 21 cells at once, before any ring goes
    // off. A colour bomb's lightning skips candies marked this way.
    for (const engine::Vector2Int& cell : Area(x, y, 2, 3))
        if (Candy* candy = scene.GetCandy(cell.x, cell.y); candy && candy->CanHorizontalOrVerticalMatch())
            candy->isShouldExploded = true;
    // A count and not a switch, so blasts that overlap each hold the turn until their own routine
    // ends.
    scene.AddFlagCount(Flag::StripedBombExplode);
    scene.RunRoutine(Sequence(BoardRef(&scene), scene.BoardSerial(), x, y, floorEffect, isTwoExplode,
                              engine::Ref<Tile>(wtile)));
    Scenes::ThreeMatchSoundManager::PlaySound("CandyWrap");
}

} // namespace Pombrel::Game::Common
