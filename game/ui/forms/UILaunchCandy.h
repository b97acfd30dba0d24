// The screen that covers a switch between the idle world and a match-3 level.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/ui/UGuiForm.h"

namespace Quindle
{

// Form 10049: the screen that covers a switch between the idle world and a match-3 level.
class UILaunchCandy : public UGuiForm
{
public:
    // Builds the form's template under `root`: the objects, their look and the links to this component.
    static void BuildLayout(engine::GameObject& root);
    engine::Ref<engine::Transform> loading;

protected:
    void Start() override;
};

} // namespace Quindle
