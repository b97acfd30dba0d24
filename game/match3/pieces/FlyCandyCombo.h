// A fly candy swapped with another piece (or tapped): a small cross bursts at its cell and flyers take off
// for the cells the goals need most; each landing does the damage.
#pragma once

#include "game/match3/pieces/Combo.h"

namespace Pombrel::Game::Common
{

// A fly candy with a plain candy, an empty cell or nothing (a tap): one flyer, one cell.
class FlyCandyCombo : public Combo
{
public:
    void Resolve(Scenes::Board& scene, std::vector<engine::Ref<Tile>>& tiles) override;
};

// A fly candy carrying a striped candy: it lands on the best row or column and sweeps it.
class FlyCandyWithStripedCandyCombo : public Combo
{
public:
    void Resolve(Scenes::Board& scene, std::vector<engine::Ref<Tile>>& tiles) override;
};

// A fly candy carrying a wrapped candy: it lands on the best area and blasts it.
class FlyCandyWithWrappedCandyCombo : public Combo
{
public:
    void Resolve(Scenes::Board& scene, std::vector<engine::Ref<Tile>>& tiles) override;
};

// Two fly candies: three flyers, from each candy and from between them.
class DoubleFlyCandyCombo : public Combo
{
public:
    void Resolve(Scenes::Board& scene, std::vector<engine::Ref<Tile>>& tiles) override;
};

} // namespace Pombrel::Game::Common
