// The cache's life cycle on the engine's callbacks.
#include "game/ui/web/WebImageCacheHost.h"

#include "engine/time/Time.h"
#include "game/ui/web/WebImageManager.h"

namespace Quindle
{

WebImageCacheHost::WebImageCacheHost(engine::render::RenderBackend* renderer, std::string dataFolder)
    : m_renderer(renderer), m_dataFolder(std::move(dataFolder))
{
}

void WebImageCacheHost::Awake()
{
    WebImageManager::Reset();
    WebImageManager::SetRenderer(m_renderer);
    WebImageManager::SetDataFolder(m_dataFolder);
    WebImageManager::Init(ActionLimit);
}

void WebImageCacheHost::LateUpdate()
{
    WebImageManager::LateUpdate(engine::Time::UnscaledDeltaTime());
}

void WebImageCacheHost::OnApplicationPause(bool paused)
{
    if (paused) WebImageManager::SaveCachedImages();
}

void WebImageCacheHost::OnApplicationQuit()
{
    // A desktop run ends without a pause: the pictures it fetched are kept for the next start here.
    WebImageManager::SaveCachedImages();
    m_saved = true;
}

void WebImageCacheHost::OnDestroy()
{
    if (!m_saved) WebImageManager::SaveCachedImages();
    WebImageManager::SetRenderer(nullptr);
    WebImageManager::Reset();
}

} // namespace Quindle
