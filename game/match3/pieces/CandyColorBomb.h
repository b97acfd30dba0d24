// The colour bomb: it clears every candy of one colour; it has no colour of its own and is never counted.
#pragma once

#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Common
{

class CandyColorBomb : public Tile
{
public:
    TileKind Kind() const override { return TileKind::ColorBomb; }
    void Init() override
    {
        Tile::Init();
        spriteName = "CandyGame/ColorBombNew";
        // A bomb that went off while in its pool comes out ready again.
        isExploded = false;
        generateByBooster = false;
    }
    std::vector<engine::Ref<Tile>> Explode() override { return {engine::Ref<Tile>(this)}; }
    void UpdateGameState(CandyGameState&) override {}
    void OnGravityEnd() override
    {
        Tile::OnGravityEnd();
        newCandyProtected = false;
    }

    bool isExploded = false;
    bool generateByBooster = false;
    bool newCandyProtected = false;

protected:
    void OnDisable() override
    {
        Tile::OnDisable();
        newCandyProtected = false;
    }
};

} // namespace Pombrel::Game::Common
