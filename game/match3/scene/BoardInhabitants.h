// What lives on the board between moves: collectables that reached the bottom (or a collector) leave and
// count, and monsters walk a step once the board has settled from a move.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Scenes
{

class TurnContext;

class BoardInhabitants
{
public:
    explicit BoardInhabitants(TurnContext& turn) : m_turn(turn) {}

    // Every monster that has not moved since the last move steps onto a random neighbouring candy (one
    // that nothing covers); the candy it leaves may match again. True when any moved.
    bool MoveMonsters();
    // Every collectable at the bottom of its column or on a collector leaves the board and counts; the
    // board then falls again. True when any left.
    bool CheckCollectables();
    bool CheckCollectable(Common::Tile* tile);
    // The refill owes a collectable when the goals still want some and none is on the board.
    void CheckCreateCollectables();
    // A new move: every monster may step again.
    void OnMove() { movedMonsters.clear(); }

    // The monsters that stepped since the last move.
    std::vector<engine::Ref<Common::Tile>> movedMonsters;

private:
    TurnContext& m_turn;
};

} // namespace Pombrel::Game::Scenes
