// States, transitions and fades per layer; tracks bound once to their parts and blended by layer weight.
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace engine
{

namespace
{
// Apply uses this and the two tests below to note which of a part's three setters are due, so a
// part with only rotation tracks never has its position or scale written.
bool IsPosition(AnimatedProperty p)
{
    return p == AnimatedProperty::PositionX || p == AnimatedProperty::PositionY ||
           p == AnimatedProperty::PositionZ;
}
bool IsRotation(AnimatedProperty p)
{
    return p == AnimatedProperty::RotationX || p == AnimatedProperty::RotationY ||
           p == AnimatedProperty::RotationZ;
}
// Scale, one number for all three axes, belongs to this group as well, so a clip with just that
// track still reaches SetLocalScale.
bool IsScale(AnimatedProperty p)
{
    return p == AnimatedProperty::ScaleX || p == AnimatedProperty::ScaleY || p == AnimatedProperty::ScaleZ ||
           p == AnimatedProperty::Scale;
}
// Values that jump instead of blending.
bool Steps(AnimatedProperty p)
{
    return p == AnimatedProperty::Active || p == AnimatedProperty::Sprite;
}
} // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    m_controller = std::move(controller);
    // Values are kept by index in the controller's own parameter order, which is what
    // FindParameter returns. Replacing the controller therefore has to rebuild this list, and
    // values set earlier are dropped for the new defaults.
    m_parameters.clear();
    if (m_controller)
        for (const AnimatorParameter& p : m_controller->parameters)
            m_parameters.push_back(p.defaultValue);
    // The old clip bindings hold raw pointers to the previous controller's clips. Clearing the
    // flag makes the next OnEnable or Advance bind again when the animator is not active now.
    m_bound = false;
    ResetLayers();
    if (IsActiveAndEnabled()) Rebind();
}

// Puts each layer back to its default state at time 0, with no fade and with its default weight.
// Parameters are left alone. Keeps m_layers the same length as the controller's layers, which the
// index checks elsewhere rely on.
void Animator::ResetLayers()
{
    m_layers.clear();
    if (!m_controller) return;
    for (const AnimatorLayer& layer : m_controller->layers)
    {
        LayerRuntime rt;
        // The state is an index, below zero when the name is not found. Such a layer is skipped by
        // AdvanceLayer and Evaluate.
        rt.state = layer.FindState(layer.defaultState);
        rt.weight = layer.defaultWeight;
        m_layers.push_back(rt);
    }
    if (!m_layers.empty()) m_layers[0].weight = 1;
}

