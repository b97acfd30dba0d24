// A colour bomb with a plain candy, an empty cell or nothing: it clears the candy's colour, else the
// commonest one.
#pragma once

#include "game/match3/pieces/ColorBombCombo.h"

namespace Pombrel::Game::Common
{

class ColorBombWithCandyCombo : public ColorBombCombo
{
public:
    Scenes::Flag RunningFlag() const override { return Scenes::Flag::ExplodeColorBombWithBomb; }

protected:
    void DelayExplode(Scenes::Board& scene) override;
    void UpdateColor(Scenes::Board& scene) override;
};

} // namespace Pombrel::Game::Common
