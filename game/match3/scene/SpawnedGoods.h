// What blockers hand out onto the board: lawn and cotton that spread round a broken bush or cushion, a
// cloud growing into a free cell once a turn, the musical notes a phonograph throws and the shoes a shoe
// box throws onto candies (each turns its candy into something else when it lands).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "game/match3/pieces/PieceKinds.h"

namespace Pombrel::Game::Common
{
class Candy;
class Tile;
} // namespace Pombrel::Game::Common

namespace Pombrel::Game::Scenes
{

class CandyGameScene;

class SpawnedGoods
{
public:
    explicit SpawnedGoods(CandyGameScene& scene) : m_scene(scene) {}

    // Lawn over a rectangle of cells, each cell a moment later the farther it lies from the centre.
    void CreateLawn(int startX, int startY, int endX, int endY, float centerX, float centerY);
    // Cotton over the cells of a rectangle.
    void CreateCotton(int startX, int startY, int endX, int endY, float centerX, float centerY);
    // A cloud piece in a cell, in place of whatever the caller has taken away.
    Common::Tile* CreateCloud(int x, int y);
    // Once a settled turn in which no cloud was hit: one cloud or cloud maker grows into a free
    // neighbouring cell.
    void ExpandCloud();
    // Plain candies a thrown note or shoe may land on: not covered or under a curtain, able to match,
    // not already a target, and of a colour not in `filterColorMask` (one bit a colour).
    std::vector<Common::Candy*> GetCanReplaceCandy(int filterColorMask) const;
    // Throws notes from a phonograph, no more than the note goal still lacks; true when all the goal's
    // notes have now been sent.
    bool SpawnMusicalNotes(Common::Tile* phonograph, int spawnCount);
    // Throws shoes from an open shoe box once the board is quiet.
    void SpawnMultiShoesAsync(Common::Tile* shoeBox, std::function<void()> completion);

    // Candies waiting for a note or a shoe to land on them.
    std::vector<engine::Ref<Common::Tile>> allReplaceingList;
    int CurrentFlyingMusicalNoteCount = 0;
    int TotalSpawnMusicalNoteCnt = 0;
    int CurrentFlyingBoxCount = 0;

    // A new board forgets what was on its way.
    void Reset();

private:
    void SpreadLawnAt(int x, int y);
    void SpreadCottonAt(int x, int y);
    engine::Routine SpawnMultiShoes(engine::Ref<Common::Tile> shoeBox);
    bool InReplaceList(const Common::Tile* tile) const;
    void LeaveReplaceList(const Common::Tile* tile);

    CandyGameScene& m_scene;
};

} // namespace Pombrel::Game::Scenes
