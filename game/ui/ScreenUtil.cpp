// Top bar scale, widths, corners and the home image.
#include "game/ui/ScreenUtil.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/LayoutElement.h"

namespace Quindle
{

void TopbarScale::Awake()
{
    // Read once, before the first enable, so that enabling again scales from the base and never
    // from an already enlarged bar.
    m_baseScale = GetTransform().GetLocalScale().x;
}

void TopbarScale::OnEnable()
{
    const int w = engine::Screen::Width();
    const int h = engine::Screen::Height();
    engine::Log::Info(std::to_string(w) + " : " + std::to_string(h));
    if (w <= 0 || h <= 0) return;
    // The cast keeps the fraction. At 1080 x 1920, f is about 0.889 and a base of 1 grows to
    // 1.125; at 1080 x 2400 the cap holds f at 1 and the base stays.
    const float f = std::min(static_cast<float>(h) / static_cast<float>(w) * 0.5f, 1.0f);
    const float s = m_baseScale / f;
    GetTransform().SetLocalScale({s, s, s});
}

void ScreenWidthUI::UpdateWidth(float width)
{
    if (auto* element = GetComponent<engine::ui::LayoutElement>()) element->preferredWidth = width;
    // Axis 0 is the horizontal one. Either part may be absent: the width goes to whichever of the
    // two the object has.
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&GetTransform()))
        rect->SetSizeWithCurrentAnchors(0, width);
}

std::array<engine::Vector3, 4> ScreenUtil::GetCorners(const engine::ui::RectTransform& rectTransform, bool)
{
    return rectTransform.GetWorldCorners();
}

void UIHomeSetting::Start()
{
    if (engine::ui::Image* image = homeImg.Get()) image->sprite = android_sprite;
}

} // namespace Quindle
