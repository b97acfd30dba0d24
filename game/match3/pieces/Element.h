// A ground element under the pieces of a cell (ice, lawn and cotton); the board counts and breaks it.
#pragma once

#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Common
{

class Element : public Tile
{
public:
    TileKind Kind() const override { return TileKind::Element; }
    void Init() override;
    std::vector<engine::Ref<Tile>> Explode() override { return {}; }
    void UpdateGameState(CandyGameState&) override {}

    ElementType currentElementType = ElementType::None;
};

} // namespace Pombrel::Game::Common
