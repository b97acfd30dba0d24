// Interactive controls: interactable state, colour-tint or sprite-swap transitions; buttons with click
// listeners.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene2d/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui
{

// Declares the shared base of controls that react to a pointer, plus a button that adds a click
// event. Flags set by pointer events, by code and by canvas groups together give the current
// State, and the Transition decides how the graphic shows it. Subclasses that override the
// lifecycle or pointer methods need to call the base versions, which keep these flags and the look
// up to date.
class Graphic;

struct ColorBlock
{
    Color normalColor = Color::white();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color selectedColor = Color::FromBytes(245, 245, 245);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler
{
public:
    enum class Transition
    {
        None,
        ColorTint,
        SpriteSwap,
        Animation,
    };
    enum class State
    {
        Normal,
        Highlighted,
        Pressed,
        Selected,
        Disabled,
    };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // In a sprite swap, an empty one falls back to the normal sprite.
    SpritePtr highlightedSprite, pressedSprite, disabledSprite;
    // When empty, Awake takes a Graphic from this object.
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    // The control's own switch only; IsInteractable also needs the canvas groups to allow it.
    bool GetInteractable() const { return m_interactable; }
    void SetInteractable(bool value);
    State CurrentState() const;

    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void OnPointerEnter(PointerEventData&) override;
    void OnPointerExit(PointerEventData&) override;

protected:
    void Awake() override;
    void OnEnable() override { ApplyState(true); }
    void OnDisable() override;
    void Update() override;
    void ApplyState(bool instant);

private:
    bool m_interactable = true;
    bool m_pressed = false;
    bool m_hovered = false;
    State m_shownState = State::Normal;
    SpritePtr m_normalSprite;
    // The groups' answer as of the last Update, so a change above takes effect at the next one.
    bool m_groupInteractable = true;
    CanvasGroupChain m_groups;
};

class Button : public Selectable, public IPointerClickHandler
{
public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& data) override;
    // Clicks as a tap would (tests, tools, keyboard).
    void Press();
};

} // namespace engine::ui
