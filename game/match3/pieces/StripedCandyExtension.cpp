// Line sweeps: the launch marks the line as doomed, the routine explodes it pair by pair outwards.
#include "game/match3/pieces/StripedCandyExtension.h"

#include "engine/time/Routine.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/pieces/ExplosionData.h"
#include "game/match3/pieces/StripedCandy.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Common
{

namespace
{
using Scenes::Board;
using Scenes::BoardRef;

// Sends one piece through the board's explosion path as a bomb hit credited to `source`. A null
// `tile` leaves the piece list empty, yet the board is still called.
void ExplodeOne(Board& scene, Tile* tile, Tile* source, bool floorAffect)
{
    ExplosionData data;
    if (tile) data.tiles.emplace_back(tile);
    data.explosionType = ExplosionType::Bomb;
    data.source = source;
    data.floorAffect = floorAffect;
    scene.ExplodeTiles(data);
}

// One sweep along a row (`vertical` false) or a column; `i` walks away from the centre.
engine::Routine Sweep(Board* scene, int x, int y, bool vertical, bool forceFloorEffect)
{
    const auto at = [&](int i, int side) -> Tile*
    { return vertical ? scene->GetTile(x, y + side * i) : scene->GetTile(x + side * i, y); };
    const auto onBoard = [&](int i, int side)
    { return vertical ? scene->CheckBoardY(y + side * i) : scene->CheckBoardX(x + side * i); };
    engine::Ref<Tile> centre(scene->GetTile(x, y));
    // Each side carries its own flag from here on, so floor met on one side does not change the
    // hits on the other.
    bool floorNear = forceFloorEffect || scene->HasFloor(centre.Get());
    bool floorFar = floorNear;
    // A column is already counted by `Launch`, a row is counted here. Either way a sweep adds one
    // and takes one off at its end, so the first of two crossing sweeps to finish does not cancel
    // the other's count.
    if (!vertical) scene->AddFlagCount(Scenes::Flag::StripedBombExplode);
    ExplodeOne(*scene, centre.Get(), centre.Get(), forceFloorEffect);
    co_await engine::WaitForSeconds(StripedCandyExtension::ExplodeInterval);

    const int length = vertical ? scene->Level()->height : scene->Level()->width;
    for (int i = 1; i < length; ++i)
    {
        Tile* near = at(i, -1);
        Tile* far = at(i, 1);
        // Tested before the explosions, and false only when both sides have run out. From column 1
        // of a row 9 wide, the left side ends at i = 1 and the right at i = 7, so i = 8 breaks
        // without another wait.
        const bool stillOnBoard = onBoard(i, -1) || onBoard(i, 1);
        if (near && scene->CanExplodeTile(near))
        {
            // Read before the hit, which may change the floor, and merged into the flag only after
            // it. With no floor at the centre and extendable floor at distance 2, cells 1 and 2
            // explode with false and cell 3 onwards with true.
            const bool floor = scene->HasFloor(near) && scene->CouldExtendFloor(near);
            ExplodeOne(*scene, near, centre.Get(), floorNear);
            floorNear = floorNear || floor;
        }
        if (far && scene->CanExplodeTile(far))
        {
            const bool floor = scene->HasFloor(far) && scene->CouldExtendFloor(far);
            ExplodeOne(*scene, far, centre.Get(), floorFar);
            floorFar = floorFar || floor;
        }
        if (!stillOnBoard) break;
        co_await engine::WaitForSeconds(StripedCandyExtension::ExplodeInterval);
    }
    scene->MinusFlagCount(Scenes::Flag::StripedBombExplode);
    scene->ApplyGravity();
}

void Launch(int x, int y, Board& scene, bool explodeMultiTimes, bool forceFloorEffect, bool vertical)
{
    if (!scene.CheckBoardX(x) || !scene.CheckBoardY(y)) return;
    if (Tile* tile = scene.GetTile(x, y); tile && tile->Kind() == TileKind::StripedCandy)
    {
        auto* striped = static_cast<StripedCandy*>(tile);
        // The mark stops a candy from sweeping twice when its own line or another blast reaches it
        // again.
        if (!explodeMultiTimes && striped->exploded) return;
        striped->exploded = true;
    }
    const int length = vertical ? scene.Level()->height : scene.Level()->width;
    // The whole line is marked before the routine is started. Running i up to length - 1 both ways
    // reaches both ends from any centre; positions without a piece are skipped, and the centre
    // itself is not marked.
    for (int i = 1; i < length; ++i)
        for (int side : {-1, 1})
            if (Tile* t = vertical ? scene.GetTile(x, y + side * i) : scene.GetTile(x + side * i, y))
                t->isShouldExploded = true;
    if (vertical) scene.AddFlagCount(Scenes::Flag::StripedBombExplode);
    if (scene.Listeners().onLineEffect) scene.Listeners().onLineEffect(x, y, vertical);
    scene.RunRoutine(Sweep(&scene, x, y, vertical, forceFloorEffect));
    Scenes::ThreeMatchSoundManager::PlaySound("LineVerticalHorizontal");
}
} // namespace

void StripedCandyExtension::ExplodeRow(int x, int y, Scenes::Board& scene, bool explodeMultiTimes,
                                       bool forceFloorEffect)
{
    Launch(x, y, scene, explodeMultiTimes, forceFloorEffect, false);
}

void StripedCandyExtension::ExplodeColumn(int x, int y, Scenes::Board& scene, bool explodeMultiTimes,
                                          bool forceFloorEffect)
{
    Launch(x, y, scene, explodeMultiTimes, forceFloorEffect, true);
}

} // namespace Pombrel::Game::Common
