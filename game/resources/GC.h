// Releases memory on request and says when it is done, then removes itself.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"

namespace Quindle
{

// Our assets are shared by reference count: an asset nothing holds any more is freed at once, and the
// loader's cache keeps what it loaded for the whole run. So there is nothing left to sweep, and the
// release completes on the next frame; the callback keeps its place for the callers that wait on it.
class GC : public engine::Component
{
public:
    // Starts the release; `callback` runs once it has finished, and the component then goes.
    void UnloadUnusedAssets(std::function<void()> callback);
    bool IsRunning() const { return m_Running; }

protected:
    void Update() override;

private:
    std::function<void()> m_Callback;
    bool m_Running = false;
    std::uint64_t m_StartFrame = 0;
};

} // namespace Quindle
