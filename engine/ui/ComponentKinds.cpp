// The kind cache, keyed by the address of each dynamic type's type information.
#include "engine/ui/ComponentKinds.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace engine::ui
{

std::uint32_t KindsOf(const Component& component)
{
    // A small direct-mapped table in front of the map: a screen has few component types.
    struct Slot
    {
        const std::type_info* type = nullptr;
        std::uint32_t kinds = 0;
    };
    static Slot fast[64];
    static std::unordered_map<const std::type_info*, std::uint32_t> cache;
    const std::type_info* type = &typeid(component);
    Slot& slot = fast[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 63];
    if (slot.type == type) return slot.kinds;
    if (auto it = cache.find(type); it != cache.end())
    {
        slot = {type, it->second};
        return it->second;
    }
    const Component* c = &component;
    std::uint32_t k = 0;
    if (dynamic_cast<const Graphic*>(c)) k |= kKindGraphic;
    if (dynamic_cast<const Canvas*>(c)) k |= kKindCanvas;
    if (dynamic_cast<const CanvasGroup*>(c)) k |= kKindCanvasGroup;
    if (dynamic_cast<const Mask*>(c)) k |= kKindMask;
    if (dynamic_cast<const RectMask2D*>(c)) k |= kKindRectMask;
    if (dynamic_cast<const ILayoutElement*>(c)) k |= kKindLayoutElement;
    if (dynamic_cast<const ILayoutIgnorer*>(c)) k |= kKindLayoutIgnorer;
    if (dynamic_cast<const ILayoutController*>(c)) k |= kKindLayoutController;
    if (dynamic_cast<const ILayoutSelfController*>(c)) k |= kKindLayoutSelfController;
    if (dynamic_cast<const IMeshModifier*>(c)) k |= kKindMeshModifier;
    if (dynamic_cast<const ITextEffect*>(c)) k |= kKindTextEffect;
    if (dynamic_cast<const Text*>(c)) k |= kKindText;
    cache.emplace(type, k);
    slot = {type, k};
    return k;
}

} // namespace engine::ui
