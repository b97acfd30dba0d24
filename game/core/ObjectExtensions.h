// Small edits of scene objects and lists: one axis of a position or scale, clones under a parent that keep
// the template's place, children destroyed, an object found by name, values moved towards a target, and
// colours to and from hex.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

namespace Quindle
{

class ObjectExtensions
{
public:
    // The first element that is the very object, or -1.
    template <typename T> static int IndexOf(const std::vector<T>& array, const T& obj)
    {
        for (std::size_t i = 0; i < array.size(); ++i)
            if (array[i] == obj) return static_cast<int>(i);
        return -1;
    }
    template <typename T>
    static std::vector<int> FindIndexes(const std::vector<T>& list, const std::function<bool(const T&)>& pred)
    {
        std::vector<int> out;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (pred(list[i])) out.push_back(static_cast<int>(i));
        return out;
    }
    template <typename T>
    static T Find(const std::vector<T>& array, const std::function<bool(const T&)>& pred)
    {
        for (const T& e : array)
            if (pred(e)) return e;
        return T{};
    }
    template <typename T>
    static std::vector<T> FindAll(const std::vector<T>& array, const std::function<bool(const T&)>& pred)
    {
        std::vector<T> out;
        for (const T& e : array)
            if (pred(e)) out.push_back(e);
        return out;
    }
    template <typename T> static std::vector<T> CopyList(const std::vector<T>& list) { return list; }

    // A clone of the template at the parent's world position and rotation, made its child there, then given
    // the template's own local scale and position.
    static engine::GameObject* InstantiateUnder(engine::Transform& parent, const engine::GameObject& tmpl);
    static engine::GameObject* InstantiateUnder(engine::GameObject& parent, const engine::GameObject& tmpl)
    {
        return InstantiateUnder(parent.GetTransform(), tmpl);
    }
    static engine::Transform* InstantiateUnder(engine::Transform& parent, const engine::Transform& tmpl);
    static engine::Transform* InstantiateUnder(engine::GameObject& parent, const engine::Transform& tmpl)
    {
        return InstantiateUnder(parent.GetTransform(), tmpl);
    }

    // Every child, taken off its parent first, destroyed at the end of the frame (or at once).
    static void DestroyAllChildren(engine::Transform& trans);
    static void DestroyAllChildrenImmediate(engine::Transform& trans);

    static void SetPositionX(engine::Transform& trans, float value);
    static void SetPositionY(engine::Transform& trans, float value);
    static void SetPositionZ(engine::Transform& trans, float value);
    static void SetLocalPositionX(engine::Transform& trans, float value);
    static void SetLocalPositionY(engine::Transform& trans, float value);
    static void SetLocalPositionZ(engine::Transform& trans, float value);
    static void SetLocalScaleX(engine::Transform& trans, float value);
    static void SetLocalScaleY(engine::Transform& trans, float value);
    static void SetLocalScaleZ(engine::Transform& trans, float value);

    // The object itself or the first below it, inactive ones too, with that name; null for none.
    static engine::GameObject* FindChildByName(engine::GameObject* obj, const std::string& name);

    // val moved towards target by the rate's size times this frame's scaled time, never past it.
    static float MoveTowards(float val, float target, float perSecond);
    static float MoveTowards(float val, float target, float perSecondUp, float perSecondDown);

    // "[RRGGBB]" of the channels times 255, cut to whole numbers.
    static std::string ColorToHex(engine::Color colour);
    // Six hex digits (red, green, blue) as channels over 255, opaque.
    static engine::Color HexToColor(const std::string& hex);

    static void SetParentActive(engine::Transform& trans, bool value);
    static void SetParentActive(engine::Component& component, bool value)
    {
        SetParentActive(component.GetTransform(), value);
    }
};

} // namespace Quindle