// Turns track paths into indices so that playing needs no name lookups: a target is one part, a
// binding is one property of one part, and a clip binding lists the binding of each track. The
// rest pose is whatever the part shows at this moment, so binding again later takes the pose of
// that later moment as rest.
void Animator::Rebind()
{
    m_targets.clear();
    m_bindings.clear();
    m_clipBindings.clear();
    m_bound = true;
    if (!m_controller) return;
    // Gives the index of the part at a path, adding it on first use. An index is returned, not a
    // pointer, because m_targets grows while binding. Tracks with the same part share one target,
    // which lets Apply set that part once.
    const auto targetFor = [this](const std::string& path) -> int
    {
        // An empty path means the animator's own object.
        Transform* t = path.empty() ? &GetTransform() : GetTransform().Find(path);
        if (!t) return -1;
        for (std::size_t i = 0; i < m_targets.size(); ++i)
            if (m_targets[i].transform == t) return static_cast<int>(i);
        Target target;
        target.transform = t;
        target.life = t->Life();
        target.renderer = t->GetGameObject().GetComponent<Renderer2D>();
        target.restPosition = t->GetLocalPosition();
        target.restEuler = t->GetLocalEulerAngles();
        target.restScale = t->GetLocalScale();
        target.restActive = t->GetGameObject().ActiveSelf();
        if (target.renderer)
        {
            if (Color* c = target.renderer->Tint()) target.restColor = *c;
            if (SpritePtr* s = target.renderer->SpriteSlot()) target.restSprite = *s;
        }
        m_targets.push_back(std::move(target));
        return static_cast<int>(m_targets.size() - 1);
    };
    for (const auto& clip : m_controller->clips)
    {
        ClipBinding cb;
        cb.clip = clip.get();
        for (const AnimationTrack& track : clip->tracks)
        {
            const int target = targetFor(track.path);
            int binding = -1;
            if (target >= 0)
            {
                // Bindings are shared across clips: if two clips both turn the same arm about Z,
                // they get one binding and so one value slot, which is what lets a fade blend
                // them.
                for (std::size_t i = 0; i < m_bindings.size(); ++i)
                    if (m_bindings[i].target == target && m_bindings[i].property == track.property)
                        binding = static_cast<int>(i);
                if (binding < 0)
                {
                    m_bindings.push_back({target, track.property});
                    binding = static_cast<int>(m_bindings.size() - 1);
                }
            }
            // Pushed even when the part was not found (-1), as this list and the frames list are
            // indexed by track number. Skipping an entry would shift the ones after it.
            cb.bindings.push_back(binding);
            std::vector<SpritePtr> frames;
            if (track.property == AnimatedProperty::Sprite && spriteResolver)
                for (const std::string& name : track.sprites)
                    frames.push_back(spriteResolver(name));
            // An empty list is stored for tracks without sprites, or when no resolver was set
            // before binding.
            cb.frames.push_back(std::move(frames));
        }
        m_clipBindings.push_back(std::move(cb));
    }
    // These four arrays run parallel to m_bindings and must be resized whenever it changes.
    m_values.assign(m_bindings.size(), 0.0f);
    m_layerValues.assign(m_bindings.size(), 0.0f);
    m_written.assign(m_bindings.size(), 0);
    m_layerWritten.assign(m_bindings.size(), 0);
}

void Animator::OnEnable()
{
    // Also drops a state that was played while the object was off, unless the keep flag is set.
    if (!keepAnimatorStateOnDisable) ResetLayers();
    if (!m_bound) Rebind();
}

// Nothing is reset here; OnEnable decides about that when the object comes back.
void Animator::OnDisable() {}

void Animator::Start()
{
    // The parts a template adds after the animator are there now.
    Rebind();
    // Shows the pose for the present time without advancing: no events fire and no transitions are
    // checked.
    Evaluate();
}

void Animator::Update()
{
    const TimeState& time = Engine::Current()->GetTime();
    Advance(updateOnRealTime ? time.unscaledDeltaTime : time.deltaTime);
}

// ---- Parameters

