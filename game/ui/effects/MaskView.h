// The tutorials' dark veil: the screen covered in black at 0.7 with one clear hole, a rounded rectangle
// fitted to a UI element or a plain square at a world point. A tap inside the hole passes through the veil; a
// tap anywhere else is stopped by it. Closing slowly fades the veil out from the tint it showed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/time/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine
{
class Camera;
}

namespace Quindle
{

// The veil's picture: a uniform fill with the hole's texels clear. Only the hole's box is kept as texels; the
// rest of the screen is the fill itself, so a show writes and uploads a small picture, never the screen.
class MaskViewImage : public engine::ui::Graphic
{
public:
    // The uniform fill a new picture has; the tint scales whatever it is to the veil's opacity.
    engine::render::Color32 fill{0, 0, 0, 255};
    // The hole in whole screen pixels (bottom-left origin): centre, size, corner radius (0: square corners).
    struct Hole
    {
        int px = 0, py = 0, w = -2, h = -2, r = 0;
    };
    void SetHole(const Hole& hole);
    const Hole& GetHole() const { return m_hole; }
    // Whether the hole clears screen pixel (x, y).
    bool Cleared(int x, int y) const;
    // The alpha of texel (0, 0) of the veil as made (the tint divides by it).
    float FirstTexelAlpha() const { return fill.a / 255.0f; }
    // The picture last uploaded to a backend (null before the first draw).
    const engine::render::TexturePtr& Picture() const { return m_texture; }

    void PopulateMesh(engine::ui::VertexHelper& mesh) const override;
    const engine::render::Texture* MainTexture() const override { return m_texture.get(); }
    void Draw(engine::render::RenderBackend& backend, const engine::ui::DrawContext& context) override;
    bool Raycast(engine::Vector2 screen) const override;

protected:
    void OnDestroy() override;

private:
    Hole m_hole;
    int m_left = 0, m_bottom = 0; // screen pixel of the box's first texel (inside the one-texel border)
    engine::render::Image m_pixels;
    bool m_dirty = false;
    engine::render::TexturePtr m_texture;
    engine::render::RenderBackend* m_textureOwner = nullptr;
};

class MaskView : public engine::Component
{
public:
    static constexpr float Opacity = 0.7f;
    static constexpr float RoundRatio = 0.2f;
    static constexpr float FadeSeconds = 0.3f;
    engine::Ref<MaskViewImage> bgImg;
    engine::Ref<engine::ui::RectTransform> placeHolder1;
    // The camera world points are seen through; the main camera when not set.
    engine::Ref<engine::Camera> mainCamera;

    void ShowAreaForPlay(engine::ui::RectTransform& target);
    void ShowArea(engine::ui::RectTransform& target, float dx, float dw, float dh);
    void ShowArea720(engine::ui::RectTransform& target, float dx, float dw, float dh);
    void ShowBlock(engine::Vector3 worldPosition);
    void Show();
    void Close(bool closeSlow);

    // The rounded hole's and the plain hole's texels for a centre and size (pixels, truncated).
    void DrawRoundedHole(engine::Vector2 screen, float width, float height, float roundRatio);
    void DrawRectHole(engine::Vector2 screen, float width, float height);

private:
    engine::Vector2 ScreenPoint(const engine::ui::RectTransform& target) const;
    engine::Vector2 ScreenSize(const engine::ui::RectTransform& target, float refW, float refH) const;
    void SetHole(const MaskViewImage::Hole& hole);
    engine::Routine FadeOutAndHide();
};

// A dimming picture that fades in to 0.39 over 0.4 s each time it is shown.
class MaskFadeIn : public engine::Component
{
protected:
    void OnEnable() override;
};

} // namespace Quindle
