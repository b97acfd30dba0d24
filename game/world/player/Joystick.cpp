// Touches of the world steer the character.
#include "game/world/player/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/EasyInput.h"
#include "game/world/kernel/World.h"
#include "game/world/player/Boss.h"

namespace Quindle
{

namespace
{
Boss* TheBoss(const Joystick& stick)
{
    World* gm = stick.world();
    return gm ? gm->boss() : nullptr;
}
} // namespace

engine::Vector2 JoystickUI::ToCanvas(engine::Vector2 pixels) const
{
    // The canvas's size against the screen's: the joystick's form scales with the screen.
    const engine::ui::RectTransform* rect = rectTransform.Get();
    const engine::ui::Canvas* canvas =
        rect ? rect->GetGameObject().GetComponentInParent<engine::ui::Canvas>() : nullptr;
    const float factor = canvas ? canvas->ScaleFactor() : 1.0f;
    // With a factor of 2, a touch at 300 pixels lands at 150 canvas units. A factor of zero or
    // less leaves the pixels unscaled instead of dividing by it.
    return factor > 0 ? pixels / factor : pixels;
}

void JoystickUI::Show(engine::Vector2 position)
{
    GetGameObject().SetActive(true);
    if (engine::ui::RectTransform* base = rectTransform.Get()) base->SetAnchoredPosition(ToCanvas(position));
    // The last drag may have left the knob off centre, so each press starts it in the middle.
    if (engine::ui::RectTransform* knob = center.Get()) knob->SetAnchoredPosition({});
}

void JoystickUI::Move(engine::Vector2 offset)
{
    engine::ui::RectTransform* base = rectTransform.Get();
    engine::ui::RectTransform* knob = center.Get();
    if (!base || !knob) return;
    engine::Vector2 d = ToCanvas(offset);
    const float r = base->GetSize().x * 0.5f;
    // The knob stops at the circle's edge but keeps its direction: with a base 200 wide, r is 100
    // and an offset of (300, 400), length 500, becomes (60, 80). A base without width does not
    // clamp.
    if (d.Magnitude() > r && r > 0) d = d.Normalized() * r;
    knob->SetAnchoredPosition(d);
}

void JoystickUI::Hide()
{
    GetGameObject().SetActive(false);
}

void Joystick::Init()
{
    if (EasyInput* input = EasyInput::Instance()) input->Register(this);
    canvasScaleFactor = 1;
    mouseDown = false;
}

void Joystick::OnDestroy()
{
    // Existing rather than Instance, so that teardown does not bring an input object to life just
    // to leave it.
    if (EasyInput* input = EasyInput::Existing()) input->UnRegister(this);
}

bool Joystick::CanOperate() const
{
    World* gm = world();
    return joystickUI && gm && gm->gameState() == GameState::Playing;
}

void Joystick::OnMouseDown(engine::Vector2 mousePos)
{
    if (!CanOperate()) return;
    mouseDown = true;
    startMousePos = mousePos;
    if (JoystickUI* ui = joystickUI.Get()) ui->Show(mousePos);
}

void Joystick::OnMouseMove(engine::Vector2 mousePos)
{
    // A press refused by OnMouseDown never sets mouseDown, so its later moves steer nothing even
    // if play starts meanwhile.
    if (!CanOperate() || !mouseDown) return;
    const engine::Vector2 d = mousePos - startMousePos;
    if (JoystickUI* ui = joystickUI.Get()) ui->Move(d);
    // The character gets the raw offset from the first touch, not the knob's clamped one.
    if (Boss* boss = TheBoss(*this)) boss->SetVelocity(d / canvasScaleFactor);
}

void Joystick::OnMouseUp()
{
    if (!CanOperate() || !mouseDown) return;
    mouseDown = false;
    if (JoystickUI* ui = joystickUI.Get()) ui->Hide();
    if (Boss* boss = TheBoss(*this)) boss->SetVelocity({});
}

// Does not ask CanOperate, so it works in any game state. Clearing mouseDown also makes a finger
// that is still down steer nothing until the next press.
void Joystick::StopBossMoving()
{
    mouseDown = false;
    if (JoystickUI* ui = joystickUI.Get()) ui->Hide();
    if (Boss* boss = TheBoss(*this)) boss->SetVelocity({});
}

} // namespace Quindle
