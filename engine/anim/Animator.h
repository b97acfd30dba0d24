// Plays a controller on an object's parts: states per layer, parameters, transitions, cross-fades and the
// clip events that call the object's owner.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene2d/Sprite.h"

namespace engine
{

class Transform;
class Renderer2D;

// Components on the animator's object that want its clip events derive from this too.
class AnimationEventReceiver
{
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

struct AnimatorStateInfo
{
    std::string name;
    float normalizedTime = 0; // whole loops count: 2.5 is half way through the third loop
    float length = 0;
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

class Animator : public Component
{
public:
    float speed = 1;
    // Keeps the states and times when the object is switched off (they start over otherwise).
    bool keepAnimatorStateOnDisable = false;
    bool updateOnRealTime = false;
    // Turns the sprite names of frame tracks into sprites; asked when the controller is bound.
    std::function<SpritePtr(const std::string&)> spriteResolver;
    // Heard by the owner besides the receivers on the object (for owners that are not components).
    std::function<void(const AnimationEvent&)> onEvent;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return m_controller.get(); }
    // Finds the parts the tracks move again (after parts were added or renamed).
    void Rebind();

    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;

    int LayerCount() const { return static_cast<int>(m_layers.size()); }
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    bool HasState(int layer, const std::string& state) const;

    // Layer -1 means the first layer that has the state. False (and nothing changes) when no layer has it.
    bool Play(const std::string& state, int layer = -1, float normalizedTime = 0);
    // Fades from what plays to the state over `seconds`.
    bool CrossFadeInFixedTime(const std::string& state, float seconds, int layer = -1, float fixedTime = 0);
    // The fade's length as a share of the target state's clip.
    bool CrossFade(const std::string& state, float normalizedDuration, int layer = -1);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    const AnimationClip* GetCurrentClip(int layer) const;
    bool IsInTransition(int layer) const;

    // One step of `seconds` (what each frame does; tests step it by hand).
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    struct LayerRuntime
    {
        int state = -1;
        float time = 0;
        bool fireFromStart = true; // the events at the clip's start time are still due
        int previous = -1;
        float previousTime = 0;
        float fadeElapsed = 0;
        float fadeDuration = 0;
        float weight = 1;
        unsigned generation = 0;
    };
    struct Target
    {
        Transform* transform = nullptr;
        engine::LifeToken life;
        Renderer2D* renderer = nullptr;
        Vector3 restPosition, restEuler, restScale{1, 1, 1};
        Color restColor;
        SpritePtr restSprite;
        bool restActive = true;
    };
    struct Binding
    {
        int target = 0;
        AnimatedProperty property = AnimatedProperty::PositionX;
    };
    struct ClipBinding
    {
        const AnimationClip* clip = nullptr;
        std::vector<int> bindings;                  // one per track
        std::vector<std::vector<SpritePtr>> frames; // one list per track (frame tracks only)
    };

    void ResetLayers();
    int ResolveLayer(const std::string& state, int layer) const;
    void EnterState(int layer, int state, float time, float fade);
    void AdvanceLayer(int layer, float seconds);
    float StateSpeed(const AnimatorState& state) const;
    void FireEvents(int layer, const AnimationClip& clip, float from, float to, bool inclusiveStart);
    bool CheckTransitions(int layer);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void Evaluate();
    const ClipBinding* BindingOf(const AnimationClip* clip) const;
    void Sample(const ClipBinding& cb, float time, float weight, bool fadingIn);
    float Rest(const Binding& b) const;
    void Apply();

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<float> m_parameters;
    std::vector<LayerRuntime> m_layers;
    std::vector<Target> m_targets;
    std::vector<Binding> m_bindings;
    std::vector<ClipBinding> m_clipBindings;
    // Per binding, this frame: the value so far and whether anything wrote it.
    std::vector<float> m_values;
    std::vector<float> m_layerValues;
    std::vector<char> m_written;
    std::vector<char> m_layerWritten;
    std::vector<int> m_warned;
    bool m_bound = false;
};

} // namespace engine
