// Layout passes (sizes bottom-up, placement top-down) and the per-frame check of which layouts changed.
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui
{

namespace
{
struct Entry
{
    Component* controller;
    std::uint64_t key;
    bool dirty;
};

std::vector<Entry>& Registry()
{
    static std::vector<Entry> entries;
    return entries;
}

std::uint64_t g_rebuilds = 0;

bool IsGroup(std::uint32_t kinds)
{
    return (kinds & kKindLayoutController) && !(kinds & kKindLayoutSelfController);
}

bool HasEnabledGroup(const GameObject& go)
{
    for (const auto& c : go.Components())
        if (IsGroup(KindsOf(*c)) && c->IsActiveAndEnabled()) return true;
    return false;
}

// The layout keys of an object's elements. On a controller's own object a group stands in with its
// settings only: its children are in the controller's key already.
std::uint64_t ElementsKey(const GameObject& go, bool ownObject)
{
    std::uint64_t k = 0x454cull;
    for (const auto& c : go.Components())
    {
        const std::uint32_t kinds = KindsOf(*c);
        if (!(kinds & (kKindLayoutElement | kKindLayoutIgnorer | kKindLayoutController)) ||
            !c->IsActiveAndEnabled())
            continue;
        if (ownObject && (kinds & kKindLayoutController))
        {
            k = HashCombine(k, AsLayoutController(*c)->SettingsKey());
            continue;
        }
        if (kinds & kKindLayoutElement) k = HashCombine(k, AsLayoutElement(*c)->LayoutInputKey());
        if (kinds & kKindLayoutIgnorer)
            k = HashCombine(k, static_cast<std::uint64_t>(AsLayoutIgnorer(*c)->IgnoreLayout()));
    }
    return k;
}

// While changes are looked for, each box's children are keyed once, however many controllers ask.
bool g_memoActive = false;
std::unordered_map<const RectTransform*, std::uint64_t>& ChildrenMemo()
{
    static std::unordered_map<const RectTransform*, std::uint64_t> memo;
    return memo;
}

// Sizes first: children before parents, but only below groups, which are what read children's sizes.
void Calculate(RectTransform& rect, int axis)
{
    GameObject& go = rect.GetGameObject();
    if (!go.ActiveInHierarchy()) return;
    if (HasEnabledGroup(go))
        for (int i = 0; i < rect.GetChildCount(); ++i)
            if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) Calculate(*child, axis);
    for (const auto& c : go.Components())
        if (auto* e = AsLayoutElement(*c); e && c->IsActiveAndEnabled())
        {
            if (axis == 0)
                e->CalculateLayoutInputHorizontal();
            else
                e->CalculateLayoutInputVertical();
        }
}

// Then placement: parents before children, fitters before groups on the same object.
void Control(RectTransform& rect, int axis, std::vector<Component*>& visited)
{
    GameObject& go = rect.GetGameObject();
    if (!go.ActiveInHierarchy()) return;
    bool any = false;
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& c : go.Components())
        {
            const std::uint32_t kinds = KindsOf(*c);
            if (!(kinds & kKindLayoutController) || !c->IsActiveAndEnabled()) continue;
            if (((kinds & kKindLayoutSelfController) != 0) != (pass == 0)) continue;
            auto* ctl = AsLayoutController(*c);
            any = true;
            if (axis == 0)
                ctl->SetLayoutHorizontal();
            else
                ctl->SetLayoutVertical();
            if (axis == 1) visited.push_back(c.get());
        }
    if (!any) return;
    for (int i = 0; i < rect.GetChildCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) Control(*child, axis, visited);
}

void Rebuild(RectTransform& root, std::vector<Component*>& visited)
{
    ++g_rebuilds;
    Calculate(root, 0);
    Control(root, 0, visited);
    Calculate(root, 1);
    Control(root, 1, visited);
}

// The top of the chain of groups a controller sits in: a group's size depends on its children's.
RectTransform* LayoutRoot(Component& c)
{
    auto* rect = dynamic_cast<RectTransform*>(&c.GetTransform());
    if (!rect) return nullptr;
    while (auto* parent = dynamic_cast<RectTransform*>(rect->GetParent()))
    {
        if (!HasEnabledGroup(parent->GetGameObject())) break;
        rect = parent;
    }
    return rect;
}

