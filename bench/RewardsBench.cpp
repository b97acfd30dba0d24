// The offers' hot paths: a frame of scratching (ten fingers, each a stroke of stamps, on the scratch card
// screen's card at its quality), the share the card measures, and the frame's picture of the card: its
// covering worn away where it changed, ready for the renderer.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/meta/minigames/ScratchCard.h"

using namespace Quindle;

namespace
{

struct Card
{
    engine::Engine engine;
    ScratchCard* card = nullptr;
    ScratchSurface* surface = nullptr;

    Card()
    {
        engine::GameObject* go = engine::ui::CreateUIObject("Card", nullptr);
        engine::ui::RectOf(*go).SetSizeDelta({660, 460});
        surface = &go->AddComponent<ScratchSurface>();
        // A covering of the shipped one's size, with see-through corners.
        surface->cover = engine::render::Image(330, 230, {200, 204, 214, 255});
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                surface->cover.Set(x, y, {0, 0, 0, 0});
        surface->card = card = &go->AddComponent<ScratchCard>();
        card->CoverCutOff = 0.33f;
        card->Surface = surface;
        card->RenderTextureQuality = ScratchQuality::Medium;
        card->BrushSize = {90, 90};
        card->Reset();
        card->Step(0);
    }
};

// Each finger moves 40 surface pixels a frame: twenty stamps of a 45-cell brush each; with `renderer`, the
// surface's picture follows: the cells they changed composed and handed over (the game's side of it; what a
// renderer does with the pixels is its own).
void ScratchFrames(benchmark::State& state, engine::render::RenderBackend* renderer)
{
    Card c;
    if (renderer) c.surface->Draw(*renderer, {});
    std::uint64_t frame = 1;
    float x = 0;
    for (int slot = 0; slot < ScratchCard::MaxTouches; ++slot)
        c.card->BeginStroke(slot);
    for (auto _ : state)
    {
        x = x >= 600 ? 0 : x + 40;
        for (int slot = 0; slot < ScratchCard::MaxTouches; ++slot)
            c.card->AddSample(slot, {x, 20.0f + 44.0f * static_cast<float>(slot)});
        c.card->Step(++frame);
        if (x == 0) c.card->ClearInstantly();
        if (renderer) c.surface->Draw(*renderer, {});
    }
    benchmark::DoNotOptimize(c.card->Mask().Share());
}

void BM_ScratchFrameOfTenFingers(benchmark::State& state)
{
    ScratchFrames(state, nullptr);
}
BENCHMARK(BM_ScratchFrameOfTenFingers);

void BM_ScratchFrameWithItsPicture(benchmark::State& state)
{
    engine::render::NullRenderBackend renderer(540, 960);
    ScratchFrames(state, &renderer);
}
BENCHMARK(BM_ScratchFrameWithItsPicture);

void BM_ScratchShare(benchmark::State& state)
{
    Card c;
    for (auto _ : state)
        benchmark::DoNotOptimize(c.card->Mask().Share());
}
BENCHMARK(BM_ScratchShare);

} // namespace

BENCHMARK_MAIN();
