// The kind cache, keyed by the address of each dynamic type's type information.
#include "engine/ui/ComponentKinds.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui
{

namespace
{
// Indexes into TypeInfo::offset; `kInterfaces` is the array's length and has to stay last.
enum Interface
{
    kElement,
    kIgnorer,
    kController,
    kModifier,
    kEffect,
    kInterfaces,
};

// An offset of 0 can mean either no such interface or one at the very start of the object, so the
// bit in `kinds` has to be tested before an offset is used.
struct TypeInfo
{
    std::uint32_t kinds = 0;
    // Byte distance from the component to each interface inside an object of this type.
    std::ptrdiff_t offset[kInterfaces] = {};
};

// Sets `bit` in `kinds` as a side effect when the cast succeeds. The distance holds for every
// object of the same most derived type, which is why one object can answer for all: an interface
// found 64 bytes in is 64 bytes in for each of them.
template <typename I> std::ptrdiff_t OffsetOf(const Component* c, std::uint32_t& kinds, std::uint32_t bit)
{
    const I* i = dynamic_cast<const I*>(c);
    if (!i) return 0;
    kinds |= bit;
    return reinterpret_cast<const char*>(i) - reinterpret_cast<const char*>(c);
}

// Looks in the slot table, then in the map, and runs the casts only for a type met for the first
// time. The casts also succeed for derived classes, so a subclass carries its base's bits.
const TypeInfo& InfoOf(const Component& component)
{
    // A direct-mapped table in front of the map, roomy enough that the types a frame asks about seldom
    // share a slot.
    struct Slot
    {
        const std::type_info* type = nullptr;
        const TypeInfo* info = nullptr;
    };
    static Slot fast[256];
    static std::unordered_map<const std::type_info*, TypeInfo> cache;
    const std::type_info* type = &typeid(component);
    // Drops the low four address bits and keeps the next eight: 0x5010 goes to slot 1. Types that
    // share a slot replace each other there, but the pointer comparison tells them apart and the
    // map keeps both.
    Slot& slot = fast[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 255];
    if (slot.type == type) return *slot.info;
    auto it = cache.find(type);
    if (it == cache.end())
    {
        const Component* c = &component;
        TypeInfo t;
        if (dynamic_cast<const Graphic*>(c)) t.kinds |= kKindGraphic;
        if (dynamic_cast<const Canvas*>(c)) t.kinds |= kKindCanvas;
        if (dynamic_cast<const CanvasGroup*>(c)) t.kinds |= kKindCanvasGroup;
        if (dynamic_cast<const Mask*>(c)) t.kinds |= kKindMask;
        if (dynamic_cast<const RectMask2D*>(c)) t.kinds |= kKindRectMask;
        if (dynamic_cast<const ILayoutSelfController*>(c)) t.kinds |= kKindLayoutSelfController;
        if (dynamic_cast<const Text*>(c)) t.kinds |= kKindText;
        if (dynamic_cast<const RectTransform*>(c)) t.kinds |= kKindRectTransform;
        if (dynamic_cast<const CanvasScaler*>(c)) t.kinds |= kKindCanvasScaler;
        t.offset[kElement] = OffsetOf<ILayoutElement>(c, t.kinds, kKindLayoutElement);
        t.offset[kIgnorer] = OffsetOf<ILayoutIgnorer>(c, t.kinds, kKindLayoutIgnorer);
        t.offset[kController] = OffsetOf<ILayoutController>(c, t.kinds, kKindLayoutController);
        t.offset[kModifier] = OffsetOf<IMeshModifier>(c, t.kinds, kKindMeshModifier);
        t.offset[kEffect] = OffsetOf<ITextEffect>(c, t.kinds, kKindTextEffect);
        it = cache.emplace(type, t).first; // node addresses stay put as the map grows
    }
    slot = {type, &it->second};
    return it->second;
}

// `bit` and `which` must name the same interface, since the offset is applied with no further
// check of the type.
template <typename I> I* Through(Component& c, std::uint32_t bit, Interface which)
{
    const TypeInfo& t = InfoOf(c);
    if (!(t.kinds & bit)) return nullptr;
    return reinterpret_cast<I*>(reinterpret_cast<char*>(&c) + t.offset[which]);
}
} // namespace

std::uint32_t KindsOf(const Component& component)
{
    return InfoOf(component).kinds;
}

// All requested bits must be on one component; they are not gathered across the object. Passing 0
// would match the first component.
Component* FirstOfKind(const GameObject& go, std::uint32_t kinds)
{
    for (const auto& c : go.Components())
        if ((KindsOf(*c) & kinds) == kinds) return c.get();
    return nullptr;
}

// The bit was set by a dynamic_cast on this same type, so the static_cast here is valid.
RectTransform* AsRectTransform(Transform& t)
{
    return (KindsOf(t) & kKindRectTransform) ? static_cast<RectTransform*>(&t) : nullptr;
}
const RectTransform* AsRectTransform(const Transform& t)
{
    return (KindsOf(t) & kKindRectTransform) ? static_cast<const RectTransform*>(&t) : nullptr;
}

ILayoutElement* AsLayoutElement(Component& c)
{
    return Through<ILayoutElement>(c, kKindLayoutElement, kElement);
}
ILayoutIgnorer* AsLayoutIgnorer(Component& c)
{
    return Through<ILayoutIgnorer>(c, kKindLayoutIgnorer, kIgnorer);
}
ILayoutController* AsLayoutController(Component& c)
{
    return Through<ILayoutController>(c, kKindLayoutController, kController);
}
IMeshModifier* AsMeshModifier(Component& c)
{
    return Through<IMeshModifier>(c, kKindMeshModifier, kModifier);
}
ITextEffect* AsTextEffect(Component& c)
{
    return Through<ITextEffect>(c, kKindTextEffect, kEffect);
}

} // namespace engine::ui
