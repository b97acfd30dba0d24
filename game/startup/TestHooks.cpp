// The hooks, each fired once when the game reaches the state it needs.
#include "game/startup/TestHooks.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "framework/procedure/ProcedureManager.h"
#include "game/core/GameEntry.h"
#include "game/services/ads/VideoAdverts.h"
#include "game/startup/ProcedureSuccess.h"
#include "game/world/GameManager.h"
#include "game/world/agents/boss/Boss.h"
#include "game/world/lines/CBeltCManager.h"

namespace Quindle
{

void TestHooks::Awake()
{
    if (const char* hook = std::getenv(EnvironmentVariable)) m_hook = hook;
    if (!m_hook.empty() && m_hook != "video-advert" && m_hook != "line-manager")
    {
        engine::Log::Warning(std::string("Unknown ") + EnvironmentVariable + ": " + m_hook);
        m_hook.clear();
    }
}

void TestHooks::Update()
{
    if (m_hook.empty() || m_done) return;
    framework::ProcedureManager* procedures = GameEntry::Procedure();
    if (!procedures || !dynamic_cast<ProcedureSuccess*>(procedures->CurrentProcedure())) return;
    if (m_hook == "line-manager")
    {
        WalkToLineManager();
        return;
    }
    m_done = true;
    engine::Log::Info("Test hook: the video advert opens");
    VideoAdverts::Open(1, [](const std::string& uid, int)
                       { engine::Log::Warning("The video advert " + uid + " failed"); });
}

void TestHooks::WalkToLineManager()
{
    // The character steps beside the floor's first line manager once the world plays, as a player who walked
    // there would: he cheers and opens his screen after his second.
    GameManager* gm = GameManager::Instance();
    if (!gm || gm->gameState() != GameState::Playing || !gm->boss()) return;
    // The lift brings the character in and the lines come in as the world loads: the floor is given a few
    // seconds, then the hook gives up when it has no line manager.
    if (++m_waitedFrames < SettleFrames) return;
    const auto managers = gm->Registry().Units<CBeltCManager>();
    if (managers.empty())
    {
        m_done = true;
        engine::Log::Warning("Test hook: this floor has no line manager to walk to");
        return;
    }
    m_done = true;
    engine::Log::Info("Test hook: the character walks to the line manager");
    const engine::Transform& him = managers.front()->GetTransform();
    gm->boss()->GetTransform().SetPosition(him.GetPosition() - him.Forward() * 0.8f);
}

} // namespace Quindle
