// Evaluation of clip tracks, lookups in a controller, and the JSON form of controllers.
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/formats/JsonParse.h"

namespace engine
{

namespace
{
using nlohmann::json;

// Thrown by Fail and caught at the end of FromJson, which joins the two texts as "where: what". It
// does not derive from std::exception, so it needs its own handler there, and a reader called
// outside that try block would let it escape. One throw ends the whole read, so only the first
// fault is reported.
struct ParseError
{
    std::string where;
    std::string what;
};

// Being noreturn lets the readers use a value straight after their check, and lets ParameterType
// and ConditionMode end in a call to it without a return statement.
[[noreturn]] void Fail(const std::string& where, const std::string& what)
{
    throw ParseError{where, what};
}

// A place in the file is a text, or what makes the text: the keys of a clip are read by the thousand, and
// their places are only ever wanted when one of them is wrong.
std::string Place(const std::string& where)
{
    return where;
}
// Chosen only for callables that yield a text. Strings and literals such as "parameters" cannot be
// called, so they go to the overload above. A lambda passed as a place is therefore run only
// inside a failing branch, and a good key costs no string building.
template <typename W>
requires std::is_invocable_r_v<std::string, W> std::string Place(const W& where)
{
    return where();
}

// The result refers into the parsed document and copies nothing, so it is valid only while that
// document lives. The object check comes first, so that a number or list in the wrong place is
// reported as such and not as a missing key.
template <typename W> const json& Member(const json& j, const char* key, const W& where)
{
    if (!j.is_object()) Fail(Place(where), "an object is needed");
    const auto it = j.find(key);
    if (it == j.end()) Fail(Place(where) + "." + key, "is missing");
    return *it;
}

template <typename W> std::string String(const json& j, const W& where)
{
    if (!j.is_string()) Fail(Place(where), "a text is needed");
    return j.get<std::string>();
}

template <typename W> float Number(const json& j, const W& where)
{
    if (!j.is_number()) Fail(Place(where), "a number is needed");
    const double v = j.get<double>();
    if (!std::isfinite(v)) Fail(Place(where), "the number is not finite");
    // Compared as a double, before the narrowing: converting a double beyond the float range is
    // undefined. 1e39 is refused here, while 0.1 passes and is merely rounded.
    if (std::fabs(v) > std::numeric_limits<float>::max()) Fail(Place(where), "the number is too large");
    return static_cast<float>(v);
}

template <typename W> bool Bool(const json& j, const W& where)
{
    if (!j.is_boolean()) Fail(Place(where), "true or false is needed");
    return j.get<bool>();
}

// Gives the fallback only when the key is absent. A key that is present must have the right type,
// so "speed": null is an error and not the default. On a value that is not an object, find also
// reaches the end and the fallback is returned, so callers rely on a Member call on the same value
// to refuse it.
template <typename T> T Optional(const json& j, const char* key, const std::string& where, T fallback)
{
    const auto it = j.find(key);
    if (it == j.end()) return fallback;
    const auto at = [&] { return where + "." + key; };
    // The branch is picked at compile time because each reader returns its own type. Any T other
    // than float, bool or int lands in the last branch and is read as a text.
    if constexpr (std::is_same_v<T, float>)
        return Number(*it, at);
    else if constexpr (std::is_same_v<T, bool>)
        return Bool(*it, at);
    else if constexpr (std::is_same_v<T, int>)
    {
        const float v = Number(*it, at);
        // The upper bound is exclusive because 2147483648 is one more than the largest int, while
        // the lower bound is itself a valid int. Outside this range the cast below would be
        // undefined; inside it, a fraction is cut towards zero, so 2.7 gives 2.
        if (v < -2147483648.0f || v >= 2147483648.0f) Fail(at(), "the number does not fit 32 bits");
        return static_cast<int>(v);
    }
    else
        return String(*it, at);
}

template <typename W> const json& Array(const json& j, const W& where)
{
    if (!j.is_array()) Fail(Place(where), "a list is needed");
    return j;
}

template <typename W> AnimatedProperty Property(const std::string& name, const W& where)
{
    // Built once, on the first call, and shared by later ones. The match is exact and
    // case-sensitive: "scale" sets the three axes together, "scale.x" one of them.
    static const std::map<std::string, AnimatedProperty> names = {
        {"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY},
        {"position.z", AnimatedProperty::PositionZ}, {"rotation.x", AnimatedProperty::RotationX},
        {"rotation.y", AnimatedProperty::RotationY}, {"rotation.z", AnimatedProperty::RotationZ},
        {"scale.x", AnimatedProperty::ScaleX},       {"scale.y", AnimatedProperty::ScaleY},
        {"scale.z", AnimatedProperty::ScaleZ},       {"scale", AnimatedProperty::Scale},
        {"active", AnimatedProperty::Active},        {"color.r", AnimatedProperty::ColorR},
        {"color.g", AnimatedProperty::ColorG},       {"color.b", AnimatedProperty::ColorB},
        {"color.a", AnimatedProperty::ColorA},       {"sprite", AnimatedProperty::Sprite},
    };
    const auto it = names.find(name);
    if (it == names.end()) Fail(Place(where), "'" + name + "' is not a property a track can move");
    return it->second;
}

AnimatorParameterType ParameterType(const std::string& name, const std::string& where)
{
    if (name == "float") return AnimatorParameterType::Float;
    if (name == "int") return AnimatorParameterType::Int;
    if (name == "bool") return AnimatorParameterType::Bool;
    if (name == "trigger") return AnimatorParameterType::Trigger;
    Fail(where, "'" + name + "' is not float, int, bool or trigger");
}

AnimatorConditionMode ConditionMode(const std::string& name, const std::string& where)
{
    if (name == "if") return AnimatorConditionMode::If;
    if (name == "ifNot") return AnimatorConditionMode::IfNot;
    if (name == "greater") return AnimatorConditionMode::Greater;
    if (name == "less") return AnimatorConditionMode::Less;
    if (name == "equals") return AnimatorConditionMode::Equals;
    if (name == "notEqual") return AnimatorConditionMode::NotEqual;
    Fail(where, "'" + name + "' is not if, ifNot, greater, less, equals or notEqual");
}

// Reads the length before tracks and events, since the times of both are checked against it.
// Tracks and events may be absent; name and length may not. The clip is still mutable here and
// becomes const when FromJson stores it.
std::shared_ptr<AnimationClip> ReadClip(const json& j, const std::string& where)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->name = String(Member(j, "name", where), where + ".name");
    clip->length = Number(Member(j, "length", where), where + ".length");
    // Tested after the narrowing to float, so a tiny positive number such as 1e-60, which becomes
    // 0, is refused too.
    if (!(clip->length > 0)) Fail(where + ".length", "must be above 0");
    clip->loop = Optional<bool>(j, "loop", where, false);
    if (const auto it = j.find("tracks"); it != j.end())
    {
        const json& tracks = Array(*it, where + ".tracks");
        for (std::size_t i = 0; i < tracks.size(); ++i)
        {
            const std::string at = where + ".tracks[" + std::to_string(i) + "]";
            AnimationTrack t;
            t.path = Optional<std::string>(tracks[i], "path", at, "");
            const auto pat = [&] { return at + ".property"; };
            t.property = Property(String(Member(tracks[i], "property", at), pat), pat);
            // Read before the keys, because a Sprite key is checked against the number of names
            // gathered here.
            if (const auto s = tracks[i].find("sprites"); s != tracks[i].end())
            {
                const json& names = Array(*s, at + ".sprites");
                for (std::size_t k = 0; k < names.size(); ++k)
                    t.sprites.push_back(
                        String(names[k], [&] { return at + ".sprites[" + std::to_string(k) + "]"; }));
            }
            const json& keys = Array(Member(tracks[i], "keys", at), at + ".keys");
            if (keys.empty()) Fail(at + ".keys", "needs at least one key");
            t.keys.reserve(keys.size());
            for (std::size_t k = 0; k < keys.size(); ++k)
            {
                const auto kat = [&] { return at + ".keys[" + std::to_string(k) + "]"; };
                // The size is checked before the indexing below: on a const list, reading past the
                // end is undefined and does not throw.
                if (!keys[k].is_array() || keys[k].size() != 2) Fail(kat(), "a key is [time, value]");
                AnimationKey key{Number(keys[k][0], [&] { return kat() + "[0]"; }),
                                 Number(keys[k][1], [&] { return kat() + "[1]"; })};
                // Equal times are allowed and make a jump: [1, 5] followed by [1, 9] switches from
                // 5 to 9 at time 1. Evaluate searches by halves, so keys out of order would give
                // wrong values there.
                if (!t.keys.empty() && key.time < t.keys.back().time)
                    Fail(kat(), "keys must go forward in time");
                // The small margin forgives rounding in written times: with a length of 1, a key
                // at 1.00005 passes and one at 1.001 does not.
                if (key.time < 0 || key.time > clip->length + 1e-4f)
                    Fail(kat(), "the time lies outside the clip");
                // With three sprites the value must be at least 0 and below 3. A Sprite track
                // without names has a size of 0, so its first key already fails.
                if (t.property == AnimatedProperty::Sprite &&
                    (key.value < 0 || key.value >= static_cast<float>(t.sprites.size())))
                    Fail(kat(), "the frame is not one of the track's sprites");
                t.keys.push_back(key);
            }
            clip->tracks.push_back(std::move(t));
        }
    }
    if (const auto it = j.find("events"); it != j.end())
    {
        const json& events = Array(*it, where + ".events");
        for (std::size_t i = 0; i < events.size(); ++i)
        {
            const std::string at = where + ".events[" + std::to_string(i) + "]";
            AnimationEvent e;
            e.time = Number(Member(events[i], "time", at), at + ".time");
            if (e.time < 0 || e.time > clip->length + 1e-4f)
                Fail(at + ".time", "the time lies outside the clip");
            e.function = String(Member(events[i], "function", at), at + ".function");
            if (e.function.empty()) Fail(at + ".function", "must not be empty");
            e.stringParameter = Optional<std::string>(events[i], "string", at, "");
            e.floatParameter = Optional<float>(events[i], "float", at, 0.0f);
            e.intParameter = Optional<int>(events[i], "int", at, 0);
            clip->events.push_back(std::move(e));
        }
        // Unlike keys, events may stand in any order in the file. The stable sort puts them by
        // time and keeps the file's order for events at the same moment.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    return clip;
}
} // namespace

// Holds the first value before the first key and the last value after the last one; looping is
// left to the caller. A track without keys gives 0. The keys must be in time order, as ReadClip
// ensures.
float AnimationTrack::Evaluate(float time) const
{
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than the time. The two returns above guarantee that such a key
    // exists and that another stands before it, so both dereferences are valid. Where several keys
    // share the time, the last of them becomes the left one.
    const auto it = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const AnimationKey& k) { return t < k.time; });
    const AnimationKey& b = *it;
    const AnimationKey& a = *(it - 1);
    // Shown or hidden and frame numbers have no in-between, so the left key's value holds until
    // the next key is reached.
    if (property == AnimatedProperty::Active || property == AnimatedProperty::Sprite) return a.value;
    const float span = b.time - a.time;
    // For keys [0, 10] and [2, 20] at time 0.5 this gives 10 + 10 * 0.5 / 2 = 12.5. The test on
    // the span keeps a division by zero out.
    return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
}

