// A candy of one colour; striped, wrapped and fly candies derive from it.
#pragma once

#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Common
{

class Candy : public Tile
{
public:
    TileKind Kind() const override { return TileKind::Candy; }
    Candy* AsCandy() override { return this; }

    std::vector<engine::Ref<Tile>> Explode() override { return {engine::Ref<Tile>(this)}; }
    // Counts for the goals only while it could take part in a line.
    void UpdateGameState(CandyGameState& state) override;

    // A plain or changeable candy on a cell without a curtain; never a special candy.
    virtual bool CanHorizontalOrVerticalMatch() const;
    virtual bool CanClickExplode() const { return false; }
    virtual void OnDestroyCandy() {}

    CandyColor color = CandyColor::Blue;
};

// The sprite of a candy colour's plain candy, "CandyGame/RedNew".
std::string CandySpriteName(CandyColor color);

} // namespace Pombrel::Game::Common
