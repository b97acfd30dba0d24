// A colour bomb swapped with a striped, wrapped or fly candy: every candy of the board's commonest colour
// becomes a special of the partner's kind, one after another, and then they all go off.
#pragma once

#include "game/match3/pieces/ColorBombCombo.h"

namespace Pombrel::Game::Common
{

class ColorBombWithSpecialCombo : public ColorBombCombo
{
public:
    static constexpr float ReplaceInterval = 0.05f;
    static constexpr float BeforeBlastSeconds = 0.4f;

    Scenes::Flag RunningFlag() const override { return Scenes::Flag::ExplodeColorBombWithBomb; }

protected:
    // The conversion runs on; the flag is let go only when its last blast has been asked for.
    void DelayExplode(Scenes::Board& scene) override;
    // The partner's colour plays no part: the board's commonest colour is taken.
    void UpdateColor(Scenes::Board& scene) override;

    // The partner of the bomb, when it is of this combo's kind.
    virtual Tile* Partner() const = 0;
    // The special that replaces a target candy at its cell, or nothing.
    virtual Tile* CreateReplacement(Scenes::Board& scene, int x, int y) = 0;
    // Sets off the partner and every converted candy.
    virtual engine::Routine Blast(Scenes::Board& scene, std::vector<engine::Ref<Tile>> explode) = 0;

private:
    static engine::Routine ResolveAsync(std::shared_ptr<ColorBombWithSpecialCombo> self,
                                        Scenes::BoardRef scene);
};

class ColorBombWithStripedCandyCombo : public ColorBombWithSpecialCombo
{
protected:
    Tile* Partner() const override;
    Tile* CreateReplacement(Scenes::Board& scene, int x, int y) override;
    engine::Routine Blast(Scenes::Board& scene, std::vector<engine::Ref<Tile>> explode) override;
};

class ColorBombWithWrappedCandyCombo : public ColorBombWithSpecialCombo
{
protected:
    Tile* Partner() const override;
    Tile* CreateReplacement(Scenes::Board& scene, int x, int y) override;
    engine::Routine Blast(Scenes::Board& scene, std::vector<engine::Ref<Tile>> explode) override;
};

class ColorBombWithFlyCandyCombo : public ColorBombWithSpecialCombo
{
protected:
    Tile* Partner() const override;
    Tile* CreateReplacement(Scenes::Board& scene, int x, int y) override;
    engine::Routine Blast(Scenes::Board& scene, std::vector<engine::Ref<Tile>> explode) override;
};

} // namespace Pombrel::Game::Common
