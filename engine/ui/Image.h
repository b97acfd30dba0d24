// Images of the UI: sprites drawn simple, nine-sliced or filled; raw textures with a uv rectangle.
#pragma once

#include "engine/scene2d/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui
{

class Image : public Graphic, public ILayoutElement
{
public:
    enum class Type
    {
        Simple,
        Sliced,
        Tiled,
        Filled,
    };
    enum class FillMethod
    {
        Horizontal,
        Vertical,
        Radial90,
        Radial180,
        Radial360,
    };
    // Fill origins: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1; radial Bottom 0, Right 1, Top 2,
    // Left 3.

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool fillCenter = true;
    float pixelsPerUnitMultiplier = 1;

    void SetNativeSize();
    // Layout sizes: the sprite's size, or for sliced images the size of its borders.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    std::uint64_t LayoutInputKey() const override;
    void PopulateMesh(VertexHelper& mesh) const override;
    const render::Texture* MainTexture() const override;

private:
    void SlicedMesh(VertexHelper& mesh, const Rect& r, const Rect& uv) const;
    void FilledMesh(VertexHelper& mesh, const Rect& r, const Rect& uv) const;
};

class RawImage : public Graphic
{
public:
    render::TexturePtr texture;
    Rect uvRect{0, 0, 1, 1};

    void PopulateMesh(VertexHelper& mesh) const override;
    const render::Texture* MainTexture() const override { return texture.get(); }
};

} // namespace engine::ui
