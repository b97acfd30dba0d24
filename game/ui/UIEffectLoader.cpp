// Loading of effects into forms.
#include "game/ui/UIEffectLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/core/Constant.h"
#include "game/ui/UIAssets.h"
#include "game/ui/UIEffectDepth.h"

namespace Quindle
{

namespace
{
// Instantiates an effect under this object, moves its whole hierarchy to the layer from FXLayerId
// and attaches the component that sorts its renderers. Awake triggers it, and after a failed load
// LoadEffect can be called again, because Loaded is set only once an instance exists.
void SetLayerRecursively(engine::GameObject& go, int layer)
{
    go.SetLayer(layer);
    engine::Transform& t = go.GetTransform();
    for (int i = 0; i < t.GetChildCount(); ++i)
        SetLayerRecursively(t.GetChild(i)->GetGameObject(), layer);
}
} // namespace

void UIEffectLoader::LoadEffect()
{
    if (Loaded) return;
    auto tmpl = UIAssets::LoadTemplateSync(EffectAssetId);
    if (!tmpl) return;
    engine::GameObject* effect = engine::Instantiate(tmpl, &GetTransform());
    if (!effect) return;
    EffectTrans = &effect->GetTransform();
    Loaded = true;
    SetLayerRecursively(*effect, Constant::Layer::FXLayerId());
    auto& depth = effect->AddComponent<UIEffectDepth>();
    // Set before AutoSorting, which subtracts it from each authored order.
    depth.m_ManualDepth = m_ManualDepth;
    depth.AutoSorting();
    EffectDepth = &depth;
}

} // namespace Quindle
