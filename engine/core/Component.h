// Base of the behaviours attached to game objects, with the engine's life-cycle callbacks.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine
{

class GameObject;
class Transform;
class Engine;

// The frame callbacks a component class may override; the engine visits a component only in the
// passes of the callbacks its class overrides.
enum ComponentPhase : std::uint8_t
{
    PhaseStart = 1,
    PhaseUpdate = 2,
    PhaseLateUpdate = 4,
    PhaseFixedUpdate = 8,
};

class Component : public Object
{
public:
    Component();
    ~Component() override;

    GameObject& GetGameObject() const { return *m_gameObject; }
    Transform& GetTransform() const;

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not yet destroyed.
    bool IsActiveAndEnabled() const { return m_enableCalled; }

    // Its place in the update order, and the frame it counts as made in (its first Start and Update come in a
    // later frame).
    std::uint64_t UpdateOrder() const { return m_sequence; }
    std::uint64_t MadeFrame() const { return m_createdFrame; }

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
    friend struct ComponentPhases;

    // Brings awake/enable/disable in line with the object's activity and the enabled flag.
    void Refresh(bool objectActive);

    GameObject* m_gameObject = nullptr;
    std::uint64_t m_createdFrame = 0;
    std::int32_t m_engineIndex = -1;
    // Registration order, which every pass keeps.
    std::uint64_t m_sequence = 0;
    // ComponentPhase bits this component's class overrides, and the pass lists it is in.
    std::uint8_t m_phases = 0;
    std::uint8_t m_inLists = 0;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableCalled = false;
    bool m_destroyed = false;
};

// Works out at compile time which frame callbacks T overrides. Naming `&T::Update` finds Component's
// own only when no class between them overrides it, and only then is it reachable from here (an
// override declared private or protected is not, which counts as overriding as well).
struct ComponentPhases
{
    template <typename T> static constexpr std::uint8_t Of()
    {
        using Callback = void (Component::*)();
        std::uint8_t phases = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Start), Callback>; })
            phases |= PhaseStart;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Callback>; })
            phases |= PhaseUpdate;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Callback>; })
            phases |= PhaseLateUpdate;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Callback>; })
            phases |= PhaseFixedUpdate;
        return phases;
    }
};

} // namespace engine
