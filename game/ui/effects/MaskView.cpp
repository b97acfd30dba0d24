// The veil's hole geometry, its small picture and the fade-out.
#include "game/ui/effects/MaskView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene2d/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "game/ui/effects/SmallEffects.h"

namespace Quindle
{

namespace
{
// The canvas the forms are laid out on: element sizes in its units map to screen pixels by it.
constexpr float CanvasWidth = 1080, CanvasHeight = 1920;

int Trunc(float v)
{
    return static_cast<int>(v);
}
} // namespace

// ---- The picture

bool MaskViewImage::Cleared(int x, int y) const
{
    const Hole& h = m_hole;
    if (h.w < -1 || h.h < -1) return false;
    const int hw = std::max(h.w, 0) / 2, hh = std::max(h.h, 0) / 2;
    if (x < h.px - hw || x > h.px + hw || y < h.py - hh || y > h.py + hh) return false;
    if (h.r <= 0) return true;
    const int XL = h.px - hw + h.r, XR = h.px + hw - h.r, YB = h.py - hh + h.r, YT = h.py + hh - h.r;
    if ((XL <= x && x <= XR) || (YB <= y && y <= YT)) return true;
    const long long r2 = static_cast<long long>(h.r) * h.r;
    for (const int cx : {XL, XR})
        for (const int cy : {YB, YT})
        {
            const long long dx = x - cx, dy = y - cy;
            if (dx * dx + dy * dy < r2) return true;
        }
    return false;
}

void MaskViewImage::SetHole(const Hole& hole)
{
    m_hole = hole;
    // A width or height below -1 clears nothing: the picture is the fill alone.
    const int hw = std::max(hole.w, 0) / 2, hh = std::max(hole.h, 0) / 2;
    const bool none = hole.w < -1 || hole.h < -1;
    const int bw = none ? 0 : 2 * hw + 1, bh = none ? 0 : 2 * hh + 1;
    m_left = hole.px - hw;
    m_bottom = hole.py - hh;
    // One texel of fill round the box: the rest of the screen samples it.
    m_pixels = engine::render::Image(bw + 2, bh + 2, fill);
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x)
            if (Cleared(m_left + x, m_bottom + y)) m_pixels.Set(x + 1, bh - y, {0, 0, 0, 0});
    m_dirty = true;
}

void MaskViewImage::PopulateMesh(engine::ui::VertexHelper& mesh) const
{
    mesh.Clear();
    const engine::ui::RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const float W = static_cast<float>(m_pixels.Width()), H = static_cast<float>(m_pixels.Height());
    if (W <= 0 || H <= 0) return;
    const engine::Rect fill{0.5f / W, 0.5f / H, 0, 0};
    // The veil spans the screen whatever box its object has (a form may leave the banner's strip out): the
    // screen's corners in this graphic's space, and the box's pixels (with its border) in it.
    const int sw = std::max(1, engine::Screen::Width()), sh = std::max(1, engine::Screen::Height());
    const engine::Vector2 s0 = rt->ScreenToLocal({0, 0});
    const engine::Vector2 s1 = rt->ScreenToLocal({static_cast<float>(sw), static_cast<float>(sh)});
    const engine::Rect r{s0.x, s0.y, s1.x - s0.x, s1.y - s0.y};
    const float sx = r.width / static_cast<float>(sw);
    const float sy = r.height / static_cast<float>(sh);
    const float x0 = r.x + static_cast<float>(m_left - 1) * sx, x1 = x0 + W * sx;
    const float y0 = r.y + static_cast<float>(m_bottom - 1) * sy, y1 = y0 + H * sy;
    const float cx0 = std::clamp(x0, r.x, r.xMax()), cx1 = std::clamp(x1, r.x, r.xMax());
    const float cy0 = std::clamp(y0, r.y, r.yMax()), cy1 = std::clamp(y1, r.y, r.yMax());
    // Below, above, left and right of the box: plain fill.
    if (cy0 > r.y) mesh.AddQuad({r.x, r.y, r.width, cy0 - r.y}, color, fill);
    if (cy1 < r.yMax()) mesh.AddQuad({r.x, cy1, r.width, r.yMax() - cy1}, color, fill);
    if (cx0 > r.x && cy1 > cy0) mesh.AddQuad({r.x, cy0, cx0 - r.x, cy1 - cy0}, color, fill);
    if (cx1 < r.xMax() && cy1 > cy0) mesh.AddQuad({cx1, cy0, r.xMax() - cx1, cy1 - cy0}, color, fill);
    if (x1 > x0 && y1 > y0 && cx1 > cx0 && cy1 > cy0)
    {
        // The box's own texels (uv v runs down the picture).
        const engine::Rect uv{(cx0 - x0) / (x1 - x0), (y1 - cy1) / (y1 - y0), (cx1 - cx0) / (x1 - x0),
                              (cy1 - cy0) / (y1 - y0)};
        mesh.AddQuad({cx0, cy0, cx1 - cx0, cy1 - cy0}, color, uv);
    }
}

void MaskViewImage::Draw(engine::render::RenderBackend& backend, const engine::ui::DrawContext& context)
{
    if (m_dirty || !m_texture || m_textureOwner != &backend || !m_texture->IsValid())
    {
        // The picture a new show replaces goes back to the backend.
        if (m_texture && m_textureOwner == &backend) backend.DestroyTexture(*m_texture);
        m_texture.reset();
        if (m_pixels.Width() > 0)
            m_texture = backend.CreateTexture(m_pixels, {engine::render::TextureFilter::Nearest}, "MaskView");
        m_textureOwner = &backend;
        m_dirty = false;
    }
    Graphic::Draw(backend, context);
}

