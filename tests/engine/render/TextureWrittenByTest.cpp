// Textures whose pixels a writer puts where they are kept: the same pixels an upload of the same picture
// gives, the writer called once with room for every row, and a size or memory that cannot be had refused
// before it is called.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/null/NullRenderBackend.h"
#include "engine/render/sdl/SdlRenderBackend.h"

using namespace engine;
using namespace engine::render;

namespace
{

std::uint8_t Byte(int x, int y, int channel)
{
    return static_cast<std::uint8_t>(x * 7 + y * 13 + channel * 61 + (x ^ y));
}

Image Pattern(int width, int height)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.Set(x, y, {Byte(x, y, 0), Byte(x, y, 1), Byte(x, y, 2), Byte(x, y, 3)});
    return image;
}

// Writes Pattern's pixels row by row at the pitch given, and keeps what it was handed.
struct PatternWriter
{
    int width = 0, height = 0;
    int calls = 0;
    std::size_t pitch = 0, room = 0;

    RenderBackend::PixelWriter Writer()
    {
        return [this](std::span<std::uint8_t> rows, std::size_t rowPitch)
        {
            ++calls;
            pitch = rowPitch;
            room = rows.size();
            if (rowPitch < static_cast<std::size_t>(width) * 4 ||
                rows.size() <
                    rowPitch * static_cast<std::size_t>(height - 1) + static_cast<std::size_t>(width) * 4)
                return false;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    for (int c = 0; c < 4; ++c)
                        rows[static_cast<std::size_t>(y) * rowPitch + static_cast<std::size_t>(x) * 4 +
                             static_cast<std::size_t>(c)] = Byte(x, y, c);
            return true;
        };
    }
};

// The texture's own pixels, copied onto a frame as they are.
Image Shown(SdlRenderBackend& r, const Texture& texture)
{
    r.BeginFrame(Color::FromBytes(1, 2, 3));
    r.DrawTexture(texture, {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())},
                  Color::white(), BlendMode::None);
    r.EndFrame();
    Image frame;
    EXPECT_TRUE(r.ReadLastFrame(frame));
    return frame;
}

bool Same(const Image& a, const Image& b)
{
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Pixels().begin(), a.Pixels().end(), b.Pixels().begin());
}

// SDL's allocations of at least this many bytes fail while it is set.
std::size_t g_failFrom = 0;
SDL_malloc_func g_malloc = nullptr;
SDL_calloc_func g_calloc = nullptr;
SDL_realloc_func g_realloc = nullptr;
SDL_free_func g_free = nullptr;
void* FailingMalloc(std::size_t bytes)
{
    return g_failFrom && bytes >= g_failFrom ? nullptr : g_malloc(bytes);
}
void* FailingCalloc(std::size_t count, std::size_t size)
{
    return g_failFrom && count * size >= g_failFrom ? nullptr : g_calloc(count, size);
}

} // namespace

TEST(Engine_TextureWrittenBy, InPlaceGivesWhatAnUploadOfThePictureGives)
{
    std::string error;
    auto r = SdlRenderBackend::CreateOffscreen(640, 720, &error);
    ASSERT_TRUE(r) << error;
    // One pixel, an odd width, and one past the size whose memory SDL's allocator maps on its own.
    for (const auto& [width, height] : {std::pair{1, 1}, {37, 5}, {613, 700}})
    {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        PatternWriter writer{width, height};
        const TexturePtr written = r->CreateTextureWrittenBy(width, height, writer.Writer(), {}, "written");
        ASSERT_TRUE(written);
        EXPECT_EQ(writer.calls, 1);
        EXPECT_EQ(written->Width(), width);
        EXPECT_EQ(written->Height(), height);
        const TexturePtr uploaded = r->CreateTexture(Pattern(width, height), {}, "uploaded");
        ASSERT_TRUE(uploaded);
        EXPECT_TRUE(Same(Shown(*r, *written), Shown(*r, *uploaded)));
    }
}

TEST(Engine_TextureWrittenBy, WithoutATextureOfItsOwnTheWriterFillsAPictureOfTheSize)
{
    NullRenderBackend r(64, 64);
    PatternWriter writer{9, 4};
    const TexturePtr texture = r.CreateTextureWrittenBy(9, 4, writer.Writer(), {}, "null");
    ASSERT_TRUE(texture);
    EXPECT_EQ(writer.calls, 1);
    EXPECT_EQ(writer.pitch, 9u * 4);
    EXPECT_EQ(writer.room, 9u * 4 * 4);
}

TEST(Engine_TextureWrittenBy, RefusedSizesAndFailedWritesGiveNoTexture)
{
    std::string error;
    auto sdl = SdlRenderBackend::CreateOffscreen(64, 64, &error);
    ASSERT_TRUE(sdl) << error;
    NullRenderBackend null(64, 64);
    for (RenderBackend* r : {static_cast<RenderBackend*>(sdl.get()), static_cast<RenderBackend*>(&null)})
    {
        for (const auto& [width, height] : {std::pair{0, 5}, {5, 0}, {-3, 2}, {16385, 1}, {1, 16385}})
        {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            PatternWriter writer{width, height};
            EXPECT_FALSE(r->CreateTextureWrittenBy(width, height, writer.Writer()));
            EXPECT_EQ(writer.calls, 0);
        }
        EXPECT_FALSE(r->CreateTextureWrittenBy(4, 4, {}));
        int calls = 0;
        EXPECT_FALSE(r->CreateTextureWrittenBy(
            4, 4, [&](std::span<std::uint8_t>, std::size_t) { return ++calls > 1; }));
        EXPECT_EQ(calls, 1);
    }
}

TEST(Engine_TextureWrittenBy, MemoryThatCannotBeHadIsReportedBeforeTheWriterRuns)
{
    std::string error;
    auto r = SdlRenderBackend::CreateOffscreen(64, 64, &error);
    ASSERT_TRUE(r) << error;
    SDL_GetMemoryFunctions(&g_malloc, &g_calloc, &g_realloc, &g_free);
    ASSERT_EQ(SDL_SetMemoryFunctions(FailingMalloc, FailingCalloc, g_realloc, g_free), 0);
    g_failFrom = 1 << 20;
    PatternWriter writer{1024, 1024};
    const TexturePtr texture = r->CreateTextureWrittenBy(1024, 1024, writer.Writer(), {}, "too big");
    g_failFrom = 0;
    SDL_SetMemoryFunctions(g_malloc, g_calloc, g_realloc, g_free);
    EXPECT_FALSE(texture);
    EXPECT_EQ(writer.calls, 0);
    // Memory to be had again: the same texture is made.
    EXPECT_TRUE(r->CreateTextureWrittenBy(1024, 1024, writer.Writer(), {}, "again"));
    EXPECT_EQ(writer.calls, 1);
}
