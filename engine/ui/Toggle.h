// A control that is on or off: a mark graphic shown while on, a value-changed event, and an optional group.
#pragma once

#include "engine/ui/Selectable.h"

namespace engine::ui
{

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler
{
public:
    enum class ToggleTransition
    {
        None, // the mark appears and disappears at once
        Fade,
    };

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    // The mark shown while on (a checkmark, a highlight).
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool GetIsOn() const { return m_isOn; }
    // Changes the state and reports it; in a group, switching one toggle on switches the others off.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* GetGroup() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;
    // Flips the toggle as a tap would (tests, tools, keyboard).
    void Press();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { PlayEffect(true); }

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void PlayEffect(bool instant);

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
};

} // namespace engine::ui