void Animator::SetBool(const std::string& name, bool value)
{
    // Without a controller there are no parameters, and a name the controller lacks is ignored
    // without a message.
    if (!m_controller) return;
    if (const int i = m_controller->FindParameter(name); i >= 0)
        m_parameters[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}
void Animator::SetFloat(const std::string& name, float value)
{
    if (!m_controller) return;
    if (const int i = m_controller->FindParameter(name); i >= 0)
        m_parameters[static_cast<std::size_t>(i)] = value;
}
// Integers are stored as floats like every other parameter, so they are exact up to 16,777,216 in
// size.
void Animator::SetInteger(const std::string& name, int value)
{
    SetFloat(name, static_cast<float>(value));
}
// A trigger is a bool that CheckTransitions sets back to 0 when a transition that names it is
// taken. Until then, or until ResetTrigger, it stays set across frames.
void Animator::SetTrigger(const std::string& name)
{
    SetBool(name, true);
}
void Animator::ResetTrigger(const std::string& name)
{
    SetBool(name, false);
}
bool Animator::GetBool(const std::string& name) const
{
    return GetFloat(name) > 0.5f;
}
// Gives 0 for an unknown name, so GetBool reads it as false and GetInteger as 0.
float Animator::GetFloat(const std::string& name) const
{
    if (!m_controller) return 0;
    const int i = m_controller->FindParameter(name);
    return i >= 0 ? m_parameters[static_cast<std::size_t>(i)] : 0.0f;
}
int Animator::GetInteger(const std::string& name) const
{
    // Rounds to the nearest whole number instead of cutting off, so a stored 2.9999 reads as 3.
    return static_cast<int>(std::lround(GetFloat(name)));
}

// ---- Layers and states

float Animator::GetLayerWeight(int layer) const
{
    return layer >= 0 && layer < LayerCount() ? m_layers[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    // Layer 0 is refused: it is the base the others blend over, and Evaluate counts it at full
    // weight.
    if (layer > 0 && layer < LayerCount())
        m_layers[static_cast<std::size_t>(layer)].weight = Mathf::Clamp01(weight);
}

bool Animator::HasState(int layer, const std::string& state) const
{
    if (!m_controller || layer < 0 || layer >= LayerCount()) return false;
    return m_controller->layers[static_cast<std::size_t>(layer)].FindState(state) >= 0;
}

// A layer given by number is the only one tried, with no fallback to others. A negative number
// searches from layer 0 upwards, so the lowest layer wins when several have the state. The result
// is -1 when nothing fits.
int Animator::ResolveLayer(const std::string& state, int layer) const
{
    if (!m_controller) return -1;
    if (layer >= 0) return HasState(layer, state) ? layer : -1;
    for (int i = 0; i < LayerCount(); ++i)
        if (HasState(i, state)) return i;
    return -1;
}

// The one place where a layer changes state. A positive fade keeps the old state running as the
// previous one; a fade of 0, or a layer with no state yet, cuts straight over.
void Animator::EnterState(int layer, int state, float time, float fade)
{
    LayerRuntime& rt = m_layers[static_cast<std::size_t>(layer)];
    if (fade > 0 && rt.state >= 0)
    {
        // Must be saved before rt.state is overwritten below. Just two states blend at a time, so
        // entering a third in mid-fade drops the one that was fading out.
        rt.previous = rt.state;
        rt.previousTime = rt.time;
        rt.fadeElapsed = 0;
        rt.fadeDuration = fade;
    }
    else
    {
        rt.previous = -1;
        rt.fadeDuration = 0;
    }
    rt.state = state;
    rt.time = time;
    rt.fireFromStart = true;
    // FireEvents compares this number to notice that an event handler changed the state, even when
    // the same state was entered again.
    ++rt.generation;
}

bool Animator::Play(const std::string& state, int layer, float normalizedTime)
{
    const int l = ResolveLayer(state, layer);
    if (l < 0)
    {
        // A state the controller lacks is a content fault, not a reason to stop: said once per animator.
        const int key = static_cast<int>(std::hash<std::string>{}(state)&0x7fffffff);
        // The list holds hashes rather than names, so two names with the same hash would share one
        // warning.
        if (std::find(m_warned.begin(), m_warned.end(), key) == m_warned.end())
        {
            m_warned.push_back(key);
            Log::Warning("Animator on '" + GetGameObject().GetName() + "': no state '" + state + "'");
        }
        return false;
    }
    const AnimatorState& s =
        m_controller->layers[static_cast<std::size_t>(l)].states[static_cast<std::size_t>(
            m_controller->layers[static_cast<std::size_t>(l)].FindState(state))];
    // A state without a clip counts as one second long. With a clip of 2 seconds, a normalizedTime
    // of 0.25 starts at 0.5 seconds.
    const float length = s.clip ? s.clip->length : 1.0f;
    EnterState(l, m_controller->layers[static_cast<std::size_t>(l)].FindState(state), normalizedTime * length,
               0);
    return true;
}

bool Animator::CrossFadeInFixedTime(const std::string& state, float seconds, int layer, float fixedTime)
{
    const int l = ResolveLayer(state, layer);
    // Play fails on the same lookup, so the missing state is reported there and false comes back
    // with nothing changed.
    if (l < 0) return Play(state, layer);
    EnterState(l, m_controller->layers[static_cast<std::size_t>(l)].FindState(state), fixedTime,
               std::max(seconds, 0.0f));
    return true;
}

bool Animator::CrossFade(const std::string& state, float normalizedDuration, int layer)
{
    const int l = ResolveLayer(state, layer);
    if (l < 0) return Play(state, layer);
    const AnimatorLayer& def = m_controller->layers[static_cast<std::size_t>(l)];
    const AnimatorState& s = def.states[static_cast<std::size_t>(def.FindState(state))];
    // A share of 0.25 on a 2 second clip becomes a fade of 0.5 seconds. The resolved layer is
    // handed on, so the state is not searched for across layers a second time.
    return CrossFadeInFixedTime(state, normalizedDuration * (s.clip ? s.clip->length : 1.0f), l);
}

// During a fade this describes the state fading in, not the one fading out. A bad layer or a layer
// without a state gives the default info with an empty name.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    AnimatorStateInfo info;
    if (!m_controller || layer < 0 || layer >= LayerCount()) return info;
    const LayerRuntime& rt = m_layers[static_cast<std::size_t>(layer)];
    if (rt.state < 0) return info;
    const AnimatorState& s =
        m_controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(rt.state)];
    info.name = s.name;
    info.length = s.clip ? s.clip->length : 0.0f;
    info.loop = s.clip && s.clip->loop;
    // The time is not wrapped: 3 seconds into a 2 second clip gives 1.5, also for clips that do
    // not loop. A state without a clip reports 0.
    info.normalizedTime = info.length > 0 ? rt.time / info.length : 0.0f;
    return info;
}

