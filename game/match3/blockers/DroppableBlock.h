// Droppable pieces (the coin): they fall like candies, never match, and leave the board when a blast
// reaches them or their neighbour, counted for their goal.
#pragma once

#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Common
{

class DroppableBlock : public Tile
{
public:
    DroppableBlock* AsDroppableBlock() override { return this; }
    std::vector<engine::Ref<Tile>> Explode() override { return {}; }
    void UpdateGameState(CandyGameState& state) override { state.AddDroppableBlock(type); }
    void ShowExplosionFx(engine::Vector3 at) const;

    DroppableBlockType type = DroppableBlockType::Coin;
};

} // namespace Pombrel::Game::Common

namespace Pombrel::Game::Common
{

class Coin : public DroppableBlock
{
public:
    void Init() override
    {
        Tile::Init();
        spriteName = "CandyGame/CoinNew";
        RefreshSprite();
    }
};

} // namespace Pombrel::Game::Common
