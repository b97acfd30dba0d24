// The few steps of a running level's life that the parts of a turn, the pieces and the blockers may take, and
// what they may read of its settings. The scene answers them; everything below it holds this, not the scene.
#pragma once

#include <functional>

#include "engine/time/Routine.h"
#include "game/core/UIFormType.h"
#include "game/match3/model/SceneListeners.h"

namespace engine
{
class Camera;
class Component;
} // namespace engine

namespace Pombrel::Game::Scenes
{

// The phase of a level.
enum class GameProcedure : int
{
    NoStart,
    Playing,
    Pause,
    End
};

class LevelLife
{
public:
    // The level in play (its scene says so when it wakes), or nothing once its scene is gone: the board's
    // sounds and the level files ask it whether this is a test board. It is not handed down: the sounds are
    // played from every piece, blocker and screen, and a level's file is read by number by the goals' widgets
    // and the boosters' dialog as well as the scene, most of them with no level at hand.
    static LevelLife* Playing();

    virtual bool CheckProcedure(GameProcedure procedure) const = 0;
    // Ends the level when its goals are met or its limit is used up.
    virtual void CheckEndGame() = 0;
    virtual void EndGame() = 0;
    virtual void OpenWinPopup() = 0;
    virtual void AnnounceLevelEnd(LevelResult result) = 0;
    virtual void OpenForm(Quindle::UIFormType form) = 0;
    virtual int CurrentPopUpCount() const = 0;
    virtual bool IsBonusLevel() const = 0;
    // The board was rebuilt this many times; work that outlives a board checks it.
    virtual unsigned BoardSerial() const = 0;
    // Runs `action` once after `duration` seconds unless the scene is gone or its board built anew by then.
    virtual void DelayAction(float duration, std::function<void()> action) = 0;
    // Runs a routine on the scene, stopped with it.
    virtual engine::RoutineHandle RunRoutine(engine::Routine routine) = 0;
    // The scene's object, for work that must know it is still alive.
    virtual engine::Component& Owner() = 0;
    // Settings: tests build boards without adverts, stats or sounds that wait; the level's number and how
    // it ended; the camera on the board.
    virtual bool InTestMode() const = 0;
    virtual int LevelNumber() const = 0;
    virtual LevelResult Result() const = 0;
    virtual engine::Camera* BoardCamera() const = 0;

protected:
    ~LevelLife() = default;
    static void SetPlaying(LevelLife* level);
};

} // namespace Pombrel::Game::Scenes
