// A horizontal scroll view made into pages: every active child of the content is a page as wide as the view;
// a drag's release glides onto the nearest page (projected by `sensitivity`) in 1 / `smooting` seconds, and
// the page's indicator toggle switches on.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui
{
class ScrollRect;
}

namespace Quindle
{

class PageView : public engine::Component,
                 public engine::ui::IBeginDragHandler,
                 public engine::ui::IEndDragHandler
{
public:
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    float targetPosition = 0;
    bool isDragging = false;
    std::vector<float> pagePositions;
    int currentPage = -1;
    std::function<void(int)> OnPageChanged;
    engine::Ref<engine::ui::RectTransform> content;
    bool isSettled = true;
    float smooting = 4;
    float sensitivity = 0;
    float snapTime = 0;
    float dragStartPosition = 0;
    engine::Ref<engine::Transform> toggleList;

    // Reads the pages again and sizes the content to hold them side by side.
    void ReCalcute();
    // Jumps to a page at once (an index outside the pages is ignored).
    void pageTo(int index);
    // Switches on the indicator of a page.
    void GetIndex(int index);
    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;
    // The page nearest to a normalized position (ties go to the lower page); -1 without pages.
    int NearestPage(float position) const;
    // The per-frame glide, with the frame's seconds.
    void Step(float deltaTime);

protected:
    void Start() override;
    void Update() override;

private:
    void ChangePage(int index);
    float Position() const;
    void SetPosition(float value);
};

} // namespace Quindle
