// The offers' hot paths: a frame of scratching (ten fingers, each a stroke of stamps, on the scratch card
// screen's card at its quality) and the share the card measures.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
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

    Card()
    {
        engine::GameObject* go = engine::ui::CreateUIObject("Card", nullptr);
        engine::ui::RectOf(*go).SetSizeDelta({660, 460});
        auto& surface = go->AddComponent<ScratchSurface>();
        card = &go->AddComponent<ScratchCard>();
        card->Surface = &surface;
        card->RenderTextureQuality = ScratchQuality::Medium;
        card->BrushSize = {90, 90};
        card->Reset();
        card->Step(0);
    }
};

// Each finger moves 40 surface pixels a frame: twenty stamps of a 45-cell brush each.
void BM_ScratchFrameOfTenFingers(benchmark::State& state)
{
    Card c;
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
    }
    benchmark::DoNotOptimize(c.card->Mask().Share());
}
BENCHMARK(BM_ScratchFrameOfTenFingers);

void BM_ScratchShare(benchmark::State& state)
{
    Card c;
    for (auto _ : state)
        benchmark::DoNotOptimize(c.card->Mask().Share());
}
BENCHMARK(BM_ScratchShare);

} // namespace

BENCHMARK_MAIN();
