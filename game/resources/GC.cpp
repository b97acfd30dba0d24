// The release request and its completion.
#include "game/resources/GC.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Quindle
{

// Keeps the callback and the frame of the request, and lets Update finish once the frame count has
// passed that frame.
void GC::UnloadUnusedAssets(std::function<void()> callback)
{
    m_Callback = std::move(callback);
    m_Running = true;
    if (const engine::Engine* e = engine::Engine::Current()) m_StartFrame = e->GetTime().frameCount;
}

void GC::Update()
{
    if (!m_Running) return;
    const engine::Engine* e = engine::Engine::Current();
    if (e && e->GetTime().frameCount <= m_StartFrame) return;
    m_Running = false;
    // Moved to a local, so no member is needed once the callback runs.
    auto callback = std::move(m_Callback);
    m_Callback = nullptr;
    engine::Destroy(this);
    if (callback) callback();
}

} // namespace Quindle
