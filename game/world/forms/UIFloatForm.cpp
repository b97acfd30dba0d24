// The floating layer: the joystick goes to the joystick singleton, the carry bar to the world, and the bar
// rides over the character's head.
#include "game/world/forms/UIFloatForm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TransformUtility.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/player/Boss.h"
#include "game/world/player/CarryItemHelper.h"
#include "game/world/player/Joystick.h"
#include "game/world/widgets/CarryProgressBar.h"

namespace Quindle
{

// Connects the floating layer to the world when it opens, then moves the carry bar each frame.
// OnOpen gives the joystick its world and its view before calling Init, and hands the bar to the
// world. OnUpdate shows the bar only while something is carried and converts the character's
// position into canvas units.
void UIFloatForm::OnOpen(const framework::UserData& userData)
{
    UGuiForm::OnOpen(userData);
    if (Joystick* joystick = Joystick::Instance())
    {
        if (World* gm = WorldOf(*this)) joystick->EnterWorld(*gm);
        joystick->joystickUI = joystickUI;
        joystick->Init();
    }
    if (JoystickUI* ui = joystickUI.Get()) ui->Hide();
    if (World* gm = WorldOf(*this)) gm->SetCarryProgressBar(carryBar.Get());
}

void UIFloatForm::OnUpdate(float elapsed, float realElapsed)
{
    UGuiForm::OnUpdate(elapsed, realElapsed);
    engine::ui::RectTransform* rect = carryBarRect.Get();
    World* gm = WorldOf(*this);
    Boss* boss = gm ? gm->boss() : nullptr;
    if (!rect) return;
    CarryItemHelper* carry = boss ? boss->Carry() : nullptr;
    // Shown only while the hands hold something.
    const bool show = carry && carry->resourceCount() > 0;
    // Switched only on a change, not every frame.
    if (rect->GetGameObject().ActiveSelf() != show) rect->GetGameObject().SetActive(show);
    // Past this line boss cannot be null, since show needs its carry helper.
    if (!show) return;
    const engine::Vector2 screen = TransformUtility::WorldToScreenPoint(boss->GetTransform().GetPosition() +
                                                                        engine::Vector3{0, 2.4f, 0});
    const engine::ui::Canvas* canvas = rect->GetGameObject().GetComponentInParent<engine::ui::Canvas>();
    // Screen pixels are divided by the canvas scale: at a factor of 2, x = 600 becomes 300.
    // Without a canvas or a positive scale the factor is 1.
    const float factor = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
    rect->SetAnchoredPosition(screen / factor);
}

} // namespace Quindle
