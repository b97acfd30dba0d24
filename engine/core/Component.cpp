// Component life cycle: awake, enable and disable follow the object's activity and the enabled flag.
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine
{

Component::Component() = default;

Component::~Component()
{
    // The index is negative when the component was never registered or the engine has already
    // removed it. Otherwise the engine's list would be left with a pointer to freed memory.
    if (m_engineIndex >= 0)
        if (auto* e = Engine::Current()) e->Unregister(this);
}

Transform& Component::GetTransform() const
{
    return m_gameObject->GetTransform();
}

void Component::SetEnabled(bool enabled)
{
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Before the component is attached, only the flag is stored, and a later Refresh acts on it.
    if (!m_gameObject) return;
    m_gameObject->NoteChange();
    Refresh(m_gameObject->ActiveInHierarchy());
}

void Component::Refresh(bool objectActive)
{
    if (m_destroyed) return;
    if (objectActive && !m_awoken)
    {
        // Set before the call, so that an Awake which calls SetEnabled, and so Refresh, does not
        // run Awake twice.
        m_awoken = true;
        Awake();
        // Awake may have switched things off again.
        objectActive = m_gameObject->ActiveInHierarchy();
    }
    // Compares the wanted state with the last one announced, so repeated calls do nothing. Each
    // branch flips m_enableCalled before its callback, which lets a nested change from inside the
    // callback pair up correctly.
    const bool shouldEnable = objectActive && m_enabled && !m_destroyed;
    if (shouldEnable && !m_enableCalled)
    {
        m_enableCalled = true;
        if (auto* e = Engine::Current()) e->OnComponentEnabled(this);
        OnEnable();
    }
    else if (!shouldEnable && m_enableCalled)
    {
        m_enableCalled = false;
        if (auto* e = Engine::Current()) e->OnComponentDisabled(this);
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    auto* e = Engine::Current();
    // An empty handle comes back when the routine could not run.
    if (!e || !m_gameObject || !m_gameObject->ActiveInHierarchy() || IsDestroying()) return {};
    return e->Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle)
{
    handle.Stop();
}

void Component::StopAllRoutines()
{
    if (auto* e = Engine::Current()) e->Routines().StopAll(this);
}

} // namespace engine
