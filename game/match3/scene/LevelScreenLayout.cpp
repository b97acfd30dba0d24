// The level screen's layout rule.
#include "game/match3/scene/LevelScreenLayout.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/ui/BannerClearance.h"

namespace Pombrel::Game::Scenes
{

// Turns a screen size in pixels into the shares of the screen that the board keeps clear of. Sizes
// in canvas units are divided by the canvas's size, so the shares hold at whatever scale the
// canvas is drawn.
LevelScreenLayout LevelScreenLayout::For(engine::Vector2 screen, float banner)
{
    LevelScreenLayout layout;
    // A side of zero is raised to one pixel, as every division below needs a size above zero.
    screen = {std::max(screen.x, 1.0f), std::max(screen.y, 1.0f)};
    // The level screen's canvas keeps the scaler's defaults.
    using engine::ui::CanvasScaler;
    const float scale =
        CanvasScaler::ComputeScale(screen, CanvasScaler::DefaultReference, CanvasScaler::DefaultMatch);
    layout.canvas = {screen.x / scale, screen.y / scale};
    layout.columns = screen.x > screen.y;
    if (layout.columns)
    {
        layout.top = layout.bottom = Margin / layout.canvas.y;
        layout.side = (Margin + ColumnWidth + Gap) / layout.canvas.x;
    }
    else
    {
        // Under the bar, the settings corner's button.
        layout.top = (CornerUnderTheBar + CornerButtonSize + Gap) / layout.canvas.y;
        // On a 1080 x 1920 canvas this is (150 + 105 + 16) / 1920, about 0.14 of the height.
        layout.bottom = (BoosterRowLift + BoosterRowHeight / 2 + Gap) / layout.canvas.y;
    }
    // The banner comes in pixels, so it is divided by the screen's height and not the canvas's,
    // and it takes half the screen at most.
    layout.bottom += std::clamp(banner, 0.0f, screen.y * 0.5f) / screen.y;
    return layout;
}

LevelScreenLayout LevelScreenLayout::Current()
{
    return For({static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())},
               Quindle::BannerClearance::Pixels());
}

} // namespace Pombrel::Game::Scenes
