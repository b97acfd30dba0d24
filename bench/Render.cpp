// Cost of a busy frame through the drawing interface: the null renderer (our own overhead) and the
// SDL software renderer offscreen (what a headless run pays per frame).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/SoftBlit.h"
#include "engine/render/SoftTriangles.h"
#include "engine/render/TextLayout.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/render/sdl/SdlRenderBackend.h"

using namespace engine;
using namespace engine::render;

namespace
{

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// 400 sprites, 100 shapes and 40 labels: about a busy board or world screen.
void DrawBusyFrame(RenderBackend& r, const Texture& sprite, const Font& font,
                   const std::vector<std::string>& labels, int frame)
{
    r.BeginFrame(Color::FromBytes(20, 24, 32));
    for (int i = 0; i < 400; ++i)
    {
        const float x = static_cast<float>((i * 37 + frame) % 680);
        const float y = static_cast<float>((i * 53) % 1240);
        r.DrawTexturedQuad(sprite, {0, 0, 32, 32},
                           Quad::Rotated({x, y}, {48, 48}, static_cast<float>(i % 90)));
    }
    for (int i = 0; i < 50; ++i)
    {
        r.FillCircle({static_cast<float>(i * 13 % 700), static_cast<float>(i * 29 % 1260)}, 12,
                     Color::green());
        r.FillRoundedRect({static_cast<float>(i * 17 % 600), static_cast<float>(i * 31 % 1200), 90, 40}, 10,
                          Color::FromBytes(60, 120, 220));
    }
    for (int i = 0; i < 40; ++i)
        r.DrawText(font, labels[static_cast<std::size_t>(i)], {static_cast<float>(i % 4 * 170), i * 30.0f});
    r.EndFrame();
}

template <typename Make> void RunBusyFrames(benchmark::State& state, Make make)
{
    auto r = make();
    if (!r)
    {
        state.SkipWithError("no renderer");
        return;
    }
    const TexturePtr sprite = r->CreateTexture(Image(32, 32, {255, 200, 80, 255}));
    const FontPtr font = r->LoadFont(kFont, 22);
    if (!sprite || !font)
    {
        state.SkipWithError("no sprite or font");
        return;
    }
    std::vector<std::string> labels;
    for (int i = 0; i < 40; ++i)
        labels.push_back("Coins " + std::to_string(i * 1250));
    int frame = 0;
    for (auto _ : state)
        DrawBusyFrame(*r, *sprite, *font, labels, frame++);
}

void BM_NullBusyFrame(benchmark::State& state)
{
    RunBusyFrames(state, [] { return std::make_unique<NullRenderBackend>(720, 1280); });
}
BENCHMARK(BM_NullBusyFrame)->Unit(benchmark::kMicrosecond);

void BM_SdlOffscreenBusyFrame(benchmark::State& state)
{
    RunBusyFrames(state, [] { return SdlRenderBackend::CreateOffscreen(720, 1280); });
}
BENCHMARK(BM_SdlOffscreenBusyFrame)->Unit(benchmark::kMillisecond);

void BM_MeasureWrappedText(benchmark::State& state)
{
    NullRenderBackend r;
    const FontPtr font = r.LoadFont(kFont, 20);
    const std::string text = "Collect the coins from every shop on the street to unlock the next district, "
                             "then clear three boards in a row for a bonus.";
    for (auto _ : state)
        benchmark::DoNotOptimize(r.MeasureText(*font, text, 300));
}
BENCHMARK(BM_MeasureWrappedText)->Unit(benchmark::kMicrosecond);

// The same paragraph laid out afresh each time, as when its text changes every frame.
void BM_LayoutWrappedTextUncached(benchmark::State& state)
{
    const auto font = Font::Load(kFont, 20);
    if (!font)
    {
        state.SkipWithError("no font");
        return;
    }
    const std::string text = "Collect the coins from every shop on the street to unlock the next district, "
                             "then clear three boards in a row for a bonus.";
    TextLayout layout;
    for (auto _ : state)
    {
        layout.Build(*font, text, 300);
        benchmark::DoNotOptimize(layout.Height());
    }
}
BENCHMARK(BM_LayoutWrappedTextUncached)->Unit(benchmark::kMicrosecond);

// A side x side RGBA texture with clear, see-through and opaque texels: clear in its first 8 columns, opaque
// past column `opaqueFrom`, between them see-through, more so towards the top (`alphaStep` a row).
std::vector<std::uint8_t> ShadedTexels(int side, int opaqueFrom, int alphaStep)
{
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            std::uint8_t* p = &texels[static_cast<std::size_t>(y * side + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 3);
            p[1] = static_cast<std::uint8_t>(y * 3);
            p[2] = static_cast<std::uint8_t>(x + y);
            p[3] = static_cast<std::uint8_t>(x < 8 ? 0 : x > opaqueFrom ? 255 : 60 + alphaStep * y);
        }
    return texels;
}

// One large tilted quad of a small texture stretched over most of a 540 × 960 frame, drawn by the CPU's
// triangles as the floor's slab and walls are: a texture with clear, see-through and opaque texels, blended
// (Arg 1) or replacing (Arg 0), white or tinted (the second argument). The time is per quad.
void BM_SoftTriangleQuad(benchmark::State& state)
{
    const bool blend = state.range(0) != 0, tinted = state.range(1) != 0;
    constexpr int kTex = 68, kW = 540, kH = 960;
    const std::vector<std::uint8_t> texels = ShadedTexels(kTex, 40, 4);
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(kW) * kH, 0xff204060u);
    const SoftTriangles::Source source{texels.data(), kTex * 4, kTex, kTex, false};
    const SoftTriangles::Target target{frame.data(), kW, kW, kH, {0, 0, kW, kH}};
    const Color32 tint = tinted ? Color32{200, 180, 160, 230} : Color32{255, 255, 255, 255};
    const auto corner = [&](float x, float y, float u, float v) {
        return SoftTriangles::Snap({{x, y}, tint, {u, v}}, kTex, kTex);
    };
    const SoftTriangles::Corner c[4] = {corner(-783, 1431, 0, 1), corner(-300, 303, 0, 0),
                                        corner(1016, 420, 1, 0), corner(540, 1400, 1, 1)};
    for (auto _ : state)
    {
        SoftTriangles::Draw(source, c[0], c[1], c[2], target, blend);
        SoftTriangles::Draw(source, c[0], c[2], c[3], target, blend);
        benchmark::DoNotOptimize(frame.data());
    }
    state.counters["pixels"] = 0;
    std::int64_t covered = 0;
    for (std::uint32_t p : frame)
        covered += p != 0xff204060u;
    state.counters["pixels"] = static_cast<double>(covered);
}
BENCHMARK(BM_SoftTriangleQuad)->Args({1, 0})->Args({1, 1})->Args({0, 0})->Unit(benchmark::kMicrosecond);

