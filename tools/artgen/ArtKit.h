// A small kit for drawing the blockers: distances to shapes in sprite units (the sprite spans -0.5..0.5 on
// both axes, y down), solids lit from the top left with a bevelled rim, ink outlines, gloss and shadows,
// laid over one another front to back of the call order.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace artgen::kit
{

struct V
{
    float x = 0, y = 0;
};
inline V operator+(V a, V b)
{
    return {a.x + b.x, a.y + b.y};
}
inline V operator-(V a, V b)
{
    return {a.x - b.x, a.y - b.y};
}
inline V operator*(V a, float s)
{
    return {a.x * s, a.y * s};
}
inline float Dot(V a, V b)
{
    return a.x * b.x + a.y * b.y;
}
inline float Length(V a)
{
    return std::sqrt(Dot(a, a));
}
inline V Turn(V p, float degrees)
{
    const float r = degrees * 0.017453293f, c = std::cos(r), s = std::sin(r);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}
inline float Sat(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Ease(float a, float b, float v)
{
    const float t = Sat((v - a) / (b - a));
    return t * t * (3 - 2 * t);
}

// A colour without alpha, 0..1 a channel.
struct C
{
    float r = 0, g = 0, b = 0;
};
inline C Lerp(C a, C b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline C Times(C a, float s)
{
    return {a.r * s, a.g * s, a.b * s};
}
inline C Plus(C a, C b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
// "#rrggbb"; black for anything else.
C Hex(const std::string& text);
inline C Lighter(C c, float t)
{
    return Lerp(c, C{1, 1, 1}, t);
}
inline C Darker(C c, float t)
{
    return Lerp(c, C{0.05f, 0.02f, 0.06f}, t);
}

// The three tones a lit solid is made of.
struct Tones
{
    C base, light, dark;
};
inline Tones TonesOf(C base)
{
    return {base, Lighter(base, 0.45f), Darker(base, 0.55f)};
}

// --- Distances (negative inside) ----------------------------------------------------------------

inline float Circle(V p, float r)
{
    return Length(p) - r;
}
inline float Box(V p, V half, float round)
{
    const V q{std::fabs(p.x) - half.x + round, std::fabs(p.y) - half.y + round};
    return Length({std::max(q.x, 0.0f), std::max(q.y, 0.0f)}) + std::min(std::max(q.x, q.y), 0.0f) - round;
}
// Close to the distance near the edge, which is all the shading needs.
inline float Ellipse(V p, V r)
{
    const float k = Length({p.x / r.x, p.y / r.y});
    return (k - 1) * std::min(r.x, r.y);
}
inline float Capsule(V p, V a, V b, float r)
{
    const V pa = p - a, ba = b - a;
    const float h = Sat(Dot(pa, ba) / Dot(ba, ba));
    return Length(pa - ba * h) - r;
}
inline float Union(float a, float b)
{
    return std::min(a, b);
}
inline float Cut(float a, float b)
{
    return std::max(a, -b);
}
inline float Meet(float a, float b)
{
    return std::max(a, b);
}
inline float Blend(float a, float b, float k)
{
    const float h = Sat(0.5f + 0.5f * (b - a) / k);
    return b + (a - b) * h - k * h * (1 - h);
}
// A five-pointed star, pointing up.
float Star(V p, float r, float inner);
// A heart, its point down, about `size` tall.
float Heart(V p, float size);

// --- Painting ------------------------------------------------------------------------------------

// A pixel: premultiplied colour and coverage.
struct Px
{
    float r = 0, g = 0, b = 0, a = 0;
};
inline void Over(Px& under, C top, float alpha)
{
    alpha = Sat(alpha);
    under.r = top.r * alpha + under.r * (1 - alpha);
    under.g = top.g * alpha + under.g * (1 - alpha);
    under.b = top.b * alpha + under.b * (1 - alpha);
    under.a = alpha + under.a * (1 - alpha);
}

// The sprite's pixel size in sprite units, for edges one pixel soft.
struct Pen
{
    float px = 1.0f / 128;
    float Cover(float d) const { return Sat(0.5f - d / px); }
};

inline const C Ink{0.13f, 0.06f, 0.10f};
inline const C White{1, 1, 1};

// Lighting of a rounded solid at `p`: how much it faces the light, and its shine.
struct Lit
{
    float diffuse = 0, shine = 0;
};
template <typename Sd> Lit LightOf(Sd&& sd, V p, float bevel)
{
    const auto height = [&](V q)
    {
        const float t = Sat(-sd(q) / bevel);
        return std::sqrt(1 - (1 - t) * (1 - t)) * bevel;
    };
    const float e = bevel * 0.05f + 0.001f;
    const float dx = (height(p + V{e, 0}) - height(p - V{e, 0})) / (2 * e);
    const float dy = (height(p + V{0, e}) - height(p - V{0, e})) / (2 * e);
    float nx = -dx, ny = -dy, nz = 1;
    const float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx /= nl, ny /= nl, nz /= nl;
    const float lx = -0.45f, ly = -0.6f, lz = 0.66f;
    const float hx = lx, hy = ly, hz = lz + 1, hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    return {Sat(nx * lx + ny * ly + nz * lz), std::pow(Sat((nx * hx + ny * hy + nz * hz) / hl), 24.0f)};
}

// A lit solid: light at the top, shade at the bottom and round the rim, an ink outline, a shine. `shine`
// scales the highlight (0 for matt things).
template <typename Sd>
void Solid(Px& out, const Pen& pen, Sd&& sd, V p, const Tones& t, float bevel, float shine = 0.5f,
           float ink = 0.012f)
{
    const float d = sd(p);
    const float cover = pen.Cover(d);
    if (cover <= 0) return;
    // The outline is drawn first, a little outside the body.
    if (ink > 0) Over(out, Ink, pen.Cover(d - ink) * 0.9f);
    const Lit l = LightOf(sd, p, bevel);
    const float vertical = Ease(-0.45f, 0.5f, p.y);
    C c = Lerp(t.light, t.base, Ease(0, 0.55f, vertical));
    c = Lerp(c, t.dark, Ease(0.55f, 1, vertical) * 0.6f);
    c = Times(c, 0.64f + 0.46f * l.diffuse);
    c = Lerp(c, t.dark, (1 - Ease(0, bevel * 0.35f, -d)) * 0.7f);
    c = Plus(c, Times(White, l.shine * shine));
    Over(out, c, cover);
}
// A flat fill (paint, labels, stripes).
template <typename Sd> void Flat(Px& out, const Pen& pen, Sd&& sd, V p, C c, float alpha = 1)
{
    Over(out, c, pen.Cover(sd(p)) * alpha);
}
// An ink line along a distance's zero (cracks, stitches, seams).
inline void Line(Px& out, const Pen& pen, float d, float width, C c = Ink, float alpha = 0.85f)
{
    Over(out, c, pen.Cover(std::fabs(d) - width * 0.5f) * alpha);
}
// A soft shadow of a shape, dropped below it.
template <typename Sd> void Shadow(Px& out, Sd&& sd, V p, float strength = 0.3f)
{
    const float d = sd(p - V{0, 0.035f});
    Over(out, Ink, strength * (1 - Ease(-0.03f, 0.05f, d)));
}
// A glossy streak: an ellipse of light at `at`, turned by `angle`.
inline void Gloss(Px& out, V p, V at, V radii, float angle, float strength)
{
    const V q = Turn(p - at, angle);
    const float e = Length({q.x / radii.x, q.y / radii.y});
    Over(out, White, (1 - Ease(0.5f, 1, e)) * strength);
}
// A small hash for speckles and grain, 0..1.
inline float Hash(float x, float y)
{
    const float h = std::sin(x * 127.1f + y * 311.7f) * 43758.5453f;
    return h - std::floor(h);
}

} // namespace artgen::kit
