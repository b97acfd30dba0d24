// Grey material, the group's members and the watch on a button.
#include "game/ui/effects/UIGray.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ModifiedShadow.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Quindle
{

// Greys pictures by giving them one shared material and ungreys them by setting it to null.
// Control runs downwards: GrayWhenDisabled polls its button every late update and tells the group
// only of a change, the group passes the state to the members and outlines it holds, and each
// UIGray walks its own object tree. Collect has to run before the group's SetGray, which loops
// over nothing but the collected lists.
const engine::MaterialPtr& UIGray::GrayMaterial()
{
    static engine::MaterialPtr material;
    if (!material) material = std::make_shared<engine::Material>(engine::ui::Graphic::GrayMaterialName);
    return material;
}

void UIGray::SetIsGray(bool value)
{
    // The comparison is with the recorded state, which a direct SetGray call leaves alone.
    if (value == isGray) return;
    isGray = value;
    SetGray(value);
}

void UIGray::SetGray(bool gray)
{
    std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& go)
    {
        // An inactive object ends the walk for its whole subtree, so pictures below it keep the
        // material they have.
        if (!go.ActiveInHierarchy()) return;
        for (const auto& c : go.Components())
            if (auto* g = dynamic_cast<engine::ui::Graphic*>(c.get());
                g && !dynamic_cast<engine::ui::Text*>(g))
                g->material = gray ? GrayMaterial() : nullptr;
        engine::Transform& t = go.GetTransform();
        for (int i = 0; i < t.GetChildCount(); ++i)
            visit(t.GetChild(i)->GetGameObject());
    };
    visit(GetGameObject());
}

void UIGrayGroup::Awake()
{
    Collect();
}

void UIGrayGroup::Collect()
{
    // Emptying the lists lets Collect run again without duplicates. Each outline and its colour
    // are added together, so index i means the same outline in both. Call it while the group is
    // not grey, because the colours read here are the ones SetGray(false) puts back.
    grays.clear();
    texts.clear();
    textsOutlineColor.clear();
    std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& go)
    {
        for (const auto& c : go.Components())
        {
            if (auto* g = dynamic_cast<UIGray*>(c.get())) grays.emplace_back(g);
            if (auto* o = dynamic_cast<engine::ui::Outline8*>(c.get()))
            {
                texts.emplace_back(o);
                textsOutlineColor.push_back(o->GetEffectColor());
            }
        }
        engine::Transform& t = go.GetTransform();
        for (int i = 0; i < t.GetChildCount(); ++i)
            visit(t.GetChild(i)->GetGameObject());
    };
    visit(GetGameObject());
}

void UIGrayGroup::SetGray(bool gray)
{
    isGray = gray;
    for (const auto& ref : grays)
        if (UIGray* g = ref.Get(); g && g->isGray != gray)
        {
            g->isGray = gray;
            g->SetGray(gray);
        }
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (engine::ui::Outline8* o = texts[i].Get())
            o->SetEffectColor(gray ? GrayOutline : textsOutlineColor[i]);
}

void GrayWhenDisabled::Start()
{
    if (!button) button = GetComponent<engine::ui::Selectable>();
    if (!group) group = GetComponent<UIGrayGroup>();
}

void GrayWhenDisabled::LateUpdate()
{
    const engine::ui::Selectable* b = button.Get();
    UIGrayGroup* g = group.Get();
    if (!b || !g) return;
    const int gray = b->IsInteractable() ? 0 : 1;
    // m_shown starts at -1, which matches neither 0 nor 1, so the first pass with both links set
    // applies the state even to an enabled button.
    if (gray == m_shown) return;
    m_shown = gray;
    g->SetGray(gray == 1);
}

} // namespace Quindle
