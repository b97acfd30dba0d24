// Candy drawing: signed-distance shapes lit as rounded solids, with stripes, wrappers, sprinkles and wings.
#include "CandyPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace artgen
{

namespace
{

// Paints candy, tile and effect sprites by evaluating colour functions at sample points instead of
// rasterising shapes. PaintCandy takes sixteen points in each pixel, hands each point to the
// sampler chosen by the recipe's kind, and averages the results into straight-alpha bytes. Points
// are pixel offsets from the sprite centre, and s is the drawing scale, so nearly all sizes are
// fractions of s. Solid kinds usually lay a shadow, read a signed distance (negative inside),
// derive light and body tone from it, then blend the colour and highlights on top. The functions
// share no mutable state; within a sampler, the order of the Over calls decides what lies in
// front.
struct V2
{
    float x = 0, y = 0;
};
V2 operator+(V2 a, V2 b)
{
    return {a.x + b.x, a.y + b.y};
}
V2 operator-(V2 a, V2 b)
{
    return {a.x - b.x, a.y - b.y};
}
V2 operator*(V2 a, float s)
{
    return {a.x * s, a.y * s};
}
float Dot(V2 a, V2 b)
{
    return a.x * b.x + a.y * b.y;
}
float Len(V2 a)
{
    return std::sqrt(Dot(a, a));
}
V2 Abs(V2 a)
{
    return {std::fabs(a.x), std::fabs(a.y)};
}
float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}
// Eased step: 0 at or below a, 1 at or above b, with zero slope at both ends. The bounds must
// differ, since b - a is the divisor. Soft falling edges are written as 1 - Smooth; for example
// Smooth(0, 3.2, 1.6) is 0.5.
float Smooth(float a, float b, float v)
{
    const float t = Clamp01((v - a) / (b - a));
    return t * t * (3 - 2 * t);
}
Rgb Mix(Rgb a, Rgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Scale(Rgb a, float s)
{
    return {a.r * s, a.g * s, a.b * s};
}
Rgb Add(Rgb a, Rgb b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
// With y growing downwards a positive angle turns the point clockwise on screen: (1, 0) by 90
// degrees becomes (0, 1), which is below. Shapes are placed by rotating the sample point, so the
// drawn shape turns by the opposite angle.
V2 Rotate(V2 p, float degrees)
{
    const float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// Premultiplied colour with coverage.
struct Paint
{
    // Already multiplied by a, so it must be divided by the coverage before it is shown as a plain
    // colour.
    Rgb c;
    float a = 0;
};
// Lays `top` (straight colour, alpha) over `under`.
void Over(Paint& under, Rgb top, float alpha)
{
    alpha = Clamp01(alpha);
    // Only the top colour is multiplied by alpha here, because the one underneath is premultiplied
    // already. Laying alpha 0.5 over coverage 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    under.c = Add(Scale(top, alpha), Scale(under.c, 1 - alpha));
    under.a = alpha + under.a * (1 - alpha);
}

// --- Shapes, distances in pixels around the origin (y grows downwards) ---------------------

float SdCircle(V2 p, float r)
{
    return Len(p) - r;
}

// The half extents include the rounded corners, so r should not exceed the smaller of them. When r
// equals the shorter half extent the box becomes a capsule, which the rocket's body uses.
float SdRoundBox(V2 p, V2 half, float r)
{
    const V2 q = Abs(p) - half + V2{r, r};
    // The first term is the distance from outside the inner box and the second the negative depth
    // within it; one of them is zero. For half (4, 3), r 1 and p (5, 0), q is (2, -2), giving 2 +
    // 0 - 1 = 1 pixel outside.
    return Len({std::max(q.x, 0.0f), std::max(q.y, 0.0f)}) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Distance to a diamond with half diagonals b. Symmetry lets one quadrant stand for four, so only
// a single edge has to be measured.
float SdRhombus(V2 p, V2 b)
{
    p = Abs(p);
    const auto ndot = [](V2 a, V2 c) { return a.x * c.x - a.y * c.y; };
    // Position of the nearest point along the edge: 1 is the corner on the y axis, -1 the corner
    // on the x axis. The clamp keeps the nearest point on the edge when p lies past a corner.
    const float h = std::clamp(ndot(b - p * 2, b) / Dot(b, b), -1.0f, 1.0f);
    const float d = Len(p - V2{b.x * (1 - h), b.y * (1 + h)} * 0.5f);
    // The edge line is x / b.x + y / b.y = 1; multiplied out, a positive remainder means the point
    // is outside.
    return d * (p.x * b.y + p.y * b.x - b.x * b.y > 0 ? 1.0f : -1.0f);
}

// Here r is the distance from the centre to a flat side, not to a corner. With the axes swapped
// below, two flat sides stand at x = r and x = -r, and corners lie about 1.155 * r above and below
// the centre.
float SdHexagon(V2 p, float r)
{
    const float kx = -0.866025404f, ky = 0.5f, kz = 0.577350269f;
    p = Abs(V2{p.y, p.x}); // points left and right
    // The min makes this a reflection only for points beyond the fold line, bringing them to the
    // one side that the next step measures.
    const float m = 2 * std::min(kx * p.x + ky * p.y, 0.0f);
    p = p - V2{kx, ky} * m;
    p = p - V2{std::clamp(p.x, -kz * r, kz * r), r};
    return Len(p) * (p.y > 0 ? 1.0f : -1.0f);
}

// Star with its tips at radius r and its notches at radius r * rf. Mirroring the point across the
// axes of symmetry leaves half of one arm, so one edge gives the distance for the whole outline.
float SdStar5(V2 p, float r, float rf)
{
    p.y = -p.y; // a point at the top
    const V2 k1{0.809016994375f, -0.587785252292f}, k2{-k1.x, k1.y};
    p.x = std::fabs(p.x);
    // Each max leaves points on the near side alone and mirrors the others across the line normal
    // to k1 or k2. Both folds must come before the tip is moved to the origin by subtracting r.
    p = p - k1 * (2 * std::max(Dot(k1, p), 0.0f));
    p = p - k2 * (2 * std::max(Dot(k2, p), 0.0f));
    p.x = std::fabs(p.x);
    p.y -= r;
    // Direction from the tip to the neighbouring notch, scaled so that r times it spans the whole
    // edge; that is why h is clamped to r rather than to 1.
    const V2 ba = V2{-k1.y, k1.x} * rf - V2{0, 1};
    const float h = std::clamp(Dot(p, ba) / Dot(ba, ba), 0.0f, r);
    return Len(p - ba * h) * (p.y * ba.x - p.x * ba.y > 0 ? 1.0f : -1.0f);
}

// Works in its own unit space with y upwards: the bottom tip is at the origin, the notch at (0, 1)
// and the lobes reach about 1.10. Callers have to flip y and scale the point themselves.
float SdHeart(V2 p)
{
    p.x = std::fabs(p.x);
    // Beyond this diagonal the outline is a circle arc around (0.25, 0.75); below it the nearest
    // point is either the notch or a spot on the straight side.
    if (p.y + p.x > 1.0f) return Len(p - V2{0.25f, 0.75f}) - std::sqrt(2.0f) / 4;
    const V2 a = p - V2{0, 1};
    const float m = 0.5f * std::max(p.x + p.y, 0.0f);
    const V2 b = p - V2{m, m};
    return std::sqrt(std::min(Dot(a, a), Dot(b, b))) * (p.x - p.y > 0 ? 1.0f : -1.0f);
}

// Subtracting a constant from a distance grows the shape and rounds its outer corners: the
// hexagon's flat sides end at 0.36 s + 0.06 s = 0.42 s. A name not listed here falls through to
// the circle.
float ShapeDistance(const std::string& shape, V2 p, float s)
{
    if (shape == "circle") return SdCircle(p, 0.44f * s);
    if (shape == "square") return SdRoundBox(p, {0.40f * s, 0.40f * s}, 0.15f * s);
    if (shape == "diamond") return SdRhombus(p, {0.40f * s, 0.44f * s}) - 0.06f * s;
    if (shape == "hexagon") return SdHexagon(p, 0.36f * s) - 0.06f * s;
    // Adding a negative offset to the point moves the star 0.03 s down.
    if (shape == "star") return SdStar5(p + V2{0, -0.03f * s}, 0.44f * s, 0.52f) - 0.045f * s;
    if (shape == "heart")
    {
        const float k = 0.80f * s;
        // The point is divided by k to enter the heart's unit space and the result multiplied by k
        // again, so the distance stays in pixels as bevels and rims expect. The 0.58 puts the
        // origin near the middle of the heart rather than at its tip.
        return SdHeart({p.x / k, -p.y / k + 0.58f}) * k - 0.035f * s;
    }
    return SdCircle(p, 0.44f * s);
}

// --- Lighting ----------------------------------------------------------------------------------

struct Light
{
    float diffuse = 0;  // 0..1
    float specular = 0; // 0..1
};

// A solid whose edge rounds over `bevel` pixels, lit from the top left.
template <typename Sd> Light LightAt(Sd&& sd, V2 p, float bevel)
{
    const auto height = [&](V2 q)
    {
        // Depth as a fraction of the bevel: 0 at the edge and outside, 1 once the surface is flat.
        // The next line turns it into a quarter-circle profile, so half-way in the height is
        // already 0.87 of the bevel.
        const float t = Clamp01(-sd(q) / bevel);
        return std::sqrt(1 - (1 - t) * (1 - t)) * bevel;
    };
    // Half the span, in pixels, of the central differences that give the slope. They cost four
    // more calls of sd for each lit sample, so sd should stay cheap.
    const float e = 0.75f;
    const float dx = (height(p + V2{e, 0}) - height(p - V2{e, 0})) / (2 * e);
    const float dy = (height(p + V2{0, e}) - height(p - V2{0, e})) / (2 * e);
    // Normal of the surface z = height(x, y), before it is scaled to unit length.
    float nx = -dx, ny = -dy, nz = 1;
    const float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx /= nl, ny /= nl, nz /= nl;
    // Very nearly of unit length, so the dot product serves directly as the cosine. A flat top
    // facing the viewer therefore gets a diffuse value of 0.66, not 1.
    const float lx = -0.45f, ly = -0.60f, lz = 0.66f; // towards the light
    const float hx = lx, hy = ly, hz = lz + 1;        // half-way to the eye
    const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    Light light;
    light.diffuse = Clamp01(nx * lx + ny * ly + nz * lz);
    // The high power keeps the highlight small: a flat top still yields about 0.07, while only
    // normals close to the half-way vector approach 1.
    light.specular = std::pow(Clamp01((nx * hx + ny * hy + nz * hz) / hl), 28.0f);
    return light;
}

// The body tone: the lit colour at the top, the shaded one at the bottom and round the rim.
Rgb BodyTone(const CandyRecipe& r, float d, V2 p, float s, Light light)
{
    // Runs from 0 near the top to 1 near the bottom of a shape of about size s. Callers with
    // smaller bodies scale p or s so that the whole gradient still falls on them.
    const float vertical = Smooth(-0.45f * s, 0.5f * s, p.y);
    Rgb c = Mix(r.light, r.base, Smooth(0.0f, 0.55f, vertical));
    c = Mix(c, r.dark, Smooth(0.55f, 1.0f, vertical) * 0.7f);
    c = Scale(c, 0.62f + 0.48f * light.diffuse);
    // The dark rim is 3.2 pixels deep whatever the sprite size, so it looks thinner in relation to
    // larger sprites. It expects d to be negative inside.
    const float rim = 1 - Smooth(0.0f, 3.2f, -d);
    c = Mix(c, r.dark, rim * 0.85f);
    return c;
}

const Rgb White{1, 1, 1};
const Rgb Ink{0.12f, 0.05f, 0.08f};

// A soft drop shadow under a shape.
template <typename Sd> void Shadow(Paint& out, Sd&& sd, V2 p, float s)
{
    // Looking up the shape 0.05 s above the sample moves the shadow down by that much.
    const float d = sd(p - V2{0, 0.05f * s});
    // Full strength of 0.32 lies 0.04 s inside the shifted outline and fades to nothing 0.06 s
    // outside. Callers lay the shadow before the body so that only the part sticking out stays
    // visible.
    Over(out, Ink, 0.32f * (1 - Smooth(-0.04f * s, 0.06f * s, d)));
}

// Glossy streak near the top left, inside the body.
void Gloss(Paint& out, V2 p, float d, V2 at, V2 radii, float angle, float strength)
{
    const V2 q = Rotate(p - at, angle);
    // Elliptical radius: 0 in the middle of the streak, 1 on its outline.
    const float e = Len({q.x / radii.x, q.y / radii.y});
    // The second factor removes the streak within 1.5 pixels of the body's edge and gives it full
    // strength from 5 pixels in, so it cannot spill over the rim.
    const float g = (1 - Smooth(0.55f, 1.0f, e)) * Smooth(1.5f, 5.0f, -d);
    Over(out, White, g * strength);
}

// --- The kinds ---------------------------------------------------------------------------------

Paint SampleCandy(const CandyRecipe& r, V2 p, float s)
{
    Paint out;
    const auto sd = [&](V2 q) { return ShapeDistance(r.shape, q, s); };
    Shadow(out, sd, p, s);
    const float d = sd(p);
    // A hard cut, with no fade at the edge; the averaging of samples in PaintCandy smooths it.
    // Samples outside keep only the shadow.
    if (d >= 0) return out;
    const float bevel = 0.20f * s;
    const Light light = LightAt(sd, p, bevel);
    Rgb c = BodyTone(r, d, p, s, light);

    if (r.kind == "hstriped" || r.kind == "vstriped")
    {
        // Three painted bands across the candy, slightly bowed to follow its roundness.
        const bool horizontal = r.kind == "hstriped";
        const float along = horizontal ? p.y : p.x;
        const float across = horizontal ? p.x : p.y;
        // The bend grows with the square of the distance from the middle and is not scaled by s:
        // 50 pixels out it is 4.5 pixels.
        const float bow = 0.0018f * across * across;
        const float period = 0.23f * s;
        const float u = (along - bow) / period;
        // Distance to the nearest band centre in periods, from 0 on the centre to 0.5 midway
        // between two bands.
        const float band = std::fabs(u - std::round(u));
        // The range test keeps the centres at -1, 0 and 1 periods, which makes the count three.
        // With s = 100 the period is 23 pixels, and each band is solid for about 3.5 pixels either
        // side of its centre and gone by 4.4.
        const float mask =
            (1 - Smooth(0.15f, 0.19f, band)) * (std::fabs(along - bow) < 1.5f * period ? 1.0f : 0.0f);
        const Rgb stripe = Scale(Mix(White, r.light, 0.12f), 0.78f + 0.3f * light.diffuse);
        const float edge = 1 - Smooth(0.0f, 3.2f, -d);
        // The stripe carries its own dark edge, because BodyTone has already applied the rim and
        // the stripe would otherwise cover it.
        c = Mix(c, Mix(stripe, r.dark, edge * 0.6f), mask * 0.92f);
    }
    c = Add(c, Scale(White, light.specular * 0.55f));
    Over(out, c, 1);
    Gloss(out, p, d, {-0.17f * s, -0.22f * s}, {0.17f * s, 0.085f * s}, -35, 0.55f);
    Gloss(out, p, d, {0.17f * s, 0.2f * s}, {0.05f * s, 0.03f * s}, -35, 0.25f);
    return out;
}

// Works from back to front: one shadow, the flaps, the ball over their inner ends, then the knots
// over both.
Paint SampleWrapped(const CandyRecipe& r, V2 p, float s)
{
    Paint out;
    // Twisted wrapper ends on either side of a round sweet.
    const auto flap = [&](V2 q)
    {
        q.x = std::fabs(q.x);
        const V2 t = q - V2{0.32f * s, 0};
        // The half height starts at 0.11 s and gains 0.62 pixels for each pixel outwards, which
        // opens the fan. The second term limits the flap to 0.15 s either side of 0.32 s.
        const float fan =
            std::max(std::fabs(t.y) - (0.11f * s + 0.62f * std::max(t.x, 0.0f)), std::fabs(t.x) - 0.15f * s);
        return std::max(fan, -(q.x - 0.14f * s)) - 0.02f * s;
    };
    const auto ball = [&](V2 q) { return SdCircle(q, 0.33f * s); };
    // The union exists for the shadow: shading the parts separately would darken the places where
    // their shadows overlap.
    const auto all = [&](V2 q) { return std::min(flap(q), ball(q)); };
    Shadow(out, all, p, s);

    const float df = flap(p);
    if (df < 0)
    {
        const Light light = LightAt(flap, p, 0.06f * s);
        Rgb c = Mix(r.light, White, 0.25f);
        // Pleats fanning out from the twist.
        const V2 q{std::fabs(p.x) - 0.2f * s, p.y};
        // The lower bound on x keeps the angle within a quarter turn either way, even for samples
        // on the inner side of the twist.
        const float angle = std::atan2(q.y, std::max(q.x, 0.5f));
        // One pleat for every 360 / 16 = 22.5 degrees of the fan.
        const float pleat = 0.5f + 0.5f * std::cos(angle * 16);
        c = Mix(c, r.base, 0.35f * pleat);
        c = Scale(c, 0.62f + 0.45f * light.diffuse);
        c = Mix(c, r.dark, (1 - Smooth(0.0f, 2.5f, -df)) * 0.8f);
        c = Add(c, Scale(White, light.specular * 0.35f));
        Over(out, c, 1);
    }
    const float db = ball(p);
    if (db < 0)
    {
        const Light light = LightAt(ball, p, 0.22f * s);
        // The ball's radius is 0.33 s, so multiplying by 1.4 stretches it to about 0.46 s and
        // BodyTone's whole vertical gradient fits on it.
        Rgb c = BodyTone(r, db, p * 1.4f, s, light);
        c = Add(c, Scale(White, light.specular * 0.6f));
        Over(out, c, 1);
        Gloss(out, p, db, {-0.1f * s, -0.14f * s}, {0.12f * s, 0.06f * s}, -35, 0.6f);
    }
    // The twist knots.
    for (float side : {-1.0f, 1.0f})
    {
        const auto knot = [&](V2 q) {
            // Centred at 0.325 s, almost on the ball's edge at 0.33 s, so each knot covers the
            // seam between ball and flap.
            return SdRoundBox(q - V2{side * 0.325f * s, 0}, {0.028f * s, 0.075f * s}, 0.025f * s);
        };
        const float dk = knot(p);
        if (dk < 0)
        {
            const Light light = LightAt(knot, p, 0.03f * s);
            Over(out, Scale(r.dark, 0.8f + 0.5f * light.diffuse), 1);
        }
    }
    return out;
}

// SampleBomb picks from this with i % 6, so that divisor has to match the length of the array.
const std::array<Rgb, 6> SprinkleColors{{{0.25f, 0.55f, 1.0f},
                                         {0.35f, 0.85f, 0.3f},
                                         {1.0f, 0.6f, 0.15f},
                                         {0.75f, 0.35f, 0.95f},
                                         {1.0f, 0.25f, 0.3f},
                                         {1.0f, 0.9f, 0.25f}}};

Paint SampleBomb(const CandyRecipe& r, V2 p, float s)
{
    Paint out;
    const float radius = 0.41f * s;
    const auto ball = [&](V2 q) { return SdCircle(q, radius); };
    Shadow(out, ball, p, s);
    const float d = ball(p);
    if (d >= 0) return out;
    // A bevel equal to the radius turns the quarter-circle profile into a true half sphere with no
    // flat top.
    const Light light = LightAt(ball, p, radius);
    Rgb c = BodyTone(r, d, p, s, light);
    // Sprinkles laid on a spiral, so they cover the ball evenly.
    for (int i = 0; i < 26; ++i)
    {
        const float t = (static_cast<float>(i) + 0.5f) / 26.0f;
        // The square root gives equal areas equal numbers of sprinkles; a plain t would crowd them
        // in the middle. The factor 0.86 holds their centres away from the rim.
        const float rr = std::sqrt(t) * radius * 0.86f;
        // The golden angle in radians, about 137.5 degrees, which keeps successive sprinkles from
        // lining up in spokes.
        const float a = static_cast<float>(i) * 2.39996f;
        const V2 at{std::cos(a) * rr, std::sin(a) * rr};
        // Varies the tilt in a repeatable way: sprinkle 4 gets 188 % 180 = 8 degrees. Being fixed
        // by the index, it is the same for each sample, which the shape depends on.
        const V2 q = Rotate(p - at, static_cast<float>(i * 47 % 180));
        // Sprinkles shorten by up to about a third towards the rim, as if seen at a slant on the
        // ball.
        const float ds = SdRoundBox(q, {0.055f * s * (1 - 0.35f * t), 0.02f * s}, 0.02f * s);
        if (ds < 0)
        {
            const Rgb sc = SprinkleColors[static_cast<std::size_t>(i % 6)];
            // Replaces the colour rather than mixing, so a later sprinkle hides an earlier one.
            // Highlight and gloss follow the loop and therefore lie across the sprinkles too.
            c = Scale(sc, 0.65f + 0.5f * light.diffuse);
            c = Mix(c, Scale(sc, 0.45f), 1 - Smooth(0.0f, 1.5f, -ds));
        }
    }
    c = Add(c, Scale(White, light.specular * 0.7f));
    Over(out, c, 1);
    Gloss(out, p, d, {-0.15f * s, -0.2f * s}, {0.16f * s, 0.08f * s}, -35, 0.45f);
    return out;
}

Paint SampleFly(const CandyRecipe& r, V2 p, float s)
{
    Paint out;
    const V2 body{0, 0.05f * s};
    const auto ball = [&](V2 q) { return SdCircle(q - body, 0.30f * s); };
    // Two wings a side, sweeping up and out behind the sweet.
    struct Wing
    {
        V2 at, radii;
        float angle;
    };
    // Positions and radii are fractions of s and are scaled where they are used. They describe the
    // right-hand side; a side of -1 mirrors both x and the angle.
    const Wing wings[] = {{{0.27f, -0.13f}, {0.21f, 0.115f}, -28}, {{0.24f, 0.12f}, {0.15f, 0.075f}, 24}};
    const auto wing = [&](V2 q, const Wing& w, float side)
    {
        const V2 local = Rotate(q - V2{side * w.at.x * s, w.at.y * s}, side * w.angle);
        const float k = std::min(w.radii.x, w.radii.y) * s;
        // An approximate distance: the outline is exact, but away from it the value is too small
        // along the longer axis. Scaling by the shorter radius brings it close to pixels, which is
        // enough for the rim and shadow.
        return (Len({local.x / (w.radii.x * s), local.y / (w.radii.y * s)}) - 1) * k;
    };
    const auto all = [&](V2 q)
    {
        float d = ball(q);
        for (const Wing& w : wings)
            for (float side : {-1.0f, 1.0f})
                d = std::min(d, wing(q, w, side));
        return d;
    };
    Shadow(out, all, p, s);
    for (const Wing& w : wings)
        for (float side : {-1.0f, 1.0f})
        {
            const float dw = wing(p, w, side);
            if (dw >= 0) continue;
            const V2 local = Rotate(p - V2{side * w.at.x * s, w.at.y * s}, side * w.angle);
            // 1 at the wing's upper edge and 0 at its lower one, so the blue tint deepens upwards.
            const float across = Clamp01(0.5f - local.y / (2 * w.radii.y * s));
            Rgb c = Mix(White, Rgb{0.78f, 0.9f, 1.0f}, 0.25f + 0.45f * across);
            // Veins running out from the body.
            const float vein =
                1 - Smooth(0.4f, 1.4f, std::fabs(std::fmod(local.y + 4 * s, 0.055f * s) - 0.0275f * s));
            // fmod keeps the sign of its first operand, so the 4 * s added to local.y above keeps
            // that operand positive and the vein spacing even across the middle of the wing. The
            // veins are a little fainter near the wing's centre.
            c = Mix(c, Rgb{0.55f, 0.72f, 0.95f},
                    vein * 0.45f * Smooth(0.0f, 0.3f * s, std::fabs(local.x) + 0.2f * s));
            c = Mix(c, Rgb{0.35f, 0.5f, 0.85f}, (1 - Smooth(0.0f, 2.2f, -dw)) * 0.9f);
            Over(out, c, 0.93f);
            Gloss(out, p, dw, V2{side * (w.at.x - 0.03f) * s, (w.at.y - 0.03f) * s},
                  {w.radii.x * 0.5f * s, w.radii.y * 0.3f * s}, side * -w.angle, 0.35f);
        }
    const float d = ball(p);
    if (d < 0)
    {
        const Light light = LightAt(ball, p, 0.24f * s);
        // The ball is smaller and sits below the centre, so the point is made relative to it and
        // the scale reduced to keep the tone gradient across it.
        Rgb c = BodyTone(r, d, p - body, s * 0.8f, light);
        // A white swirl winding into the middle.
        const V2 q = p - body;
        const float rr = Len(q) / (0.30f * s);
        // Angle in turns. It jumps by 1 where atan2 wraps, but u - round(u) below ignores whole
        // numbers, so the swirl joins up without a seam.
        const float a = std::atan2(q.y, q.x) / (2 * 3.14159265f);
        const float u = a + rr * 1.6f;
        const float band = std::fabs(u - std::round(u));
        // The last factor hides the swirl close to the centre, where the angle changes too quickly
        // to give a clean line.
        const float mask = (1 - Smooth(0.2f, 0.26f, band)) * Smooth(0.05f, 0.2f, rr);
        c = Mix(c, Scale(White, 0.8f + 0.25f * light.diffuse), mask * 0.9f);
        c = Mix(c, r.dark, (1 - Smooth(0.0f, 3.0f, -d)) * 0.8f);
        c = Add(c, Scale(White, light.specular * 0.6f));
        Over(out, c, 1);
        Gloss(out, p, d, body + V2{-0.11f * s, -0.14f * s}, {0.11f * s, 0.055f * s}, -35, 0.55f);
    }
    return out;
}

// --- Effects -------------------------------------------------------------------------------------
// Light effects drawn over the board: glowing, mostly white at the core and the recipe's colours outward.

// A glowing band at distance d from its centre line, `width` wide, with a halo.
float Band(float d, float width, float halo)
{
    const float core = 1 - Smooth(width * 0.5f, width * 0.5f + 1.5f, std::fabs(d));
    // The halo argument is the distance at which the glow has dropped to 0.6 / e, about 0.22; it
    // is a divisor, so it must not be zero.
    const float glow = std::exp(-std::pow(std::fabs(d) / halo, 2.0f)) * 0.6f;
    return std::max(core, glow);
}

// The core decides how far the colour moves towards white, while the stronger of core and halo
// decides the opacity. A weak core in a strong halo thus shows mostly the base colour.
Paint GlowTones(const CandyRecipe& r, float core, float halo)
{
    Paint out;
    const Rgb c = Mix(r.base, Mix(r.light, White, 0.6f), Clamp01(core));
    Over(out, c, std::max(core, halo));
    return out;
}

Paint SampleRing(const CandyRecipe& r, V2 p, float s)
{
    const float d = Len(p) - 0.36f * s;
    const float core = 1 - Smooth(0.02f * s, 0.035f * s, std::fabs(d));
    const float halo = std::exp(-std::pow(std::fabs(d) / (0.07f * s), 2.0f)) * 0.85f;
    // A few brighter arcs run round the ring.
    const float a = std::atan2(p.y, p.x);
    // Swings between 0.5 and 1, six times round the ring. A whole multiple of the angle is needed
    // for the pattern to close where atan2 wraps.
    const float sparkle = 0.75f + 0.25f * std::cos(a * 6);
    Paint out = GlowTones(r, core * sparkle, halo * sparkle);
    const float inner = Clamp01(1 - Len(p) / (0.34f * s)) * 0.18f;
    Over(out, r.light, inner);
    return out;
}

Paint SampleGlow(const CandyRecipe& r, V2 p, float s)
{
    const float d = Len(p) / (0.48f * s);
    const float a = std::atan2(p.y, p.x);
    // The absolute value doubles the four cycles into eight rays, and the power of 24 narrows
    // them. The clamp ends them at the glow's radius, d = 1.
    const float rays = std::pow(std::fabs(std::cos(a * 4)), 24.0f) * Clamp01(1 - d) * 0.7f;
    const float body = std::pow(Clamp01(1 - d), 1.8f);
    // Reaches zero at d = 1 / 2.6, about 0.38, so white fills only the inner part of the glow.
    const float core = std::pow(Clamp01(1 - d * 2.6f), 1.2f);
    Paint out;
    Over(out, Mix(r.base, r.light, body), Clamp01(body * 0.85f + rays));
    Over(out, White, core);
    return out;
}

Paint SampleStar(const CandyRecipe& r, V2 p, float s)
{
    const V2 q = Abs(p);
    // Four long thin points and four short ones between them.
    const float longPts =
        std::max(1 - (q.x / (0.46f * s) + q.y / (0.06f * s)), 1 - (q.y / (0.46f * s) + q.x / (0.06f * s)));
    const V2 d = Abs(Rotate(p, 45));
    const float shortPts =
        std::max(1 - (d.x / (0.24f * s) + d.y / (0.04f * s)), 1 - (d.y / (0.24f * s) + d.x / (0.04f * s)));
    // Each point is a thin diamond whose value falls from 1 at the centre to 0 at its outline.
    // Multiplying by 3 makes it fully opaque wherever the value is at least a third, leaving only
    // a soft border.
    const float shape = Clamp01(std::max(longPts, shortPts) * 3);
    const float halo = std::exp(-std::pow(Len(p) / (0.16f * s), 2.0f));
    Paint out;
    Over(out, r.light, halo * 0.8f);
    Over(out, Mix(r.light, White, 0.7f), shape);
    return out;
}

Paint SampleBolt(const CandyRecipe& r, V2 p, float s)
{
    const float len = Len(p);
    const float a = std::atan2(p.y, p.x);
    // Jagged tendrils: the angle wobbles with the distance.
    float tendril = 0;
    for (int i = 0; i < 5; ++i)
    {
        // Steps of 1.2566 radians, a fifth of a turn, spread the five tendrils evenly.
        const float base = static_cast<float>(i) * 1.2566f + 0.3f;
        const float wobble = 0.35f * std::sin(len / s * 38 + static_cast<float>(i) * 2.1f);
        // The remainder wraps the difference into plus or minus half a turn, so a tendril crossing
        // the atan2 seam is not cut. The wobble is held at zero within 0.08 s, so the tendrils
        // leave the core straight.
        float da =
            std::fabs(std::remainder(a - base - wobble * Smooth(0.08f * s, 0.3f * s, len), 6.2831853f));
        // Angle times distance is a length across the tendril, so its width stays the same all the
        // way out instead of widening like a wedge: it vanishes s / 60 from the centre line.
        tendril = std::max(tendril, (1 - Smooth(0.0f, 0.1f, da * len / s * 6)) *
                                        (1 - Smooth(0.25f * s, 0.46f * s, len)));
    }
    const float core = std::pow(Clamp01(1 - len / (0.16f * s)), 0.8f);
    const float halo = std::exp(-std::pow(len / (0.26f * s), 2.0f)) * 0.9f;
    Paint out;
    Over(out, r.base, halo);
    Over(out, r.light, tendril * 0.9f);
    Over(out, White, core);
    return out;
}

Paint SampleCross(const CandyRecipe& r, V2 p, float s)
{
    const V2 q = Abs(p);
    const float bar = std::min(SdRoundBox(p, {0.46f * s, 0.1f * s}, 0.1f * s),
                               SdRoundBox(p, {0.1f * s, 0.46f * s}, 0.1f * s));
    const float core = 1 - Smooth(-0.05f * s, 0.0f, bar);
    // Clamping the distance at zero makes the halo constant inside the bars, where the brighter
    // core covers it.
    const float halo = std::exp(-std::pow(std::max(bar, 0.0f) / (0.06f * s), 2.0f)) * 0.8f;
    const float centre = std::pow(Clamp01(1 - Len(q) / (0.2f * s)), 1.5f);
    Paint out;
    Over(out, r.base, halo);
    Over(out, Mix(r.light, White, 0.5f), core * 0.85f);
    Over(out, White, centre);
    return out;
}

Paint SampleWave(const CandyRecipe& r, V2 p, float s)
{
    const float d = SdRoundBox(p, {0.44f * s, 0.44f * s}, 0.06f * s);
    const float glow = Band(d + 0.02f * s, 0.03f * s, 0.05f * s);
    // Strongest at the edge and fading inwards. The test on d matters, because the exponential
    // would keep growing outside the square.
    const float inner = (d < 0 ? std::exp(d / (0.09f * s)) : 0.0f) * 0.35f;
    Paint out;
    Over(out, r.base, std::max(inner, glow * 0.6f));
    Over(out, Mix(r.light, White, 0.5f), 1 - Smooth(0.01f * s, 0.02f * s, std::fabs(d + 0.02f * s)));
    return out;
}

Paint SampleRocket(const CandyRecipe& r, V2 p, float s)
{
    // Shrinking the point enlarges the drawing by 1 / 0.72, about 1.39. The nose tip at 0.36 s
    // lands at 0.5 s, and widths given in pixels below grow by the same factor.
    p = p * 0.72f; // drawn larger than the other effects: it is the whole sprite
    Paint out;
    // The flame behind: a soft teardrop to the left.
    const V2 f = p - V2{-0.30f * s, 0};
    const float flame = Clamp01(1 - Len({f.x / (0.2f * s), f.y / (0.08f * s)}));
    Over(out, Rgb{1.0f, 0.55f, 0.12f}, flame * 0.9f);
    Over(out, Rgb{1.0f, 0.95f, 0.6f}, Clamp01(1 - Len({(f.x - 0.06f * s) / (0.1f * s), f.y / (0.04f * s)})));
    // Fins, top and bottom at the tail.
    const auto fins = [s](V2 q)
    {
        // Mirroring y lets one box describe both fins.
        q.y = std::fabs(q.y);
        return SdRoundBox(Rotate(q - V2{-0.12f * s, 0.12f * s}, -35), {0.09f * s, 0.03f * s}, 0.02f * s);
    };
    const float fd = fins(p);
    Over(out, r.dark, 1 - Smooth(-1.0f, 0.5f, fd));
    // The body: a capsule with a pointed nose.
    const auto body = [s](V2 q)
    {
        const float capsule = SdRoundBox(q - V2{-0.02f * s, 0}, {0.2f * s, 0.1f * s}, 0.1f * s);
        const float nose = SdRhombus(q - V2{0.2f * s, 0}, {0.16f * s, 0.1f * s});
        // The capsule ends at 0.18 s and the rhombus begins at 0.04 s, so they overlap and the
        // union leaves no gap at the nose.
        return std::min(capsule, nose);
    };
    const float d = body(p);
    if (d < 1)
    {
        const Light light = LightAt(body, p, 0.08f * s);
        Rgb c = Mix(r.light, r.base, Smooth(-0.1f * s, 0.1f * s, p.y));
        c = Scale(c, 0.65f + 0.45f * light.diffuse);
        // A band and a window.
        const float band = 1 - Smooth(0.012f * s, 0.02f * s, std::fabs(p.x - 0.1f * s));
        c = Mix(c, r.dark, band * 0.8f);
        const float window = 1 - Smooth(0.035f * s, 0.045f * s, Len(p - V2{0.0f, -0.01f * s}));
        c = Mix(c, Rgb{0.55f, 0.85f, 1.0f}, window);
        c = Mix(c, r.dark, 1 - Smooth(0.0f, 2.5f, -d));
        c = Add(c, Scale(White, light.specular * 0.6f));
        // The edge fades over the last pixel inside and is fully clear at d = 0, so the wider test
        // on d above merely skips work for distant samples.
        Over(out, c, 1 - Smooth(-1.0f, 0.0f, d));
    }
    return out;
}

Paint SampleWand(const CandyRecipe& r, V2 p, float s)
{
    Paint out;
    // The stick runs from the bottom left to the star at the top right.
    const V2 q = Rotate(p - V2{-0.08f * s, 0.08f * s}, 45);
    const auto stick = [s](V2 t) { return SdRoundBox(t, {0.3f * s, 0.035f * s}, 0.03f * s); };
    const float d = stick(q);
    if (d < 1)
    {
        const Light light = LightAt(stick, q, 0.03f * s);
        // Each period of 0.08 s is half white and half dark, measured from the stick's lower end.
        const float stripes = std::fmod(std::fabs(q.x + 0.3f * s) / (0.08f * s), 1.0f) < 0.5f ? 1.0f : 0.0f;
        Rgb c = Mix(r.dark, White, stripes * 0.85f);
        c = Scale(c, 0.6f + 0.5f * light.diffuse);
        c = Add(c, Scale(White, light.specular * 0.5f));
        Over(out, c, 1 - Smooth(-1.0f, 0.0f, d));
    }
    const V2 tip = p - V2{0.22f * s, -0.22f * s};
    const float glow = std::exp(-std::pow(Len(tip) / (0.18f * s), 2.0f));
    // Laid between the stick and the star, so it brightens the end of the stick but not the star.
    Over(out, r.light, glow * 0.7f);
    const auto star = [s](V2 t) { return SdStar5(t, 0.17f * s, 0.45f) - 0.015f * s; };
    const float sd = star(tip);
    if (sd < 1)
    {
        const Light light = LightAt(star, tip, 0.05f * s);
        Rgb c = Mix(r.light, r.base, Smooth(-0.1f * s, 0.12f * s, tip.y));
        c = Scale(c, 0.7f + 0.4f * light.diffuse);
        c = Add(c, Scale(White, light.specular * 0.8f));
        Over(out, c, 1 - Smooth(-1.0f, 0.0f, sd));
    }
    return out;
}

Paint SampleCoin(const CandyRecipe& r, V2 p, float s)
{
    Paint out;
    const auto disc = [s](V2 q) { return SdCircle(q, 0.42f * s); };
    Shadow(out, disc, p, s);
    const float d = disc(p);
    if (d < 1)
    {
        const Light light = LightAt(disc, p, 0.07f * s);
        Rgb c = BodyTone(r, d, p, s, light);
        // The raised rim and a star struck in the middle.
        const float rim = 1 - Smooth(0.0f, 1.5f, std::fabs(Len(p) - 0.33f * s) - 0.012f * s);
        c = Mix(c, r.dark, rim * 0.55f);
        const auto star = [s](V2 q) { return SdStar5(q, 0.2f * s, 0.48f) - 0.01f * s; };
        const float sd = star(p);
        if (sd < 1)
        {
            // The star is lit a second time with its own shallow bevel, which makes it stand out
            // from the flat face.
            const Light sl = LightAt(star, p, 0.03f * s);
            c = Mix(c, Scale(Mix(r.light, White, 0.35f), 0.7f + 0.45f * sl.diffuse),
                    1 - Smooth(-1.0f, 0.0f, sd));
        }
        c = Add(c, Scale(White, light.specular * 0.7f));
        Over(out, c, 1 - Smooth(-1.0f, 0.0f, d));
        Gloss(out, p, d, {-0.14f * s, -0.16f * s}, {0.12f * s, 0.06f * s}, -35, 0.5f);
    }
    return out;
}

Paint SampleMonster(const CandyRecipe& r, V2 p, float s)
{
    Paint out;
    // A round furry body with two horns, big eyes and a grin, sitting over the candy.
    const auto body = [s](V2 q)
    {
        const float round = SdCircle(q - V2{0, 0.04f * s}, 0.38f * s);
        V2 h = q;
        h.x = std::fabs(h.x);
        const float horn = SdCircle(h - V2{0.24f * s, -0.3f * s}, 0.09f * s);
        // Horns and body form one outline, so shadow, rim and fur run round them together.
        return std::min(round, horn);
    };
    Shadow(out, body, p, s);
    const float d = body(p);
    if (d < 1)
    {
        const Light light = LightAt(body, p, 0.1f * s);
        Rgb c = BodyTone(r, d, p, s, light);
        // Fur: fine stripes round the edge.
        const float a = std::atan2(p.y, p.x);
        // The whole number 40 lets the stripes meet where atan2 wraps, and the distance term
        // slants them. They show only within 0.08 s of the outline.
        const float fur = 0.5f + 0.5f * std::sin(a * 40 + Len(p) / s * 30);
        c = Mix(c, r.dark, (1 - Smooth(0.0f, 0.08f * s, -d)) * fur * 0.5f);
        for (const float side : {-1.0f, 1.0f})
        {
            const V2 e = p - V2{side * 0.13f * s, -0.04f * s};
            const float white = 1 - Smooth(0.085f * s, 0.095f * s, Len(e));
            c = Mix(c, White, white);
            // The pupil sits slightly outwards and down from the eye's centre. White, pupil and
            // glint must be mixed in this order, as each covers the one before.
            const float pupil = 1 - Smooth(0.04f * s, 0.05f * s, Len(e - V2{side * 0.015f * s, 0.02f * s}));
            c = Mix(c, Ink, pupil);
            const float glint =
                1 - Smooth(0.012f * s, 0.02f * s, Len(e - V2{side * 0.0f - 0.02f * s, -0.01f * s}));
            c = Mix(c, White, glint);
        }
        // The grin with two teeth.
        const V2 m = p - V2{0, 0.16f * s};
        // The outline of a flattened circle, 0.12 s wide to each side and about 0.067 s deep;
        // keeping only the part with m.y above zero leaves an upward-curving smile.
        const float mouth =
            (1 - Smooth(0.0f, 1.5f, std::fabs(Len({m.x, m.y * 1.8f}) - 0.12f * s) - 0.012f * s)) *
            (m.y > 0 ? 1.0f : 0.0f);
        c = Mix(c, Ink, mouth);
        c = Add(c, Scale(White, light.specular * 0.4f));
        Over(out, c, 1 - Smooth(-1.0f, 0.0f, d));
    }
    return out;
}

// A portal: a flat glowing ring on a cell's edge with a chevron showing the way pieces pass (down, into
// an entry and out of an exit); the entry's ring is filled with a dark swirl.
Paint SamplePortal(const CandyRecipe& r, V2 p, float s, bool entry)
{
    Paint out;
    // Divides by the two radii so that the flat ellipse becomes a unit circle; e below is
    // therefore a fraction, and the ring at 0.86 lies about 0.38 s out sideways but 0.155 s
    // vertically.
    const V2 q{p.x / (0.44f * s), p.y / (0.18f * s)};
    const float e = Len(q);
    const float ring = 1 - Smooth(0.0f, 0.14f, std::fabs(e - 0.86f));
    const float halo = std::exp(-std::pow((e - 0.86f) / 0.25f, 2.0f)) * 0.7f;
    if (entry && e < 0.86f)
    {
        // Adding a multiple of the radius to the angle twists the three arms into spirals.
        const float a = std::atan2(q.y, q.x) + e * 5;
        const float swirl = 0.5f + 0.5f * std::sin(a * 3);
        Over(out, Mix(r.dark, r.base, swirl * 0.6f), 0.85f);
    }
    Over(out, r.base, halo);
    Over(out, Mix(r.light, White, 0.4f), ring);
    // The chevron below the ring.
    const V2 c = p - V2{0, 0.3f * s};
    // Zero where |x| = -0.9 * y, a V with its point at the bottom. The range test below cuts the
    // arms off 0.12 s above that point.
    const float arms = std::fabs(std::fabs(c.x) - (-c.y + 0.0f) * 0.9f);
    const float chevron =
        (1 - Smooth(0.02f * s, 0.035f * s, arms)) * (c.y < 0.02f * s && c.y > -0.12f * s ? 1.0f : 0.0f);
    Over(out, Mix(r.light, White, 0.5f), chevron);
    return out;
}

// A lit solid of any shape in the recipe's colours, with a shadow and a gloss.
template <typename Sd> void Solid(Paint& out, const CandyRecipe& r, Sd&& sd, V2 p, float s)
{
    // The caller's distance function is used for the shadow, the outline and the light alike, so
    // one lambda describes the whole solid. The narrow bevel below leaves the face flat with only
    // the rim rounded.
    Shadow(out, sd, p, s);
    const float d = sd(p);
    if (d >= 1) return;
    const Light light = LightAt(sd, p, 0.06f * s);
    Rgb c = BodyTone(r, d, p, s, light);
    c = Add(c, Scale(White, light.specular * 0.6f));
    Over(out, c, 1 - Smooth(-1.0f, 0.0f, d));
}

// A musical note: a round head, a stem and a flag.
Paint SampleNote(const CandyRecipe& r, V2 p, float s)
{
    Paint out;
    const auto note = [s](V2 q)
    {
        const float head = SdCircle(Rotate(q - V2{-0.08f * s, 0.22f * s}, -25), 0.15f * s);
        const float stem = SdRoundBox(q - V2{0.05f * s, -0.08f * s}, {0.035f * s, 0.3f * s}, 0.02f * s);
        const V2 f = Rotate(q - V2{0.16f * s, -0.26f * s}, 35);
        const float flag = SdRoundBox(f, {0.13f * s, 0.05f * s}, 0.04f * s);
        // The parts overlap, so the smallest distance joins them into one solid: the head's right
        // edge at 0.07 s lies inside the stem, which spans 0.015 s to 0.085 s.
        return std::min({head, stem, flag});
    };
    Solid(out, r, note, p, s);
    return out;
}

// A high-heeled shoe seen from the side.
Paint SampleShoe(const CandyRecipe& r, V2 p, float s)
{
    Paint out;
    const auto shoe = [s](V2 q)
    {
        // A pump: the body an oval with its opening cut out at the top, the toe to the right, and a
        // slim heel under the back.
        const V2 b = Rotate(q - V2{0.06f * s, 0.08f * s}, -12);
        const float body = Len({b.x / (0.34f * s), b.y / (0.15f * s)}) - 1;
        const V2 o = q - V2{-0.06f * s, -0.06f * s};
        // Reversed on purpose of subtraction: positive inside the oval, so the max on the next
        // line removes it from the body. The factors 0.15 s and 0.1 s turn both normalised values
        // into approximate pixels.
        const float opening = 1 - Len({o.x / (0.22f * s), o.y / (0.1f * s)});
        const float upper = std::max(body * 0.15f * s, opening * 0.1f * s);
        const float heel =
            SdRoundBox(Rotate(q - V2{-0.24f * s, 0.24f * s}, 8), {0.028f * s, 0.13f * s}, 0.02f * s);
        return std::min(upper, heel);
    };
    Solid(out, r, shoe, p, s);
    // A bow on the front.
    const float bow = 1 - Smooth(0.035f * s, 0.045f * s, Len(p - V2{0.2f * s, 0.04f * s}));
    Over(out, White, bow * 0.9f);
    return out;
}

// Floor: a whole cell of warm wooden planks with a soft rim, drawn under the pieces.
Paint SampleFloor(const CandyRecipe& r, V2 p, float s)
{
    Paint out;
    const float d = SdRoundBox(p, {0.5f * s, 0.5f * s}, 0.08f * s);
    if (d >= 1) return out;
    // Position within a plank from 0 to 1, with four planks of 0.25 s each down the tile.
    const float plank = std::fmod((p.y + 0.5f * s) / (0.25f * s), 1.0f);
    // The smaller of the two distances treats the top and bottom of a plank alike, so adjoining
    // planks share one seam, 0.04 of a plank to either side.
    const float seam = 1 - Smooth(0.0f, 0.04f, std::min(plank, 1 - plank));
    // The inner sine shifts the stripes sideways as y changes, which makes the grain wavy instead
    // of straight.
    const float grain = 0.5f + 0.5f * std::sin(p.x / s * 40 + std::sin(p.y / s * 13) * 2);
    Rgb c = Mix(r.base, r.light, grain * 0.35f);
    c = Mix(c, r.dark, seam * 0.6f);
    c = Mix(c, r.dark, (1 - Smooth(0.0f, 0.05f * s, -d)) * 0.7f);
    Over(out, c, (1 - Smooth(-1.0f, 0.0f, d)) * 0.92f);
    return out;
}

// A gold nugget: a faceted lump of gold with a sparkle.
Paint SampleGold(const CandyRecipe& r, V2 p, float s)
{
    Paint out;
    const auto lump = [s](V2 q)
    {
        const float a = SdHexagon(Rotate(q - V2{0, 0.04f * s}, 10), 0.3f * s) - 0.07f * s;
        const float b = SdCircle(q - V2{0.14f * s, -0.12f * s}, 0.18f * s);
        return std::min(a, b);
    };
    Solid(out, r, lump, p, s);
    const V2 q = p - V2{-0.1f * s, -0.12f * s};
    // A slanted line where x = -0.6 * y, cut off below at 0.16 s from its middle so that it stays
    // on the lump.
    const float facet = 1 - Smooth(0.0f, 0.02f * s, std::fabs(q.x + q.y * 0.6f) - 0.01f * s);
    Over(out, Mix(r.light, White, 0.5f), facet * (Len(q) < 0.16f * s ? 0.6f : 0.0f));
    const V2 t = Abs(p - V2{0.16f * s, -0.2f * s});
    const float star =
        std::max(1 - (t.x / (0.09f * s) + t.y / (0.015f * s)), 1 - (t.y / (0.09f * s) + t.x / (0.015f * s)));
    Over(out, White, Clamp01(star * 3));
    return out;
}

std::uint8_t Byte(float v)
{
    // Clamps first, so overbright sums stop at 255 instead of wrapping, and rounds to nearest: 0.5
    // becomes 127.5 and then 128.
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

} // namespace

// Accepts exactly "#rrggbb" in either letter case. On failure out is left untouched; "#ff8000"
// gives 1, about 0.502 and 0.
bool ParseRgb(const std::string& text, Rgb& out)
{
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned value = 0;
    for (std::size_t i = 1; i < 7; ++i)
    {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return false;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    out = {static_cast<float>((value >> 16) & 255) / 255.0f, static_cast<float>((value >> 8) & 255) / 255.0f,
           static_cast<float>(value & 255) / 255.0f};
    return true;
}

// These names must agree with the comparisons in PaintCandy. "plain", "hstriped" and "vstriped"
// have no branch there and reach SampleCandy as the default, as would a name added only to this
// list.
const std::vector<std::string>& Kinds()
{
    static const std::vector<std::string> kinds{
        "plain",   "hstriped", "vstriped",  "wrapped", "bomb",   "fly",      "ring", "glow",
        "star",    "bolt",     "cross",     "wave",    "rocket", "rocketup", "wand", "coin",
        "monster", "portalin", "portalout", "note",    "shoe",   "floor",    "gold"};
    return kinds;
}

// Has to match the names in ShapeDistance, where one it does not know is drawn as a circle.
const std::vector<std::string>& Shapes()
{
    static const std::vector<std::string> shapes{"circle", "square", "diamond", "hexagon", "star", "heart"};
    return shapes;
}

std::vector<std::uint8_t> PaintCandy(const CandyRecipe& recipe)
{
    const int n = recipe.size;
    // With 128 pixels s is about 117.8. The margin, together with the centre raised by 0.02 s,
    // leaves room for the shadow below the shape.
    const float s = static_cast<float>(n) * 0.92f;
    const V2 centre{static_cast<float>(n) / 2, static_cast<float>(n) / 2 - 0.02f * s};
    constexpr int ss = 4; // samples a pixel side
    // The product is formed in int before the cast, and so is the index below; that holds for
    // sizes up to 23170.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(n * n * 4));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            Rgb sum;
            float alpha = 0;
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i)
                {
                    const V2 p = V2{static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / ss,
                                    static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / ss} -
                                 centre;
                    // The kind is compared again for each sample, and an unmatched one is painted
                    // as a plain candy. "rocketup" reuses the rocket by turning the sample point:
                    // (0, -1), straight up, becomes (1, 0), where the nose is.
                    Paint paint;
                    if (recipe.kind == "wrapped")
                        paint = SampleWrapped(recipe, p, s);
                    else if (recipe.kind == "bomb")
                        paint = SampleBomb(recipe, p, s);
                    else if (recipe.kind == "fly")
                        paint = SampleFly(recipe, p, s);
                    else if (recipe.kind == "ring")
                        paint = SampleRing(recipe, p, s);
                    else if (recipe.kind == "glow")
                        paint = SampleGlow(recipe, p, s);
                    else if (recipe.kind == "star")
                        paint = SampleStar(recipe, p, s);
                    else if (recipe.kind == "bolt")
                        paint = SampleBolt(recipe, p, s);
                    else if (recipe.kind == "cross")
                        paint = SampleCross(recipe, p, s);
                    else if (recipe.kind == "wave")
                        paint = SampleWave(recipe, p, s);
                    else if (recipe.kind == "rocket")
                        paint = SampleRocket(recipe, p, s);
                    else if (recipe.kind == "rocketup")
                        paint = SampleRocket(recipe, V2{-p.y, p.x}, s);
                    else if (recipe.kind == "wand")
                        paint = SampleWand(recipe, p, s);
                    else if (recipe.kind == "coin")
                        paint = SampleCoin(recipe, p, s);
                    else if (recipe.kind == "monster")
                        paint = SampleMonster(recipe, p, s);
                    else if (recipe.kind == "gold")
                        paint = SampleGold(recipe, p, s);
                    else if (recipe.kind == "floor")
                        paint = SampleFloor(recipe, p, s);
                    else if (recipe.kind == "note")
                        paint = SampleNote(recipe, p, s);
                    else if (recipe.kind == "shoe")
                        paint = SampleShoe(recipe, p, s);
                    else if (recipe.kind == "portalin" || recipe.kind == "portalout")
                        paint = SamplePortal(recipe, p, s, recipe.kind == "portalin");
                    else
                        paint = SampleCandy(recipe, p, s);
                    // Summing premultiplied colours weights each sample by its coverage, so faint
                    // samples do not tint the edge as strongly as solid ones.
                    sum = Add(sum, paint.c);
                    alpha += paint.a;
                }
            const float k = 1.0f / (ss * ss);
            alpha *= k;
            const std::size_t at = static_cast<std::size_t>((x + y * n) * 4);
            // The factor k / alpha equals 1 over the summed alpha. If 8 of 16 samples are opaque
            // red, the sum is 8 and alpha 0.5, so red becomes 8 * 0.0625 / 0.5 = 1 at half
            // opacity. Almost empty pixels get zero colour, which avoids dividing by zero.
            const float un = alpha > 1e-5f ? k / alpha : 0.0f; // back to straight alpha
            pixels[at + 0] = Byte(sum.r * un);
            pixels[at + 1] = Byte(sum.g * un);
            pixels[at + 2] = Byte(sum.b * un);
            pixels[at + 3] = Byte(alpha);
        }
    return pixels;
}

} // namespace artgen
