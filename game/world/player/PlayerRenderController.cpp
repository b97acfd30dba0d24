// The preview turntable.
#include "game/world/player/PlayerRenderController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"

namespace Quindle
{

void PlayerRenderController::Awake()
{
    // The pose at wake-up is what ResetRotate returns to, however far the player has turned the
    // model.
    m_FirstQuaternion = GetTransform().GetLocalRotation();
}

void PlayerRenderController::ResetRotate()
{
    GetTransform().SetLocalRotation(m_FirstQuaternion);
}

void PlayerRenderController::TouchRotate()
{
    if (engine::Input::TouchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    // A resting finger counts like a new press: it moves the reference point to where it rests, so
    // the next drag must again pass the minimum length.
    if (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Stationary)
        TouchRotate(true, false, touch.position, engine::Time::DeltaTime());
    else if (touch.phase == engine::TouchPhase::Moved)
        TouchRotate(true, true, touch.position, engine::Time::DeltaTime());
}

void PlayerRenderController::TouchRotate(bool touching, bool moved, engine::Vector2 position,
                                         float deltaSeconds)
{
    if (!touching) return;
    if (!moved)
    {
        m_Touchpos = position;
        return;
    }
    m_CurTouchPos = position;
    // The reference point stays put while the finger moves, so the side it is on sets the
    // direction and time sets the amount, not the distance dragged. With a minimum of 10 and a
    // press at 200, x = 185 turns one way, 215 the other and 205 not at all.
    if (m_CurTouchPos.x < m_Touchpos.x - m_MinDragLenth)
        GetTransform().Rotate({0, m_RotateSpeed * deltaSeconds, 0});
    else if (m_CurTouchPos.x > m_Touchpos.x + m_MinDragLenth)
        GetTransform().Rotate({0, -m_RotateSpeed * deltaSeconds, 0});
}

void SkinChoose_PrePlayerController::Update()
{
    if (!iscanController) return;
    World* gm = WorldOf(*this);
    if (!gm || !gm->chooseSkinRenderPoint) return;
    // The turntable sits on the world's render point rather than on this object; if it has none,
    // the touch is ignored.
    if (auto* turntable = gm->chooseSkinRenderPoint->GetGameObject().GetComponent<PlayerRenderController>())
        turntable->TouchRotate();
}

} // namespace Quindle
