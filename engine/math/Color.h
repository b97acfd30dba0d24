// Colours as four floats in 0..1, and rectangles.
#pragma once

#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace engine
{

// Holds colours as plain floats and axis-aligned rectangles by corner and size. Colour arithmetic
// works on all four channels and doesn't clamp, so intermediate results may leave 0..1; the range
// is enforced only when a channel is turned into a byte. Rect derives its far edges from x + width
// and y + height, and its tests expect sizes that aren't negative.
struct Color
{
    float r = 1, g = 1, b = 1, a = 1;

    // Built in place too (Color(r, g, b), emplace_back(r, g, b, a)), which an aggregate allows only from
    // C++20 compilers that have parenthesised aggregate initialisation.
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha)
    {
    }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // 0xRRGGBBAA
    static constexpr Color FromRGBA(std::uint32_t rgba)
    {
        // Red sits in the top byte and alpha in the lowest: 0xFF800040 gives r = 1, g = 128/255, b
        // = 0, a = 64/255.
        return {((rgba >> 24) & 0xff) / 255.0f, ((rgba >> 16) & 0xff) / 255.0f, ((rgba >> 8) & 0xff) / 255.0f,
                (rgba & 0xff) / 255.0f};
    }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255)
    {
        // Values outside 0..255 aren't clamped; 510 becomes 2.0.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    static constexpr Color LerpUnclamped(Color x, Color y, float t)
    {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled along with the colour; use WithAlpha to put back the alpha wanted.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color&) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr std::uint8_t R8() const { return ToByte(r); }
    constexpr std::uint8_t G8() const { return ToByte(g); }
    constexpr std::uint8_t B8() const { return ToByte(b); }
    constexpr std::uint8_t A8() const { return ToByte(a); }

private:
    static constexpr std::uint8_t ToByte(float v)
    {
        // Clamping first keeps the cast in range, and adding 0.5 rounds to nearest: 0.5 becomes
        // 127.5 + 0.5 = 128.
        return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
    }
};

struct Rect
{
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vector2 p) const
    {
        // The low edges are inside and the high edges outside, so a point on the border shared by
        // two adjacent rectangles belongs to just one of them. A rectangle of zero width or height
        // contains no point.
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool Overlaps(const Rect& o) const
    {
        // Strict comparisons: rectangles that merely touch along an edge don't overlap.
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