int Depth(const Transform* t)
{
    int d = 0;
    for (; t; t = t->GetParent())
        ++d;
    return d;
}
} // namespace

void LayoutRebuilder::Register(Component& controller)
{
    for (const Entry& e : Registry())
        if (e.controller == &controller) return;
    Registry().push_back({&controller, 0, true});
}

void LayoutRebuilder::Unregister(Component& controller)
{
    std::erase_if(Registry(), [&](const Entry& e) { return e.controller == &controller; });
}

std::uint64_t LayoutRebuilder::RebuildCount()
{
    return g_rebuilds;
}

std::uint64_t LayoutRebuilder::ChildrenKey(const RectTransform& rect)
{
    if (g_memoActive)
        if (auto it = ChildrenMemo().find(&rect); it != ChildrenMemo().end()) return it->second;
    const int n = rect.GetChildCount();
    std::uint64_t k = HashCombine(0x4348ull, static_cast<std::uint64_t>(n));
    for (int i = 0; i < n; ++i)
    {
        const Transform* child = rect.GetChild(i);
        const GameObject& go = child->GetGameObject();
        const bool active = go.ActiveInHierarchy();
        k = HashCombine(k, static_cast<std::uint64_t>(active));
        if (!active) continue;
        if (auto* crt = dynamic_cast<const RectTransform*>(child))
        {
            // The box of a child in the group (its pivot and size delta); its anchors and position are the
            // group's to set.
            k = HashCombine(k, static_cast<std::uint64_t>(crt->LayoutVersion()));
        }
        k = HashCombine(k, ElementsKey(go, false));
    }
    if (g_memoActive) ChildrenMemo()[&rect] = k;
    return k;
}

std::uint64_t LayoutRebuilder::StateKey(const Component& controller)
{
    std::uint64_t k = 0x534bull;
    if (auto* ctl = dynamic_cast<const ILayoutController*>(&controller))
        k = HashCombine(k, ctl->SettingsKey());
    const auto* rect = dynamic_cast<const RectTransform*>(&controller.GetTransform());
    if (!rect) return k;
    k = HashCombine(k, static_cast<std::uint64_t>(rect->LayoutVersion()));
    k = HashCombine(k, ElementsKey(controller.GetGameObject(), true));
    return HashCombine(k, ChildrenKey(*rect));
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot)
{
    std::vector<Component*> visited;
    Rebuild(layoutRoot, visited);
    for (Entry& e : Registry())
        if (std::find(visited.begin(), visited.end(), e.controller) != visited.end())
        {
            e.key = StateKey(*e.controller);
            e.dirty = false;
        }
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect)
{
    // The nearest controller at or above the box is the one whose result depends on it.
    for (Transform* t = &rect; t; t = t->GetParent())
    {
        bool found = false;
        for (Entry& e : Registry())
            if (&e.controller->GetTransform() == t)
            {
                e.dirty = true;
                found = true;
            }
        if (found) return;
    }
}

void LayoutRebuilder::RebuildDirty()
{
    auto& registry = Registry();
    if (registry.empty()) return;
    std::vector<RectTransform*> roots;
    std::vector<Component*> visited;
    // A rebuild can change boxes another layout watches; a few passes settle chains of those.
    for (int pass = 0; pass < 4; ++pass)
    {
        roots.clear();
        ChildrenMemo().clear();
        g_memoActive = true;
        for (Entry& e : registry)
        {
            if (!e.controller->IsActiveAndEnabled()) continue;
            if (!e.dirty && StateKey(*e.controller) == e.key) continue;
            e.dirty = true;
            if (RectTransform* root = LayoutRoot(*e.controller))
                if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
        }
        g_memoActive = false;
        if (roots.empty()) return;
        std::sort(roots.begin(), roots.end(),
                  [](const RectTransform* a, const RectTransform* b) { return Depth(a) < Depth(b); });
        visited.clear();
        for (RectTransform* root : roots)
            Rebuild(*root, visited);
        // Only the controllers that ran take their new key; the others are checked again.
        for (Entry& e : registry)
        {
            if (!e.dirty) continue;
            if (std::find(visited.begin(), visited.end(), e.controller) == visited.end()) continue;
            e.key = StateKey(*e.controller);
            e.dirty = false;
        }
    }
}

} // namespace engine::ui
