// What a component is to the UI (graphic, mask, layout element...), worked out once per component type.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine
{
class Component;
class GameObject;
class Transform;
} // namespace engine

namespace engine::ui
{

class ILayoutElement;
class ILayoutIgnorer;
class ILayoutController;
class IMeshModifier;
class ITextEffect;

// Per-frame walks test these bits instead of casting every component of every object: a cast per
// component per frame is what a busy screen would otherwise spend most of its time on.
enum ComponentKind : std::uint32_t
{
    kKindGraphic = 1u << 0,
    kKindCanvas = 1u << 1,
    kKindCanvasGroup = 1u << 2,
    kKindMask = 1u << 3,
    kKindRectMask = 1u << 4,
    kKindLayoutElement = 1u << 5,
    kKindLayoutIgnorer = 1u << 6,
    kKindLayoutController = 1u << 7,
    kKindLayoutSelfController = 1u << 8,
    kKindMeshModifier = 1u << 9,
    kKindTextEffect = 1u << 10,
    kKindText = 1u << 11,
    kKindRectTransform = 1u << 12,
    kKindCanvasScaler = 1u << 13,
};

// The kinds of a component's own (most derived) type.
std::uint32_t KindsOf(const Component& component);

// The first of an object's components with all of the given kinds, or null: what GetComponent<T>() finds
// for the type behind those kinds, without a cast per component.
Component* FirstOfKind(const GameObject& go, std::uint32_t kinds);
template <typename T> T* FirstOfKind(const GameObject& go, std::uint32_t kinds)
{
    return static_cast<T*>(FirstOfKind(go, kinds));
}

class RectTransform;
// The transform as a rect transform, or null when it is a plain one.
RectTransform* AsRectTransform(Transform& transform);
const RectTransform* AsRectTransform(const Transform& transform);

// The component seen through one of the UI's interfaces, or null when its type has none. The place of
// each interface inside an object of a given type is found once, so this costs no cast.
ILayoutElement* AsLayoutElement(Component& component);
ILayoutIgnorer* AsLayoutIgnorer(Component& component);
ILayoutController* AsLayoutController(Component& component);
IMeshModifier* AsMeshModifier(Component& component);
ITextEffect* AsTextEffect(Component& component);

} // namespace engine::ui
