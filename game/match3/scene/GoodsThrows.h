// Goods that blockers throw onto the board: a phonograph's musical notes and a shoe box's shoes, each
// landing on a plain candy nobody else has claimed and turning it into a note block or a red candy. The
// board is held while they fly.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Common
{
class Candy;
class CandyLevelTile;
} // namespace Pombrel::Game::Common

namespace Pombrel::Game::Scenes
{

class TurnContext;

class GoodsThrows
{
public:
    static constexpr float FlightSeconds = 1.0f;
    // Colour mask bit of red candies, which a shoe box never targets.
    static constexpr int RedMask = 1 << 4;

    explicit GoodsThrows(TurnContext& turn) : m_turn(turn) {}

    // Plain candies that may take a thrown good: not covered, not under a curtain, able to match, not
    // already claimed, and of no colour set in `filterColorMask` (bit = 1 << colour); in board order.
    std::vector<Common::Candy*> GetCanReplaceCandy(int filterColorMask) const;
    // Up to `spawnCount` notes from a phonograph, never more than the note goal still lacks nor than there
    // are candies to take them; true when the goal's whole amount has now been sent.
    bool SpawnMusicalNotes(Common::Tile& phonograph, int spawnCount);
    // The shoe throw of a broken shoe box (waits for the board to be quiet first).
    void SpawnMultiShoesAsync(Common::Tile& shoeBox);
    // How many shoes a box throws: its record's range (the maximum included), else 3 to 6.
    int ShoeCount(const Common::CandyLevelTile* boxCell);

    void Reset();

    // Candies a good is flying to.
    std::vector<engine::Ref<Common::Tile>> allReplaceingList;
    int CurrentFlyingBoxCount = 0;

private:
    // Candies drawn from the list without repeats; as many as asked for or as there are.
    std::vector<Common::Candy*> Draw(std::vector<Common::Candy*> candies, int count);
    bool Claimed(const Common::Tile* tile) const;
    void Release(const Common::Tile* tile);
    engine::Routine NoteFlight(engine::Ref<Common::Tile> phonograph, engine::Ref<Common::Tile> target);
    engine::Routine SpawnMultiShoes(engine::Ref<Common::Tile> shoeBox);
    engine::Routine ShoeFlight(engine::Ref<Common::Tile> shoeBox, engine::Ref<Common::Tile> target);

    TurnContext& m_turn;
};

} // namespace Pombrel::Game::Scenes
