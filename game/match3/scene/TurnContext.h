// What one turn of a level reaches. The scene's parts hold this, not the scene: the board and its flags,
// the counters and the moves, the other parts a turn passes through, what the views hear, and the few steps
// of the level's own life a part may take (LevelLife). The scene's settings, its screens and its public
// entry points for pieces and blockers stay out of a part's reach.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/core/UIFormType.h"
#include "game/match3/model/BoardRandom.h"
#include "game/match3/model/TurnFlags.h"
#include "game/match3/scene/BlockerHits.h"
#include "game/match3/scene/BoardGravity.h"
#include "game/match3/scene/BoardInhabitants.h"
#include "game/match3/scene/BoardInput.h"
#include "game/match3/scene/BoardProps.h"
#include "game/match3/scene/BoosterMode.h"
#include "game/match3/scene/CandyBoard.h"
#include "game/match3/scene/ComboTuning.h"
#include "game/match3/scene/ExplosionResolver.h"
#include "game/match3/scene/FloorSpread.h"
#include "game/match3/scene/FlyCandyFlights.h"
#include "game/match3/scene/FrameActionQueue.h"
#include "game/match3/scene/GoalTargets.h"
#include "game/match3/scene/GoodsThrows.h"
#include "game/match3/scene/HintFinder.h"
#include "game/match3/scene/LevelCounters.h"
#include "game/match3/scene/LevelStartGuide.h"
#include "game/match3/scene/MatchHandler.h"
#include "game/match3/scene/MoveBonus.h"
#include "game/match3/scene/SceneListeners.h"
#include "game/match3/scene/ScenePopups.h"
#include "game/match3/scene/SpawnedGoods.h"
#include "game/match3/scene/TileFactory.h"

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

// The steps of the level's life a part may take in a turn, and what it may read of the level's settings.
// The scene answers them.
class LevelLife
{
public:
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
};

class CandyGameScene;
class TurnContext;

// A handle on a turn that outlives a frame: it reads false once the scene is gone.
class TurnHandle
{
public:
    TurnHandle() = default;
    TurnHandle(engine::Component& owner, TurnContext& turn) : m_owner(&owner), m_turn(&turn) {}
    explicit operator bool() const { return static_cast<bool>(m_owner); }
    TurnContext* operator->() const { return m_owner ? m_turn : nullptr; }
    TurnContext& operator*() const { return *m_turn; }

private:
    engine::Ref<engine::Component> m_owner;
    TurnContext* m_turn = nullptr;
};

class TurnContext
{
public:
    CandyBoard& board;
    TurnFlags& flags;
    LevelCounters& counters;
    TileFactory& factory;
    BoardGravity& gravity;
    MatchHandler& matches;
    ExplosionResolver& explosions;
    BoardInput& input;
    BoosterMode& boosters;
    HintFinder& hints;
    FlyCandyFlights& flights;
    BlockerHits& blockerHits;
    GoalTargets& goalTargets;
    SpawnedGoods& spawned;
    MoveBonus& bonus;
    BoardInhabitants& inhabitants;
    BoardProps& props;
    ScenePopups& popups;
    GoodsThrows& goods;
    FloorSpread& floors;
    ComboTuning& combos;
    LevelStartGuide& guide;
    SceneListeners& listeners;
    Core::BoardRandom& random;
    FrameActionQueue& frameActions;
    LevelLife& level;
    // The scene itself, only to be handed on to the pieces, combos, boosters and blockers that still take it
    // whole; a part reads nothing of it.
    CandyGameScene& scene;

    // Shows one of the board's short effects (nothing without a view).
    void ShowEffect(BoardEffect effect, engine::Vector3 at, engine::Vector3 to = {}) const
    {
        if (listeners.onEffect) listeners.onEffect(effect, at, to);
    }
    TurnHandle Handle() { return TurnHandle(level.Owner(), *this); }
};

} // namespace Pombrel::Game::Scenes
