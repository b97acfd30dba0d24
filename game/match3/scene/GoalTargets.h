// Where a removed piece goes: a plain candy whose colour a curtain still collects flies into that curtain,
// a piece (or a cover or element layer) that a goal still wants is shown flying to its goal, and everything
// goes back to its pool. Counting happened before, where the piece was hit.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/match3/model/LevelEnums.h"
#include "game/match3/model/PieceKinds.h"
#include "game/match3/model/SceneListeners.h"

namespace Pombrel::Game::Common
{
class CandyGoal;
class Curtain;
class Tile;
} // namespace Pombrel::Game::Common

namespace Pombrel::Game::Scenes
{

class TurnContext;

class GoalTargets
{
public:
    explicit GoalTargets(TurnContext& turn) : m_turn(turn) {}

    // The end of a removed piece. With `onlyDestroySelf` it goes straight to its pool.
    void TargetAction(Common::Tile* tile, bool onlyDestroySelf);
    // The end of a cover's or an element's piece as a hit takes its layer.
    void TargetLayerAction(Common::Tile* piece, Common::CoverType cover);
    void TargetLayerAction(Common::Tile* piece, Common::ElementType element);
    // Counting without a flight (combos that take many pieces at once); true when a curtain took it.
    bool TargetCurtainActionWithoutAnim(Common::Tile* tile);
    void TargetActionWithoutAnim(Common::Tile* tile);

    // The curtain that collects this piece now: curtains of its colour with a free place, the highest
    // level first (the first of equals); nothing for anything but a plain candy.
    Common::Curtain* GetTargetCurtain(const Common::Tile* tile) const;
    // The place in the level's goal list of the goal that collects this piece, layer or obstacle, or -1.
    int GoalFor(const Common::Tile& tile) const;
    int GoalFor(Common::ElementType element) const;
    int GoalFor(Common::CoverType cover) const;
    int GoalFor(Common::ObstacleType obstacle) const;
    int GoalFor(Common::SpecialBlockType block) const;
    // Whether the goal at that place is met by what has been counted.
    bool GoalComplete(int goal) const;
    // Shows something flying from a world position to a goal (`sprite` empty: the goal only bounces).
    void FlyToGoal(int goal, const std::string& sprite, engine::Vector3 from,
                   GoalFlightStyle style = GoalFlightStyle::Piece) const;
    // How long a flight over `distance` takes: the distance at its style's speed plus `randomTerm`, never
    // less than nothing (a short flight's random term can be larger than its distance term).
    static float FlightSeconds(GoalFlightStyle style, float distance, float randomTerm);
    // The random term's bound for a style (the term is drawn in [-bound, bound]).
    static float FlightJitter(GoalFlightStyle style);

    // The picture that stands for a goal in the goal panel (empty for a goal without one).
    static std::string GoalIcon(const Common::CandyGoal& goal);

    // Start points of the bones and puppies earned but not yet sent off (world positions).
    std::vector<engine::Vector3> needBoneCansGoalPos;
    std::vector<engine::Vector3> needToteBagBlockGoalPos;
    // Raises an element goal's target (lawn and cotton that spread) and refreshes the goals.
    void UpdateElementGoal(Common::ElementType element, int addTargetNum);

private:
    void DoCurtainTargetAction(Common::Tile* tile, Common::Curtain& curtain);

    TurnContext& m_turn;
};

} // namespace Pombrel::Game::Scenes
