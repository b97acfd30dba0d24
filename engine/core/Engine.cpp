// The frame loop and the bookkeeping of live components and deferred destruction.
#include "engine/core/Engine.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine
{

namespace
{
// The engine that Current returns. Constructors, destructors and Step set it, so with several
// engines it is the one last made or stepped.
Engine* g_current = nullptr;
}

Engine* Engine::Current()
{
    return g_current;
}

Engine::Engine()
{
    // Remembers the engine that was current, so the destructor can hand its place and its tween
    // manager back.
    m_previous = g_current;
    g_current = this;
    m_scenes = std::make_unique<SceneManager>();
    m_tweens = std::make_unique<TweenManager>();
    engine::Tweens::SetManager(m_tweens.get());
}

Engine::~Engine()
{
    // Callbacks during the teardown look the engine up through Current, so it has to be this one
    // even if another was stepped last.
    g_current = this;
    m_quitting = true;
    // Tweens, timers and routines end first, while everything their callbacks may reach still exists.
    m_routines.StopEverything();
    m_timers.CancelAll();
    m_tweens->KillAll();
    for (Scene* s : m_scenes->AllScenes())
    {
        // Callbacks run while all the roots still exist in memory; the clear below then frees them
        // together. The index loop copes with roots that a callback adds.
        for (std::size_t i = 0; i < s->m_roots.size(); ++i)
            DestroyObjectTree(*s->m_roots[i]);
        s->m_roots.clear();
    }
    if (m_staging)
    {
        DestroyObjectTree(*m_staging);
        m_staging.reset();
    }
    // OnDisable and OnDestroy may have started new routines, timers or tweens, so everything is
    // ended a second time.
    m_routines.StopEverything();
    m_timers.CancelAll();
    m_tweens->KillAll();
    m_services.clear();
    m_scenes.reset();
    g_current = m_previous;
    // The shared tween manager is switched before this engine's own is freed, so Tweens does not
    // keep a pointer to freed memory.
    engine::Tweens::SetManager(m_previous ? m_previous->m_tweens.get() : nullptr);
    m_tweens.reset();
}

GameObject& Engine::Staging()
{
    if (!m_staging)
    {
        m_staging = std::make_unique<GameObject>(GameObject::Key{}, "[staging]");
        auto t = std::make_unique<Transform>();
        t->m_gameObject = m_staging.get();
        m_staging->m_transform = t.get();
        m_staging->m_components.push_back(std::move(t));
        // Being inactive itself, this object keeps whatever hangs below it inactive in the
        // hierarchy.
        m_staging->m_activeSelf = false;
    }
    return *m_staging;
}

// The index finds the component's slot and may change when the list is compacted. The sequence
// never changes and keeps the pass lists sorted.
void Engine::Register(Component* c)
{
    c->m_engineIndex = static_cast<std::int32_t>(m_components.size());
    c->m_sequence = m_nextSequence++;
    m_components.push_back(c);
    ++m_liveComponents;
}

void Engine::Unregister(Component* c)
{
    if (c->m_engineIndex < 0) return;
    // The slot is emptied and not erased, because ForEachComponent may be walking the list by
    // index. Step closes the gaps at the end of the frame.
    m_components[static_cast<std::size_t>(c->m_engineIndex)] = nullptr;
    c->m_engineIndex = -1;
    --m_liveComponents;
    m_needsCompact = true;
    for (int pass = 0; pass < PassCount; ++pass)
        if (c->m_inLists & (1u << pass)) RemoveFromPass(static_cast<Pass>(pass), c);
}

void Engine::OnComponentEnabled(Component* c)
{
    // A class that overrides no frame callback enters no pass list, so it costs nothing per frame.
    if (c->m_engineIndex < 0 || c->m_phases == 0) return;
    // Start also marks the component as started, which its other passes wait for.
    if (!c->m_started) AddToPass(StartPass, c);
    if (c->m_phases & PhaseUpdate) AddToPass(UpdatePass, c);
    if (c->m_phases & PhaseLateUpdate) AddToPass(LatePass, c);
    if (c->m_phases & PhaseFixedUpdate) AddToPass(FixedPass, c);
}

void Engine::OnComponentDisabled(Component* c)
{
    // Entries stay in place, so switching off and on again is cheap and safe during a pass. The
    // stale count only tells CompactPass when a sweep is worth its cost.
    for (int pass = 0; pass < PassCount; ++pass)
        if (c->m_inLists & (1u << pass)) ++m_passes[pass].stale;
}

void Engine::AddToPass(Pass pass, Component* c)
{
    const auto bit = static_cast<std::uint8_t>(1u << pass);
    if (c->m_inLists & bit) return; // a disabled component's entry is still in its place
    c->m_inLists |= bit;
    PassList& list = m_passes[pass];
    // A newly made component has the highest sequence, so it usually goes to the end without a
    // search.
    if (list.entries.empty() || list.entries.back().sequence < c->m_sequence)
    {
        list.entries.push_back({c->m_sequence, c});
        return;
    }
    // Finds the place that keeps the list sorted. If the cursor is at 4 and the entry goes in at
    // 2, the component being visited moves to 5 and the cursor follows; otherwise it would be
    // visited twice.
    const auto at =
        std::lower_bound(list.entries.begin(), list.entries.end(), c->m_sequence,
                         [](const PassList::Entry& e, std::uint64_t s) { return e.sequence < s; });
    const auto index = static_cast<std::size_t>(at - list.entries.begin());
    list.entries.insert(at, {c->m_sequence, c});
    // An earlier component waits for the next pass; the one being visited keeps its turn.
    if (list.running && index <= list.cursor) ++list.cursor;
}

void Engine::RemoveFromPass(Pass pass, Component* c)
{
    PassList& list = m_passes[pass];
    c->m_inLists = static_cast<std::uint8_t>(c->m_inLists & ~(1u << pass));
    // The search works even among emptied entries, since each one keeps its own copy of the
    // sequence.
    const auto at =
        std::lower_bound(list.entries.begin(), list.entries.end(), c->m_sequence,
                         [](const PassList::Entry& e, std::uint64_t s) { return e.sequence < s; });
    if (at != list.entries.end() && at->component == c)
    {
        at->component = nullptr;
        ++list.stale;
    }
}

template <typename F> void Engine::RunPass(Pass pass, F&& f)
{
    PassList& list = m_passes[pass];
    list.running = true;
    // The cursor lives in the list so that AddToPass can shift it. The size is read anew each
    // time, so components appended by a callback are reached in this same pass, and the callback
    // passed in decides whether they may run yet.
    for (list.cursor = 0; list.cursor < list.entries.size(); ++list.cursor)
    {
        Component* c = list.entries[list.cursor].component;
        if (c && c->m_enableCalled && !c->IsDestroying()) f(*c);
    }
    list.running = false;
}

void Engine::CompactPass(Pass pass, bool force)
{
    PassList& list = m_passes[pass];
    // Puts up with some dead entries before paying for a sweep: a list of 800 allows 800 / 8 + 16
    // = 116.
    if (!force && list.stale <= list.entries.size() / 8 + 16) return;
    const auto bit = static_cast<std::uint8_t>(1u << pass);
    std::erase_if(list.entries,
                  [pass, bit](const PassList::Entry& e)
                  {
                      Component* c = e.component;
                      if (!c) return true;
                      const bool keep = c->m_enableCalled && !(pass == StartPass && c->m_started);
                      // The bit has to go with the entry, or AddToPass would take the component as
                      // still listed and never add it again.
                      if (!keep) c->m_inLists = static_cast<std::uint8_t>(c->m_inLists & ~bit);
                      return !keep;
                  });
    list.stale = 0;
}

int Engine::AddHook(FramePhase phase, std::function<void()> hook)
{
    const int id = m_nextHookId++;
    m_hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveHook(int id)
{
    // Only the function is cleared, because RunHooks may be in the middle of this list. Step
    // erases the empty entries later.
    for (auto& h : m_hooks)
        if (h.id == id) h.fn = nullptr;
}

void Engine::RunHooks(FramePhase phase)
{
    for (std::size_t i = 0; i < m_hooks.size(); ++i)
        if (m_hooks[i].phase == phase && m_hooks[i].fn)
        {
            auto fn = m_hooks[i].fn; // a hook may add hooks
            fn();
        }
}

template <typename F> void Engine::ForEachComponent(F&& f)
{
    // The count is fixed at the start, so components registered by a callback are not visited in
    // this round.
    const std::size_t n = m_components.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        Component* c = m_components[i];
        if (c && c->m_enableCalled && !c->IsDestroying()) f(*c);
    }
}

void Engine::Step(double unscaledDelta)
{
    g_current = this;
    engine::Tweens::SetManager(m_tweens.get());
    TimeState& t = m_time;
    ++t.frameCount;
    const float udt = static_cast<float>(std::max(0.0, unscaledDelta));
    t.unscaledDeltaTime = udt;
    t.unscaledTime += udt;
    t.realtimeSinceStartup += udt;
    // The cap comes before the scale: a 0.5 s frame with a maximum of 0.1 and a scale of 2 gives
    // 0.2. The unscaled clocks above keep the full 0.5.
    t.deltaTime = std::min(udt, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    Input::BeginFrame(t.realtimeSinceStartup);
    RunHooks(FramePhase::BeforeFrame);

    // Fixed steps, as many as the accumulated scaled time asks for.
    m_fixedAccumulator += t.deltaTime;
    const float frameDelta = t.deltaTime;
    // With 0.05 s gathered and steps of 0.02, two steps run and 0.01 waits for the next frame. The
    // small tolerance stops rounding from delaying a step that is due, and a step length of zero
    // runs none.
    while (t.fixedDeltaTime > 0 && m_fixedAccumulator + 1e-7 >= t.fixedDeltaTime)
    {
        m_fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedTimeStep = true;
        // Code in a fixed step reads the step length as deltaTime; the frame's own value is put
        // back after each step.
        t.deltaTime = t.fixedDeltaTime;
        RunPass(FixedPass,
                [](Component& c)
                {
                    if (c.m_started) c.FixedUpdate();
                });
        RunHooks(FramePhase::FixedStep);
        m_routines.ResumeAfterFixedUpdate(t.frameCount);
        t.inFixedTimeStep = false;
        t.deltaTime = frameDelta;
    }

    const std::uint64_t frame = t.frameCount;
    RunPass(StartPass,
            [frame](Component& c)
            {
                // A component made during this frame waits for the next one. As this pass ends
                // before the update pass begins, Start comes before the first Update, and both can
                // fall in the same frame.
                if (!c.m_started && c.m_createdFrame < frame)
                {
                    c.m_started = true;
                    c.Start();
                }
            });
    RunPass(UpdatePass,
            [frame](Component& c)
            {
                if (c.m_started && c.m_createdFrame < frame) c.Update();
            });
    m_timers.Update(t.deltaTime, t.unscaledDeltaTime);
    m_tweens->Update(t.deltaTime, t.unscaledDeltaTime);
    RunHooks(FramePhase::Update);
    m_routines.ResumeAfterUpdate(frame, t.time, t.realtimeSinceStartup);

    RunPass(LatePass,
            [frame](Component& c)
            {
                if (c.m_started && c.m_createdFrame < frame) c.LateUpdate();
            });
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::Draw);
    m_routines.ResumeEndOfFrame(frame);
    RunHooks(FramePhase::EndOfFrame);

    // Destruction runs before pending scene work and again after it, so that objects queued for
    // destruction by that work do not linger into the next frame.
    FlushDestroyed();
    m_scenes->ProcessPending();
    FlushDestroyed();

    if (m_needsCompact)
    {
        // Removing the empty slots moves the rest, so every index is written again; Unregister
        // depends on them.
        std::erase(m_components, nullptr);
        for (std::size_t i = 0; i < m_components.size(); ++i)
            m_components[i]->m_engineIndex = static_cast<std::int32_t>(i);
        m_needsCompact = false;
    }
    // Forced whenever the list has entries, because components that have started are finished with
    // this pass.
    CompactPass(StartPass, !m_passes[StartPass].entries.empty());
    for (Pass pass : {UpdatePass, LatePass, FixedPass})
        CompactPass(pass, false);
    std::erase_if(m_hooks, [](const Hook& h) { return !h.fn; });
}

void Engine::SetApplicationPaused(bool paused)
{
    m_paused = paused;
    ForEachComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SetApplicationFocus(bool focused)
{
    ForEachComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::Quit()
{
    // The callbacks below may call Quit again, and the teardown must run only once.
    if (m_quitting) return;
    m_quitting = true;
    ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
    // Tweens end while the objects their callbacks may reach are still there.
    m_tweens->KillAll();
    if (beforeTeardown) beforeTeardown();
    for (Scene* s : m_scenes->AllScenes())
    {
        for (std::size_t i = 0; i < s->m_roots.size(); ++i)
            DestroyObjectTree(*s->m_roots[i]);
        s->m_roots.clear();
    }
    m_routines.StopEverything();
}

void Engine::DestroyLater(Object* object)
{
    // An object already marked, alone or through its parent, is not queued twice.
    if (!object || object->IsDestroying() || !object->IsAlive()) return;
    if (auto* tr = dynamic_cast<Transform*>(object))
    {
        Log::Error("A transform cannot be destroyed on its own; destroy its object");
        (void)tr;
        return;
    }
    // The whole subtree stops updating now; the callbacks and the memory go at the end of the frame.
    // Marked through their own classes, whose friend the engine is (a cast to a made-up subclass of Object
    // to reach the mark would be undefined).
    std::function<void(GameObject&)> mark = [&](GameObject& go)
    {
        go.MarkDestroying();
        for (auto& c : go.m_components)
            c->MarkDestroying();
        for (auto& child : go.m_children)
            mark(*child);
    };
    if (auto* go = dynamic_cast<GameObject*>(object))
        mark(*go);
    else if (auto* c = dynamic_cast<Component*>(object))
        c->MarkDestroying();
    m_pendingDestroy.emplace_back(object);
}

void Engine::DestroyNow(Object* object)
{
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
    {
        // The callbacks run while the object is still in its parent's or scene's list. Erasing it
        // from there frees it, so go must not be used after that.
        DestroyObjectTree(*go);
        if (go->m_parent) go->m_parent->NoteChange();
        auto* list =
            go->m_parent ? &go->m_parent->m_children : (go->m_scene ? &go->m_scene->m_roots : nullptr);
        if (list) std::erase_if(*list, [go](const std::unique_ptr<GameObject>& p) { return p.get() == go; });
    }
    else if (auto* c = dynamic_cast<Component*>(object))
    {
        if (dynamic_cast<Transform*>(c)) return;
        // Taken before the erase, which frees the component and with it the way to its owner.
        GameObject& owner = c->GetGameObject();
        DestroyComponent(*c);
        owner.NoteChange();
        std::erase_if(owner.m_components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        ++GameObject::s_componentsEpoch;
    }
}

void Engine::DestroyComponent(Component& c)
{
    if (c.m_destroyed) return;
    if (c.m_gameObject) c.m_gameObject->NoteChange();
    m_routines.StopAll(&c);
    if (c.m_enableCalled)
    {
        // Done directly and not through Refresh; Unregister below takes the component out of its
        // pass lists.
        c.m_enableCalled = false;
        c.OnDisable();
    }
    // Set before OnDestroy, so that a nested Refresh or a second destroy returns at once.
    // OnDestroy is called only for components that had their Awake.
    c.m_destroyed = true;
    if (c.m_awoken) c.OnDestroy();
    // OnDisable or OnDestroy may have started another routine on this component.
    m_routines.StopAll(&c);
    Unregister(&c);
    c.MarkDead();
}

void Engine::DestroyObjectTree(GameObject& go)
{
    if (!go.IsAlive()) return;
    go.NoteChange();
    // Children go first, while the parent's components still work, and then the components in
    // reverse order, so later ones end before those they were added after.
    for (std::size_t i = 0; i < go.m_children.size(); ++i)
        DestroyObjectTree(*go.m_children[i]);
    for (std::size_t i = go.m_components.size(); i-- > 0;)
        DestroyComponent(*go.m_components[i]);
    go.m_activeInHierarchy = false;
    go.MarkDead();
}

void Engine::FlushDestroyed()
{
    // Destroy callbacks may destroy more; keep going until nothing is left.
    for (int round = 0; round < 64 && !m_pendingDestroy.empty(); ++round)
    {
        // The batch is moved out because callbacks may add to m_pendingDestroy during the loop. An
        // object that went with its parent in the meantime gives null from Get and is skipped.
        auto pending = std::move(m_pendingDestroy);
        m_pendingDestroy.clear();
        for (auto& ref : pending)
            if (Object* o = ref.Get()) DestroyNow(o);
    }
}

} // namespace engine
