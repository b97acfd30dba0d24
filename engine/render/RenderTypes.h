// Plain value types shared by every drawing backend: colours in bytes, vertices, quads, blend modes.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine::render
{

// A colour as four bytes, laid out like SDL_Color so vertex arrays go to the renderer without copying.
struct Color32
{
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr Color32 From(Color c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    constexpr bool operator==(const Color32&) const = default;
};

// How a draw is combined with what is already in the target.
enum class BlendMode : std::uint8_t
{
    None,     // overwrite, alpha included
    Alpha,    // usual transparency
    Additive, // light, glows
    Modulate, // multiply colour, keep destination alpha
    Multiply, // multiply colour, blended by source alpha
};

// One corner of a triangle. uv is in 0..1 over the whole texture.
struct Vertex
{
    Vector2 position;
    Color32 color;
    Vector2 uv;
};

// Four corners, clockwise from the top left on screen, so rotated and skewed sprites draw as one quad.
struct Quad
{
    std::array<Vector2, 4> corners;

    static constexpr Quad FromRect(const Rect& r)
    {
        return {
            {Vector2{r.x, r.y}, Vector2{r.xMax(), r.y}, Vector2{r.xMax(), r.yMax()}, Vector2{r.x, r.yMax()}}};
    }
    // A size x size box turned by degrees (clockwise on screen) about a pivot given in 0..1 of the box,
    // with the pivot placed at position.
    static Quad Rotated(Vector2 position, Vector2 size, float degrees, Vector2 pivot = {0.5f, 0.5f});
};

struct RectInt
{
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const RectInt&) const = default;
};

enum class TextureFilter : std::uint8_t
{
    Linear,
    Nearest,
};

struct TextureOptions
{
    TextureFilter filter = TextureFilter::Linear;
    // Its pixels change often (UpdateTexture every few frames: a video, a picture drawn on the CPU); the
    // backend keeps it where an update is cheap.
    bool streaming = false;
    // A sprite of an atlas: where the renderer batches by page, it is drawn from a page shared with the other
    // sprites drawn near it (AtlasPages). Only textures of a part of a raw picture file take it.
    bool sharedPage = false;
};

enum class TextAlign : std::uint8_t
{
    Left,
    Center,
    Right,
};

// How DrawText places a block: the block's top is at position.y. Without a wrap width the lines align
// on position.x (left edge, centre or right edge); with one they align inside [x, x + wrapWidth].
struct TextStyle
{
    Color color = Color::white();
    TextAlign align = TextAlign::Left;
    float wrapWidth = 0; // 0: break only at newlines
    float lineSpacing = 1.0f;
};

// What one frame cost, counted by every backend the same way.
struct RenderStats
{
    int drawCalls = 0; // geometry, quads, rects and text lines that reached the backend
    int triangles = 0;
    int quads = 0;
    int rects = 0;
    int texts = 0;
    int textCacheHits = 0;
    int textCacheMisses = 0;
    int rejected = 0;     // draws refused for bad input (logged)
    int picturesMade = 0; // pictures a renderer made to keep for later frames
    // The draws a renderer on the GPU issues when it batches by texture: runs of draws of one texture (an
    // atlas page) and blend under one clip, each text line apart; and how many of them change the texture.
    int batches = 0;
    int textureSwitches = 0;
};

} // namespace engine::render
