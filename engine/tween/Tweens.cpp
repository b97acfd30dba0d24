// The current tween manager and its hook into the engine's frame.
#include "engine/tween/Tweens.h"

namespace engine
{

namespace
{
TweenManager* g_current = nullptr;
}

TweenManager& Tweens::Manager()
{
    if (g_current) return *g_current;
    static TweenManager processWide;
    return processWide;
}

void Tweens::SetManager(TweenManager* manager)
{
    g_current = manager;
}

} // namespace engine
