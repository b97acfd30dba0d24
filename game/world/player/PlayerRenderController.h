// The spinning preview of the character on the skin and vehicle screen, turned by horizontal drags.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Quindle
{

class PlayerRenderController : public engine::Component
{
public:
    float m_MinDragLenth = 10;
    float m_RotateSpeed = 200;
    engine::Quaternion m_FirstQuaternion;
    engine::Vector2 m_Touchpos;
    engine::Vector2 m_CurTouchPos;

    void ResetRotate();
    // One frame of turning while a pointer is on the preview area.
    void TouchRotate();
    void TouchRotate(bool touching, bool moved, engine::Vector2 position, float deltaSeconds);

protected:
    void Awake() override;
    void OnEnable() override { ResetRotate(); }
};

// The preview area over the turntable: pointer down or enter starts the turning, up or exit ends it.
class SkinChoose_PrePlayerController : public engine::Component
{
public:
    bool iscanController = false;
    void OnPointerDown() { iscanController = true; }
    void OnPointerEnter() { iscanController = true; }
    void OnPointerUp() { iscanController = false; }
    void OnPointerExit() { iscanController = false; }

protected:
    void OnEnable() override { iscanController = false; }
    void Update() override;
};

// A patrol point of the overseers.
struct NavPointInfo
{
    engine::Vector3 pos;
    engine::Ref<engine::Transform> conveyorBelt;
    bool isShout = false;
    NavPointInfo(engine::Vector3 p, engine::Transform* belt, bool shout)
        : pos(p), conveyorBelt(belt), isShout(shout)
    {
    }
};

} // namespace Quindle
