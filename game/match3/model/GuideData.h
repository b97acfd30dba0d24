// The scripted tutorials of match-3 levels as authored: a guide is a list of steps, each a tip overlay that
// uncovers chosen tiles and goal icons and waits for a tap, a time or the one swap it asks for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/match3/model/CandyBoosterType.h"
#include "game/match3/model/LevelEnums.h"
#include "game/match3/model/PieceKinds.h"

namespace Pombrel::Game::Common
{

struct LevelReadError;

// A booster guide presses the matching booster button of the level (kinds 1 to 4 the buttons 1 to 4, the
// wand its own); NotGuide is an ordinary step guide.
enum class ItemGuideKind : int
{
    NotGuide = 0,
    Lollipop = 1,
    Bomb = 2,
    Switch = 3,
    ColorBomb = 4,
    MagicWand = 5,
};

// The booster a booster guide teaches (kinds 1 to 4 the buttons 1 to 4, the wand its own).
CandyBoosterType BoosterOfGuide(ItemGuideKind kind);

struct GuideStepData
{
    // Board indices (row * width + column) of the guided swap; 0 means no guided swap, A equal to B a tap
    // on A.
    int swapTileIndexA = 0;
    int swapTileIndexB = 0;
    std::vector<int> highlightTiles;
    // Goal icons of these kinds are uncovered.
    std::vector<ElementType> elementTypes;
    std::vector<CoverType> coverTypes;
    std::vector<CollectableType> collectableTypes;
    std::vector<SpecialBlockType> specialBlockTypes;
    std::vector<CandyColor> candyColors;
    bool collectCoinGoal = false;
    // The overlay template; empty ends the guide.
    std::string guideTemplate;
    bool showSkipBtn = false;
    bool showContinueBtn = false;
    bool autoClose = false;
    // The tip text by text id (guideTipsNum), else as written.
    std::string guideTips;
    std::string guideTipsNum;
    float waitTime2Next = 0;
    bool resetDialogPos = false;
    engine::Vector2 dialogPosition{};
};

struct GuideData
{
    int id = 0;
    LevelType type = LevelType::Normal;
    std::vector<GuideStepData> steps;
    ItemGuideKind showItemGuide = ItemGuideKind::NotGuide;
};

// Reads the guide table: {"guides": [{"id", "type", "showItemGuide", "steps": [...]}]}, enumerations by name.
// A fault names its place ("guides[2].steps[0].candyColors[1]").
std::optional<std::vector<GuideData>> ReadGuideTable(std::string_view text, LevelReadError* error,
                                                     std::string_view fileName = {});

} // namespace Pombrel::Game::Common