// A linear search giving the index, or -1 for an unknown name. FromJson also uses it to refuse
// duplicates, calling it before the new state is added.
int AnimatorLayer::FindState(const std::string& stateName) const
{
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& parameterName) const
{
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

// Shares ownership with the controller, so a clip stays alive while a state holds it. Each entry
// is dereferenced unchecked, so the list must hold no null pointers.
std::shared_ptr<const AnimationClip> AnimatorController::FindClip(const std::string& clipName) const
{
    for (const auto& c : clips)
        if (c->name == clipName) return c;
    return nullptr;
}

// Reads parameters, then clips, then layers, because states name clips and parameters, and
// transitions name states and parameters. Each name is looked up in what has been read so far, so
// this order must stay. `error` is written only on failure.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const std::string& text,
                                                                       std::string& error)
{
    JsonFailure failure;
    std::optional<json> parsed = ParseJson(text, failure);
    if (!parsed)
    {
        error = "not JSON: " + Describe(failure);
        return nullptr;
    }
    const json& root = *parsed;
    try
    {
        auto c = std::make_shared<AnimatorController>();
        c->name = Optional<std::string>(root, "name", "controller", "");
        if (const auto it = root.find("parameters"); it != root.end())
        {
            const json& list = Array(*it, "parameters");
            for (std::size_t i = 0; i < list.size(); ++i)
            {
                const std::string at = "parameters[" + std::to_string(i) + "]";
                AnimatorParameter p;
                p.name = String(Member(list[i], "name", at), at + ".name");
                if (c->FindParameter(p.name) >= 0) Fail(at + ".name", "'" + p.name + "' is there twice");
                p.type = ParameterType(String(Member(list[i], "type", at), at + ".type"), at + ".type");
                // A bool is kept as 1 or 0 in the same float field. A trigger's "default" is not
                // read, so it starts at 0.
                if (p.type == AnimatorParameterType::Bool)
                    p.defaultValue = Optional<bool>(list[i], "default", at, false) ? 1.0f : 0.0f;
                else if (p.type != AnimatorParameterType::Trigger)
                    p.defaultValue = Optional<float>(list[i], "default", at, 0.0f);
                c->parameters.push_back(std::move(p));
            }
        }
        if (const auto it = root.find("clips"); it != root.end())
        {
            const json& list = Array(*it, "clips");
            for (std::size_t i = 0; i < list.size(); ++i)
            {
                const std::string at = "clips[" + std::to_string(i) + "]";
                auto clip = ReadClip(list[i], at);
                if (c->FindClip(clip->name)) Fail(at + ".name", "'" + clip->name + "' is there twice");
                c->clips.push_back(std::move(clip));
            }
        }
        // The first Member call on the root: a file whose top level is a list passes the optional
        // lookups above as if empty and is refused here.
        const json& layers = Array(Member(root, "layers", "controller"), "layers");
        if (layers.empty()) Fail("layers", "needs at least one layer");
        for (std::size_t li = 0; li < layers.size(); ++li)
        {
            const std::string at = "layers[" + std::to_string(li) + "]";
            AnimatorLayer layer;
            layer.name = Optional<std::string>(layers[li], "name", at, "Layer " + std::to_string(li));
            layer.defaultWeight = Optional<float>(layers[li], "weight", at, 1.0f);
            const json& states = Array(Member(layers[li], "states", at), at + ".states");
            if (states.empty()) Fail(at + ".states", "needs at least one state");
            for (std::size_t si = 0; si < states.size(); ++si)
            {
                const std::string sat = at + ".states[" + std::to_string(si) + "]";
                AnimatorState s;
                s.name = String(Member(states[si], "name", sat), sat + ".name");
                if (layer.FindState(s.name) >= 0) Fail(sat + ".name", "'" + s.name + "' is there twice");
                const std::string clipName = Optional<std::string>(states[si], "clip", sat, "");
                // A missing or empty clip name leaves the pointer null, which is a valid state. A
                // name that is given must exist.
                if (!clipName.empty())
                {
                    s.clip = c->FindClip(clipName);
                    if (!s.clip) Fail(sat + ".clip", "no clip is named '" + clipName + "'");
                }
                s.speed = Optional<float>(states[si], "speed", sat, 1.0f);
                s.speedParameter = Optional<std::string>(states[si], "speedParameter", sat, "");
                if (!s.speedParameter.empty())
                {
                    // Resolved once, so the speed parameter can be reached by index without a
                    // search. The index counts into the controller's parameters, so reordering or
                    // removing them later would make it point at another one.
                    s.speedParameterIndex = c->FindParameter(s.speedParameter);
                    if (s.speedParameterIndex < 0 ||
                        c->parameters[static_cast<std::size_t>(s.speedParameterIndex)].type !=
                            AnimatorParameterType::Float)
                        Fail(sat + ".speedParameter",
                             "no float parameter is named '" + s.speedParameter + "'");
                }
                layer.states.push_back(std::move(s));
            }
            // Read after the states, since it falls back to the first one's name; the list is
            // known not to be empty.
            layer.defaultState = Optional<std::string>(layers[li], "default", at, layer.states.front().name);
            if (layer.FindState(layer.defaultState) < 0)
                Fail(at + ".default", "no state is named '" + layer.defaultState + "'");
            if (const auto it = layers[li].find("transitions"); it != layers[li].end())
            {
                const json& list = Array(*it, at + ".transitions");
                for (std::size_t ti = 0; ti < list.size(); ++ti)
                {
                    const std::string tat = at + ".transitions[" + std::to_string(ti) + "]";
                    AnimatorTransition t;
                    t.from = Optional<std::string>(list[ti], "from", tat, "");
                    // Looked up once all the layer's states are read, so a transition may name any
                    // of them, wherever it stands. An empty name means any state and skips the
                    // lookup.
                    if (!t.from.empty() && layer.FindState(t.from) < 0)
                        Fail(tat + ".from", "no state is named '" + t.from + "'");
                    t.to = String(Member(list[ti], "to", tat), tat + ".to");
                    if (layer.FindState(t.to) < 0) Fail(tat + ".to", "no state is named '" + t.to + "'");
                    // The key's presence decides, not its value: "exitTime": 0 counts as an exit
                    // time, while without the key the 1 stored below is only a filler.
                    t.hasExitTime = list[ti].contains("exitTime");
                    t.exitTime = Optional<float>(list[ti], "exitTime", tat, 1.0f);
                    // A negative duration becomes 0, a cut without a fade; a missing one becomes
                    // 0.1 seconds.
                    t.duration = std::max(0.0f, Optional<float>(list[ti], "duration", tat, 0.1f));
                    t.canTransitionToSelf = Optional<bool>(list[ti], "toSelf", tat, false);
                    if (const auto cs = list[ti].find("conditions"); cs != list[ti].end())
                    {
                        const json& conds = Array(*cs, tat + ".conditions");
                        for (std::size_t ci = 0; ci < conds.size(); ++ci)
                        {
                            const std::string cat = tat + ".conditions[" + std::to_string(ci) + "]";
                            AnimatorCondition cond;
                            cond.mode = ConditionMode(String(Member(conds[ci], "mode", cat), cat + ".mode"),
                                                      cat + ".mode");
                            cond.parameter = String(Member(conds[ci], "parameter", cat), cat + ".parameter");
                            if (c->FindParameter(cond.parameter) < 0)
                                Fail(cat + ".parameter", "no parameter is named '" + cond.parameter + "'");
                            cond.threshold = Optional<float>(conds[ci], "threshold", cat, 0.0f);
                            t.conditions.push_back(std::move(cond));
                        }
                    }
                    // Refuses a bare {"to": "Run"}, which would say nothing about when to leave
                    // the source state. An empty "conditions" list counts as none.
                    if (!t.hasExitTime && t.conditions.empty())
                        Fail(tat, "a transition needs conditions or an exit time");
                    layer.transitions.push_back(std::move(t));
                }
            }
            c->layers.push_back(std::move(layer));
        }
        return c;
    }
    catch (const ParseError& e)
    {
        error = e.where + ": " + e.what;
        return nullptr;
    }
    catch (const std::exception& e)
    {
        // A check above missed a case: the library's own complaint, never an abort.
        error = std::string("controller: ") + e.what();
        return nullptr;
    }
}

} // namespace engine
