// Two colour bombs swapped together: they fly to the middle, charge, and the board is cleared in square
// waves that grow from the cell nearest the board's centre.
#pragma once

#include "game/match3/pieces/ColorBombCombo.h"

namespace Pombrel::Game::Common
{

class TwoColorBombCombo : public ColorBombCombo
{
public:
    static constexpr float ExplodeInterval = 0.15f;
    static constexpr int Waves = 8;

    Scenes::Flag RunningFlag() const override { return Scenes::Flag::ExplodeColorBombWithBomb; }
    void Resolve(Scenes::Board& scene, std::vector<engine::Ref<Tile>>& tiles) override;

    // The cells of wave `wave` around (cx, cy): the ring that grows the square of the waves before it to
    // 2 * wave cells a side, column by column.
    static std::vector<engine::Vector2Int> WaveCells(int cx, int cy, int wave);

protected:
    void DelayLighting(Scenes::Board& scene) override;
    void DelayExplode(Scenes::Board& scene) override;
    void UpdateColor(Scenes::Board&) override {}

private:
    static engine::Routine ResolveInternal(std::shared_ptr<TwoColorBombCombo> self, Scenes::BoardRef scene);
    static engine::Routine DelayNext(std::shared_ptr<TwoColorBombCombo> self, Scenes::BoardRef scene);
    static engine::Routine ExplodeBoom(Scenes::BoardRef scene, bool floorEffect);
};

} // namespace Pombrel::Game::Common