const AnimationClip* Animator::GetCurrentClip(int layer) const
{
    if (!m_controller || layer < 0 || layer >= LayerCount()) return nullptr;
    const LayerRuntime& rt = m_layers[static_cast<std::size_t>(layer)];
    if (rt.state < 0) return nullptr;
    return m_controller->layers[static_cast<std::size_t>(layer)]
        .states[static_cast<std::size_t>(rt.state)]
        .clip.get();
}

bool Animator::IsInTransition(int layer) const
{
    return layer >= 0 && layer < LayerCount() && m_layers[static_cast<std::size_t>(layer)].previous >= 0;
}

// ---- Time

void Animator::Advance(float seconds)
{
    if (!m_controller || m_layers.empty()) return;
    if (!m_bound) Rebind();
    // A negative speed holds the animation still rather than playing it backwards.
    const float dt = std::max(0.0f, seconds * speed);
    // The count is read again on each pass because an event handler may replace the controller and
    // with it the layers. The pose is worked out once, after all layers have moved.
    for (int l = 0; l < LayerCount(); ++l)
        AdvanceLayer(l, dt);
    Evaluate();
}

// The parameter multiplies the state's own speed: speed 2 with a parameter of 0.5 plays at 1. A
// negative parameter counts as 0 and freezes the state; without a valid parameter index the
// state's speed stands alone.
float Animator::StateSpeed(const AnimatorState& state) const
{
    const int p = state.speedParameterIndex;
    if (p < 0 || p >= static_cast<int>(m_parameters.size())) return state.speed;
    return state.speed * std::max(0.0f, m_parameters[static_cast<std::size_t>(p)]);
}

void Animator::AdvanceLayer(int layer, float seconds)
{
    LayerRuntime& rt = m_layers[static_cast<std::size_t>(layer)];
    if (rt.state < 0) return;
    const AnimatorLayer& def = m_controller->layers[static_cast<std::size_t>(layer)];
    const AnimatorState& s = def.states[static_cast<std::size_t>(rt.state)];
    const float step = seconds * StateSpeed(s);
    if (rt.previous >= 0)
    {
        // The state fading out keeps playing at its own speed but fires no events. The fade itself
        // runs on the animator's time, so a state's speed does not stretch it.
        rt.previousTime += seconds * StateSpeed(def.states[static_cast<std::size_t>(rt.previous)]);
        rt.fadeElapsed += seconds;
        // Ending the fade here lets CheckTransitions run in this same step, since transitions wait
        // while a fade is going.
        if (rt.fadeElapsed >= rt.fadeDuration) rt.previous = -1;
    }
    const float from = rt.time;
    rt.time += step;
    // Read and cleared before any event fires: a handler that enters a new state sets the flag
    // again, and clearing it afterwards would lose that state's events at its start time.
    const bool inclusive = rt.fireFromStart;
    rt.fireFromStart = false;
    // Events come before the transition check, so those reached in a state's last step are still
    // heard.
    if (s.clip) FireEvents(layer, *s.clip, from, rt.time, inclusive);
    // An event may have changed the state; the new one starts from its own time next step.
    if (rt.previous < 0) CheckTransitions(layer);
}

