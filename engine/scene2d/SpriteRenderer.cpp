// The world pass: sorted sprites and world texts through the main camera.
#include "engine/scene2d/SpriteRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene2d/Camera.h"

namespace engine
{

namespace
{
std::vector<Renderer2D*>& Registry()
{
    static std::vector<Renderer2D*> all;
    return all;
}

// Screen pixels with the origin at the top left, as the backends draw.
Vector2 ToFrame(const Camera& camera, Vector3 world)
{
    const Vector3 s = camera.WorldToScreenPoint(world);
    return {s.x, static_cast<float>(Screen::Height()) - s.y};
}
} // namespace

const std::vector<Renderer2D*>& Renderer2D::All() { return Registry(); }
void Renderer2D::OnEnable() { Registry().push_back(this); }
void Renderer2D::OnDisable() { std::erase(Registry(), this); }

void SpriteRenderer::Draw(render::RenderBackend& backend, const Camera& camera) const
{
    if (!sprite || !sprite->texture) return;
    const Sprite& s = *sprite;
    const Vector2 size = s.WorldSize();
    const float left = -s.pivot.x * size.x, right = left + size.x;
    const float bottom = -s.pivot.y * size.y, top = bottom + size.y;
    const Transform& t = GetTransform();
    render::Quad q{{ToFrame(camera, t.TransformPoint({flipX ? right : left, flipY ? bottom : top, 0})),
                    ToFrame(camera, t.TransformPoint({flipX ? left : right, flipY ? bottom : top, 0})),
                    ToFrame(camera, t.TransformPoint({flipX ? left : right, flipY ? top : bottom, 0})),
                    ToFrame(camera, t.TransformPoint({flipX ? right : left, flipY ? top : bottom, 0}))}};
    backend.DrawTexturedQuad(*s.texture, s.rect, q, color);
}

void TextRenderer2D::Draw(render::RenderBackend& backend, const Camera& camera) const
{
    if (text.empty() || fontPath.empty()) return;
    auto font = backend.LoadFont(fontPath, fontSize);
    if (!font) return;
    const Vector2 at = ToFrame(camera, GetTransform().GetPosition());
    const Vector2 size = backend.MeasureText(*font, text);
    render::TextStyle style;
    style.color = color;
    style.align = render::TextAlign::Center;
    backend.DrawText(*font, text, {at.x, at.y - size.y * 0.5f}, style);
}

void DrawWorld(render::RenderBackend& backend)
{
    Camera* camera = Camera::Main();
    if (!camera) return;
    std::vector<Renderer2D*> order = Registry();
    std::stable_sort(order.begin(), order.end(), [](const Renderer2D* a, const Renderer2D* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        return a->sortingOrder < b->sortingOrder;
    });
    for (const Renderer2D* r : order) r->Draw(backend, *camera);
}

} // namespace engine
