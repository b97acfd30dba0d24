// What an animator plays: clips of key-framed part motions and frame sequences with timed events, and the
// controller that arranges them in layers of named states, parameters and transitions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

// What a track of a clip moves on its target (a child of the animator's object, by path).
enum class AnimatedProperty : std::uint8_t
{
    PositionX,
    PositionY,
    PositionZ,
    RotationX, // local Euler angles, degrees
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    Scale,  // all three at once
    Active, // the object is shown while the value is above 0.5
    ColorR, // the tint of the target's renderer
    ColorG,
    ColorB,
    ColorA,
    Sprite, // index into the track's sprite names: frame sequences
};

struct AnimationKey
{
    float time = 0;
    float value = 0;
};

struct AnimationTrack
{
    std::string path; // "" is the animator's own object; "Body/ArmL" a descendant
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::vector<AnimationKey> keys; // by time; values between keys are linear (Active and Sprite step)
    std::vector<std::string> sprites;

    float Evaluate(float time) const;
};

// A call to the animator's owner at a time of the clip: the handler hears the function name and the
// parameters.
struct AnimationEvent
{
    float time = 0;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

struct AnimationClip
{
    std::string name;
    float length = 1; // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events; // by time
};

enum class AnimatorParameterType : std::uint8_t
{
    Float,
    Int,
    Bool,
    Trigger,
};

struct AnimatorParameter
{
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;
};

enum class AnimatorConditionMode : std::uint8_t
{
    If,    // bool true or trigger set
    IfNot, // bool false
    Greater,
    Less,
    Equals,
    NotEqual,
};

struct AnimatorCondition
{
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorTransition
{
    std::string from; // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;    // normalised time of the source state
    float duration = 0.1f; // seconds of cross-fade
    bool canTransitionToSelf = false;
};

struct AnimatorState
{
    std::string name;
    std::shared_ptr<const AnimationClip> clip; // may be empty: a state that moves nothing
    float speed = 1;
    // A float parameter that multiplies the speed (a worker's pace set from code); empty: none.
    std::string speedParameter;
    int speedParameterIndex = -1; // its place among the controller's parameters
};

struct AnimatorLayer
{
    std::string name;
    float defaultWeight = 1;
    std::string defaultState; // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    int FindState(const std::string& stateName) const;
};

struct AnimatorController
{
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    int FindParameter(const std::string& parameterName) const;
    std::shared_ptr<const AnimationClip> FindClip(const std::string& clipName) const;

    // Reads a controller from JSON text. Null, with the place of the fault in `error` (for example
    // "clips[1].events[0].time: a number is needed"), when the text is not a sound controller.
    static std::shared_ptr<const AnimatorController> FromJson(const std::string& text, std::string& error);
};

} // namespace engine
