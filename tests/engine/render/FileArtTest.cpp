// Art read from files holds its pixels only while a draw needs them: let go of on asking (a screen left),
// when unseen for a while, when drawn only through kept pictures of it for a while, and past the renderer's
// budget, and read again the same when drawn again.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RawPixels.h"
#include "engine/render/sdl/SdlRenderBackend.h"

using namespace engine;
using namespace engine::render;

namespace
{

Image Pattern(int side)
{
    Image image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.Set(x, y,
                      {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 3),
                       static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(128 + (x + y) % 128)});
    return image;
}

std::shared_ptr<const RawPixelsFile> WritePicture(const std::string& name, int side)
{
    const Image image = Pattern(side);
    const std::string path = std::string(QUINDLE_TEST_BINARY_DIR) + "/" + name;
    std::string error;
    EXPECT_TRUE(RawPixels::Write(image, path, &error)) << error;
    auto file = RawPixelsFile::Open(path, &error);
    EXPECT_TRUE(file) << error;
    return file;
}

// A texture drawn in a frame: at its size times scale (at its size the copy reads every pixel of it as it
// is), blended so.
struct Drawn
{
    Drawn(const Texture* t, float s = 1, BlendMode b = BlendMode::Alpha) : texture(t), scale(s), blend(b) {}
    const Texture* texture;
    float scale;
    BlendMode blend;
};

Image Frame(SdlRenderBackend& r, const std::vector<Drawn>& drawn)
{
    r.BeginFrame(Color::FromBytes(10, 20, 30));
    float x = 0;
    for (const Drawn& d : drawn)
    {
        const Texture& t = *d.texture;
        r.DrawTexture(
            t, {x, 3, static_cast<float>(t.Width()) * d.scale, static_cast<float>(t.Height()) * d.scale},
            Color::white(), d.blend);
        x += 20;
    }
    r.EndFrame();
    Image out;
    EXPECT_TRUE(r.ReadLastFrame(out));
    return out;
}

bool Same(const Image& a, const Image& b)
{
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Pixels().begin(), a.Pixels().end(), b.Pixels().begin());
}

} // namespace

TEST(Engine_FileArt, PixelsLetGoOfAreReadAgainTheSameWhenDrawn)
{
    std::string error;
    auto r = SdlRenderBackend::CreateOffscreen(96, 64, &error);
    ASSERT_TRUE(r) << error;
    r->SetRedrawChangesOnly(false);
    const auto file = WritePicture("file_art_small.rgba", 32);
    ASSERT_TRUE(file);
    const TexturePtr sprite = r->CreateTexture(file, {4, 4, 24, 24}, {}, "sprite");
    const TexturePtr drawn = r->CreateTexture(Image(8, 8, {255, 0, 0, 255}), {}, "drawn");
    ASSERT_TRUE(sprite && drawn);
    // The frames after the first: on the CPU what is drawn the same way on two frames running is copied from
    // a picture kept of it from then on, which may differ from the first drawing by a rounding.
    Frame(*r, {sprite.get()});
    const Image first = Frame(*r, {sprite.get()});
    const std::size_t held = r->GetArtHeld().textureBytes;

    // Asked (a screen left): its pixels go, its handle stays good, and a texture not from a file keeps its.
    EXPECT_TRUE(r->LetGoOfPixels(*sprite));
    EXPECT_FALSE(r->LetGoOfPixels(*drawn)) << "nothing to read it again from";
    EXPECT_EQ(r->GetArtHeld().textureBytes, held - 24 * 24 * 4);
    EXPECT_TRUE(sprite->IsValid());
    EXPECT_TRUE(Same(Frame(*r, {sprite.get()}), first));

    // Unseen for ten seconds: let go of by itself.
    for (std::int64_t i = 0; i <= SdlRenderBackend::FileArtUnseenFrames + 30; ++i)
        Frame(*r, {});
    EXPECT_EQ(r->FileArtBytes(), 0u);
    EXPECT_LE(r->GetArtHeld().textureBytes, held - 24 * 24 * 4);
    Frame(*r, {sprite.get()});
    EXPECT_TRUE(Same(Frame(*r, {sprite.get()}), first));
}

