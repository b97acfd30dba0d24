// The paged strip of offers under the level goal dialog: up to three pages, snapped to by drags, with page
// dots. No offer is sold from it yet; its buttons do nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"

namespace engine
{
class GameObject;
namespace ui
{
class RectTransform;
class ScrollRect;
} // namespace ui
} // namespace engine

namespace Quindle
{

class PointUI;
class ScrollContent;

class BottomPageView : public engine::Component
{
public:
    static constexpr float MoveSeconds = 0.2f;

    engine::Ref<ScrollContent> scrollContent;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::ui::RectTransform> scrollRectRT;
    engine::Ref<PointUI> mPointUI;
    engine::Ref<engine::GameObject> mSpecialOffer;
    engine::Ref<engine::GameObject> mVipSubscript;
    engine::Ref<engine::GameObject> mGeniusPack;
    int showCount = 0;
    float horizontalPos = 0;

    // The goal dialog's data arrives: no offer is shown.
    void UpdateInfo();
    void ClickVipPurchase() {}
    void BuySpecialOffer() {}
    void BuyGeniusPackData() {}
    // The page the strip snaps to at the end of a drag from `start` to `now` (scroll positions).
    static void Snap(int showCount, int page, float start, float now, float& target, int& nextPage,
                     bool& moves);

    int Page() const;

protected:
    void Start() override;

private:
    engine::Routine Reset();
    void OnBeginDrag();
    void OnEndDrag();
    void MoveTo(float position, int page);
    engine::Tween m_move;
};

} // namespace Quindle
