// The preview box.
#include "game/meta/props/forms/PropsPreview.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Affine.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace Quindle
{

// Draws the stage's objects a second time, into this box on the screen. It takes the main camera's
// view, moves it onto the stage, scales it so that the box's height shows worldHeight units, and
// draws the stage's subtree clipped to the box. Nothing is drawn without an active stage, a main
// camera and a box at least one pixel wide and high.
void PropsPreview::Draw(engine::render::RenderBackend& backend, const engine::ui::DrawContext& context)
{
    engine::Transform* shown = stage.Get();
    const engine::Camera* camera = engine::Camera::Main();
    engine::ui::RectTransform* rect = GetRectTransform();
    if (!shown || !shown->GetGameObject().ActiveInHierarchy() || !camera || !rect) return;
    // The box on the screen (y up), and in frame pixels (y down) for the backends.
    const auto corners = rect->GetWorldCorners();
    const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
    const float bottom = std::min(corners[0].y, corners[2].y), top = std::max(corners[0].y, corners[2].y);
    const float height = top - bottom;
    if (height < 1 || right - left < 1) return;
    const float screenHeight = static_cast<float>(context.screenHeight);

    // The world camera's way of looking, moved onto the stage and scaled to the box.
    engine::CameraView view = camera->View();
    view.position = shown->GetPosition();
    // A box 640 pixels high showing 3.2 units gives 0.005 units a pixel, or 200 pixels a unit. The
    // height check above keeps this from dividing by zero.
    view.unitsPerPixel = worldHeight / height;
    const engine::Affine toView =
        engine::Affine::FromTRS({}, view.inverseRotation, engine::Vector3::one()) *
        engine::Affine::FromTRS(engine::Vector3{} - view.position, engine::Quaternion::identity(),
                                engine::Vector3::one());
    engine::Affine frame;
    // Turns units into pixels, flips y because the frame counts downwards, and puts the stage's
    // origin, which the view has moved to zero, at the feet point of the box.
    frame.m[0][0] = 1.0f / view.unitsPerPixel;
    frame.m[0][3] = left + (right - left) * feet.x;
    frame.m[1][1] = -1.0f / view.unitsPerPixel;
    frame.m[1][3] = screenHeight - (bottom + height * feet.y);
    view.toFrame = frame * toView;

    backend.PushClip({left, screenHeight - top, right - left, height});
    engine::DrawSubtree(backend, *shown, view);
    backend.PopClip();
}

} // namespace Quindle
