// Base of the behaviours attached to game objects, with the engine's life-cycle callbacks.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine
{

class GameObject;
class Transform;
class Engine;

class Component : public Object
{
public:
    Component();
    ~Component() override;

    GameObject& GetGameObject() const { return *m_gameObject; }
    Transform& GetTransform() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not yet destroyed.
    bool IsActiveAndEnabled() const { return m_enableCalled; }

    // Starts a routine owned by this component; it runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;

    // Brings awake/enable/disable in line with the object's activity and the enabled flag.
    void Refresh(bool objectActive);

    GameObject* m_gameObject = nullptr;
    std::uint64_t m_createdFrame = 0;
    std::int32_t m_engineIndex = -1;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableCalled = false;
    bool m_destroyed = false;
};

} // namespace engine
