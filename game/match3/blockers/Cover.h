// The pieces that lie over a cell's candy (vines in two strengths, a monster) and above everything (a
// curtain's cells): they show their kind; the board decides when they are hit.
#pragma once

#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Common
{

class Cover : public Tile
{
public:
    void Init() override
    {
        Tile::Init();
        switch (currentCoverType)
        {
        case CoverType::Monster:
            spriteName = "CandyGame/MonsterNew";
            break;
        case CoverType::Vine2:
            spriteName = "CandyGame/VineNew2";
            break;
        case CoverType::Vine:
            spriteName = "CandyGame/VineNew";
            break;
        case CoverType::None:
            break;
        }
        RefreshSprite();
    }
    std::vector<engine::Ref<Tile>> Explode() override { return {}; }
    void UpdateGameState(CandyGameState&) override {}

    CoverType currentCoverType = CoverType::None;
};

} // namespace Pombrel::Game::Common
