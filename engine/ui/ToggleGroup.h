// Keeps at most one toggle of a set on (exactly one unless switching off is allowed).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui
{

class Toggle;

class ToggleGroup : public Component
{
public:
    // Whether tapping the toggle that is on may leave the group with none on.
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Switches every other member off (reporting it if asked).
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // With switching off forbidden and none on, switches the first member on.
    void EnsureValidState();
    const std::vector<Ref<Toggle>>& Toggles() const { return m_toggles; }

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    bool IsMember(const Toggle& toggle) const;
    std::vector<Ref<Toggle>> m_toggles;
};

} // namespace engine::ui