// A texture copied by the CPU onto a 540 x 960 frame as the interface's pictures are: grown to a 300 x 300
// square (Arg 0) or shrunk to a 60 x 60 one (Arg 1), blended, white or tinted (the second argument). The time
// is per copy.
void BM_SoftBlitCopy(benchmark::State& state)
{
    const bool shrunk = state.range(0) != 0, tinted = state.range(1) != 0;
    constexpr int kTex = 132, kW = 540, kH = 960;
    const std::vector<std::uint8_t> texels = ShadedTexels(kTex, 100, 1);
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(kW) * kH, 0xff204060u);
    SoftBlit::Copy copy;
    copy.source = {texels.data(), kTex * 4, kTex, kTex, false};
    copy.from = {0, 0, kTex, kTex};
    copy.to = shrunk ? RectInt{100, 200, 60, 60} : RectInt{100, 200, 300, 300};
    copy.clip = {0, 0, kW, kH};
    copy.frameWidth = kW;
    copy.frameHeight = kH;
    copy.tint = tinted ? Color32{200, 180, 160, 230} : Color32{255, 255, 255, 255};
    SoftBlit::Plan plan;
    if (!SoftBlit::Prepare(copy, plan))
    {
        state.SkipWithError("the copy is not planned");
        return;
    }
    const SoftTriangles::Target target{frame.data(), kW, kW, kH, {0, 0, kW, kH}};
    for (auto _ : state)
    {
        SoftBlit::Draw(plan, target);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_SoftBlitCopy)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
