// The page-stack manager's object and canvases.
#include "game/ui/PageStack.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

namespace Quindle
{

namespace
{
void PageCanvas(engine::GameObject& uiRoot, const char* name, int sortingOrder)
{
    engine::GameObject* canvas = engine::ui::CreateUIObject(name, &uiRoot.GetTransform());
    canvas->SetLayer(5);
    engine::ui::RectOf(canvas).Stretch();
    auto& order = canvas->AddComponent<engine::ui::Canvas>();
    order.overrideSorting = true;
    order.sortingOrder = sortingOrder;
}
} // namespace

PageStack& PageStack::Create(engine::GameObject& uiRoot)
{
    // The canvases first: pages find them by name as they are registered.
    PageCanvas(uiRoot, ViewCanvasName, ViewSortingOrder);
    PageCanvas(uiRoot, DialogCanvasName, DialogSortingOrder);
    engine::GameObject* holder = engine::ui::CreateUIObject(ObjectName, &uiRoot.GetTransform());
    return holder->AddComponent<PageStack>();
}

} // namespace Quindle
