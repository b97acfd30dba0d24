// Axis edits, clones under a parent, children destroyed, names, rates and hex colours.
#include "game/core/ObjectExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Template.h"
#include "engine/time/Time.h"

namespace Quindle
{
namespace
{
// The one-axis edits below: the vector with that axis replaced.
engine::Vector3 WithAxis(engine::Vector3 v, float engine::Vector3::*axis, float value)
{
    // The vector arrives by value, so only this copy changes; the caller must hand the result back
    // to a setter for the edit to take effect.
    v.*axis = value;
    return v;
}
} // namespace

// The position and rotation taken from the parent apply before the parenting, and the template's
// local scale and position go on last, so they replace whatever the earlier steps left in those
// two. The template's rotation is not copied over in the same way.
engine::GameObject* ObjectExtensions::InstantiateUnder(engine::Transform& parent,
                                                       const engine::GameObject& tmpl)
{
    engine::GameObject* clone = engine::Instantiate(tmpl, nullptr);
    if (!clone) return nullptr;
    engine::Transform& t = clone->GetTransform();
    t.SetPosition(parent.GetPosition());
    t.SetRotation(parent.GetRotation());
    t.SetParent(&parent, true);
    t.SetLocalScale(tmpl.GetTransform().GetLocalScale());
    t.SetLocalPosition(tmpl.GetTransform().GetLocalPosition());
    return clone;
}

// Goes through the object form above, so both place the clone alike, and a failed clone comes back
// as null here too.
engine::Transform* ObjectExtensions::InstantiateUnder(engine::Transform& parent,
                                                      const engine::Transform& tmpl)
{
    engine::GameObject* clone = InstantiateUnder(parent, tmpl.GetGameObject());
    return clone ? &clone->GetTransform() : nullptr;
}

namespace
{
// A snapshot of the direct children only. The destroy loops detach as they go, which shifts the
// child indices: with children A, B and C, detaching A at index 0 moves B there, and a live loop
// going on to index 1 would skip B.
std::vector<engine::GameObject*> Children(engine::Transform& trans)
{
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < trans.GetChildCount(); ++i)
        children.push_back(&trans.GetChild(i)->GetGameObject());
    return children;
}
} // namespace

void ObjectExtensions::DestroyAllChildren(engine::Transform& trans)
{
    for (engine::GameObject* child : Children(trans))
    {
        // Destruction waits for the end of the frame, so without this step the child would still
        // be counted under the parent until then.
        child->GetTransform().SetParent(nullptr, true);
        engine::Destroy(child);
    }
}

void ObjectExtensions::DestroyAllChildrenImmediate(engine::Transform& trans)
{
    for (engine::GameObject* child : Children(trans))
    {
        child->GetTransform().SetParent(nullptr, true);
        engine::DestroyImmediate(child);
    }
}

void ObjectExtensions::SetPositionX(engine::Transform& trans, float value)
{
    trans.SetPosition(WithAxis(trans.GetPosition(), &engine::Vector3::x, value));
}

void ObjectExtensions::SetPositionY(engine::Transform& trans, float value)
{
    trans.SetPosition(WithAxis(trans.GetPosition(), &engine::Vector3::y, value));
}

void ObjectExtensions::SetPositionZ(engine::Transform& trans, float value)
{
    trans.SetPosition(WithAxis(trans.GetPosition(), &engine::Vector3::z, value));
}

void ObjectExtensions::SetLocalPositionX(engine::Transform& trans, float value)
{
    trans.SetLocalPosition(WithAxis(trans.GetLocalPosition(), &engine::Vector3::x, value));
}

void ObjectExtensions::SetLocalPositionY(engine::Transform& trans, float value)
{
    trans.SetLocalPosition(WithAxis(trans.GetLocalPosition(), &engine::Vector3::y, value));
}

void ObjectExtensions::SetLocalPositionZ(engine::Transform& trans, float value)
{
    trans.SetLocalPosition(WithAxis(trans.GetLocalPosition(), &engine::Vector3::z, value));
}

void ObjectExtensions::SetLocalScaleX(engine::Transform& trans, float value)
{
    trans.SetLocalScale(WithAxis(trans.GetLocalScale(), &engine::Vector3::x, value));
}

void ObjectExtensions::SetLocalScaleY(engine::Transform& trans, float value)
{
    trans.SetLocalScale(WithAxis(trans.GetLocalScale(), &engine::Vector3::y, value));
}

void ObjectExtensions::SetLocalScaleZ(engine::Transform& trans, float value)
{
    trans.SetLocalScale(WithAxis(trans.GetLocalScale(), &engine::Vector3::z, value));
}

// Depth first, each object tested before its children. A match deep under the first child
// therefore wins over a direct second child of the same name.
engine::GameObject* ObjectExtensions::FindChildByName(engine::GameObject* obj, const std::string& name)
{
    if (!obj) return nullptr;
    if (obj->GetName() == name) return obj;
    engine::Transform& t = obj->GetTransform();
    for (int i = 0; i < t.GetChildCount(); ++i)
        if (engine::GameObject* found = FindChildByName(&t.GetChild(i)->GetGameObject(), name)) return found;
    return nullptr;
}

float ObjectExtensions::MoveTowards(float val, float target, float perSecond)
{
    return MoveTowards(val, target, perSecond, perSecond);
}

float ObjectExtensions::MoveTowards(float val, float target, float perSecondUp, float perSecondDown)
{
    const float dt = engine::Time::DeltaTime();
    // The rate's sign is dropped, so direction comes from the comparison alone. With a rate of 5
    // and a frame of 0.5 s, 2 moves towards 10 as 4.5, while 9 would reach 11.5 and is held at 10.
    if (val < target) return std::min(val + std::fabs(perSecondUp) * dt, target);
    if (val > target) return std::max(val - std::fabs(perSecondDown) * dt, target);
    return val;
}

std::string ObjectExtensions::ColorToHex(engine::Color colour)
{
    // Clamping keeps each channel within two hex digits. The cast cuts rather than rounds: 0.5
    // gives 127.5, then 127, written 7F. Alpha is not written.
    const auto channel = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    char text[16];
    std::snprintf(text, sizeof text, "[%02X%02X%02X]", channel(colour.r), channel(colour.g),
                  channel(colour.b));
    return text;
}

engine::Color ObjectExtensions::HexToColor(const std::string& hex)
{
    // Reads up to two digits from the given index: "80" is 8 * 16 + 0 = 128, about 0.502. A
    // character that is no hex digit counts as 0 but still takes its place, and the text has to
    // begin with the red digits. Past the end nothing is added, so an empty text gives opaque
    // black and a lone "F" gives red 15, not 240.
    const auto pair = [&hex](std::size_t at) -> float
    {
        int v = 0;
        for (std::size_t i = at; i < at + 2 && i < hex.size(); ++i)
        {
            const char c = hex[i];
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : 0;
            v = v * 16 + d;
        }
        return static_cast<float>(v) / 255.0f;
    };
    return {pair(0), pair(2), pair(4), 1};
}

void ObjectExtensions::SetParentActive(engine::Transform& trans, bool value)
{
    // Switches the whole parent object, so siblings are affected as well; a transform without a
    // parent is left as it is.
    if (engine::Transform* parent = trans.GetParent()) parent->GetGameObject().SetActive(value);
}

} // namespace Quindle
