// What the UI effects cost the software renderer: one drawn frame of a dialog (over its dim mask) with
// outlined gradient titles and a grey group of buttons (bit 1), a guide's full-screen mask with two holes
// (bit 2) and twenty currency icons in flight (bit 4), against the same dialog without any of them (0), at
// 540x960 and 1080x1920, with the forms' own pictures (the UI atlas) as players see them; and the frames of
// the reward flights over that dialog.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ModifiedShadow.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/TextGradientColor.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"
#include "game/core/AssetRoot.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/effects/CurrencyFlyEffect.h"
#include "game/ui/effects/RevertMask.h"
#include "game/ui/effects/UIGray.h"
#include "game/ui/widgets/MultiRect.h"
#include "game/ui/widgets/TrailEffectUI.h"

using namespace Quindle;
using B = FormBuilder;

namespace
{

struct Scene
{
    engine::GameObject* start = nullptr;
    engine::GameObject* target = nullptr;
};

// The dialog: a panel with a header title, two big outlined numbers and four buttons, two of them grey.
enum Effects
{
    Rims = 1,
    Mask = 2,
    Icons = 4,
};

Scene BuildDialog(int effects)
{
    engine::GameObject* root = engine::ui::CreateRootCanvas("Bench", 0);
    root->AddComponent<engine::ui::CanvasScaler>().matchWidthOrHeight = 1;
    B::DimMask(*root);
    engine::GameObject& panel = B::DialogPanel(*root, {940, 1200}, LabelText::None());
    B::Title(panel, "Cash", LabelText::None(), 120, B::Centre, {0, 260}, {800, 160}).text = "+12.5M";
    B::Title(panel, "Diamonds", LabelText::None(), 96, B::Centre, {0, 100}, {800, 140}).text = "+350";
    engine::GameObject& row = B::Child(panel, "Buttons");
    B::Place(row, B::Centre, {0, -250}, {900, 400});
    for (int i = 0; i < 4; ++i)
    {
        engine::ui::Text* caption = nullptr;
        engine::ui::Button& button = B::Button(row, "Button", LabelText::None(), B::Centre,
                                               {-210.0f + 420.0f * (i % 2), 90.0f - 180.0f * (i / 2)},
                                               {380, 140}, FormStyle::Green, &caption);
        caption->text = i % 2 ? "Claim x2" : "Claim";
        if (i >= 2) button.SetInteractable(false);
    }
    Scene scene;
    scene.start = &panel;
    scene.target = engine::ui::CreateUIObject("Counter", &root->GetTransform());
    engine::ui::RectOf(scene.target).SetAnchoredPosition({-300, 850});
    if (!(effects & Rims))
    {
        // The same dialog, flat: no rims, no gradients, no grey.
        for (auto* rim : root->GetComponentsInChildren<engine::ui::Outline8>(true))
            engine::DestroyImmediate(rim);
        for (auto* gradient : root->GetComponentsInChildren<engine::ui::TextGradientColor>(true))
            engine::DestroyImmediate(gradient);
        for (auto* gray : root->GetComponentsInChildren<GrayWhenDisabled>(true))
            engine::DestroyImmediate(gray);
    }
    if (!(effects & Mask)) return scene;
    // A guide's mask over all of it: dark but for a rectangle and a circle.
    engine::GameObject* holes = engine::ui::CreateUIObject("Holes", &root->GetTransform());
    engine::ui::RectOf(holes).Stretch();
    auto& shapes = holes->AddComponent<MultiRect>();
    // As the guides lay it: the shapes cut the veil and are not drawn themselves.
    holes->AddComponent<engine::ui::Mask>().showMaskGraphic = false;
    shapes.AddRect(0.2f, 0.35f, 0.6f, 0.12f);
    shapes.AddCircle({0.5f, 0.7f}, 0.08f);
    engine::GameObject* veil = engine::ui::CreateUIObject("Veil", &holes->GetTransform());
    engine::ui::RectOf(veil).Stretch();
    veil->AddComponent<RevertMask>().color = engine::Color(0, 0, 0, 0.7f);
    return scene;
}

// Thirty frames to settle, then the measured ones: each runs `before`, steps the engine and draws the UI.
template <typename Before>
void MeasureFrames(benchmark::State& state, engine::Engine& engine,
                   engine::render::SdlRenderBackend& renderer, Before&& before)
{
    auto frame = [&]
    {
        before();
        engine.Step(1.0 / 60);
        renderer.BeginFrame(engine::Color::black());
        engine::ui::UISystem::Draw(renderer);
        renderer.EndFrame();
    };
    for (int i = 0; i < 30; ++i)
        frame();
    for (auto _ : state)
        frame();
}

void BM_EffectsFrame(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    AssetRoot::Set(QUINDLE_ASSET_ROOT);
    const int effects = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1)), height = width * 16 / 9;
    auto renderer = engine::render::SdlRenderBackend::CreateOffscreen(width, height);
    if (!renderer)
    {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    // The forms' own pictures (panels, buttons, the coin), as players see them, in textures of this run's
    // renderer: an atlas kept from an earlier run would be textures of a renderer that is gone, and draw
    // nothing.
    UIAtlasSprites::Unload();
    if (!UIAtlasSprites::LoadBuiltIn(*renderer))
    {
        state.SkipWithError("no UI atlas");
        return;
    }
    engine::Screen::SetSize(width, height);
    engine::Input::Reset();
    auto engine = std::make_unique<engine::Engine>();
    const Scene scene = BuildDialog(effects);
    CurrencyFlyEffect* fly = nullptr;
    if (effects & Icons)
    {
        fly = CurrencyFlyEffect::Instance();
        fly->SetTarget(FlyType::Cash, &scene.target->GetTransform());
    }
    MeasureFrames(state, *engine, *renderer,
                  [&]
                  {
                      // Twenty icons in the air all the time.
                      if (fly && fly->Flying() == 0)
                          fly->CreatFlyAnimation(&scene.start->GetTransform(), FlyType::Cash, {});
                  });
    engine.reset();
    UIAtlasSprites::Unload();
}
BENCHMARK(BM_EffectsFrame)
    ->ArgNames({"effects", "width"})
    ->Args({0, 540})
    ->Args({Rims, 540})
    ->Args({Mask, 540})
    ->Args({Icons, 540})
    ->Args({Rims | Mask | Icons, 540})
    ->Args({0, 1080})
    ->Args({Rims, 1080})
    ->Args({Mask, 1080})
    ->Args({Icons, 1080})
    ->Args({Rims | Mask | Icons, 1080})
    ->Unit(benchmark::kMillisecond);