TEST(Engine_FileArt, TheArtHeldStaysWithinItsBudgetButNeverDropsWhatTheFrameDraws)
{
    std::string error;
    auto r = SdlRenderBackend::CreateOffscreen(200, 64, &error);
    ASSERT_TRUE(r) << error;
    r->SetRedrawChangesOnly(false);
    // Each texture is the whole 1024 x 1024 picture, 4 MiB of pixels once drawn: eight of them are over
    // budget. Added to the frame, each is copied from its own pixels every frame (no kept picture stands in
    // for them), so the frame needs them all.
    const auto file = WritePicture("file_art_large.rgba", 1024);
    ASSERT_TRUE(file);
    std::vector<TexturePtr> sprites;
    std::vector<Drawn> all;
    for (int i = 0; i < 8; ++i)
    {
        sprites.push_back(r->CreateTexture(file, {0, 0, 1024, 1024}, {}, "large"));
        all.emplace_back(sprites.back().get(), 1.0f, BlendMode::Additive);
    }
    constexpr std::size_t each = std::size_t{4} << 20;
    static_assert(8 * each > SdlRenderBackend::FileArtBudget);
    // A frame that draws them all keeps them all, for as long as it draws them.
    Image everything;
    for (int i = 0; i < 60; ++i)
        everything = Frame(*r, all);
    ASSERT_TRUE(Same(Frame(*r, all), everything));
    EXPECT_EQ(r->FileArtBytes(), 8 * each);
    // Drawing two of them, the rest go down to the budget.
    for (int i = 0; i < 60; ++i)
        Frame(*r, {all[0], all[1]});
    EXPECT_LE(r->FileArtBytes(), SdlRenderBackend::FileArtBudget);
    EXPECT_GE(r->FileArtBytes(), 2 * each);
    for (int i = 0; i < 30; ++i)
        Frame(*r, all);
    EXPECT_TRUE(Same(Frame(*r, all), everything)) << "read again, they draw as before";
    EXPECT_EQ(r->FileArtBytes(), 8 * each) << "and are held while drawn";
}

TEST(Engine_FileArt, ASpriteDrawnOnlyThroughItsKeptPictureLetsGoOfItsPixelsAndReadsThemWhenNeeded)
{
    std::string error;
    auto r = SdlRenderBackend::CreateOffscreen(96, 64, &error);
    auto fresh = SdlRenderBackend::CreateOffscreen(96, 64, &error);
    ASSERT_TRUE(r && fresh) << error;
    const auto file = WritePicture("file_art_stretched.rgba", 32);
    ASSERT_TRUE(file);
    const TexturePtr sprite = r->CreateTexture(file, {4, 4, 24, 24}, {}, "sprite");
    const TexturePtr same = fresh->CreateTexture(file, {4, 4, 24, 24}, {}, "sprite");
    ASSERT_TRUE(sprite && same);
    const std::size_t before = r->GetArtHeld().textureBytes;
    // Stretched, it is copied from a picture of it at the drawn size from the second frame on; the picture
    // holds all the frame shows of it.
    const Drawn stretched(sprite.get(), 40.0f / 24);
    Frame(*r, {stretched});
    const Image shown = Frame(*r, {stretched});
    for (std::int64_t i = 0; i <= SdlRenderBackend::FileArtUnreadFrames + 30; ++i)
        ASSERT_TRUE(Same(Frame(*r, {stretched}), shown)) << "frame " << i;
    EXPECT_EQ(r->FileArtBytes(), 0u) << "drawn all the while, its own pixels went";
    EXPECT_EQ(r->GetArtHeld().textureBytes, before) << "and the picture holds no texture besides";

    // At another size the picture does not serve: the pixels are read again and draw what a renderer that
    // never let go of them draws.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Same(Frame(*r, {Drawn(sprite.get(), 1.5f)}), Frame(*fresh, {Drawn(same.get(), 1.5f)})))
            << "frame " << i;
    EXPECT_EQ(r->GetArtHeld().textureBytes, before + 24 * 24 * 4);
}

TEST(Engine_FileArt, PixelsAFrameReadAreNeverLetGoOfUnderIt)
{
    std::string error;
    auto r = SdlRenderBackend::CreateOffscreen(96, 64, &error);
    ASSERT_TRUE(r) << error;
    const auto file = WritePicture("file_art_read.rgba", 32);
    ASSERT_TRUE(file);
    const TexturePtr sprite = r->CreateTexture(file, {4, 4, 24, 24}, {}, "sprite");
    ASSERT_TRUE(sprite);
    // Added to the frame it is copied from its own pixels every frame: they stay while it is drawn.
    const Drawn added(sprite.get(), 1.0f, BlendMode::Additive);
    Frame(*r, {added});
    const Image shown = Frame(*r, {added});
    for (std::int64_t i = 0; i <= SdlRenderBackend::FileArtUnseenFrames + 30; ++i)
        ASSERT_TRUE(Same(Frame(*r, {added}), shown)) << "frame " << i;
    EXPECT_EQ(r->FileArtBytes(), std::size_t{24 * 24 * 4});

    // Let go of while the frame's list of draws still reads them: the list is drawn first.
    r->BeginFrame(Color::FromBytes(10, 20, 30));
    r->DrawTexture(*sprite, {0, 3, 24, 24}, Color::white(), BlendMode::Additive);
    EXPECT_TRUE(r->LetGoOfPixels(*sprite));
    r->EndFrame();
    Image out;
    ASSERT_TRUE(r->ReadLastFrame(out));
    EXPECT_TRUE(Same(out, shown));
    EXPECT_TRUE(Same(Frame(*r, {added}), shown)) << "and read again when next drawn";
}

