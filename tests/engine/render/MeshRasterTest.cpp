// Coloured triangles drawn on the CPU: coverage by pixel centres, shared edges drawn once, blending and
// interpolated colours.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/MeshRaster.h"

using namespace engine;
using namespace engine::render;

namespace
{

// A rectangle as two triangles sharing its diagonal, top colour above, bottom colour below.
void Rect4(std::vector<Vertex>& v, std::vector<int>& i, float x0, float y0, float x1, float y1, Color32 top,
           Color32 bottom)
{
    const int b = static_cast<int>(v.size());
    v.push_back({{x0, y0}, top, {}});
    v.push_back({{x1, y0}, top, {}});
    v.push_back({{x1, y1}, bottom, {}});
    v.push_back({{x0, y1}, bottom, {}});
    i.insert(i.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
}

TEST(Engine_MeshRaster, ARectangleCoversItsPixelsOnceAcrossTheSharedDiagonal)
{
    std::vector<Vertex> v;
    std::vector<int> i;
    Rect4(v, i, 2, 3, 12, 9, {200, 40, 40, 128}, {200, 40, 40, 128});
    Image img(16, 12);
    MeshRaster::Draw(v, i, {0, 0}, img);
    int covered = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
        {
            const Color32 c = img.At(x, y);
            const bool inside = x >= 2 && x < 12 && y >= 3 && y < 9;
            ASSERT_EQ(c.a, inside ? 128 : 0) << x << "," << y; // never blended twice
            covered += inside;
        }
    EXPECT_EQ(covered, 60);
    EXPECT_EQ(img.At(5, 5).r, 200);
}

TEST(Engine_MeshRaster, ColoursFollowTheVerticesAndLaterTrianglesBlendOver)
{
    std::vector<Vertex> v;
    std::vector<int> i;
    Rect4(v, i, 0, 0, 8, 100, {255, 0, 0, 255}, {0, 0, 255, 255});
    Rect4(v, i, 0, 0, 8, 10, {255, 255, 255, 128}, {255, 255, 255, 128});
    Image img(8, 100);
    MeshRaster::Draw(v, i, {0, 0}, img);
    // Half way down: half red, half blue.
    EXPECT_NEAR(img.At(3, 50).r, 127, 2);
    EXPECT_NEAR(img.At(3, 50).b, 128, 2);
    EXPECT_EQ(img.At(3, 50).a, 255);
    // White at half alpha over the nearly red top.
    EXPECT_NEAR(img.At(3, 2).r, 252, 1); // (255 + 248.6) / 2
    EXPECT_NEAR(img.At(3, 2).g, 128, 2);
    // The origin moves the picture.
    Image moved(8, 100);
    MeshRaster::Draw(v, i, {0, 50}, moved);
    EXPECT_NEAR(moved.At(3, 0).r, img.At(3, 50).r, 1);
    EXPECT_EQ(moved.At(3, 60).a, 0);
}

TEST(Engine_MeshRaster, DegenerateAndOutOfRangeTrianglesDrawNothing)
{
    const std::vector<Vertex> v = {{{0, 0}, {255, 255, 255, 255}, {}},
                                   {{5, 5}, {255, 255, 255, 255}, {}},
                                   {{10, 10}, {255, 255, 255, 255}, {}}};
    const std::vector<int> i = {0, 1, 2, 0, 1, 7, -1, 0, 1};
    Image img(12, 12);
    MeshRaster::Draw(v, i, {0, 0}, img);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(img.At(x, y).a, 0);
}

} // namespace