void MaskViewImage::OnDestroy()
{
    m_texture.reset();
}

bool MaskViewImage::Raycast(engine::Vector2 screen) const
{
    // Everywhere on the screen but the hole, as it is drawn.
    if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(engine::Screen::Width()) ||
        screen.y > static_cast<float>(engine::Screen::Height()))
        return false;
    return !Cleared(static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
}

// ---- The view

engine::Vector2 MaskView::ScreenPoint(const engine::ui::RectTransform& target) const
{
    const auto c = target.GetWorldCorners();
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

engine::Vector2 MaskView::ScreenSize(const engine::ui::RectTransform& target, float refW, float refH) const
{
    // The element's size on the screen as the canvas draws it, for a layout of refW x refH: on a screen of
    // the canvas's own shape this is its size / the reference x the screen's, and on any other (a landscape
    // window) the hole still fits the element rather than stretching with the screen's width.
    const auto c = target.GetWorldCorners();
    return {std::fabs(c[2].x - c[0].x) * CanvasWidth / refW,
            std::fabs(c[2].y - c[0].y) * CanvasHeight / refH};
}

void MaskView::SetHole(const MaskViewImage::Hole& hole)
{
    GetGameObject().SetActive(true);
    MaskViewImage* image = bgImg.Get();
    if (!image) return;
    image->SetHole(hole);
    const float a0 = image->FirstTexelAlpha();
    // A fill without alpha cannot be tinted to the veil's opacity: it stays clear rather than divide by 0.
    image->color = engine::Color(0, 0, 0, a0 > 0 ? Opacity / a0 : 0);
}

void MaskView::DrawRoundedHole(engine::Vector2 screen, float width, float height, float roundRatio)
{
    MaskViewImage::Hole hole{Trunc(screen.x), Trunc(screen.y), Trunc(width), Trunc(height), 0};
    hole.r = Trunc(std::fabs(static_cast<float>(hole.h) * roundRatio));
    SetHole(hole);
}

void MaskView::DrawRectHole(engine::Vector2 screen, float width, float height)
{
    SetHole({Trunc(screen.x), Trunc(screen.y), Trunc(width), Trunc(height), 0});
}

void MaskView::ShowAreaForPlay(engine::ui::RectTransform& target)
{
    const engine::Vector2 s = ScreenSize(target, CanvasWidth, CanvasHeight);
    engine::Vector2 p = ScreenPoint(target);
    p.x -= s.x / 6;
    DrawRoundedHole(p, s.x - s.x / 3, s.y * 1.5f, RoundRatio);
}

void MaskView::ShowArea(engine::ui::RectTransform& target, float dx, float dw, float dh)
{
    const engine::Vector2 s = ScreenSize(target, CanvasWidth, CanvasHeight);
    engine::Vector2 p = ScreenPoint(target);
    p.x -= dx;
    DrawRoundedHole(p, s.x + dw, s.y + dh, RoundRatio);
}

void MaskView::ShowArea720(engine::ui::RectTransform& target, float dx, float dw, float dh)
{
    const engine::Vector2 s = ScreenSize(target, 720, 1440);
    engine::Vector2 p = ScreenPoint(target);
    p.x -= dx;
    DrawRoundedHole(p, s.x + dw, s.y + dh, RoundRatio);
}

void MaskView::ShowBlock(engine::Vector3 worldPosition)
{
    engine::Camera* camera = mainCamera.Get();
    if (!camera) camera = engine::Camera::Main();
    GetGameObject().SetActive(true);
    if (!camera) return; // nothing to see the point through: the veil shows its last hole
    const engine::Vector3 s = camera->WorldToScreenPoint(worldPosition);
    const float side = static_cast<float>(engine::Screen::Width()) / 9;
    DrawRectHole({s.x, s.y}, side, side);
}

void MaskView::Show()
{
    GetGameObject().SetActive(true);
    const engine::ui::RectTransform* holder = placeHolder1.Get();
    if (!holder) return;
    const engine::Vector2 s = ScreenSize(*holder, CanvasWidth, CanvasHeight);
    DrawRectHole(ScreenPoint(*holder), s.x * 1.2f, s.y);
}

void MaskView::Close(bool closeSlow)
{
    if (!closeSlow || !GetGameObject().ActiveInHierarchy())
    {
        GetGameObject().SetActive(false);
        return;
    }
    StartRoutine(FadeOutAndHide());
}

engine::Routine MaskView::FadeOutAndHide()
{
    MaskViewImage* image = bgImg.Get();
    // From the tint the show set, so the veil does not flash darker before it fades.
    const engine::Color from = image ? image->color : engine::Color(0, 0, 0, Opacity);
    float t = engine::Time::DeltaTime();
    co_await engine::NextFrame();
    for (;;)
    {
        if (MaskViewImage* i = bgImg.Get())
            i->color =
                engine::Color::Lerp(from, engine::Color(0, 0, 0, 0), std::clamp(t / FadeSeconds, 0.0f, 1.0f));
        if (t >= FadeSeconds) break;
        t += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    GetGameObject().SetActive(false);
}

void MaskFadeIn::OnEnable()
{
    if (auto* image = GetComponent<engine::ui::Graphic>())
    {
        ImageFadeTween::AlphaSetter(*image, 0);
        ImageFadeTween::DOFadeEase(*image, 0.39f, 0.4f);
    }
}

} // namespace Quindle
