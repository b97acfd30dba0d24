// The cost of one tween frame: 10,000 live tweens of floats and of transforms, sequences, and churn.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace
{

// Passed as both arguments of every Update here, so the two times always advance together.
constexpr float Frame = 1.0f / 60.0f;

void BM_Update10kFloatTweens(benchmark::State& state)
{
    TweenManager tweens;
    // Filled to its full size before the loop because the getters and setters keep raw pointers to
    // the elements; growing the vector later would leave them dangling.
    std::vector<float> values(10000, 0.0f);
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        float* v = &values[i];
        // Durations run from 1 s to 1.9999 s (i = 9999), so the tweens turn round in different
        // frames instead of all at once. The endless yoyo keeps all 10,000 live however many
        // iterations run.
        tweens
            .To<float>([v] { return *v; }, [v](float x) { *v = x; }, 100.0f,
                       1.0f + 0.0001f * static_cast<float>(i))
            .SetLoops(-1, LoopType::Yoyo);
    }
    // One untimed update first, so that whatever a tween does only on its first update stays out
    // of the measurement.
    tweens.Update(Frame, Frame);
    for (auto _ : state)
    {
        tweens.Update(Frame, Frame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(BM_Update10kFloatTweens)->Unit(benchmark::kMicrosecond);

void BM_Update10kTransformMoves(benchmark::State& state)
{
    Engine engine;
    TweenManager tweens;
    // DOLocalMove takes no manager argument, so the shared one must be set before the first tween
    // is made.
    Tweens::SetManager(&tweens);
    for (int i = 0; i < 10000; ++i)
    {
        Transform& t = GameObject::Create("piece")->GetTransform();
        // The targets form a 100 by 100 grid: i = 1234 moves to (34, 12, 0).
        DOLocalMove(t, {static_cast<float>(i % 100), static_cast<float>(i / 100), 0}, 2.0f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    tweens.Update(Frame, Frame);
    for (auto _ : state)
        tweens.Update(Frame, Frame);
    state.SetItemsProcessed(state.iterations() * 10000);
    // The shared pointer refers to a local, so it is cleared before that manager goes out of
    // scope.
    Tweens::SetManager(nullptr);
}
BENCHMARK(BM_Update10kTransformMoves)->Unit(benchmark::kMicrosecond);

void BM_Update2kSequencesOf5(benchmark::State& state)
{
    TweenManager tweens;
    std::vector<float> values(2000 * 5, 0.0f);
    for (int s = 0; s < 2000; ++s)
    {
        Sequence seq = tweens.NewSequence();
        for (int k = 0; k < 5; ++k)
        {
            // Each sequence owns five neighbouring floats: s = 3, k = 2 is element 17.
            float* v = &values[static_cast<std::size_t>(s * 5 + k)];
            seq.Append(tweens.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.3f));
        }
        seq.SetLoops(-1);
    }
    tweens.Update(Frame, Frame);
    for (auto _ : state)
    {
        tweens.Update(Frame, Frame);
        benchmark::DoNotOptimize(values.data());
    }
    // Counts steps, 2000 * 5, not sequences.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Update2kSequencesOf5)->Unit(benchmark::kMicrosecond);

// A burst of short tweens made, played out and recycled, as a cascade on the board does.
void BM_MakePlayAndRecycle1000(benchmark::State& state)
{
    TweenManager tweens;
    std::vector<float> values(1000, 0.0f);
    for (auto _ : state)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            float* v = &values[i];
            tweens.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.1f)
                .OnComplete([v] { *v = 0; });
        }
        // Eight frames are about 0.133 s, past the 0.1 s duration, so each burst ends inside its
        // own iteration. OnComplete puts the value back to 0, giving the next burst the same
        // distance to cover.
        for (int f = 0; f < 8; ++f)
            tweens.Update(Frame, Frame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(BM_MakePlayAndRecycle1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