// Fires the events later than `from` and no later than `to`. Leaving out the start keeps an event
// that fell exactly on the last step's end from firing twice; inclusiveStart takes it in for the
// first step after a state is entered.
void Animator::FireEvents(int layer, const AnimationClip& clip, float from, float to, bool inclusiveStart)
{
    // Time runs backwards when a state's own speed is negative, and nothing fires then.
    if (clip.events.empty() || to < from) return;
    const unsigned generation = m_layers[static_cast<std::size_t>(layer)].generation;
    const float length = clip.length;
    // Walks the clip's cycles between the two times: each event fires once per cycle it is passed in.
    const auto fireRange = [&](float a, float b, bool withStart) -> bool
    {
        for (const AnimationEvent& e : clip.events)
        {
            if (!(e.time > a || (withStart && e.time >= a)) || e.time > b) continue;
            if (onEvent) onEvent(e);
            // A receiver may destroy the animator. The handle is tested after each call, before
            // the loop touches members again.
            Ref<Animator> self(this);
            for (const auto& c : GetGameObject().Components())
                if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get()); r && c->IsActiveAndEnabled())
                {
                    r->OnAnimationEvent(e);
                    if (!self) return false;
                }
            // The handler changed the state or the layers, so the remaining events of the old clip
            // are no longer wanted. False also ends the walk over further cycles.
            if (m_layers.size() <= static_cast<std::size_t>(layer) ||
                m_layers[static_cast<std::size_t>(layer)].generation != generation)
                return false;
        }
        return true;
    };
    if (!clip.loop)
    {
        // Time keeps growing after the clip has ended. Both ends are then held at the length, the
        // range is empty and the last events do not repeat. The start counts as included only up
        // to the length, so a state entered beyond the end does not fire an event lying on it.
        fireRange(std::min(from, length), std::min(to, length), inclusiveStart && from <= length);
        return;
    }
    // With a length of 1, a step from 0.9 to 2.1 walks 0.9 to 1, then 0 to 1, then 0 to 0.1. An
    // event at 0.05 fires twice, at 1.05 and 2.05.
    float cycleStart = std::floor(from / length) * length;
    float a = from - cycleStart;
    bool withStart = inclusiveStart;
    // Caps one step at 64 cycles; after a very long step over a short clip, the events of the
    // cycles beyond that are dropped.
    for (int guard = 0; guard < 64; ++guard)
    {
        const float b = std::min(to - cycleStart, length);
        if (!fireRange(a, b, withStart)) return;
        if (to - cycleStart <= length) return;
        cycleStart += length;
        a = 0;
        // Later cycles are entered at their very start, so an event at time 0 belongs to them.
        withStart = true;
    }
}

