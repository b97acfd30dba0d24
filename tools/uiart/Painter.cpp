// Sprite painting: coverage from signed distances (anti-aliased over one pixel), fills, strokes and blending.
#include "Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/Font.h"

namespace uiart
{

namespace
{
constexpr float kPi = 3.14159265358979f;

float Dot(Vector2 a, Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}
float Length(Vector2 v)
{
    return std::sqrt(Dot(v, v));
}

// Distances are negative inside. Without blur a pixel centre right on the edge gets 0.5, and half
// a pixel either way gives 1 or 0. With blur the ramp is `blur` pixels wide and smoothed: at blur
// 4 and distance 1, t is 0.25 and the result about 0.16.
float Coverage(float distance, float blur)
{
    if (blur > 0)
    {
        const float t = std::clamp(0.5f - distance / blur, 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    }
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// h is how far along the segment the nearest point lies; clamping it to 0..1 makes the ends round.
// When a and b coincide, h is 0 and the distance to a remains.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b)
{
    const Vector2 pa = p - a, ba = b - a;
    const float len = Dot(ba, ba);
    const float h = len > 0 ? std::clamp(Dot(pa, ba) / len, 0.0f, 1.0f) : 0.0f;
    return Length(pa - ba * h);
}
} // namespace

Color Paint::At(Vector2 p, const Rect& box) const
{
    switch (kind)
    {
    case Kind::None:
        return Color::clear();
    case Kind::Solid:
        return color;
    case Kind::Linear:
    case Kind::Radial:
    {
        if (stops.empty()) return Color::clear();
        float t = 0;
        if (kind == Kind::Linear)
        {
            // With y pointing down, 0 degrees runs left to right and 90 runs top to bottom.
            const float rad = angle * kPi / 180.0f;
            const Vector2 dir{std::cos(rad), std::sin(rad)};
            // Extent of the box along the direction, so that t runs 0..1 corner to corner.
            const float extent = std::fabs(dir.x) * box.width + std::fabs(dir.y) * box.height;
            const Vector2 c = box.center();
            t = extent > 0 ? Dot(p - c, dir) / extent + 0.5f : 0.5f;
        }
        else
        {
            // The centre is given as fractions of the box, and the radius as a multiple of half
            // its diagonal. A 60 by 80 box has a half diagonal of 50, so with radius 1 a point 25
            // pixels from the centre gets t 0.5.
            const Vector2 c{box.x + box.width * center.x, box.y + box.height * center.y};
            const float half = 0.5f * std::sqrt(box.width * box.width + box.height * box.height);
            t = half * radius > 0 ? Length(p - c) / (half * radius) : 0;
        }
        t = std::clamp(t, 0.0f, 1.0f);
        if (t <= stops.front().t) return stops.front().color;
        // Stops must be in ascending t, as the first one at or beyond t ends the search. Two stops
        // with the same t make a hard colour edge.
        for (std::size_t i = 1; i < stops.size(); ++i)
            if (t <= stops[i].t)
            {
                const float span = stops[i].t - stops[i - 1].t;
                const float k = span > 0 ? (t - stops[i - 1].t) / span : 1;
                return Color::Lerp(stops[i - 1].color, stops[i].color, k);
            }
        return stops.back().color;
    }
    }
    return Color::clear();
}

// A zero or negative size becomes 1, so there is at least one pixel.
Canvas::Canvas(int width, int height)
    : m_width(std::max(1, width)), m_height(std::max(1, height)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height))
{
}

// Pixels hold colour already multiplied by alpha, while `c` is not multiplied. White at half
// coverage over an empty pixel stores 0.5 in all four channels, and ToImage divides it back to
// white at half alpha.
void Canvas::Blend(Pixel& d, Color c, float coverage, BlendMode mode) const
{
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    switch (mode)
    {
    case BlendMode::Normal:
        d.r = c.r * a + d.r * (1 - a);
        d.g = c.g * a + d.g * (1 - a);
        d.b = c.b * a + d.b * (1 - a);
        d.a = a + d.a * (1 - a);
        break;
    case BlendMode::Inside:
    {
        // Source atop: the colour lands only as far as the pixel is covered; the alpha stays.
        const float k = a * d.a;
        // The new colour is weighted by the pixel's own alpha to stay premultiplied: at d.a 0.5, a
        // full red leaves r at 0.5. Nothing lands on an empty pixel.
        d.r = c.r * k + d.r * (1 - a);
        d.g = c.g * k + d.g * (1 - a);
        d.b = c.b * k + d.b * (1 - a);
        break;
    }
    // All four channels shrink together, so the colour that remains keeps its hue. Of `c` only the
    // alpha matters here.
    case BlendMode::Erase:
        d.r *= 1 - a;
        d.g *= 1 - a;
        d.b *= 1 - a;
        d.a *= 1 - a;
        break;
    }
}

// Layers build up in the order of the calls. An empty shape, which shapes::Text returns when it
// has nothing to draw, leaves the canvas unchanged.
void Canvas::Draw(const Layer& layer)
{
    if (!layer.shape) return;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            // Pixels are sampled at their centres.
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // The offset moves the shape but not its paint, which is looked up at p within the
            // layer's box. A positive grow pushes the outline outwards by that many units of the
            // distance field.
            const float d = layer.shape(p - layer.offset) - layer.grow;
            // Coverage has reached zero well before this distance, so the skip only saves work.
            if (d > layer.blur + 1) continue;
            Pixel& px = m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                                 static_cast<std::size_t>(x)];
            const float cover = Coverage(d, layer.blur) * layer.opacity;
            if (layer.fill.kind != Paint::Kind::None)
                Blend(px, layer.fill.At(p, layer.box), cover, layer.mode);
            if (layer.stroke.kind != Paint::Kind::None && layer.strokeWidth > 0)
            {
                // The band between the edge and the edge moved inwards by the width.
                const float band =
                    std::max(0.0f, cover - Coverage(d + layer.strokeWidth, layer.blur) * layer.opacity);
                // The stroke goes over the fill and stays inside the outline. With width 3 and no
                // blur, a point 1 pixel inside gets the full band (1 - 0), and one 5 pixels inside
                // gets none (1 - 1).
                Blend(px, layer.stroke.At(p, layer.box), band, layer.mode);
            }
        }
}

