// Click listeners, click pass-through and world-transparent graphics.
#include "game/ui/UGUIEventListener.h"

#include "engine/ui/Graphic.h"
#include "game/ui/EasyInput.h"

namespace Quindle
{

void UGUIEventListener::OnPointerClick(engine::ui::PointerEventData&)
{
    if (onClick) onClick(GetGameObject());
}

namespace
{
// A click handed on reaches handlers that may hand it on again; only the first one does, so two
// pass-throughs over each other cannot bounce a click between them for ever.
bool g_passing = false;
} // namespace

void UITouchPenetrate::OnPointerClick(engine::ui::PointerEventData& eventData)
{
    if (g_passing) return;
    const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    if (!events) return;
    const auto hits = events->RaycastAll(eventData.position);
    const engine::GameObject* current = eventData.pointerCurrentRaycast.Get();
    g_passing = true;
    for (const auto& hit : hits)
    {
        if (hit.gameObject == current) continue;
        const engine::Ref<engine::GameObject> target(hit.gameObject);
        for (engine::ui::IPointerClickHandler* handler :
             hit.gameObject->GetComponents<engine::ui::IPointerClickHandler>())
        {
            auto* component = dynamic_cast<engine::Component*>(handler);
            if (!target) break;
            if (component && component->IsActiveAndEnabled()) handler->OnPointerClick(eventData);
        }
        if (PenetrateOneLayer) break;
    }
    g_passing = false;
}

void UIIgnoreRaycase::Start()
{
    EasyInput* input = EasyInput::Instance();
    if (!input) return;
    for (engine::ui::Graphic* g : GetGameObject().GetComponentsInChildren<engine::ui::Graphic>(true))
    {
        input->AddIgnoreUI(&g->GetGameObject());
        m_registered.emplace_back(&g->GetGameObject());
    }
}

void UIIgnoreRaycase::OnDestroy()
{
    EasyInput* input = EasyInput::Existing();
    if (!input) return;
    for (auto& go : m_registered)
        if (go) input->RemoveIgnoreUI(go.Get());
    m_registered.clear();
}

} // namespace Quindle