TEST(Engine_FileArt, APictureBlendedOnTheCpuKeepsNoTextureAndGetsOneWhenTheRendererDrawsIt)
{
    std::string error;
    auto r = SdlRenderBackend::CreateOffscreen(96, 64, &error);
    auto fresh = SdlRenderBackend::CreateOffscreen(96, 64, &error);
    ASSERT_TRUE(r && fresh) << error;
    const TexturePtr sprite = r->CreateTexture(Pattern(24), {}, "sprite");
    const TexturePtr same = fresh->CreateTexture(Pattern(24), {}, "sprite");
    ASSERT_TRUE(sprite && same);
    const float scale = 40.0f / 24;
    for (int i = 0; i < 3; ++i)
        Frame(*r, {Drawn(sprite.get(), scale)});
    const SdlRenderBackend::ArtHeld held = r->GetArtHeld();
    EXPECT_EQ(held.pictures, 1u);
    EXPECT_EQ(held.textures, 1u) << "the sprite's own; its picture is blended from its rows";
    EXPECT_LT(held.pictureBytes, std::size_t{2 * 40 * 40 * 4});

    // Added to the frame, the same picture is drawn by the renderer: made again with a texture, it draws
    // what a renderer that only ever added it draws.
    const Drawn added(sprite.get(), scale, BlendMode::Additive),
        addedThere(same.get(), scale, BlendMode::Additive);
    Image here, there;
    for (int i = 0; i < 3; ++i)
    {
        here = Frame(*r, {added});
        there = Frame(*fresh, {addedThere});
    }
    EXPECT_TRUE(Same(here, there));
    EXPECT_EQ(r->GetArtHeld().textures, 2u);
}

// A sprite drawn wholly outside what the frame shows (beside the screen, outside the clip or the viewport)
// draws no pixel, so its pixels are never read from the file for it; one that reaches in by a pixel is.
TEST(Engine_FileArt, ArtDrawnWhollyOutsideWhatTheFrameShowsIsNeverRead)
{
    std::string error;
    auto r = SdlRenderBackend::CreateOffscreen(96, 64, &error);
    ASSERT_TRUE(r) << error;
    r->SetRedrawChangesOnly(false);
    const auto file = WritePicture("file_art_outside.rgba", 32);
    ASSERT_TRUE(file);
    const Image empty = Frame(*r, {});
    struct Case
    {
        const char* name;
        Rect dest;
        std::optional<Rect> clip;
        std::optional<RectInt> viewport;
        bool read;
    };
    const Case cases[] = {
        {"left of the frame", {-40, 10, 24, 24}, {}, {}, false},
        {"right of it", {97.5f, 10, 24, 24}, {}, {}, false},
        {"below it", {10, 66, 24, 24}, {}, {}, false},
        {"over its left edge by a pixel", {-23, 10, 24, 24}, {}, {}, true},
        {"inside it", {30, 10, 24, 24}, {}, {}, true},
        {"outside the clip, inside the frame", {60, 10, 24, 24}, Rect{0, 0, 40, 64}, {}, false},
        {"across the clip's edge", {30, 10, 24, 24}, Rect{0, 0, 40, 64}, {}, true},
        {"left of the viewport, inside the frame", {-30, 10, 24, 24}, {}, RectInt{48, 0, 48, 64}, false},
        {"inside the viewport", {10, 10, 24, 24}, {}, RectInt{48, 0, 48, 64}, true},
    };
    for (const Case& c : cases)
    {
        const TexturePtr sprite = r->CreateTexture(file, {0, 0, 32, 32}, {}, "sprite");
        ASSERT_TRUE(sprite);
        r->BeginFrame(Color::FromBytes(10, 20, 30));
        if (c.viewport) r->SetViewport(c.viewport);
        if (c.clip) r->PushClip(*c.clip);
        r->DrawTexture(*sprite, c.dest);
        if (c.clip) r->PopClip();
        if (c.viewport) r->SetViewport(std::nullopt);
        r->EndFrame();
        Image out;
        ASSERT_TRUE(r->ReadLastFrame(out));
        EXPECT_EQ(r->GetArtHeld().textureBytes > 0, c.read) << c.name;
        EXPECT_EQ(Same(out, empty), !c.read) << c.name;
    }
}

