// What the scene tells the board view and the level screens: each listener may be empty.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/UIFormType.h"
#include "game/match3/model/CandyBoosterType.h"

namespace engine::ui
{
class RectTransform;
}

namespace Pombrel::Game::Common
{
class Candy;
class Tile;
enum class CandyBoosterType;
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

// The board's short effects, each shown at a world position (a second one where it spans two points).
enum class BoardEffect : int
{
    WrappedBlast,          // the rings of a wrapped candy's area
    DoubleWrapped,         // two wrapped candies glowing together before their blast
    DoubleWrappedBlast,    // their blast, twice as wide
    ColorBombGlow,         // the glow over a colour bomb at work
    TwoColorBombCharge,    // two colour bombs charging in the middle of the screen
    TwoColorBombLightning, // their lightning over the whole board
    ColorWave,             // one square wave of the board clear (z: the wave's number)
    MergeAcross,           // a wrapped and a striped candy merging side by side (to: the second piece)
    MergeUpDown,           // the same, one above the other
    FlyCross,              // a fly candy's burst as it takes off
    FlyLanding,            // a flyer landing
    Rocket,                // a row rocket crossing the board (to: where it ends)
    RocketVertical,        // a column rocket
    MagicWand,             // the wand striking a cell
    BoardBooster,          // a special placed on the board by a booster or the move bonus
    NoteFlight,            // a musical note jumping from its phonograph to a candy (to: the candy)
    ShoeFlight,            // a shoe jumping from its box to a candy (to: the candy)
    Victory,               // the level won
    Collected,             // a collectable leaving the board at the bottom
};

// The steps of a won level's move bonus that the level screen shows.
enum class MoveBonusStage : int
{
    Victory,     // the goals are met
    Reward,      // the goals give way to the coins of the reward
    SkipShown,   // a press would skip the show
    SkipHidden,  // it no longer would
    CoinArrived, // coins of the reward reached the extra-coin goal (it bounces)
    Finished,
};

// How a piece travels to its goal: pieces jump there, collectables glide, and the photos, bones and
// puppies that blockers send rise first.
enum class GoalFlightStyle : int
{
    Piece,
    Collectable,
    Photo,
    Bone,
    Puppy,
};

struct GoalFlight
{
    // The goal's place in the level's goal list.
    int goal = -1;
    // The picture that flies; empty when the goal only bounces (the piece broke where it stood).
    std::string sprite;
    // Where it leaves the board, in world units.
    engine::Vector3 from;
    GoalFlightStyle style = GoalFlightStyle::Piece;
};

struct SceneListeners
{
    // The level is loaded and its board about to be built (the view places the board here).
    std::function<void()> onLevelLoaded;
    std::function<void()> onBoardBuilt;
    std::function<void()> onGoalsChanged;
    std::function<void(Quindle::UIFormType form)> onOpenForm;
    // How many dialogs are open over the level; the loop holds still while any is. Without a listener
    // (a board under test) nothing counts as open.
    std::function<int()> openDialogCount;
    std::function<void(LevelResult)> onLevelEnd;
    // The level asked for cannot be read: the board stays empty, and the screens say so and lead away.
    std::function<void(const std::string& error)> onLevelUnreadable;
    // The player leaves the level for the world (told whether the level was failed before).
    std::function<void(bool hasFailed)> onLeaveToWorld;
    std::function<void(const Common::Tile&)> onTileExploded;
    std::function<void(int x, int y, bool vertical)> onLineEffect;
    std::function<void(BoardEffect, engine::Vector3 at, engine::Vector3 to)> onEffect;
    // A colour bomb's lightning to one of its candies, along the points of its arc.
    std::function<void(const std::vector<engine::Vector3>& path)> onLightning;
    std::function<void(bool shown)> onHintChanged;
    std::function<void(const std::string& path)> onOpenPopup;
    std::function<void(const Common::Tile&)> onTileLanded;
    // A blocker's effect by name (the kind or stage that shows it, "Snow3", "SafeBox2"...), at a world
    // position.
    std::function<void(std::string_view effect, engine::Vector3 at)> onBlockerEffect;
    // Something the goals still want leaves the board for one of the goals.
    std::function<void(const GoalFlight&)> onGoalFlight;
    std::function<void(MoveBonusStage)> onMoveBonus;
    // Booster mode armed (true) or left.
    std::function<void(bool armed)> onBoosterMode;
    // The gift balloon flies (a level nearly out of moves), or is called back (a level starts).
    std::function<void()> onShowBallon;
    std::function<void()> onDismissBallon;
    // The level's goals shown large at the start of play; `closed` runs when the showcase has gone.
    std::function<void(std::function<void()> closed)> onGoalShowcase;
    // The level's tutorial, when it has one; `ended` says whether one was shown.
    std::function<void(std::function<void(bool shown)> ended)> onLevelGuide;
    // Boosters bought during the level fly onto their buttons; `done` runs once they have landed.
    std::function<void(const std::vector<Common::CandyBoosterType>& boosters, std::function<void()> done)>
        onBoosterReceived;
    // After three or more cascades: 0 for three, up to 5 for eight or more.
    std::function<void(int type)> onCompliment;
    // Granted moves and boosters fly onto the bar (the screen adds the boosters to the stock); `done` runs
    // once they have landed.
    std::function<void(const std::vector<Common::CandyBoosterType>& boosters, int steps, bool showMask,
                       std::function<void()> done)>
        onAddStepsAndBoosters;
};

} // namespace Pombrel::Game::Scenes
