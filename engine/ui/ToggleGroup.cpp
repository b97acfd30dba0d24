// Toggle group membership and its exclusivity.
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui
{

// Keeps the member list and enforces exclusivity together with Toggle. Toggles register when
// enabled and leave when disabled; Toggle::Set calls NotifyToggleOn after switching on, and asks
// AnyTogglesOn before it accepts a switch-off.
bool ToggleGroup::IsMember(const Toggle& toggle) const
{
    return std::any_of(m_toggles.begin(), m_toggles.end(),
                       [&](const Ref<Toggle>& t) { return t.Get() == &toggle; });
}

void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    // Emptied references are dropped here, and the membership test keeps a repeated registration
    // from adding a duplicate.
    std::erase_if(m_toggles, [](const Ref<Toggle>& t) { return !t; });
    if (!IsMember(toggle)) m_toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle)
{
    std::erase_if(m_toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback)
{
    if (!IsMember(toggle)) return;
    // Copied: listeners of the toggles switched off may change the membership.
    const std::vector<Ref<Toggle>> members = m_toggles;
    for (const Ref<Toggle>& t : members)
    {
        Toggle* other = t.Get();
        if (!other || other == &toggle || !other->m_isOn) continue;
        // Written directly because Toggle::Set would apply the group's rules again while the
        // switch is still in progress.
        other->m_isOn = false;
        other->PlayEffect(other->toggleTransition == Toggle::ToggleTransition::None);
        if (sendCallback) other->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(m_toggles.begin(), m_toggles.end(),
                       [](const Ref<Toggle>& t) { return t && t->GetIsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& t : m_toggles)
        if (t && t->GetIsOn()) on.push_back(t.Get());
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const
{
    for (const Ref<Toggle>& t : m_toggles)
        if (t && t->GetIsOn()) return t.Get();
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    const bool old = allowSwitchOff;
    // Without this, Toggle::Set would turn the last lit toggle back on. The old value returns only
    // after the loop, so listeners called meanwhile see switching off as allowed.
    allowSwitchOff = true;
    const std::vector<Ref<Toggle>> members = m_toggles;
    for (const Ref<Toggle>& t : members)
        if (Toggle* toggle = t.Get())
        {
            if (sendCallback)
                toggle->SetIsOn(false);
            else
                toggle->SetIsOnWithoutNotify(false);
        }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState()
{
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (const Ref<Toggle>& t : m_toggles)
        if (Toggle* toggle = t.Get())
        {
            toggle->SetIsOn(true);
            // Leaving at once also matters because listeners run by SetIsOn may have changed the
            // list being iterated.
            return;
        }
}

} // namespace engine::ui
