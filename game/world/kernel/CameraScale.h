// Screens that zoom the world camera in while they are open ask for it with an event; the camera's own
// component animates the orthographic size there and back.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/event/GameEventArgs.h"

namespace engine
{
class Camera;
}

namespace Quindle
{

class CameraScaleEvent : public framework::GameEventArgsOf<CameraScaleEvent>
{
public:
    void Clear() override
    {
        IsChangeScale = false;
        ChangeScaleSize = 0;
        ChangeScaleTime = 0;
    }

    bool IsChangeScale = false; // a zoom to a size, or a reset
    float ChangeScaleSize = 0;
    float ChangeScaleTime = 0;

    static std::unique_ptr<CameraScaleEvent> ChangeScale(float size, float time);
    static std::unique_ptr<CameraScaleEvent> ResetScale();
};

class CameraScale : public engine::Component
{
public:
    float m_InitSize = 10;
    float m_RestTime = 0.5f;

    // Tweens the camera's size; a new request does not stop a running one (the last to end wins).
    void ChangeScale(float scale, float time);
    void Handle(const CameraScaleEvent& e);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEvent(const void* sender, const framework::GameEventArgs& e);
    engine::Ref<engine::Camera> m_Camera;
    bool m_subscribed = false;
};

} // namespace Quindle
