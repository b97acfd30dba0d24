// A sprite shown in part: a ring that fills clockwise from the top (a pad being paid, a stand timer) or a bar
// that fills from one side. The amount comes from the material's "_Angle" (degrees, 0 to 360) when it has
// one, else from fillAmount.
#pragma once

#include <cstdint>

#include "engine/scene2d/SpriteRenderer.h"

namespace engine
{

enum class FillMethod : std::uint8_t
{
    Radial360,
    Horizontal, // from the left
    Vertical,   // from the bottom
};

class FillRenderer : public Renderer2D
{
public:
    SpritePtr sprite;
    Color color = Color::white();
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1; // 0..1
    bool clockwise = true;
    // Like SpriteRenderer: the quad lies in the object's local x-y plane.
    // The material value that drives a radial fill.
    static constexpr const char* AngleProperty = "_Angle";

    // The share that shows now, from the material's angle or fillAmount.
    float ShownAmount() const;

    void DrawView(render::RenderBackend& backend, const CameraView& view) const override;
    Color* Tint() override { return &color; }
    SpritePtr* SpriteSlot() override { return &sprite; }
};

} // namespace engine
