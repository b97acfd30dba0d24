// Sprites on shared pages: the plan gives each sprite a place of its own when it is first drawn and keeps it
// while its page is drawn from; a renderer on the GPU draws one page's sprites one after another as one draw,
// with the pixels their own textures give, and a page left unseen is let go of and filled anew.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/AtlasPages.h"
#include "engine/render/RawPixels.h"
#include "engine/render/sdl/SdlRenderBackend.h"

using namespace engine;
using namespace engine::render;

namespace
{

bool Overlap(const RectInt& a, const RectInt& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
RectInt WithRing(const RectInt& r)
{
    return {r.x - 1, r.y - 1, r.width + 2, r.height + 2};
}

} // namespace

TEST(Engine_AtlasPages, PlacesLieApartInsideTheirPageAndAreKeptWhileItIsDrawnFrom)
{
    AtlasPages pages(64, 2);
    const std::vector<Vector2Int> sizes = {{10, 10}, {20, 8}, {30, 30}, {5, 40}, {12, 3}, {60, 10}, {7, 7}};
    std::vector<AtlasPages::Ticket> tickets(sizes.size());
    std::vector<AtlasPages::Place> places;
    for (std::size_t i = 0; i < sizes.size(); ++i)
    {
        const auto place = pages.PlaceFor(tickets[i], sizes[i].x, sizes[i].y, 1);
        ASSERT_TRUE(place) << "sprite " << i;
        EXPECT_EQ(place->area.width, sizes[i].x);
        EXPECT_EQ(place->area.height, sizes[i].y);
        const RectInt ring = WithRing(place->area);
        EXPECT_TRUE(ring.x >= 0 && ring.y >= 0 && ring.x + ring.width <= 64 && ring.y + ring.height <= 64)
            << "sprite " << i << " and its ring lie inside the page";
        for (std::size_t j = 0; j < places.size(); ++j)
        {
            if (places[j].page == place->page)
            {
                EXPECT_FALSE(Overlap(ring, WithRing(places[j].area))) << "sprites " << j << " and " << i;
            }
        }
        places.push_back(*place);
    }
    // Drawn again, a sprite is where it was.
    for (std::size_t i = 0; i < sizes.size(); ++i)
    {
        const auto again = pages.PlaceFor(tickets[i], sizes[i].x, sizes[i].y, 50);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->page, places[i].page);
        EXPECT_EQ(again->serial, places[i].serial);
        EXPECT_EQ(again->area.x, places[i].area.x);
        EXPECT_EQ(again->area.y, places[i].area.y);
        EXPECT_EQ(AtlasPages::BatchId(*again), AtlasPages::BatchId(places[i]));
    }
    EXPECT_EQ(pages.LetGoOfUnseen(50 + AtlasPages::UnseenFrames), 0) << "drawn from lately";
}

TEST(Engine_AtlasPages, ASpriteKeepsItsOwnTextureWhenTooLargeOrEveryPageIsFullAndDrawnFrom)
{
    AtlasPages pages(16, 1);
    AtlasPages::Ticket big, large, small;
    EXPECT_FALSE(pages.PlaceFor(large, AtlasPages::LargestSprite + 1, 4, 0))
        << "larger than any sprite on a page";
    EXPECT_FALSE(pages.PlaceFor(large, 15, 15, 0)) << "with its ring it is larger than the page";
    const auto first = pages.PlaceFor(big, 14, 14, 0);
    ASSERT_TRUE(first);
    EXPECT_FALSE(pages.PlaceFor(small, 1, 1, 1)) << "the only page is full and drawn from";
    EXPECT_EQ(pages.LivePages(), 1);

    // Nothing drawn from the page for a while (the floor was left): it goes, and its sprites get new places.
    EXPECT_EQ(pages.LetGoOfUnseen(AtlasPages::UnseenFrames), 0);
    EXPECT_EQ(pages.LetGoOfUnseen(AtlasPages::UnseenFrames + 1), 1);
    EXPECT_EQ(pages.LivePages(), 0);
    const auto placed = pages.PlaceFor(small, 1, 1, 200);
    ASSERT_TRUE(placed);
    const auto back = pages.PlaceFor(big, 14, 14, 200);
    EXPECT_FALSE(back) << "the page holds the small one now, and the big one no longer fits beside it";
    EXPECT_NE(placed->serial, first->serial) << "a page filled anew is another batch";
}

