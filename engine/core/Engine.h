// The engine instance: object registry, frame loop, time, routines, timers, scenes and application events.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "engine/time/TimerService.h"

namespace engine
{
class TweenManager;
}

namespace engine
{

class Component;
class GameObject;

// Points of the frame where systems outside the component loop hook in.
enum class FramePhase
{
    BeforeFrame, // input, network completions
    FixedStep,   // after the fixed updates of one step (triggers)
    Update,      // after component updates (timers, tweens)
    LateUpdate,  // after late updates
    Draw,        // drawing; must not change game state
    EndOfFrame,  // after end-of-frame routines, before destruction
};

class Engine
{
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine created last and still alive (one per process in the game, one per test).
    static Engine* Current();

    // Runs one frame that took `unscaledDelta` real seconds.
    void Step(double unscaledDelta);
    void RunFrames(int frames, double unscaledDelta)
    {
        for (int i = 0; i < frames; ++i)
            Step(unscaledDelta);
    }

    TimeState& GetTime() { return m_time; }
    const TimeState& GetTime() const { return m_time; }
    RoutineScheduler& Routines() { return m_routines; }
    TimerService& Timers() { return m_timers; }
    SceneManager& Scenes() { return *m_scenes; }
    // Each engine runs its own tweens; the current engine's manager serves the Tweens facade.
    TweenManager& Tweens() { return *m_tweens; }

    // Hooks are called in the order they were added. Returns an id for RemoveHook.
    int AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(int id);

    // Application events, sent to every active and enabled component.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);
    bool IsApplicationPaused() const { return m_paused; }
    // Calls quit on every component, then destroys everything.
    void Quit();
    // Called once by Quit, after every component heard of the quit and before the objects are destroyed.
    std::function<void()> beforeTeardown;
    bool IsQuitting() const { return m_quitting; }
    // Ends the run after this frame; the runner exits with `exitStatus` (the highest asked for wins).
    void RequestQuit(int exitStatus = 0)
    {
        m_quitRequested = true;
        m_exitStatus = std::max(m_exitStatus, exitStatus);
    }
    bool QuitRequested() const { return m_quitRequested; }
    int ExitStatus() const { return m_exitStatus; }

    void DestroyLater(Object* object);
    void DestroyNow(Object* object);
    std::size_t LiveComponentCount() const { return m_liveComponents; }

    // Where templates are assembled before their objects wake up.
    GameObject& Staging();

    // The update-order place the next component takes.
    std::uint64_t NextSequence() const { return m_nextSequence; }
    void SetNextSequence(std::uint64_t sequence) { m_nextSequence = sequence; }
    // The frame new objects count as made in: the current one, unless an object is being made late with the
    // numbers set aside for it (engine/core/ObjectNumbers.h), which counts as made when they were.
    std::uint64_t MadeFrame() const { return m_madeFrame ? *m_madeFrame : m_time.frameCount; }

    // A per-engine system (the collision world...) made on first use and ended with the engine, after
    // every object; T is built from this engine.
    template <typename T> T& Service()
    {
        auto& slot = m_services[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>(*this);
        return *static_cast<T*>(slot.get());
    }
    template <typename T> T* FindService() const
    {
        const auto it = m_services.find(std::type_index(typeid(T)));
        return it == m_services.end() ? nullptr : static_cast<T*>(it->second.get());
    }

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;
    friend class MakeWithNumbers;

    void Register(Component* c);
    void Unregister(Component* c);
    // A component's enable callback is about to run (or its disable one has run).
    void OnComponentEnabled(Component* c);
    void OnComponentDisabled(Component* c);
    void RunHooks(FramePhase phase);
    void FlushDestroyed();
    void DestroyObjectTree(GameObject& go);
    void DestroyComponent(Component& c);
    template <typename F> void ForEachComponent(F&& f);

    // The components one pass visits, in registration order. Entries of components that were
    // disabled stay until the list is compacted (so that toggling one costs nothing); entries of
    // destroyed ones are emptied at once. A component added while the pass runs is visited in the
    // same pass when it comes later in the order, as with a walk over every component.
    struct PassList
    {
        struct Entry
        {
            std::uint64_t sequence;
            Component* component;
        };
        std::vector<Entry> entries;
        std::size_t cursor = 0;
        bool running = false;
        std::size_t stale = 0;
    };
    enum Pass
    {
        StartPass,
        UpdatePass,
        LatePass,
        FixedPass,
        PassCount
    };
    void AddToPass(Pass pass, Component* c);
    void RemoveFromPass(Pass pass, Component* c);
    template <typename F> void RunPass(Pass pass, F&& f);
    void CompactPass(Pass pass, bool force);

    TimeState m_time;
    RoutineScheduler m_routines;
    TimerService m_timers;
    std::unique_ptr<SceneManager> m_scenes;
    std::unique_ptr<TweenManager> m_tweens;
    std::vector<Component*> m_components;
    PassList m_passes[PassCount];
    std::uint64_t m_nextSequence = 1;
    std::optional<std::uint64_t> m_madeFrame;
    std::size_t m_liveComponents = 0;
    bool m_needsCompact = false;
    double m_fixedAccumulator = 0;
    struct Hook
    {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> m_hooks;
    int m_nextHookId = 1;
    std::vector<Ref<Object>> m_pendingDestroy;
    std::unique_ptr<GameObject> m_staging;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_services;
    Engine* m_previous = nullptr;
    bool m_paused = false;
    bool m_quitting = false;
    bool m_quitRequested = false;
    int m_exitStatus = 0;
};

} // namespace engine
