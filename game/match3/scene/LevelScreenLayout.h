// Where the level screen's parts stand on a screen of a given size. On a tall screen the bar (level, moves,
// goals) runs across the top and the booster buttons under the board; on a screen wider than tall both stand
// in columns beside the board, which then takes the height. The board keeps clear of them either way.
#pragma once

#include "engine/math/Vector.h"

namespace Pombrel::Game::Scenes
{

struct LevelScreenLayout
{
    // Sizes on the level screen's canvas, in its units (a 1080 x 1920 reference, scaled to the screen).
    static constexpr float Margin = 24;
    static constexpr float Gap = 16;        // between the board and what stands beside it
    static constexpr float BarHeight = 304; // the bar across the top of a tall screen
    static constexpr float BoosterRowHeight = 210;
    static constexpr float BoosterRowLift = 150; // the booster row's centre above the screen's foot
    static constexpr float ColumnWidth = 480;    // a column beside the board on a wide screen
    static constexpr float BoosterCell = 196;    // the step from one booster button to the next
    // The corner's settings button: under the level bar on a tall screen, and its size.
    static constexpr float CornerUnderTheBar = 330;
    static constexpr float CornerButtonSize = 120;

    // Columns beside the board rather than bars above and below it.
    bool columns = false;
    // The canvas's size in its units.
    engine::Vector2 canvas;
    // The shares of the screen's height above and below the board (the bar and the settings button under it;
    // the booster row), and of its width on each side (the columns), that the board keeps clear of.
    float top = 0;
    float bottom = 0;
    float side = 0;

    // `banner` is the height in pixels of an advert banner at the screen's foot, which the board keeps clear
    // of too (the booster row stands on it).
    static LevelScreenLayout For(engine::Vector2 screen, float banner = 0);
    // The layout of the screen the game runs on, with its banner.
    static LevelScreenLayout Current();
};

} // namespace Pombrel::Game::Scenes
