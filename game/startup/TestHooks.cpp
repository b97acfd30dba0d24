// The hooks, each fired once when the game reaches the state it needs.
#include "game/startup/TestHooks.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "framework/procedure/ProcedureManager.h"
#include "game/core/GameEntry.h"
#include "game/services/ads/VideoAdverts.h"
#include "game/startup/ProcedureSuccess.h"

namespace Quindle
{

void TestHooks::Awake()
{
    if (const char* hook = std::getenv(EnvironmentVariable)) m_hook = hook;
    if (!m_hook.empty() && m_hook != "video-advert")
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
    m_done = true;
    engine::Log::Info("Test hook: the video advert opens");
    VideoAdverts::Open(1, [](const std::string& uid, int)
                       { engine::Log::Warning("The video advert " + uid + " failed"); });
}

} // namespace Quindle
