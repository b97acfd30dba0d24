// Canvas registry and scaling, and the combined state of canvas groups.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyEpoch.h"
#include "engine/input/Input.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::ui
{

namespace
{
// The list is a function-local static, so it is built at first use whatever the order in which
// other files' statics start.
std::vector<Canvas*>& Registry()
{
    static std::vector<Canvas*> all;
    return all;
}
} // namespace

// This is the live list, not a copy: enabling or disabling a canvas while walking it invalidates
// the iterators.
const std::vector<Canvas*>& Canvas::All()
{
    return Registry();
}
void Canvas::OnEnable()
{
    Registry().push_back(this);
    UISystem::Invalidate();
}
void Canvas::OnDisable()
{
    std::erase(Registry(), this);
    UISystem::Invalidate();
}

void Canvas::LearnPlace() const
{
    // The epochs are compared first, so `m_above` is dereferenced only while no component has come
    // or gone since it was stored.
    if (m_placeHierarchy == HierarchyEpoch() && m_placeComponents == GameObject::ComponentsEpoch() &&
        !m_disabledAbove && (!m_above || m_above->IsEnabled()))
        return;
    m_above = nullptr;
    m_disabledAbove = false;
    for (Transform* t = GetTransform().GetParent(); t; t = t->GetParent())
        if (auto* c = FirstOfKind<Canvas>(t->GetGameObject(), kKindCanvas))
        {
            if (c->IsEnabled())
            {
                m_above = c;
                break;
            }
            // Remembered only for canvases passed on the way to the first enabled one. With a
            // disabled parent and an enabled grandparent, the grandparent is kept but the walk
            // repeats at each call, because enabling the parent moves neither epoch.
            m_disabledAbove = true;
        }
    m_besideScaler = FirstOfKind(GetGameObject(), kKindCanvasScaler) != nullptr;
    m_placeHierarchy = HierarchyEpoch();
    m_placeComponents = GameObject::ComponentsEpoch();
}

bool Canvas::IsRootCanvas() const
{
    LearnPlace();
    return m_above == nullptr;
}

// Climbs until a canvas overrides sorting or is a root. A plain canvas under an overriding one of
// order 5, itself under a root of order 0, sorts with 5. The IsRootCanvas call also refreshes
// `m_above`, so it must come before the recursion.
const Canvas& Canvas::SortingCanvas() const
{
    // The canvas above that makes this one nested is the first enabled one up the chain.
    if (overrideSorting || IsRootCanvas()) return *this;
    return m_above->SortingCanvas();
}

RectTransform* Canvas::GetRectTransform() const
{
    return AsRectTransform(GetTransform());
}

void Canvas::LateUpdate()
{
    // A root canvas without a scaler covers the screen at scale 1.
    // The scaler on the object is a look at its own components; whether it is a root walks its parents.
    LearnPlace();
    // A scaler on the same object writes the same transform properties in Apply, so the two must
    // not both run.
    if (m_besideScaler || m_above) return;
    if (RectTransform* rt = GetRectTransform())
    {
        const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        rt->SetLocalScale({1, 1, 1});
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta(screen);
        rt->SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    }
}

// Blends the two ratios as powers of two. For a reference of 1080x1920 and a screen of 2160x1920,
// w = 1 and h = 0, so match 0.5 gives 2^0.5, about 1.41, where a plain average would give 1.5. A
// reference without a positive size falls back to 1.
float CanvasScaler::ComputeScale(Vector2 screen, Vector2 reference, float match)
{
    if (reference.x <= 0 || reference.y <= 0) return 1;
    const float w = std::log2(screen.x / reference.x);
    const float h = std::log2(screen.y / reference.y);
    const float m = std::clamp(match, 0.0f, 1.0f);
    return std::pow(2.0f, w + (h - w) * m);
}

void CanvasScaler::Apply()
{
    Canvas* canvas = FirstOfKind<Canvas>(GetGameObject(), kKindCanvas);
    RectTransform* rt = AsRectTransform(GetTransform());
    if (!canvas || !rt || !canvas->IsRootCanvas()) return;
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // The scale stays while the screen and the settings do: the logarithms are worked out once.
    if (screen != m_scaledScreen || referenceResolution != m_scaledReference ||
        matchWidthOrHeight != m_scaledMatch)
    {
        m_scale = ComputeScale(screen);
        m_scaledScreen = screen;
        m_scaledReference = referenceResolution;
        m_scaledMatch = matchWidthOrHeight;
    }
    const float s = m_scale;
    canvas->SetScaleFactor(s);
    // The size is divided by the scale that the transform multiplies back: a 2160x3840 screen at
    // scale 2 gets a box of 1080x1920 units.
    const Vector2 size{screen.x / s, screen.y / s};
    // While nothing changes, these comparisons leave scale, anchors, pivot and position unwritten.
    if (rt->GetLocalScale() != Vector3{s, s, 1}) rt->SetLocalScale({s, s, 1});
    if (rt->GetAnchorMin() != Vector2{0.5f, 0.5f} || rt->GetAnchorMax() != Vector2{0.5f, 0.5f})
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (rt->GetPivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    const Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0};
    if (rt->GetLocalPosition() != centre) rt->SetLocalPosition(centre);
}

// Multiplies from the object itself upwards: 0.5 inside 0.8 gives 0.4. A group that ignores its
// parents still counts its own alpha before the walk stops. A disabled group is skipped whole,
// including its ignore flag.
float CanvasGroup::AlphaOf(const GameObject& go)
{
    float a = 1;
    for (const Transform* t = &go.GetTransform(); t; t = t->GetParent())
        if (auto* g = FirstOfKind<CanvasGroup>(t->GetGameObject(), kKindCanvasGroup);
            g && g->IsActiveAndEnabled())
        {
            a *= g->alpha;
            if (g->ignoreParentGroups) break;
        }
    return a;
}

bool CanvasGroup::InteractableOf(const GameObject& go)
{
    for (const Transform* t = &go.GetTransform(); t; t = t->GetParent())
        if (auto* g = FirstOfKind<CanvasGroup>(t->GetGameObject(), kKindCanvasGroup);
            g && g->IsActiveAndEnabled())
        {
            // Tested before the ignore flag, so a group that cuts off its parents can still lock
            // its own subtree.
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    return true;
}

// The cache does not record which object it was built for, so one chain must be asked about the
// same object each time. Disabled groups are listed too, since enabling one moves neither epoch.
const std::vector<CanvasGroup*>& CanvasGroupChain::Groups(const GameObject& go)
{
    if (m_hierarchyEpoch == HierarchyEpoch() && m_groupEpoch == CanvasGroup::Epoch()) return m_groups;
    m_groups.clear();
    for (const Transform* t = &go.GetTransform(); t; t = t->GetParent())
        if (auto* g = FirstOfKind<CanvasGroup>(t->GetGameObject(), kKindCanvasGroup)) m_groups.push_back(g);
    m_hierarchyEpoch = HierarchyEpoch();
    m_groupEpoch = CanvasGroup::Epoch();
    return m_groups;
}

// Must give the same answer as CanvasGroup::InteractableOf; a change to the rule belongs in both.
bool CanvasGroupChain::Interactable(const GameObject& go)
{
    for (const CanvasGroup* g : Groups(go))
        if (g->IsActiveAndEnabled())
        {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    return true;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& go)
{
    for (const Transform* t = &go.GetTransform(); t; t = t->GetParent())
        if (auto* g = FirstOfKind<CanvasGroup>(t->GetGameObject(), kKindCanvasGroup);
            g && g->IsActiveAndEnabled())
        {
            if (!g->blocksRaycasts) return false;
            if (g->ignoreParentGroups) break;
        }
    return true;
}

} // namespace engine::ui