// On the CPU a sprite of an atlas stored by parts is drawn from the atlas's rows in place: it makes no pixels
// of its own, draws what a sprite made from its own pixels draws (at its size, stretched, turned, and from
// its kept pictures after), holds its rows' pages only while it reads them, and a let go of while the frame
// still reads them is drawn first.
TEST(Engine_FileArt, AnAtlasSpriteIsDrawnFromItsFileRowsInPlaceAsFromItsOwnPixels)
{
    std::string error;
    auto r = SdlRenderBackend::CreateOffscreen(96, 64, &error);
    auto made = SdlRenderBackend::CreateOffscreen(96, 64, &error);
    ASSERT_TRUE(r && made) << error;
    const Image atlas = Pattern(64);
    const RectInt area{4, 4, 24, 24};
    const std::string dir = QUINDLE_TEST_BINARY_DIR;
    const RawPixels::Part parts[] = {{"sprite", area}, {"other", {32, 32, 20, 20}}};
    ASSERT_TRUE(RawPixels::WriteParts(atlas, parts, dir + "/file_art_atlas.rgba", &error)) << error;
    auto byParts = RawPixelsFile::Open(dir + "/file_art_atlas.rgba", &error);
    ASSERT_TRUE(byParts) << error;
    std::size_t pitch = 0;
    const std::uint8_t* rows = byParts->MappedRows(area, pitch);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(rows) % alignof(std::uint32_t), 0u)
        << "read a pixel at a time";
    // The same sprite from a small whole picture, which is read into pixels of its own when drawn.
    const auto whole = WritePicture("file_art_atlas_whole.rgba", 64);
    ASSERT_TRUE(whole);
    std::size_t unused = 0;
    ASSERT_EQ(whole->MappedRows(area, unused), nullptr);
    TexturePtr sprite = r->CreateTexture(byParts, area, {}, "sprite");
    const TexturePtr own = made->CreateTexture(whole, area, {}, "sprite");
    ASSERT_TRUE(sprite && own);

    for (const float scale : {1.0f, 40.0f / 24})
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(
                Same(Frame(*r, {Drawn(sprite.get(), scale)}), Frame(*made, {Drawn(own.get(), scale)})))
                << "scale " << scale << ", frame " << i;
    // Turned, it is drawn as triangles on the first frame and from a picture of the mesh after.
    const auto turned = [](SdlRenderBackend& into, const Texture& t)
    {
        into.BeginFrame(Color::FromBytes(10, 20, 30));
        const Quad quad{{Vector2{30, 4}, Vector2{56, 18}, Vector2{42, 44}, Vector2{16, 30}}};
        into.DrawTexturedQuad(t, {0, 0, 24, 24}, quad);
        into.EndFrame();
        Image out;
        EXPECT_TRUE(into.ReadLastFrame(out));
        return out;
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Same(turned(*r, *sprite), turned(*made, *own))) << "turned, frame " << i;
    EXPECT_EQ(r->GetArtHeld().textures, 0u) << "no pixels of its own";
    EXPECT_GT(made->GetArtHeld().textures, 0u);

    // Drawn only through its kept picture for a while, its rows' pages go; drawn at another size they are
    // read again.
    const Drawn stretched(sprite.get(), 40.0f / 24);
    for (std::int64_t i = 0; i <= SdlRenderBackend::FileArtUnreadFrames + 30; ++i)
        Frame(*r, {stretched});
    EXPECT_EQ(r->FileArtBytes(), 0u);
    EXPECT_TRUE(Same(Frame(*r, {Drawn(sprite.get(), 1.5f)}), Frame(*made, {Drawn(own.get(), 1.5f)})));

    // Let go of while the frame's list of draws still reads its rows (a size not drawn the frame before is
    // drawn from them): the list is drawn first.
    r->BeginFrame(Color::FromBytes(10, 20, 30));
    r->DrawTexture(*sprite, {0, 3, 42, 42}, Color::white(), BlendMode::Alpha);
    EXPECT_TRUE(r->LetGoOfPixels(*sprite));
    r->EndFrame();
    Image out;
    ASSERT_TRUE(r->ReadLastFrame(out));
    EXPECT_TRUE(Same(out, Frame(*made, {Drawn(own.get(), 1.75f)})));

    // Gone while the list reads its rows, with the last hold of its file: the list is drawn before the rows
    // go.
    r->BeginFrame(Color::FromBytes(10, 20, 30));
    r->DrawTexture(*sprite, {0, 3, 48, 48}, Color::white(), BlendMode::Alpha);
    sprite.reset();
    byParts.reset();
    r->EndFrame();
    ASSERT_TRUE(r->ReadLastFrame(out));
    EXPECT_TRUE(Same(out, Frame(*made, {Drawn(own.get(), 2.0f)})));
}
