// The floating joystick of the idle world: it appears where the finger first touches the world, its knob
// follows the finger within its circle, and the character walks towards the finger's offset at full speed.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/core/ITouchListener.h"
#include "game/core/MonoSingleton.h"
#include "game/world/kernel/WorldMember.h"

namespace engine::ui
{
class RectTransform;
}

namespace Quindle
{

class JoystickUI : public engine::Component
{
public:
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::ui::RectTransform> center;

    void Show(engine::Vector2 position);
    void Move(engine::Vector2 offset);
    void Hide();
    // Screen pixels to canvas units of the joystick's canvas.
    engine::Vector2 ToCanvas(engine::Vector2 pixels) const;
};

// The floating layer hands the joystick the world whose character it walks as it opens.
class Joystick : public MonoSingleton<Joystick>, public ITouchListener, public WorldMember
{
public:
    engine::Ref<JoystickUI> joystickUI;
    engine::Vector2 startMousePos;
    float canvasScaleFactor = 1;
    bool mouseDown = false;

    // The live joystick, without making one.
    static Joystick* Existing() { return HasInstance() ? Instance() : nullptr; }

    void Init();
    void OnMouseDown(engine::Vector2 mousePos) override;
    void OnMouseMove(engine::Vector2 mousePos) override;
    void OnMouseUp() override;
    void OnMouseClick() override {}
    void StopBossMoving();
    bool CanOperate() const;

protected:
    void OnDestroy() override;
};

} // namespace Quindle
