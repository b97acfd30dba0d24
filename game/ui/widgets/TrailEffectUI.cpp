// Flying reward icons.
#include "game/ui/widgets/TrailEffectUI.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
// The centre of a transform in screen pixels (an overlay canvas's world space).
engine::Vector3 ScreenCentre(const engine::Transform& t)
{
    if (const auto* rect = t.GetGameObject().GetComponent<engine::ui::RectTransform>())
    {
        const auto c = rect->GetWorldCorners();
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, 0};
    }
    return t.GetPosition();
}
} // namespace

void TrailEffectUI::Awake()
{
    GameObject* canvas = engine::ui::CreateRootCanvas("TrailEffectUI", 30000);
    canvas->SetLayer(5);
    canvas->GetTransform().SetParent(&GetTransform(), false);
    m_canvas = canvas;
}

void TrailEffectUI::ShowDiamond(engine::Transform* from, engine::Transform* to, int count,
                                std::function<void()> onArrive)
{
    Fly("diamond", from, to, std::clamp(count, 1, 8), FlightSeconds, std::move(onArrive));
}

void TrailEffectUI::ShowCoin(engine::Transform* from, engine::Transform* to, int count,
                             std::function<void()> onArrive)
{
    Fly("coin", from, to, std::clamp(count, 1, 8), FlightSeconds, std::move(onArrive));
}

void TrailEffectUI::ShowLife(engine::Transform* from, engine::Transform* to, float duration,
                             std::function<void()> completion)
{
    Fly("heart", from, to, 1, duration, std::move(completion));
}

void TrailEffectUI::Fly(const char* sprite, engine::Transform* from, engine::Transform* to, int count,
                        float duration, std::function<void()> onArrive)
{
    if (!from || !to || !m_canvas)
    {
        if (onArrive) onArrive();
        return;
    }
    const engine::Vector3 start = ScreenCentre(*from), end = ScreenCentre(*to);
    auto left = std::make_shared<int>(count);
    auto done = std::make_shared<std::function<void()>>(std::move(onArrive));
    ++m_flying;
    const engine::Ref<TrailEffectUI> self(this);
    for (int i = 0; i < count; ++i)
    {
        GameObject& icon = B::Child(*m_canvas, sprite);
        B::Art(icon, "Icon", sprite, B::Centre, {0, 0}, {110, 110},
               [](RoundedBox& b) { b.color = b.bottomColor = Color::FromBytes(120, 220, 255); })
            .raycastTarget = false;
        engine::Transform& t = icon.GetTransform();
        // Each icon fans out a little from the start before it heads for the counter.
        const float spread = (static_cast<float>(i) - (count - 1) * 0.5f) * 40;
        t.SetPosition(start);
        t.SetLocalScale({0.6f, 0.6f, 1});
        engine::Sequence s = engine::Tweens::Sequence();
        s.AppendInterval(IconStagger * static_cast<float>(i))
            .Append(engine::DOScale(t, 1.0f, 0.15f))
            .Join(engine::DOMove(t, {start.x + spread, start.y + 60, 0}, 0.15f))
            .Append(engine::DOMove(t, end, duration).SetEase(engine::Ease::InQuad))
            .Join(engine::DOScale(t, 0.7f, duration))
            .AppendCallback(
                [self, left, done, go = engine::Ref<GameObject>(&icon)]
                {
                    if (go) engine::Destroy(go.Get());
                    if (--*left > 0) return;
                    if (self) --self->m_flying;
                    if (*done) (*done)();
                });
        s.SetTarget(t);
    }
}

} // namespace Quindle
