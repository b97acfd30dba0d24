// Selectable states and their transitions; button clicks.
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::ui
{

// Derives one visual state from the pressed, hovered and interactable flags and shows it on the
// target graphic as a tint or a sprite. Pointer events, SetInteractable and the group check in
// Update change a flag and then call ApplyState, which skips a state already shown unless told to
// be instant. Awake has to run before a sprite swap, as it stores the sprite to return to.
void Selectable::Awake()
{
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    if (auto* img = dynamic_cast<Image*>(targetGraphic.Get())) m_normalSprite = img->sprite;
}

bool Selectable::IsInteractable() const
{
    return m_interactable && m_groupInteractable;
}

void Selectable::SetInteractable(bool value)
{
    if (m_interactable == value) return;
    m_interactable = value;
    // A press held while switching off is dropped, or the control would show as pressed when
    // switched on again.
    if (!value) m_pressed = false;
    ApplyState(false);
}

Selectable::State Selectable::CurrentState() const
{
    // The order is the priority: a disabled control under a held finger still shows as disabled.
    if (!IsInteractable()) return State::Disabled;
    if (m_pressed) return State::Pressed;
    if (m_hovered) return State::Highlighted;
    return State::Normal;
}

void Selectable::OnDisable()
{
    m_pressed = m_hovered = false;
    ApplyState(true);
}

void Selectable::Update()
{
    // Canvas groups can switch interaction off from above at any time.
    const bool group = m_groups.Interactable(GetGameObject());
    if (group != m_groupInteractable)
    {
        m_groupInteractable = group;
        ApplyState(false);
    }
}

void Selectable::ApplyState(bool instant)
{
    const State s = CurrentState();
    // Instant calls go on even for the same state, so enabling paints a control whose m_shownState
    // is already Normal.
    if (s == m_shownState && !instant) return;
    m_shownState = s;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    switch (transition)
    {
    case Transition::ColorTint:
    {
        Color c = s == State::Disabled      ? colors.disabledColor
                  : s == State::Pressed     ? colors.pressedColor
                  : s == State::Highlighted ? colors.highlightedColor
                                            : colors.normalColor;
        g->CrossFadeColor(c * colors.colorMultiplier, instant ? 0 : colors.fadeDuration, true);
        break;
    }
    case Transition::SpriteSwap:
        if (auto* img = dynamic_cast<Image*>(g))
        {
            SpritePtr sp = s == State::Disabled      ? disabledSprite
                           : s == State::Pressed     ? pressedSprite
                           : s == State::Highlighted ? highlightedSprite
                                                     : nullptr;
            // States without a sprite of their own, Normal included, show the one stored in Awake.
            img->sprite = sp ? sp : m_normalSprite;
        }
        break;
    default:
        break;
    }
}

void Selectable::OnPointerDown(PointerEventData&)
{
    if (!IsInteractable()) return;
    m_pressed = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData&)
{
    // Not tied to IsInteractable, so a release clears the press even while the control is off.
    m_pressed = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    m_hovered = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&)
{
    m_hovered = false;
    ApplyState(false);
}

void Button::OnPointerClick(PointerEventData&)
{
    Press();
}

void Button::Press()
{
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

} // namespace engine::ui