engine::render::Image Canvas::ToImage() const
{
    engine::render::Image img(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            const Pixel& p = m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                                      static_cast<std::size_t>(x)];
            engine::render::Color32 c{0, 0, 0, 0};
            // Dividing by a tiny alpha would blow up rounding noise, so nearly empty pixels become
            // transparent black.
            if (p.a > 1e-5f)
            {
                auto byte = [](float v)
                { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
                c = {byte(p.r / p.a), byte(p.g / p.a), byte(p.b / p.a), byte(p.a)};
            }
            img.Set(x, y, c);
        }
    return img;
}

namespace shapes
{

DistanceField RoundRect(const Rect& box, float radius)
{
    const Vector2 c = box.center();
    const Vector2 half{box.width * 0.5f, box.height * 0.5f};
    // A radius beyond half the shorter side is cut back: a 100 by 40 box with radius 30 gets 20
    // and becomes a pill.
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    return [c, half, r](Vector2 p)
    {
        // Symmetry folds the box into one quarter, with q measured from the centre of the corner's
        // circle. For a 100 by 40 box with radius 10, the middle of the right side gives q (10,
        // -10) and distance 0, while the sharp corner gives (10, 10) and about 4.1 outside.
        const Vector2 q{std::fabs(p.x - c.x) - (half.x - r), std::fabs(p.y - c.y) - (half.y - r)};
        const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
    };
}

DistanceField Circle(Vector2 center, float radius)
{
    return [center, radius](Vector2 p) { return Length(p - center) - radius; };
}

DistanceField Ellipse(Vector2 center, Vector2 radii)
{
    // The lower limit keeps the divisions below away from zero.
    const float rx = std::max(radii.x, 0.01f), ry = std::max(radii.y, 0.01f);
    // Good enough near the edge, which is all that anti-aliasing needs.
    return [center, rx, ry](Vector2 p)
    {
        const Vector2 q{(p.x - center.x) / rx, (p.y - center.y) / ry};
        const float k = Length(q);
        // At the centre the formula below would come to 0, which means on the edge, so the depth
        // to the nearest side is returned instead.
        if (k < 1e-6f) return -std::min(rx, ry);
        const Vector2 g{q.x / rx, q.y / ry};
        // k is 1 on the edge, and the gradient's length turns the difference into pixels. With
        // radii 20 and 10, a point 21 to the right has k 1.05 and gets 0.05 * 1.05 / 0.0525 = 1.
        return (k - 1) * k / std::max(Length(g), 1e-6f);
    };
}

DistanceField Polygon(std::vector<Vector2> v)
{
    return [v = std::move(v)](Vector2 p)
    {
        const std::size_t n = v.size();
        // Fewer than three points enclose nothing, so everything counts as far outside.
        if (n < 3) return 1e9f;
        float d = Dot(p - v[0], p - v[0]);
        float s = 1;
        // j trails i by one and starts at the last point, so the outline closes itself without
        // repeating its first point.
        for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i)
        {
            const Vector2 e = v[j] - v[i], w = p - v[i];
            // The small divisor limit covers repeated points, whose edge has no length.
            const float h = std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-12f), 0.0f, 1.0f);
            const Vector2 b = w - e * h;
            d = std::min(d, Dot(b, b));
            const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            // Each edge that a horizontal ray from p crosses flips the sign, so overlapping parts
            // follow the even-odd rule. Using >= at one end and < at the other counts a shared
            // corner once.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}

// The paths stay open, and their ends and joints come out round. A path of one point draws a dot,
// and an empty path adds nothing.
DistanceField Paths(std::vector<std::vector<Vector2>> paths, float width)
{
    return [paths = std::move(paths), half = width * 0.5f](Vector2 p)
    {
        float d = 1e9f;
        for (const auto& path : paths)
        {
            if (path.size() == 1) d = std::min(d, Length(p - path[0]));
            for (std::size_t i = 1; i < path.size(); ++i)
                d = std::min(d, SegmentDistance(p, path[i - 1], path[i]));
        }
        return d - half;
    };
}

DistanceField Heart(const Rect& box)
{
    // The classic heart field lives in a space 1.21 wide and 1.10 tall, point at the origin, y up.
    const float sx = box.width / 1.2071f, sy = box.height / 1.1036f;
    // The smaller scale fits both ways and keeps the proportions; the origin then puts the heart
    // in the middle of the box.
    const float s = std::min(sx, sy);
    const Vector2 origin{box.x + box.width * 0.5f, box.y + box.height * 0.5f + 1.1036f * s * 0.5f};
    return [origin, s](Vector2 p)
    {
        Vector2 q{std::fabs(p.x - origin.x) / s, (origin.y - p.y) / s};
        // Beyond the line x + y = 1 the nearest edge is the round lobe. Below it, the nearer of
        // the notch at (0, 1) and the straight side x = y counts, with the sign telling which side
        // of that line q is on.
        float d;
        if (q.y + q.x > 1.0f)
            d = Length(q - Vector2{0.25f, 0.75f}) - std::sqrt(2.0f) / 4.0f;
        else
        {
            const float a = Dot(q - Vector2{0, 1}, q - Vector2{0, 1});
            // Clamping at 0 makes the tip the nearest point for anything beneath it.
            const float m = 0.5f * std::max(q.x + q.y, 0.0f);
            const float b = Dot(q - Vector2{m, m}, q - Vector2{m, m});
            d = std::sqrt(std::min(a, b)) * (q.x - q.y > 0 ? 1.0f : -1.0f);
        }
        return d * s;
    };
}

// Tips and notches alternate, with `inner` as a fraction of the radius, and the -90 puts the first
// tip at the top. Five tips make ten points 36 degrees apart.
std::vector<Vector2> StarPoints(Vector2 center, float radius, int count, float inner, float rotationDeg)
{
    std::vector<Vector2> pts;
    count = std::max(count, 3);
    for (int i = 0; i < count * 2; ++i)
    {
        const float r = i % 2 == 0 ? radius : radius * inner;
        const float a =
            (rotationDeg - 90.0f) * kPi / 180.0f + static_cast<float>(i) * kPi / static_cast<float>(count);
        pts.push_back({center.x + std::cos(a) * r, center.y + std::sin(a) * r});
    }
    return pts;
}

std::vector<Vector2> GearPoints(Vector2 center, float tipRadius, float rootRadius, int teeth, float taper)
{
    std::vector<Vector2> pts;
    teeth = std::max(teeth, 3);
    const float step = 2 * kPi / static_cast<float>(teeth);
    auto at = [&](float a, float r) {
        pts.push_back({center.x + std::cos(a) * r, center.y + std::sin(a) * r});
    };
    for (int i = 0; i < teeth; ++i)
    {
        const float a0 = static_cast<float>(i) * step - kPi / 2;
        // Root, flank up, flat tip, flank down: half the pitch is tooth.
        at(a0, rootRadius);
        at(a0 + step * (0.25f - taper * 0.5f), rootRadius);
        at(a0 + step * 0.25f + step * taper * 0.25f, tipRadius);
        at(a0 + step * 0.75f - step * taper * 0.25f, tipRadius);
        at(a0 + step * (0.75f + taper * 0.5f), rootRadius);
    }
    return pts;
}

// Both ends are included, so there is one more point than segments.
std::vector<Vector2> ArcPoints(Vector2 center, float radius, float fromDeg, float toDeg, int segments)
{
    std::vector<Vector2> pts;
    segments = std::max(segments, 1);
    for (int i = 0; i <= segments; ++i)
    {
        const float a =
            (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(segments)) * kPi / 180;
        pts.push_back({center.x + std::cos(a) * radius, center.y + std::sin(a) * radius});
    }
    return pts;
}

// Returns an empty field when there is nothing to draw. Font, drawing and conversion failures pass
// through `error`, but text without visible ink leaves it untouched.
DistanceField Text(const std::string& text, const std::string& fontPath, int pixelSize, const Rect& box,
                   std::string* error)
{
    auto font = engine::render::Font::Load(fontPath, pixelSize, error);
    if (!font || !font->Native()) return {};
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font->Native(), text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered)
    {
        if (error) *error = std::string("cannot draw text '") + text + "': " + TTF_GetError();
        return {};
    }
    // This format has its bytes in the order R, G, B, A on every machine, which is why the alpha
    // is read at x * 4 + 3.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface)
    {
        if (error) *error = std::string("cannot convert text '") + text + "': " + SDL_GetError();
        return {};
    }
    // Copies of the returned field share this one mask.
    auto mask = std::make_shared<std::vector<float>>(static_cast<std::size_t>(surface->w * surface->h));
    const int w = surface->w, h = surface->h;
    // Glyph boxes include the line's ascent and descent; centre the ink, not the box.
    int inkTop = h, inkBottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // Rows are stepped by pitch, as a surface may pad them beyond w * 4 bytes.
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            const float a = row[x * 4 + 3] / 255.0f;
            (*mask)[static_cast<std::size_t>(y * w + x)] = a;
            if (a > 0.1f)
            {
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        }
    SDL_FreeSurface(surface);
    if (inkBottom < 0) return {};
    const float ox = box.center().x - static_cast<float>(w) * 0.5f;
    // With ink in rows 10 to 29 the middle is 20, so a box centre at 50 gives oy 30 and the ink
    // spans 40 to 60.
    const float oy = box.center().y - static_cast<float>(inkTop + inkBottom + 1) * 0.5f;
    // Not a true distance: 0.5 - coverage, so that the painter's one-pixel ramp gives the glyph's own edge.
    return [mask, w, h, ox, oy](Vector2 p)
    {
        // Mask values belong to pixel centres, hence the half pixel. Blending the four nearest
        // lets the text sit at fractional positions, and reads outside the mask count as empty.
        const float fx = p.x - ox - 0.5f, fy = p.y - oy - 0.5f;
        const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
        const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
        auto at = [&](int x, int y)
        { return x < 0 || y < 0 || x >= w || y >= h ? 0.0f : (*mask)[static_cast<std::size_t>(y * w + x)]; };
        const float a = (at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx) * (1 - ty) +
                        (at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx) * ty;
        // The value stays within -0.5..0.5, so grow, blur and stroke width do not work in pixels
        // here: without blur, a stroke of width 1 or more covers the whole glyph.
        return 0.5f - a;
    };
}

} // namespace shapes

} // namespace uiart
