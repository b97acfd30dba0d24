// The start-up timing summaries and when they are written.
#include "game/core/GameStartTimerLogger.h"

#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/SceneLoadedHook.h"

namespace Quindle
{

// Keeps one logger across scenes. The first to wake stores itself and survives scene changes; a
// later copy destroys its own object and returns before it subscribes, so one scene load does not
// lead to two summaries.
void GameStartTimerLogger::Awake()
{
    if (s_instance && s_instance.Get() != this)
    {
        engine::Destroy(&GetGameObject());
        return;
    }
    s_instance = engine::Ref<GameStartTimerLogger>(this);
    engine::DontDestroyOnLoad(&GetGameObject());
    if (engine::Engine* e = engine::Engine::Current())
        ListenSceneLoaded(e->Scenes(), engine::Ref<engine::Object>(this),
                          [this](engine::Scene&, engine::LoadSceneMode) { StopLoadScene(); });
}

void GameStartTimerLogger::OnDestroy()
{
    // The scene-loaded link checks that this component is alive, so there is nothing to unhook.
    if (s_instance.Get() == this) s_instance.Reset();
}

// The focus and pause callbacks only set flags; the work happens here on the next frame. Several
// focus gains between two frames therefore give one warm start summary.
void GameStartTimerLogger::Update()
{
    if (!m_Started)
    {
        StartRoutine(ColdStartAfterDelay());
        m_Started = true;
    }
    else if (m_Paused)
    {
        m_Paused = false;
    }
    if (m_FocusRegained)
    {
        WriteWarmStart();
        m_FocusRegained = false;
    }
}

void GameStartTimerLogger::OnApplicationFocus(bool focused)
{
    if (focused) m_FocusRegained = true;
}

void GameStartTimerLogger::OnApplicationPause(bool paused)
{
    if (paused) m_Paused = true;
}

// m_FirstSceneLoad starts at 1, so the first call only lowers it to 0 and the second call is the
// first to log. Direct calls and the scene-loaded callback use up the same first turn.
void GameStartTimerLogger::StopLoadScene()
{
    if (m_FirstSceneLoad == 1)
    {
        m_FirstSceneLoad = 0;
        return;
    }
    WriteSceneLoad();
}

engine::Routine GameStartTimerLogger::ColdStartAfterDelay()
{
    // The routine is suspended here while Update goes on. The real time is read after the wait, so
    // the number logged includes it.
    co_await engine::WaitForSeconds(2);
    WriteColdStart();
}

void GameStartTimerLogger::WriteColdStart()
{
    const engine::Engine* e = engine::Engine::Current();
    // Without a running engine the summary is still written, with 0.000 s as the real time.
    const double real = e ? e->GetTime().realtimeSinceStartup : 0.0;
    char text[512];
    // snprintf cuts the text at the buffer's size, so a longer summary would lose its end rather
    // than overrun the array.
    std::snprintf(text, sizeof text,
                  "Cold start timer\n first activity: %d ms\n engine activity: %d ms\n sdk start: %d ms\n"
                  " first frame: %d ms\n total: %d ms\n real time since start-up: %.3f s",
                  PhaseMilliseconds, PhaseMilliseconds, PhaseMilliseconds, PhaseMilliseconds,
                  PhaseMilliseconds, real);
    engine::Log::Info(text);
    engine::Preferences::SetInt(FirstRecordTimeKey, 0);
}

void GameStartTimerLogger::WriteWarmStart()
{
    engine::Log::Info("Warm start timer\n platform side: " + std::to_string(PhaseMilliseconds) +
                      " ms\n total: " + std::to_string(PhaseMilliseconds) + " ms");
}

void GameStartTimerLogger::WriteSceneLoad()
{
    engine::Log::Info("Scene load timer\n total: " + std::to_string(PhaseMilliseconds) + " ms");
}

} // namespace Quindle
