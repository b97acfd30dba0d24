// What the scene tells the board view and the level screens: each listener may be empty.
#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector.h"
#include "game/core/UIFormType.h"

namespace Pombrel::Game::Common
{
class Candy;
class Tile;
} // namespace Pombrel::Game::Common

namespace Pombrel::Game::Scenes
{

// How a level ended, for the screens that follow and for reports.
enum class LevelResult : int
{
    None,
    Won,
    OutOfMoves,
    Failed
};

struct SceneListeners
{
    // The level is loaded and its board about to be built (the view places the board here).
    std::function<void()> onLevelLoaded;
    std::function<void()> onBoardBuilt;
    std::function<void()> onLimitChanged;
    std::function<void()> onGoalsChanged;
    std::function<void(Quindle::UIFormType form)> onOpenForm;
    // How many forms the dialog group has open; the loop holds still while any is. Nothing counts as
    // open until the forms are wired in.
    std::function<int()> openDialogCount;
    std::function<void(LevelResult)> onLevelEnd;
    std::function<void(const Common::Tile&)> onTileExploded;
    std::function<void(int x, int y, bool vertical)> onLineEffect;
    std::function<void(const Common::Candy&, engine::Vector3 from)> onColorBombTarget;
    std::function<void(bool shown)> onHintChanged;
    std::function<void(const std::string& path)> onOpenPopup;
    std::function<void(const Common::Tile&)> onTileLanded;
    // After three or more cascades: 0 for three, up to 5 for eight or more.
    std::function<void(int type)> onCompliment;
};

} // namespace Pombrel::Game::Scenes
