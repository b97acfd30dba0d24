// The scene controller: its parts, the live instance, the procedure and the build of a board.
#include "game/match3/scene/CandyGameScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/match3/levels/CandyLevelReader.h"
#include "game/match3/levels/LevelConfigManager.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

namespace
{
engine::Ref<CandyGameScene>& Live()
{
    static engine::Ref<CandyGameScene> instance;
    return instance;
}
} // namespace

CandyGameScene::CandyGameScene()
    : factory(*this), gravity(*this), matches(*this), explosions(*this), input(*this), hints(*this)
{
}

CandyGameScene* CandyGameScene::Instance()
{
    return Live().Get();
}

void CandyGameScene::Awake()
{
    Live() = engine::Ref<CandyGameScene>(this);
    if (!factory.tilePool) factory.tilePool = GetGameObject().GetComponentInChildren<TilePool>(true);
}

void CandyGameScene::OnDestroy()
{
    if (Instance() == this) Live().Reset();
}

// --- Procedure -----------------------------------------------------------------------------------

void CandyGameScene::SwitchProcedure(GameProcedure procedure)
{
    engine::Log::Info("CandyGameScene procedure " + std::to_string(static_cast<int>(gameProcedure)) + " -> " +
                      std::to_string(static_cast<int>(procedure)));
    gameProcedure = procedure;
}

bool CandyGameScene::IsBonusLevel() const
{
    return board.level && board.level->levelType == Common::LevelType::Bonus;
}

int CandyGameScene::GetMoveCount() const
{
    if (board.level && board.level->limitType == LimitType::Time) return -1;
    const int moves = counters.currentLimit < 1 ? counters.realLeftLimit : counters.currentLimit;
    return std::max(0, moves);
}

void CandyGameScene::ResetMove(int moves)
{
    counters.currentLimit = moves;
}

// --- The board -----------------------------------------------------------------------------------

bool CandyGameScene::LoadLevel(int levelNumber, LevelReadError* error)
{
    currentSelectLevel = levelNumber;
    board.level = LevelConfigManager::LoadLevel(levelNumber, error);
    return board.level != nullptr;
}

bool CandyGameScene::BuildBoard()
{
    if (!board.level)
    {
        engine::Log::Error("CandyGameScene: no level to build a board from");
        return false;
    }
    if (!factory.tilePool)
    {
        engine::Log::Error("CandyGameScene: no tile pool");
        return false;
    }
    ++m_boardSerial;
    gameProcedure = GameProcedure::NoStart;
    hints.accSuggestedMatchTime = hints.accCheckRegeneratingTime = accAutoTime = 0;
    matches.consecutiveCascades = 0;
    counters.ResetForBoard();
    ClearFlag();
    input.operaType = OperationType::None;
    gravity.ClearPaths();
    factory.BuildBoard();
    return true;
}

} // namespace Pombrel::Game::Scenes
