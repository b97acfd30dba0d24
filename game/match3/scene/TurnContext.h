// What one turn of a level reaches. The scene's parts hold this, not the scene: the board and its flags,
// the counters and the moves, the other parts a turn passes through, what the views hear, and the few steps
// of the level's own life a part may take (LevelLife), and the board as the pieces and blockers reach it
// (Board), to hand on to them. The scene's settings and its screens stay out of a part's reach.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/core/UIFormType.h"
#include "game/match3/blockers/CandyBoard.h"
#include "game/match3/model/BoardRandom.h"
#include "game/match3/model/LevelCounters.h"
#include "game/match3/model/LevelLife.h"
#include "game/match3/model/SceneListeners.h"
#include "game/match3/model/TurnFlags.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/scene/BlockerHits.h"
#include "game/match3/scene/BoardGravity.h"
#include "game/match3/scene/BoardInhabitants.h"
#include "game/match3/scene/BoardInput.h"
#include "game/match3/scene/BoardProps.h"
#include "game/match3/scene/BoosterMode.h"
#include "game/match3/scene/ComboTuning.h"
#include "game/match3/scene/ExplosionResolver.h"
#include "game/match3/scene/FloorSpread.h"
#include "game/match3/scene/FlyCandyFlights.h"
#include "game/match3/scene/FrameActionQueue.h"
#include "game/match3/scene/GoalTargets.h"
#include "game/match3/scene/GoodsThrows.h"
#include "game/match3/scene/HintFinder.h"
#include "game/match3/scene/LevelStartGuide.h"
#include "game/match3/scene/MatchHandler.h"
#include "game/match3/scene/MoveBonus.h"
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
    // The board as the pieces, combos, boosters and blockers reach it (the scene answers it), to be handed on
    // to them.
    Board& pieces;

    // Shows one of the board's short effects (nothing without a view).
    void ShowEffect(BoardEffect effect, engine::Vector3 at, engine::Vector3 to = {}) const
    {
        if (listeners.onEffect) listeners.onEffect(effect, at, to);
    }
    TurnHandle Handle() { return TurnHandle(level.Owner(), *this); }
};

} // namespace Pombrel::Game::Scenes
