// The loading popup: a sign that keeps turning while something loads.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

// Form 10014.
class LoadingUI : public BaseDialog
{
public:
    // Builds the form's template under `root`: the objects, their look and the links to this component.
    static void BuildLayout(engine::GameObject& root);
    static constexpr float TurnSeconds = 5.0f;

    engine::Ref<engine::Transform> loading;

    // Turns `t` by -360 degrees about the view axis every `seconds`, linearly, for ever.
    static void Spin(engine::Transform& t, float seconds);

protected:
    // One turn of -360 degrees about the view axis every 5 s, added to the current rotation, for ever.
    void Start() override;
};

} // namespace Quindle
