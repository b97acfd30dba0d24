// Turning loading signs.
#include "game/ui/forms/LoadingUI.h"

#include "engine/tween/TweenShortcuts.h"

namespace Quindle
{

// Turns a loading sign without end: Start passes the linked transform, if there is one, to Spin,
// whose even, additive turns join without a jerk.
void LoadingUI::Spin(engine::Transform& t, float seconds)
{
    engine::DOLocalRotate(t, {0, 0, -360}, seconds, engine::RotateMode::LocalAxisAdd)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

void LoadingUI::Start()
{
    BaseDialog::Start();
    if (engine::Transform* t = loading.Get()) Spin(*t, TurnSeconds);
}

} // namespace Quindle
