// The state of one tween or sequence inside its manager; handles reach it by slot and generation.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine::detail
{

struct TweenCore;

// What a tweener animates: reads its start at start-up and writes the value for an eased progress.
class TweenPlugin
{
public:
    virtual ~TweenPlugin() = default;
    virtual void Startup(const TweenCore& core) = 0;
    // `cycle` counts the cycles already played, for incremental loops (0 otherwise).
    virtual void Apply(const TweenCore& core, float eased, int cycle) = 0;
};

struct SequenceItem
{
    float start = 0;
    float end = 0;
    TweenCore* tween = nullptr;     // a nested tween or sequence, or
    std::function<void()> callback; // a callback at `start`
};

struct TweenCore
{
    // The fields read on every frame come first, so that a frame touches as few cache lines as it can.
    std::unique_ptr<TweenPlugin> plugin;
    LifeToken targetLife;
    double position = 0; // over all cycles, without the delay (double: endless tweens run for hours)
    float delay = 0;
    float elapsedDelay = 0;
    float duration = 0; // one cycle
    float timeScale = 1;
    int loops = 1; // -1: endless
    int completedLoops = 0;
    // Bumped by every change of position, so a caller can tell that a callback moved the tween.
    std::uint32_t serial = 0;
    std::uint32_t generation = 1;
    Ease ease = Ease::OutQuad;
    float easeOvershoot = -1;
    float easePeriod = -1;
    LoopType loopType = LoopType::Restart;

    bool alive = false; // created and not killed
    bool isSequence = false;
    bool nested = false;
    bool playing = true;
    bool touched = false;  // advanced or moved at least once (too late to nest or to change its timing)
    bool started = false;  // start-up done and OnStart called
    bool captured = false; // start values read
    bool complete = false;
    bool realTime = false;
    bool autoKill = true;
    bool relative = false;
    bool isFrom = false;
    bool snapping = false;
    bool cycleStartPending = true; // a sequence's callbacks at the very start of a cycle are still due

    std::function<void()> onUpdate;
    std::shared_ptr<const AnimationCurve> curve;

    std::uint32_t slot = 0;
    const Object* target = nullptr;
    bool hasIntId = false;
    int intId = 0;
    std::string stringId;

    std::function<void()> onStart;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    TweenCore* parent = nullptr;
    std::vector<SequenceItem> items; // by start time; equal starts in the order they were added
    float lastElementStart = 0;
    float sequenceDelay = 0;
    float renderedTime = 0; // eased time within the cycle that the children were last brought to

    bool TargetAlive() const { return !targetLife || targetLife.Alive(); }
};

} // namespace engine::detail
