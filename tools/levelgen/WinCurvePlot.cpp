// The win-rate plot: axes with a grid every 100 levels and every quarter, labels in a small digit font,
// the dots, the running mean and the planned curve.
#include "WinCurvePlot.h"

#include <algorithm>
#include <cmath>

#include "LevelPlan.h"
#include "engine/render/Image.h"

namespace levelgen
{

namespace
{

using engine::render::Color32;
using engine::render::Image;

// Pixel sizes: the margins leave a 1510 by 610 plotting area, with the labels drawn in the left
// and bottom margins.
constexpr int Width = 1600, Height = 700;
constexpr int Left = 70, Right = 20, Top = 30, Bottom = 60;

// 3 x 5 digits, one row of bits a line.
constexpr unsigned char Digits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// Pixels outside the image are dropped, so the shapes below can run over an edge without clipping
// themselves.
void Blend(Image& img, int x, int y, Color32 c, float a = 1)
{
    if (x < 0 || y < 0 || x >= img.Width() || y >= img.Height()) return;
    const Color32 d = img.At(x, y);
    // The cast truncates, so the added half rounds to the nearest value.
    const auto mix = [a](std::uint8_t s, std::uint8_t t)
    { return static_cast<std::uint8_t>(s * a + t * (1 - a) + 0.5f); };
    img.Set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), 255});
}

void Disc(Image& img, float cx, float cy, float r, Color32 c)
{
    // One pixel beyond the radius on each side takes in the soft rim.
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
        for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x)
        {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            // Coverage falls from full to nothing across one pixel around the radius: with r = 1.8
            // it is 1 up to a distance of 1.3 and 0 from 2.3.
            Blend(img, x, y, c, std::clamp(r + 0.5f - d, 0.0f, 1.0f));
        }
}

// Stamps overlapping discs about half a pixel apart, which also gives the line round ends.
void Segment(Image& img, float x0, float y0, float x1, float y1, float width, Color32 c)
{
    const float len = std::hypot(x1 - x0, y1 - y0);
    // At least one step, so that a segment of no length does not divide by zero below.
    const int steps = std::max(1, static_cast<int>(len * 2));
    for (int i = 0; i <= steps; ++i)
    {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Disc(img, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width * 0.5f, c);
    }
}

// Centres the number on x, with y as its top row. The value must not be negative, as the font has
// digits only.
void Number(Image& img, int value, int x, int y, Color32 c, int scale = 3)
{
    const std::string text = std::to_string(value);
    int at = x - static_cast<int>(text.size()) * 4 * scale / 2;
    for (const char ch : text)
    {
        const auto& glyph = Digits[ch - '0'];
        // Bit 4 is the left column, so a row of 6 lights the left and middle ones.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (glyph[row] & (4 >> col))
                    for (int sy = 0; sy < scale; ++sy)
                        for (int sx = 0; sx < scale; ++sx)
                            Blend(img, at + col * scale + sx, y + row * scale + sy, c);
        at += 4 * scale;
    }
}

} // namespace

// Points must come in ascending level order, since the last one sets the axis range. With no
// points the grid and the planned curve are still drawn.
bool PlotWinCurve(const std::vector<CurvePoint>& points, const std::string& path, std::string& error)
{
    Image img(Width, Height, {250, 248, 252, 255});
    const int last = points.empty() ? LastLevel : std::max(LastLevel, points.back().level);
    // Level 1 falls on x = 70 and the last level on x = 1580; a rate of 1 is at y = 30 and a rate
    // of 0 at y = 640.
    const auto px = [&](double level)
    { return Left + static_cast<float>((level - 1) / (last - 1)) * (Width - Left - Right); };
    const auto py = [&](double rate) { return Top + static_cast<float>(1 - rate) * (Height - Top - Bottom); };
    const Color32 grid{220, 214, 230, 255}, ink{60, 50, 80, 255};
    for (int q = 0; q <= 4; ++q)
    {
        Segment(img, px(1), py(q / 4.0), px(last), py(q / 4.0), 1, grid);
        Number(img, q * 25, Left - 30, static_cast<int>(py(q / 4.0)) - 7, ink);
    }
    for (int l = 0; l <= last; l += 100)
    {
        // The axis starts at level 1, so the line labelled 0 is drawn there.
        Segment(img, px(std::max(l, 1)), py(0), px(std::max(l, 1)), py(1), 1, grid);
        Number(img, l, static_cast<int>(px(std::max(l, 1))), Height - Bottom + 14, ink);
    }
    // The plan's curve.
    for (int l = 2; l <= last; ++l)
        Segment(img, px(l - 1), py(TargetWinRate(l - 1)), px(l), py(TargetWinRate(l)), 2,
                {90, 170, 240, 255});
    // Each level's rate, and the running mean over eleven levels.
    for (const CurvePoint& p : points)
        Disc(img, px(p.level), py(p.rate), 1.8f, {236, 80, 110, 255});
    std::vector<double> mean(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        // The window counts neighbouring points, not level numbers, and shrinks at the ends: the
        // first point averages at most six.
        double sum = 0;
        int n = 0;
        for (std::size_t j = i >= 5 ? i - 5 : 0; j < points.size() && j <= i + 5; ++j, ++n)
            sum += points[j].rate;
        mean[i] = sum / n;
    }
    for (std::size_t i = 1; i < points.size(); ++i)
        Segment(img, px(points[i - 1].level), py(mean[i - 1]), px(points[i].level), py(mean[i]), 2.5f,
                {60, 40, 110, 255});
    return img.SavePNG(path, &error);
}

} // namespace levelgen
