// The offer strip's paging.
#include "game/ui/widgets/BottomPageView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/widgets/PointUI.h"
#include "game/ui/widgets/ScrollContent.h"

namespace Quindle
{

// Makes a scrolling strip of offers stop on whole pages. Start hooks the scroll content's drag
// events: the drag's beginning stores the scroll position, and its end lets Snap compare that with
// the current one and MoveTo slide to the chosen stop. The current page is kept only by the dots,
// so they must be updated with every move.
void BottomPageView::Start()
{
    StartRoutine(Reset());
    if (ScrollContent* content = scrollContent.Get())
    {
        // The callbacks hold a Ref rather than the bare pointer, so a drag reported after the view
        // is gone does nothing.
        engine::Ref<BottomPageView> self(this);
        content->beginDragAction = [self]
        {
            if (BottomPageView* view = self.Get()) view->OnBeginDrag();
        };
        content->endDragAction = [self](ScrollContent::SwipeDirection, ScrollContent::SwipeDirection)
        {
            if (BottomPageView* view = self.Get()) view->OnEndDrag();
        };
    }
}

engine::Routine BottomPageView::Reset()
{
    co_await engine::WaitForSeconds(0.5);
    if (engine::ui::ScrollRect* s = scrollRect.Get()) s->SetHorizontalNormalizedPosition(0);
    if (PointUI* dots = mPointUI.Get()) dots->UpdatePos(0);
}

void BottomPageView::UpdateInfo()
{
    showCount = 0;
    for (const auto* offer : {&mGeniusPack, &mSpecialOffer, &mVipSubscript})
        if (engine::GameObject* go = offer->Get()) go->SetActive(false);
    if (PointUI* dots = mPointUI.Get()) dots->UpdateNum(0);
}

int BottomPageView::Page() const
{
    const PointUI* dots = mPointUI.Get();
    // Without dots the page always reads as 0.
    return dots ? dots->curPos : 0;
}

void BottomPageView::OnBeginDrag()
{
    if (engine::ui::ScrollRect* s = scrollRect.Get()) horizontalPos = s->GetHorizontalNormalizedPosition();
}

void BottomPageView::Snap(int count, int page, float start, float now, float& target, int& nextPage,
                          bool& moves)
{
    // Only the direction counts, not the distance; an unmoved strip counts as forward.
    const bool back = now < start;
    moves = true;
    if (count == 2)
    {
        target = back ? 0.0f : 1.0f;
        nextPage = back ? 0 : 1;
        return;
    }
    if (count == 1)
    {
        nextPage = 0;
        moves = false;
        return;
    }
    // Three pages stop at 0, 0.5 and 1. From page 1, a drag from 0.5 to 0.62 goes to 1 and page 2,
    // and one from 0.5 to 0.4 goes to 0 and page 0.
    switch (page)
    {
    case 0:
        target = back ? 0.0f : 0.5f, nextPage = back ? 0 : 1;
        return;
    case 1:
        target = back ? 0.0f : 1.0f, nextPage = back ? 0 : 2;
        return;
    case 2:
        target = back ? 0.5f : 1.0f, nextPage = back ? 1 : 2;
        return;
    default:
        moves = false, nextPage = page;
        return;
    }
}

void BottomPageView::OnEndDrag()
{
    engine::ui::ScrollRect* s = scrollRect.Get();
    if (!s) return;
    float target = 0;
    int page = Page();
    bool moves = false;
    Snap(showCount, Page(), horizontalPos, s->GetHorizontalNormalizedPosition(), target, page, moves);
    if (moves)
        MoveTo(target, page);
    else if (PointUI* dots = mPointUI.Get())
        dots->UpdatePos(page);
}

void BottomPageView::MoveTo(float position, int page)
{
    engine::ui::ScrollRect* s = scrollRect.Get();
    if (!s) return;
    // Ends the slide still running, or two tweens would set the same scroll position.
    m_move.Kill();
    engine::Ref<engine::ui::ScrollRect> ref(s);
    m_move = engine::Tweens::To<float>([ref] { return ref ? ref->GetHorizontalNormalizedPosition() : 0.0f; },
                                       [ref](float v)
                                       {
                                           if (ref) ref->SetHorizontalNormalizedPosition(v);
                                       },
                                       position, MoveSeconds);
    // The dots change at once, not when the slide ends, so a drag begun during the slide already
    // counts from the new page.
    if (PointUI* dots = mPointUI.Get()) dots->UpdatePos(page);
}

} // namespace Quindle
