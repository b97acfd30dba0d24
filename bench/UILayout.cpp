// Cost of the UI per frame: the layout change check on a settled screen, a list re-laid after a change,
// building the draw order, and a whole UI frame through the null renderer.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace engine::ui;

namespace
{

// A scroll view with `cells` list cells (a card, an icon, a label with an outline, a button), as a
// shop or task list has.
struct ListScreen
{
    // A member, so it is constructed before the constructor body creates any object and lives as
    // long as the screen does.
    Engine engine;
    GameObject* content = nullptr;
    LayoutElement* firstCell = nullptr;

    explicit ListScreen(int cells)
    {
        // Input and Screen are static state that outlives one ListScreen, so each run sets them
        // afresh.
        Input::Reset();
        Screen::SetSize(720, 1280);
        GameObject* canvas = CreateRootCanvas("canvas");
        GameObject* view = CreateUIObject("view", &canvas->GetTransform());
        RectOf(view).SetSizeDelta({900, 1400});
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        content = CreateUIObject("content", &view->GetTransform());
        RectTransform& c = RectOf(content);
        // Anchored to the view's top edge across its full width, with the pivot at the top, so a
        // change of height moves the bottom edge and leaves the first cell in place.
        c.SetAnchors({0, 1}, {1, 1});
        c.SetPivot({0.5f, 1});
        c.SetSizeDelta({0, 0});
        auto& group = content->AddComponent<VerticalLayoutGroup>();
        group.spacing = 12;
        group.childForceExpandHeight = false;
        // The height follows the cells: 20 of them need 20 * 120 + 19 * 12 = 2628, more than the
        // view's 1400, so the list really scrolls.
        content->AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < cells; ++i)
        {
            GameObject* cell = CreateUIObject("cell", &content->GetTransform());
            auto& le = cell->AddComponent<LayoutElement>();
            le.preferredHeight = 120;
            // Only the first cell is kept: changing its height shifts every cell below it, which
            // makes the rebuild cover the whole list.
            if (!firstCell) firstCell = &le;
            cell->AddComponent<Image>();
            GameObject* icon = CreateUIObject("icon", &cell->GetTransform());
            RectOf(icon).SetSizeDelta({90, 90});
            icon->AddComponent<Image>();
            GameObject* label = CreateUIObject("label", &cell->GetTransform());
            RectOf(label).Stretch();
            auto& t = label->AddComponent<Text>();
            t.text = "Cell " + std::to_string(i);
            label->AddComponent<Outline>();
            GameObject* button = CreateUIObject("button", &cell->GetTransform());
            RectOf(button).SetSizeDelta({150, 80});
            button->AddComponent<Image>();
        }
        auto& scroll = view->AddComponent<ScrollRect>();
        scroll.content = &c;
        scroll.horizontal = false;
        // Lets the layout settle before anything is timed; BM_LayoutCheckSettled relies on finding
        // nothing left to lay out.
        engine.RunFrames(3, 1.0 / 60);
    }
};

void BM_LayoutCheckSettled(benchmark::State& state)
{
    ListScreen screen(static_cast<int>(state.range(0)));
    // The counter is static and is compared with its earlier value, not with zero, since building
    // the screen may already have raised it. An unchanged count shows that the loop timed the
    // check alone.
    const auto before = LayoutRebuilder::RebuildCount();
    for (auto _ : state)
        LayoutRebuilder::RebuildDirty();
    if (LayoutRebuilder::RebuildCount() != before) state.SkipWithError("a settled screen was laid out again");
}
BENCHMARK(BM_LayoutCheckSettled)->Arg(20)->Arg(100);

void BM_LayoutRebuildAfterChange(benchmark::State& state)
{
    ListScreen screen(static_cast<int>(state.range(0)));
    float h = 120;
    for (auto _ : state)
    {
        // Starts from the 120 set by ListScreen, so the first pass writes 121 and the next 120
        // again. Every pass therefore brings a real change; a constant would leave later passes
        // with nothing to rebuild. Both values are exact as floats, so the comparison is reliable.
        h = h == 120 ? 121 : 120;
        screen.firstCell->preferredHeight = h;
        LayoutRebuilder::RebuildDirty();
    }
}
BENCHMARK(BM_LayoutRebuildAfterChange)->Arg(20)->Arg(100);

void BM_UIFrameNullRenderer(benchmark::State& state)
{
    ListScreen screen(static_cast<int>(state.range(0)));
    // The same size as the Screen set in ListScreen; change the two together.
    render::NullRenderBackend backend(720, 1280);
    for (auto _ : state)
    {
        // The engine steps before the draw, so the picture is built from this frame's state, and
        // both costs are in the time.
        screen.engine.Step(1.0 / 60);
        backend.BeginFrame(Color::black());
        UISystem::Draw(backend);
        backend.EndFrame();
    }
    // Read after the loop, so fetching the statistics adds nothing to the measured time.
    state.counters["draws"] = backend.GetStats().drawCalls;
}
BENCHMARK(BM_UIFrameNullRenderer)->Arg(20)->Arg(100);

} // namespace

BENCHMARK_MAIN();
