// Game speed on the engine's time scale, and the resource managers by mode.
#include "framework/base/BaseManager.h"

#include "engine/time/Time.h"

namespace framework
{

// Maps resource modes to managers it does not own, and keeps the game speed in the engine's time
// scale alone, so a pause is a scale of zero.
void BaseManager::RegisterResourceManager(ResourceMode mode, IResourceManager* resourceManager)
{
    m_resourceManagers[mode] = resourceManager;
}

IResourceManager* BaseManager::GetResourceManager() const
{
    return GetResourceManager(m_resourceMode);
}

IResourceManager* BaseManager::GetResourceManager(ResourceMode mode) const
{
    auto it = m_resourceManagers.find(mode);
    return it == m_resourceManagers.end() ? nullptr : it->second;
}

float BaseManager::GameSpeed() const
{
    return engine::Time::TimeScale();
}

void BaseManager::SetGameSpeed(float speed)
{
    engine::Time::SetTimeScale(speed < 0 ? 0 : speed);
}

void BaseManager::PauseGame()
{
    // A second pause would otherwise store 0 as the speed to return to.
    if (IsGamePaused()) return;
    m_speedBeforePause = GameSpeed();
    SetGameSpeed(0);
}

void BaseManager::ResumeGame()
{
    // A speed set since the pause stays: pause at 2, set 1, and resuming leaves 1.
    if (!IsGamePaused()) return;
    SetGameSpeed(m_speedBeforePause);
}

void BaseManager::ResetNormalGameSpeed()
{
    SetGameSpeed(1.0f);
}

} // namespace framework
