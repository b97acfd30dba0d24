// The floating layer over the idle world (form 10997): the joystick and the character's carry bar.
#pragma once

#include "engine/core/Object.h"
#include "game/ui/UGuiForm.h"

namespace engine::ui
{
class RectTransform;
}

namespace Quindle
{

class CarryProgressBar;
class JoystickUI;

class UIFloatForm : public UGuiForm
{
public:
    static void BuildLayout(engine::GameObject& root);

    engine::Ref<JoystickUI> joystickUI;
    engine::Ref<CarryProgressBar> carryBar;
    engine::Ref<engine::ui::RectTransform> carryBarRect;

protected:
    void OnOpen(const framework::UserData& userData) override;
    void OnUpdate(float elapsed, float realElapsed) override;
};

} // namespace Quindle
