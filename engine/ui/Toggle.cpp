// Toggle state changes, group rules and the fade of the mark.
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui
{

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = m_group.Get()) old->UnregisterToggle(*this);
    m_group = group;
    if (group && IsActiveAndEnabled()) group->RegisterToggle(*this);
    // Joining a group while on switches the other members off.
    if (group && m_isOn && IsActiveAndEnabled()) group->NotifyToggleOn(*this);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* g = m_group.Get()) g->RegisterToggle(*this);
    PlayEffect(true);
}

void Toggle::OnDisable()
{
    if (ToggleGroup* g = m_group.Get()) g->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::Set(bool value, bool notify)
{
    if (m_isOn == value) return;
    m_isOn = value;
    ToggleGroup* g = m_group.Get();
    if (g && g->IsActiveAndEnabled() && IsActiveAndEnabled())
    {
        if (m_isOn)
            g->NotifyToggleOn(*this, notify);
        else if (!g->allowSwitchOff && !g->AnyTogglesOn())
        {
            // The last toggle on stays on: nothing changed, so nothing is reported.
            m_isOn = true;
            return;
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (notify) onValueChanged.Invoke(m_isOn);
}

void Toggle::PlayEffect(bool instant)
{
    if (Graphic* mark = graphic.Get())
        mark->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData&)
{
    Press();
}

void Toggle::Press()
{
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

} // namespace engine::ui
