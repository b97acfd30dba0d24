// The feature hint panels.
#include "game/guides/hints/FeatureHintPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
// Builds the small hint panels in code and grows them in. CreateUnder makes a child for the
// template id it knows and lets that panel's BuildLayout fill it; both layouts go through
// BuildParts, which adds the mask before the box. Building a panel does not start its growth: that
// takes a call to Show.
constexpr TextId InfiniteStackText{59606}, TransportText{59607};
}

void FeatureHintPanel::Show()
{
    engine::Transform& t = GetTransform();
    // A growth still running from an earlier Show would go on setting the scale beside the new
    // one, so it ends first.
    m_grow.Kill();
    t.SetLocalScale({0, 0, 0});
    m_grow = engine::DOScale(t, 1, GrowSeconds).SetTarget(t);
}

void FeatureHintPanel::HideMask()
{
    if (engine::GameObject* mask = m_MaskObj.Get()) mask->SetActive(false);
}

FeatureHintPanel* FeatureHintPanel::CreateUnder(int assetId, engine::GameObject& parent)
{
    // The transport hint has no template id and is reached through its own BuildLayout.
    if (assetId != InfiniteStackGuideUI::AssetId) return nullptr;
    engine::GameObject& go = B::Child(parent, "InfiniteStackGuideUI");
    InfiniteStackGuideUI::BuildLayout(go);
    return go.GetComponent<InfiniteStackGuideUI>();
}

void FeatureHintPanel::BuildParts(engine::GameObject& root, FeatureHintPanel& panel, const char* icon,
                                  TextId text)
{
    B::Fill(root);
    engine::GameObject& mask = B::Child(root, "Mask");
    B::Fill(mask);
    mask.AddComponent<engine::ui::Image>().color = Color(0, 0, 0, 0.6f);
    // HideMask works on this object. The box is a sibling of the mask, not its child, so it stays
    // when the mask goes.
    panel.m_MaskObj = &mask;
    RoundedBox& box = B::Box(root, "Panel", B::Centre, {0, 80}, {860, 620}, FormStyle::PanelTop,
                             FormStyle::PanelBottom, 48);
    box.borderWidth = 6;
    box.borderColor = FormStyle::PanelEdge;
    panel.iconImage = &B::Picture(box.GetGameObject(), "Icon", icon, B::Top, {0, -190}, {300, 300});
    engine::ui::Text& label = B::Label(box.GetGameObject(), "Text", text, 48, FormStyle::Ink,
                                       TextAnchor::MiddleCenter, B::Bottom, {0, 130}, {780, 200});
    // Long text may shrink to fit the box, but not below size 24.
    label.resizeTextForBestFit = true;
    label.resizeTextMinSize = 24;
}

void InfiniteStackGuideUI::BuildLayout(engine::GameObject& root)
{
    root.SetName("InfiniteStackGuideUI");
    BuildParts(root, root.AddComponent<InfiniteStackGuideUI>(), "cash_box", InfiniteStackText);
}

void TransportGuideUI::BuildLayout(engine::GameObject& root)
{
    root.SetName("TransportGuideUI");
    BuildParts(root, root.AddComponent<TransportGuideUI>(), "car_1", TransportText);
}

} // namespace Quindle