// All conditions must hold. An empty list holds too, so a transition can depend on its exit time
// alone. An unknown parameter reads as 0 and is compared like any other value.
bool Animator::ConditionsHold(const AnimatorTransition& t) const
{
    for (const AnimatorCondition& c : t.conditions)
    {
        const float v = GetFloat(c.parameter);
        bool ok = false;
        switch (c.mode)
        {
        case AnimatorConditionMode::If:
            ok = v > 0.5f;
            break;
        case AnimatorConditionMode::IfNot:
            ok = v <= 0.5f;
            break;
        case AnimatorConditionMode::Greater:
            ok = v > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            ok = v < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            // Equals and NotEqual allow a difference of 0.0001, as whole numbers and bools are
            // floats here.
            ok = std::fabs(v - c.threshold) < 1e-4f;
            break;
        case AnimatorConditionMode::NotEqual:
            ok = std::fabs(v - c.threshold) >= 1e-4f;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

// Takes at most one transition per call: the first in order whose exit time and conditions are
// met.
bool Animator::CheckTransitions(int layer)
{
    LayerRuntime& rt = m_layers[static_cast<std::size_t>(layer)];
    const AnimatorLayer& def = m_controller->layers[static_cast<std::size_t>(layer)];
    const AnimatorState& current = def.states[static_cast<std::size_t>(rt.state)];
    const float length = current.clip ? current.clip->length : 1.0f;
    const float normalized = length > 0 ? rt.time / length : 0.0f;
    // Transitions from any state come first, then those of the current state, each in list order.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : def.transitions)
        {
            // An empty `from` marks a transition from any state. The first pass keeps just those,
            // the second pass the rest.
            if ((pass == 0) != t.from.empty()) continue;
            if (pass == 1 && t.from != current.name) continue;
            const int target = def.FindState(t.to);
            // Without this, an any-state transition whose conditions stay true would restart its
            // own target again and again.
            if (target == rt.state && pass == 0 && !t.canTransitionToSelf) continue;
            // Compared with unwrapped time: an exit time of 0.9 is met from 0.9 on and stays met
            // in later loops, not just near the end of each one.
            if (t.hasExitTime && normalized < t.exitTime) continue;
            if (!ConditionsHold(t)) continue;
            // Triggers are used up only when the transition is really taken; one whose other
            // conditions fail stays set. Parameters are shared, so layers stepped after this one
            // already read the trigger as 0.
            for (const AnimatorCondition& c : t.conditions)
            {
                const int p = m_controller->FindParameter(c.parameter);
                if (p >= 0 && m_controller->parameters[static_cast<std::size_t>(p)].type ==
                                  AnimatorParameterType::Trigger)
                    m_parameters[static_cast<std::size_t>(p)] = 0;
            }
            EnterState(layer, target, 0, t.duration);
            return true;
        }
    return false;
}

// ---- Sampling

const Animator::ClipBinding* Animator::BindingOf(const AnimationClip* clip) const
{
    for (const ClipBinding& cb : m_clipBindings)
        if (cb.clip == clip) return &cb;
    // Reached for a clip that is not in the controller's clip list; Evaluate then leaves it out.
    return nullptr;
}

// The value a property had when it was bound. It is the starting point of a blend when nothing
// else has written the property yet.
float Animator::Rest(const Binding& b) const
{
    const Target& t = m_targets[static_cast<std::size_t>(b.target)];
    switch (b.property)
    {
    case AnimatedProperty::PositionX:
        return t.restPosition.x;
    case AnimatedProperty::PositionY:
        return t.restPosition.y;
    case AnimatedProperty::PositionZ:
        return t.restPosition.z;
    case AnimatedProperty::RotationX:
        return t.restEuler.x;
    case AnimatedProperty::RotationY:
        return t.restEuler.y;
    case AnimatedProperty::RotationZ:
        return t.restEuler.z;
    case AnimatedProperty::ScaleX:
        return t.restScale.x;
    case AnimatedProperty::ScaleY:
        return t.restScale.y;
    case AnimatedProperty::ScaleZ:
        return t.restScale.z;
    case AnimatedProperty::Scale:
        // One number stands for all three axes, and x is the one taken.
        return t.restScale.x;
    case AnimatedProperty::Active:
        return t.restActive ? 1.0f : 0.0f;
    case AnimatedProperty::ColorR:
        return t.restColor.r;
    case AnimatedProperty::ColorG:
        return t.restColor.g;
    case AnimatedProperty::ColorB:
        return t.restColor.b;
    case AnimatedProperty::ColorA:
        return t.restColor.a;
    case AnimatedProperty::Sprite:
        // Not a frame number: Apply accepts frames from 0 up.
        return -1;
    }
    return 0;
}

// Writes one clip's values into the current layer's slots. When two states are fading, Evaluate
// calls it for the outgoing clip first and then for the incoming one, which blends over what is
// already there.
void Animator::Sample(const ClipBinding& cb, float time, float weight, bool fadingIn)
{
    const AnimationClip& clip = *cb.clip;
    // In a 1 second clip, time 2.3 samples at 0.3 when looping and at 1 otherwise, which holds the
    // last pose.
    const float local = clip.loop ? Mathf::Repeat(time, clip.length) : std::clamp(time, 0.0f, clip.length);
    for (std::size_t i = 0; i < clip.tracks.size(); ++i)
    {
        const int b = cb.bindings[i];
        if (b < 0) continue;
        const AnimationTrack& track = clip.tracks[i];
        const float v = track.Evaluate(local);
        float& slot = m_layerValues[static_cast<std::size_t>(b)];
        char& written = m_layerWritten[static_cast<std::size_t>(b)];
        if (Steps(track.property))
        {
            // The state fading in takes over at once, the one fading out shows until then.
            if (!written || fadingIn) slot = v;
            written = 1;
            continue;
        }
        if (!written)
        {
            // The first clip to write the property blends from rest: rest 2, value 6 and weight
            // 0.25 give 3. A later clip blends from the slot instead, so a property that only the
            // new state moves eases in from rest.
            slot = Mathf::LerpUnclamped(Rest(m_bindings[static_cast<std::size_t>(b)]), v, weight);
            written = 1;
        }
        else
            slot = Mathf::LerpUnclamped(slot, v, weight);
    }
}

// Builds the pose in two stages: each layer's states are blended into m_layerValues, then that
// result is laid over m_values by the layer's weight. Apply runs once at the end, so parts never
// show a half-blended pose.
void Animator::Evaluate()
{
    if (!m_controller || m_bindings.empty()) return;
    std::fill(m_written.begin(), m_written.end(), 0);
    for (int l = 0; l < LayerCount(); ++l)
    {
        const LayerRuntime& rt = m_layers[static_cast<std::size_t>(l)];
        if (rt.state < 0) continue;
        const float layerWeight = l == 0 ? 1.0f : rt.weight;
        if (layerWeight <= 0) continue;
        // Cleared per layer, while m_written is cleared once per frame and remembers whether any
        // lower layer wrote the property.
        std::fill(m_layerWritten.begin(), m_layerWritten.end(), 0);
        const AnimatorLayer& def = m_controller->layers[static_cast<std::size_t>(l)];
        const AnimationClip* current = def.states[static_cast<std::size_t>(rt.state)].clip.get();
        if (rt.previous >= 0 && rt.fadeDuration > 0)
        {
            // 0.1 seconds into a fade of 0.4 gives 0.25: the old clip is sampled at full weight,
            // then the new one moves the values a quarter of the way towards its own.
            const float f = Mathf::Clamp01(rt.fadeElapsed / rt.fadeDuration);
            if (const AnimationClip* prev = def.states[static_cast<std::size_t>(rt.previous)].clip.get())
                if (const ClipBinding* cb = BindingOf(prev)) Sample(*cb, rt.previousTime, 1.0f, false);
            if (current)
                if (const ClipBinding* cb = BindingOf(current)) Sample(*cb, rt.time, f, true);
        }
        else if (current)
            if (const ClipBinding* cb = BindingOf(current)) Sample(*cb, rt.time, 1.0f, true);
        // This layer over the ones below, by its weight.
        for (std::size_t b = 0; b < m_bindings.size(); ++b)
        {
            // A property this layer's clips do not move keeps the value from the layers below.
            if (!m_layerWritten[b]) continue;
            if (Steps(m_bindings[b].property))
            {
                // Stepping values cannot be mixed, so the upper layer wins from half weight on, or
                // when nothing below has written. Other values blend: 10 from below and 20 from
                // this layer at weight 0.25 give 12.5.
                if (layerWeight >= 0.5f || !m_written[b]) m_values[b] = m_layerValues[b];
            }
            else
                m_values[b] = Mathf::LerpUnclamped(m_written[b] ? m_values[b] : Rest(m_bindings[b]),
                                                   m_layerValues[b], layerWeight);
            m_written[b] = 1;
        }
    }
    Apply();
}

void Animator::Apply()
{
    // Gathers each part's written values, then sets each part once.
    for (std::size_t ti = 0; ti < m_targets.size(); ++ti)
    {
        Target& target = m_targets[ti];
        // The life token is asked first, because the raw pointer must not be followed once the
        // part is destroyed.
        if (!target.life.Alive() || !target.transform || !target.transform->IsAlive()) continue;
        Transform& t = *target.transform;
        bool pos = false, rot = false, scl = false;
        // Starting from the part's present values keeps the axes without a track as other code has
        // set them.
        Vector3 p = t.GetLocalPosition();
        Vector3 s = t.GetLocalScale();
        Vector3 e;
        bool eulerRead = false;
        for (std::size_t b = 0; b < m_bindings.size(); ++b)
        {
            if (!m_written[b] || m_bindings[b].target != static_cast<int>(ti)) continue;
            const float v = m_values[b];
            const AnimatedProperty prop = m_bindings[b].property;
            if (IsRotation(prop) && !eulerRead)
            {
                // Rotation starts from the rest angles instead, unlike position and scale: with a
                // Z track alone, X and Y are held at the angles they had when bound.
                e = target.restEuler;
                eulerRead = true;
            }
            switch (prop)
            {
            case AnimatedProperty::PositionX:
                p.x = v;
                break;
            case AnimatedProperty::PositionY:
                p.y = v;
                break;
            case AnimatedProperty::PositionZ:
                p.z = v;
                break;
            case AnimatedProperty::RotationX:
                e.x = v;
                break;
            case AnimatedProperty::RotationY:
                e.y = v;
                break;
            case AnimatedProperty::RotationZ:
                e.z = v;
                break;
            case AnimatedProperty::ScaleX:
                s.x = v;
                break;
            case AnimatedProperty::ScaleY:
                s.y = v;
                break;
            case AnimatedProperty::ScaleZ:
                s.z = v;
                break;
            case AnimatedProperty::Scale:
                // Overwrites all three axes. If the part also has single-axis scale tracks, the
                // binding that comes later in the list wins.
                s = {v, v, v};
                break;
            case AnimatedProperty::Active:
                // Skipped for the animator's own object, so a clip cannot switch off the object
                // that plays it.
                if (&t != &GetTransform()) t.GetGameObject().SetActive(v > 0.5f);
                break;
            case AnimatedProperty::ColorR:
            case AnimatedProperty::ColorG:
            case AnimatedProperty::ColorB:
            case AnimatedProperty::ColorA:
                if (target.renderer)
                    if (Color* c = target.renderer->Tint())
                    {
                        // Writes the one channel straight into the renderer's tint; channels
                        // without a track keep their colour.
                        if (prop == AnimatedProperty::ColorR) c->r = v;
                        if (prop == AnimatedProperty::ColorG) c->g = v;
                        if (prop == AnimatedProperty::ColorB) c->b = v;
                        if (prop == AnimatedProperty::ColorA) c->a = v;
                    }
                break;
            case AnimatedProperty::Sprite:
                if (target.renderer)
                    if (SpritePtr* slot = target.renderer->SpriteSlot())
                    {
                        // The frame list of the clip track that wrote it: find the clip of this layer's
                        // state.
                        const int frame = static_cast<int>(v);
                        // The value is just an index into a clip's frame list, and the shared
                        // binding does not say which clip it came from, so the lists of all clips
                        // with this binding are searched. A frame out of range or an unresolved
                        // sprite leaves the slot as it is.
                        for (const ClipBinding& cb : m_clipBindings)
                            for (std::size_t k = 0; k < cb.bindings.size(); ++k)
                                if (cb.bindings[k] == static_cast<int>(b) && frame >= 0 &&
                                    frame < static_cast<int>(cb.frames[k].size()) &&
                                    cb.frames[k][static_cast<std::size_t>(frame)])
                                {
                                    bool playing = false;
                                    // A clip counts when it belongs to the current state of some
                                    // layer.
                                    for (int l = 0; l < LayerCount() && !playing; ++l)
                                        playing = GetCurrentClip(l) == cb.clip;
                                    if (playing) *slot = cb.frames[k][static_cast<std::size_t>(frame)];
                                }
                    }
                break;
            }
            pos = pos || IsPosition(prop);
            rot = rot || IsRotation(prop);
            scl = scl || IsScale(prop);
        }
        // Each setter runs only if a track wrote that group, so code that moves a part without
        // position tracks is not overridden.
        if (pos) t.SetLocalPosition(p);
        if (rot) t.SetLocalEulerAngles(e);
        if (scl) t.SetLocalScale(s);
    }
}

} // namespace engine
