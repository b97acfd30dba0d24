// Page positions are the normalized scroll positions of each page's left edge: 0 for the first, 1 for the
// last. A single page sits at 0, so the view never divides by a content as wide as itself.
#include "game/ui/effects/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace Quindle
{

void PageView::Start()
{
    ReCalcute();
}

void PageView::Update()
{
    Step(engine::Time::DeltaTime());
}

float PageView::Position() const
{
    const engine::ui::ScrollRect* s = scrollRect.Get();
    return s ? s->GetHorizontalNormalizedPosition() : 0;
}

void PageView::SetPosition(float value)
{
    if (engine::ui::ScrollRect* s = scrollRect.Get()) s->SetHorizontalNormalizedPosition(value);
}

// Can be called again after pages are added or hidden, since the list is rebuilt from empty. When
// the view or the pages can't be found it stays empty, and NearestPage then gives -1.
void PageView::ReCalcute()
{
    scrollRect = GetComponent<engine::ui::ScrollRect>();
    pagePositions.clear();
    engine::ui::ScrollRect* s = scrollRect.Get();
    auto* view = dynamic_cast<engine::ui::RectTransform*>(&GetTransform());
    engine::ui::RectTransform* pages = s && s->content ? s->content.Get() : content.Get();
    if (!view || !pages) return;
    int n = 0;
    // Hidden children get no position, so a page's index is its place among the active children,
    // not its child index.
    for (int i = 0; i < pages->GetChildCount(); ++i)
        if (pages->GetChild(i)->GetGameObject().ActiveInHierarchy()) ++n;
    const engine::Rect viewRect = view->GetRect();
    if (engine::ui::RectTransform* c = content.Get())
    {
        // The width must be set before it is read back below, as the positions are worked out from
        // it.
        c->SetSizeWithCurrentAnchors(0, viewRect.width * static_cast<float>(n));
        c->SetSizeWithCurrentAnchors(1, viewRect.height);
    }
    const float W = (content ? content->GetRect().width : viewRect.width * static_cast<float>(n));
    const float w = viewRect.width;
    for (int j = 0; j < n; ++j)
        pagePositions.push_back(W - w > 0 ? w * static_cast<float>(j) / (W - w) : 0.0f);
}

int PageView::NearestPage(float q) const
{
    if (pagePositions.empty()) return -1;
    int best = 0;
    float bestDistance = std::fabs(pagePositions[0] - q);
    for (std::size_t i = 1; i < pagePositions.size(); ++i)
    {
        const float d = std::fabs(pagePositions[i] - q);
        // Strictly less, so a tie keeps the earlier page: with pages at 0, 0.5 and 1, q = 0.25
        // gives page 0.
        if (d < bestDistance)
        {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

void PageView::OnBeginDrag(engine::ui::PointerEventData&)
{
    // Holds Step off, so a glide still under way does not pull against the finger.
    isDragging = true;
    dragStartPosition = Position();
}

void PageView::OnEndDrag(engine::ui::PointerEventData&)
{
    isDragging = false;
    const float p = Position();
    // Carries the drag on in its own direction: from 0 to 0.2 with a sensitivity of 1 gives 0.4,
    // which picks the page at 0.5, while 0 picks by the release point alone.
    const float q = std::clamp(p + (p - dragStartPosition) * sensitivity, 0.0f, 1.0f);
    const int page = NearestPage(q);
    if (page < 0) return;
    ChangePage(page);
    GetIndex(page);
    targetPosition = pagePositions[static_cast<std::size_t>(page)];
    snapTime = 0;
    isSettled = false;
}

void PageView::Step(float deltaTime)
{
    if (isDragging || isSettled) return;
    snapTime += deltaTime;
    const float t = snapTime * smooting;
    const float now = Position();
    // The share is taken of the distance still left, so the glide speeds up: t = 0.2 and then 0.4
    // leave 80% and then 48% of the way.
    SetPosition(now + (targetPosition - now) * std::min(t, 1.0f));
    if (t >= 1)
    {
        SetPosition(targetPosition);
        isSettled = true;
    }
}

void PageView::pageTo(int index)
{
    if (index < 0 || index >= static_cast<int>(pagePositions.size())) return;
    SetPosition(pagePositions[static_cast<std::size_t>(index)]);
    ChangePage(index);
    GetIndex(index);
}

void PageView::GetIndex(int index)
{
    engine::Transform* list = toggleList.Get();
    if (!list || index < 0 || index >= list->GetChildCount()) return;
    if (auto* toggle = list->GetChild(index)->GetGameObject().GetComponent<engine::ui::Toggle>())
        toggle->SetIsOn(true);
}

void PageView::ChangePage(int index)
{
    if (index == currentPage) return;
    // Stored before the callback, so a handler reads the new page. The initial -1 lets page 0 be
    // reported the first time.
    currentPage = index;
    if (OnPageChanged) OnPageChanged(index);
}

} // namespace Quindle
