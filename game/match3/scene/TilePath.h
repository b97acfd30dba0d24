// The path of a falling piece: the cells it passes, played as one chain of move sequences that starts
// after a delay and reports the piece's arrival.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Scenes
{

class TurnContext;

// How a falling piece enters each cell of its path.
enum class MoveDirection : int
{
    Down,
    DownLeft,
    DownRight,
    Teleport
};

class TilePath
{
public:
    TilePath() = default;
    TilePath(Common::Tile* tile, TurnContext* turn, std::function<void(Common::Tile*)> completeCallback);

    // Lists emptied, not started, not finished; the delay, duration and callback stay.
    void Reset();
    // Once a frame: builds and starts the animation of a path that has not started.
    void UpdateTime(float deltaTime);
    // Builds the animation from step `index` on (-1 arms the path and hides a new piece).
    void SetIndex(int index, engine::Sequence* sequence, float delay);
    // Builds the steps appended since the animation was last built, behind the playing ones.
    void CheckAppendingAnim();
    // The local position a move towards a world point of the path aims at.
    engine::Vector3 GetLocalPath(engine::Vector3 point) const;
    // The duration of step `index` with its direction.
    float StepDuration(int index) const;
    // The sum of every step's duration.
    float TotalDuration() const;

    engine::Ref<Common::Tile> tile;
    engine::Ref<engine::Transform> root;
    std::vector<engine::Vector3> path;
    std::vector<MoveDirection> directions;
    float delay = 0;
    bool isNewTile = false;
    bool isFinish = false;
    std::int64_t FinishTimeStamp = 0;
    int currentIndex = -1;
    float currentTime = 0;
    float currentDuration = 0;
    std::function<void(Common::Tile*)> completeCallback;

private:
    friend class BoardGravity;

    void Finish();
    void OnSequenceComplete();
    void AppendStep(engine::Sequence& sequence, int index);

    TurnContext* m_turn = nullptr;
    // The move sequences still to play, the playing one first.
    std::vector<engine::Sequence> m_queue;
    // Where the gravity's last walk of its table found this path, and under which id (see
    // BoardGravity::MovingPaths); the walk's number tells a finding of that walk from an older one.
    mutable std::uint64_t m_walk = 0;
    mutable std::size_t m_walkOrder = 0;
    mutable std::int64_t m_walkId = 0;
};

} // namespace Pombrel::Game::Scenes
