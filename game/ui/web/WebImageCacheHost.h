// Drives the web image cache from the persistent framework object: restores it at start, works its queue
// after every frame's updates, and keeps it on disk when the game is paused or quits.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine::render
{
class RenderBackend;
}

namespace Quindle
{

class WebImageCacheHost : public engine::Component
{
public:
    // Eight loading steps a frame, as the game has always allowed.
    static constexpr int ActionLimit = 8;

    WebImageCacheHost(engine::render::RenderBackend* renderer, std::string dataFolder);

    void Awake() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::render::RenderBackend* m_renderer;
    std::string m_dataFolder;
    bool m_saved = false;
};

} // namespace Quindle
