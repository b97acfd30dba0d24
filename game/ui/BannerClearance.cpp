// The banner's strip and the rects that keep clear of it.
#include "game/ui/BannerClearance.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/RectTransform.h"

namespace Quindle
{

namespace
{
// A slot of its own: the screens stand below the services whose banner they clear, which set it as they
// start.
std::function<float()>& Source()
{
    static std::function<float()> source;
    return source;
}
} // namespace

void BannerClearance::SetSource(std::function<float()> pixels)
{
    Source() = std::move(pixels);
}

float BannerClearance::Pixels()
{
    const float pixels = Source() ? Source()() : 0.0f;
    return pixels > 0 ? pixels : 0.0f;
}

float BannerClearance::CanvasUnits(float scaleFactor)
{
    return scaleFactor > 0 ? Pixels() / scaleFactor : 0.0f;
}

namespace
{
// Stretches the rect over its parent, its foot `footInset` banner strips up from the parent's foot, and
// `bleed` units past its other edges.
void StretchAboveFoot(engine::Transform& transform, float footInset, float bleed)
{
    // Called every frame: the kinds of the components are looked up, not cast.
    auto* rect = engine::ui::AsRectTransform(transform);
    if (!rect) return;
    // The scale of the root canvas above: its units are the ones the rect is laid out in.
    float scale = 1;
    for (engine::Transform* t = transform.GetParent(); t; t = t->GetParent())
        if (const auto* canvas =
                engine::ui::FirstOfKind<engine::ui::Canvas>(t->GetGameObject(), engine::ui::kKindCanvas);
            canvas && canvas->IsEnabled() && canvas->IsRootCanvas())
        {
            scale = canvas->ScaleFactor();
            break;
        }
    const float inset = footInset * BannerClearance::CanvasUnits(scale);
    if (rect->GetAnchorMin() != engine::Vector2{0, 0}) rect->SetAnchorMin({0, 0});
    if (rect->GetAnchorMax() != engine::Vector2{1, 1}) rect->SetAnchorMax({1, 1});
    const engine::Vector2 min{-bleed, inset - bleed}, max{bleed, bleed};
    if (rect->GetOffsetMin() != min) rect->SetOffsetMin(min);
    if (rect->GetOffsetMax() != max) rect->SetOffsetMax(max);
}
} // namespace

void KeepClearOfBanner::Apply()
{
    StretchAboveFoot(GetTransform(), 1, 0);
}

void CoverBannerStrip::Apply()
{
    StretchAboveFoot(GetTransform(), -1, ScreenBleed);
}

} // namespace Quindle