namespace
{

// A 64 x 64 atlas of four sprites of 14 x 14 pixels, each a pattern of its own, and textures of them as the
// game's atlases cut them: the sprite and a margin of two pixels of the atlas around it.
struct Atlas
{
    std::shared_ptr<const RawPixelsFile> file;
    std::vector<RectInt> areas;
};

Atlas WriteAtlas()
{
    Image image(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
        {
            const int sprite = (y / 32) * 2 + x / 32;
            image.Set(x, y,
                      {static_cast<std::uint8_t>(40 + sprite * 50), static_cast<std::uint8_t>(x * 4),
                       static_cast<std::uint8_t>(y * 4),
                       static_cast<std::uint8_t>(255 - ((x + y) % 7) * 20)});
        }
    const std::string path = std::string(QUINDLE_TEST_BINARY_DIR) + "/atlas_pages.rgba";
    std::string error;
    EXPECT_TRUE(RawPixels::Write(image, path, &error)) << error;
    Atlas atlas;
    atlas.file = RawPixelsFile::Open(path, &error);
    EXPECT_TRUE(atlas.file) << error;
    for (const auto& [x, y] : {std::pair{7, 7}, std::pair{39, 7}, std::pair{7, 39}, std::pair{39, 39}})
        atlas.areas.push_back({x, y, 18, 18});
    return atlas;
}

std::vector<TexturePtr> Sprites(RenderBackend& r, const Atlas& atlas, bool shared)
{
    TextureOptions options;
    options.sharedPage = shared;
    std::vector<TexturePtr> sprites;
    for (const RectInt& area : atlas.areas)
        sprites.push_back(r.CreateTexture(atlas.file, area, options, shared ? "shared" : "own"));
    return sprites;
}

// Eight sprites drawn through the four textures in turn, at their size on whole pixels (what a GPU samples
// alike from any texture), beside a copy of each stretched to twice its size, mirrored and tinted.
void DrawSprites(RenderBackend& r, const std::vector<TexturePtr>& sprites, bool pastTheEdge = false)
{
    r.BeginFrame(Color::FromBytes(20, 30, 40));
    for (int i = 0; i < 8; ++i)
    {
        const Texture& t = *sprites[static_cast<std::size_t>(i % 4)];
        r.DrawTexturedQuad(t, {2, 2, 14, 14},
                           Quad::FromRect({4.0f + 20 * (i % 4), 4.0f + 20 * (i / 4), 14, 14}));
    }
    for (int i = 0; i < 4; ++i)
        r.DrawTexturedQuad(*sprites[static_cast<std::size_t>(i)], {16, 2, -14, 14},
                           Quad::FromRect({4.0f + 30 * i, 50, 28, 28}), Color(1, 0.8f, 0.6f, 0.9f));
    // Texture coordinates past the sprite's edge read its own texture's clamped edge.
    if (pastTheEdge) r.DrawTexturedQuad(*sprites[0], {0, 0, 36, 36}, Quad::FromRect({4, 84, 36, 36}));
    r.EndFrame();
}

struct Drawn
{
    Image frame;
    int batches = 0;
};

Drawn Draw(SdlRenderBackend& r, const std::vector<TexturePtr>& sprites, bool pastTheEdge = false)
{
    // Twice: on the CPU what is drawn the same way on two frames running is copied from a picture kept of it
    // from then on, which may differ from the first drawing by a rounding.
    DrawSprites(r, sprites, pastTheEdge);
    DrawSprites(r, sprites, pastTheEdge);
    Drawn drawn;
    drawn.batches = r.GetStats().batches;
    EXPECT_TRUE(r.ReadLastFrame(drawn.frame));
    return drawn;
}

int Differing(const Image& a, const Image& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
        {
            const Color32 p = a.At(x, y), q = b.At(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) ++n;
        }
    return n;
}

// A window drawn by a renderer on the GPU where SDL's offscreen driver has one, and the offscreen picture
// drawn on the CPU.
std::unique_ptr<SdlRenderBackend> Renderer(bool window, std::string& error)
{
    if (!window) return SdlRenderBackend::CreateOffscreen(128, 128, &error);
    WindowOptions options;
    options.width = 128;
    options.height = 128;
    options.highDpi = false;
    options.vsync = false;
    auto r = SdlRenderBackend::CreateWindowed(options, &error);
    if (r) r->SetKeepLastFrame(true);
    return r;
}

} // namespace

TEST(Engine_AtlasPages, OnePagesSpritesGoAsOneDrawWithThePixelsOfTheirOwnTextures)
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const Atlas atlas = WriteAtlas();
    ASSERT_TRUE(atlas.file);
    for (const bool window : {true, false})
    {
        SCOPED_TRACE(window ? "window" : "offscreen");
        std::string error;
        auto r = Renderer(window, error);
        if (!r)
        {
            ASSERT_TRUE(window) << error;
            continue; // no window to be had here
        }
        const auto own = Sprites(*r, atlas, false);
        const auto shared = Sprites(*r, atlas, true);
        const Drawn apart = Draw(*r, own);
        const Drawn paged = Draw(*r, shared);
        EXPECT_EQ(apart.batches, 12) << "every sprite a texture of its own";
        EXPECT_EQ(paged.batches, 1) << "one page";
        EXPECT_EQ(Differing(apart.frame, paged.frame), 0) << r->GetRendererName();
        EXPECT_EQ(r->Pages().LivePages(), 1);

        // Past the sprite's edge it is drawn from its own texture, clamped as before.
        const Drawn apartEdge = Draw(*r, own, true);
        const Drawn pagedEdge = Draw(*r, shared, true);
        EXPECT_EQ(pagedEdge.batches, paged.batches + 1);
        EXPECT_EQ(Differing(apartEdge.frame, pagedEdge.frame), 0);

        // A screen without them for a while: the page goes, and coming back draws the same.
        for (std::int64_t i = 0; i <= AtlasPages::UnseenFrames; ++i)
        {
            r->BeginFrame(Color::black());
            r->EndFrame();
        }
        EXPECT_EQ(r->Pages().LivePages(), 0);
        const Drawn back = Draw(*r, shared);
        EXPECT_EQ(back.batches, 1);
        EXPECT_EQ(Differing(apart.frame, back.frame), 0);

        // A sprite whose pixels are changed leaves its page and shows the new ones.
        std::vector<std::uint8_t> red(18 * 18 * 4);
        for (std::size_t i = 0; i < red.size(); i += 4)
            red[i] = red[i + 3] = 255;
        ASSERT_TRUE(r->UpdateTexture(*shared[1], red));
        ASSERT_TRUE(r->UpdateTexture(*own[1], red));
        EXPECT_EQ(Differing(Draw(*r, own).frame, Draw(*r, shared).frame), 0);
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}