// The reward flights' frames, as a player meets them over the same dialog: no flight (0), the win's diamonds
// and coins (8 icons each, with their tails and bursts, 1), a price's diamonds (4 icons, 2), a picture in its
// star trail (3), and the world's twenty currency icons for comparison (4), at 540x960 and 1080x1920. Each
// frame is timed alone; the counters give its median and 99th percentile in milliseconds.
void BM_RewardFlightFrame(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    AssetRoot::Set(QUINDLE_ASSET_ROOT);
    const int flight = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1)), height = width * 16 / 9;
    auto renderer = engine::render::SdlRenderBackend::CreateOffscreen(width, height);
    if (!renderer)
    {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    UIAtlasSprites::Unload();
    if (!UIAtlasSprites::LoadBuiltIn(*renderer))
    {
        state.SkipWithError("no UI atlas");
        return;
    }
    engine::Screen::SetSize(width, height);
    engine::Input::Reset();
    auto engine = std::make_unique<engine::Engine>();
    const Scene scene = BuildDialog(Rims);
    engine::Transform* from = &scene.start->GetTransform();
    engine::Transform* to = &scene.target->GetTransform();
    TrailEffectUI* trails = TrailEffectUI::Instance();
    CurrencyFlyEffect* fly = CurrencyFlyEffect::Instance();
    fly->SetTarget(FlyType::Cash, to);
    const auto launch = [&]
    {
        // A new flight as soon as the last has ended: one is in the air on every frame measured.
        if (trails->Flying() > 0 || fly->Flying() > 0) return;
        switch (flight)
        {
        case 1:
            trails->ShowDiamond(from, to, false, {}, false);
            trails->ShowCoin(from, to, false, {}, true);
            break;
        case 2:
            trails->ShowDiamond(to, from, true, {}, true);
            break;
        case 3:
            trails->ShowLife(from, to, 0.7f, {});
            break;
        case 4:
            fly->CreatFlyAnimation(from, FlyType::Cash, {});
            break;
        default:
            break;
        }
    };
    std::vector<double> ms;
    auto frame = [&]
    {
        launch();
        engine->Step(1.0 / 60);
        renderer->BeginFrame(engine::Color::black());
        engine::ui::UISystem::Draw(*renderer);
        renderer->EndFrame();
    };
    for (int i = 0; i < 30; ++i)
        frame();
    for (auto _ : state)
    {
        const auto t0 = std::chrono::steady_clock::now();
        frame();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty())
    {
        state.counters["p50_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    }
    engine.reset();
    UIAtlasSprites::Unload();
}
BENCHMARK(BM_RewardFlightFrame)
    ->ArgNames({"flight", "width"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {540, 1080}})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

// The level screen's moves left as they read when few are left: an outlined gradient number that beats, so
// that its mesh is built again every frame (beating, 1) or kept (still, 0), drawn at 540x960.
void BM_MovesNumberFrame(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    AssetRoot::Set(QUINDLE_ASSET_ROOT);
    const bool beating = state.range(0) != 0;
    auto renderer = engine::render::SdlRenderBackend::CreateOffscreen(540, 960);
    if (!renderer)
    {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    engine::Screen::SetSize(540, 960);
    engine::Input::Reset();
    auto engine = std::make_unique<engine::Engine>();
    engine::GameObject* root = engine::ui::CreateRootCanvas("Bench", 0);
    root->AddComponent<engine::ui::CanvasScaler>().matchWidthOrHeight = 1;
    engine::ui::Text& moves =
        B::Label(*root, "Moves", LabelText::None(), 110, engine::Color::FromBytes(255, 120, 120),
                 engine::ui::TextAnchor::MiddleCenter, B::Centre, {0, 0}, {300, 170}, true);
    moves.SetText(std::string(1, '5'));
    B::TitleLook(moves, engine::Color::FromBytes(26, 12, 48, 235), true);
    float clock = 0;
    MeasureFrames(state, *engine, *renderer,
                  [&]
                  {
                      clock += 1.0f / 60;
                      if (!beating) return;
                      const float beat = 1 + 0.12f * std::max(0.0f, std::sin(clock * 6.5f));
                      moves.GetTransform().SetLocalScale({beat, beat, 1});
                  });
    engine.reset();
}
BENCHMARK(BM_MovesNumberFrame)->ArgNames({"beating"})->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
