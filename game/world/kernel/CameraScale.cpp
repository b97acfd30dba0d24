// The world camera's zoom by event.
#include "game/world/kernel/CameraScale.h"

#include "engine/core/GameObject.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/event/EventManager.h"
#include "game/core/GameEntry.h"

namespace Quindle
{

// Carries zoom requests to the camera as events and plays them as tweens of its orthographic size.
// The two factories make the events; the component listens while enabled, and Handle turns each
// event into a ChangeScale call. A reset goes back to the size read in Awake.
std::unique_ptr<CameraScaleEvent> CameraScaleEvent::ChangeScale(float size, float time)
{
    auto e = std::make_unique<CameraScaleEvent>();
    e->IsChangeScale = true;
    e->ChangeScaleSize = size;
    e->ChangeScaleTime = time;
    return e;
}

std::unique_ptr<CameraScaleEvent> CameraScaleEvent::ResetScale()
{
    // The defaults already mean a reset: IsChangeScale is false, so size and time are not read.
    return std::make_unique<CameraScaleEvent>();
}

void CameraScale::Awake()
{
    m_Camera = GetComponent<engine::Camera>();
    if (engine::Camera* c = m_Camera.Get()) m_InitSize = c->orthographicSize;
}

void CameraScale::OnEnable()
{
    // The flag keeps the result of Subscribe, so OnDisable unsubscribes only what was really
    // subscribed.
    if (framework::EventManager* events = GameEntry::Event(); events && !m_subscribed)
        m_subscribed = events->Subscribe(CameraScaleEvent::EventId(), {this, &CameraScale::OnEvent});
}

void CameraScale::OnDisable()
{
    if (framework::EventManager* events = GameEntry::Event(); events && m_subscribed)
        events->Unsubscribe(CameraScaleEvent::EventId(), {this, &CameraScale::OnEvent});
    m_subscribed = false;
}

void CameraScale::OnEvent(const void*, const framework::GameEventArgs& e)
{
    if (const auto* scale = dynamic_cast<const CameraScaleEvent*>(&e)) Handle(*scale);
}

void CameraScale::Handle(const CameraScaleEvent& e)
{
    if (e.IsChangeScale)
        ChangeScale(e.ChangeScaleSize, e.ChangeScaleTime);
    else
        ChangeScale(m_InitSize, m_RestTime);
}

void CameraScale::ChangeScale(float scale, float time)
{
    engine::Camera* camera = m_Camera.Get();
    if (!camera) return;
    // The tween's functions run after this call has returned, so they hold a Ref and test it each
    // time in case the camera is gone.
    engine::Ref<engine::Camera> ref(camera);
    engine::Tweens::To<float>([ref] { return ref ? ref->orthographicSize : 0.0f; },
                              [ref](float v)
                              {
                                  if (ref) ref->orthographicSize = v;
                              },
                              scale, time)
        .SetTarget(*camera)
        .OnComplete(
            [ref, scale]
            {
                // Sets the exact size at the end. If a one-second zoom to 7 and a half-second
                // reset start together, the camera ends at 7.
                if (ref) ref->orthographicSize = scale;
            });
}

} // namespace Quindle
