// The countdown, the fade and the removal of self-removing objects.
#include "game/resources/AutoDestroy.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/resources/PoolPrefabBase.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/resources/WorldLevel.h"

namespace Quindle
{

// Adds up frame time until delayTime is reached, then removes the object directly or through a
// fade routine. Start records the level, the pool component and the mesh colours that the later
// steps rely on. Each way out ends in _Destroy, which chooses between the pool and destruction.
bool AutoDestroy::TakeMeshColors(std::vector<engine::Color>&)
{
    return false;
}

void AutoDestroy::WriteMeshColors(const std::vector<engine::Color>&) {}

void AutoDestroy::Start()
{
    level = WorldLevel::Current();
    prefabPool = GetGameObject().GetComponent<PoolPrefabBase>();
    mHasMesh = TakeMeshColors(mVertexColors);
}

void AutoDestroy::Update()
{
    // Checked before the timer, so a level change cuts short both the delay and a running fade.
    if (changelevdestroy && WorldLevel::Current() != level)
    {
        _Destroy();
        return;
    }
    const engine::Engine* e = engine::Engine::Current();
    time += e ? e->GetTime().deltaTime : 0.0f;
    if (time < delayTime) return;
    if (!fadout)
    {
        _Destroy();
        return;
    }
    // Update keeps coming here while the fade runs; the flag lets only one routine start.
    if (!m_FadeStarted)
    {
        m_FadeStarted = true;
        StartRoutine(FadoutAndDestroy());
    }
}

void AutoDestroy::_Destroy()
{
    if (PoolPrefabBase* pooled = prefabPool.Get())
    {
        time = 0;
        // A pooled object comes back for another round: its next delay may fade again.
        m_FadeStarted = false;
        if (PrefabPoolManager* ppm = PrefabPoolManager::Instance()) ppm->Despawn(*pooled);
        return;
    }
    engine::Destroy(&GetGameObject());
}

engine::Routine AutoDestroy::FadoutAndDestroy()
{
    if (!mHasMesh || mVertexColors.empty())
    {
        _Destroy();
        co_return;
    }
    float t = 0;
    // A pooled object may still hold the low alpha of its last fade, so each fade begins from 1.
    for (auto& c : mVertexColors)
        c.a = 1;
    WriteMeshColors(mVertexColors);
    co_await engine::NextFrame();
    while (true)
    {
        const engine::Engine* e = engine::Engine::Current();
        t += e ? e->GetTime().deltaTime : 0.0f;
        if (t >= 1)
        {
            _Destroy();
            co_await engine::NextFrame();
            co_return;
        }
        // With a deltaTime of 0.25 the alphas written are 0.75, 0.5 and 0.25, and the fourth step
        // removes the object.
        for (auto& c : mVertexColors)
            c.a = 1 - t;
        WriteMeshColors(mVertexColors);
        co_await engine::NextFrame();
    }
}

} // namespace Quindle
