// Cost of one frame of a busy idle world: the game started headless on a floor whose shop (first floor: two
// shelves, two hired porters, customers up to the shelf limit) or restaurant (second floor: four seats, three
// queue places, nine diners and a waiter) is open and full, every character walking, buying, eating or
// serving. With the null renderer: the frame's logic, sorting and projection, not the drawing.
#include <benchmark/benchmark.h>

#include <string>

#include "HeadlessWorld.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/storage/Preferences.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomer.h"
#include "game/world/agents/restaurantporter/RestaurantPorter.h"
#include "game/world/agents/storecustomer/StoreCustomer.h"
#include "game/world/agents/storeporter/StorePorter.h"
#include "game/world/level/GameManager.h"
#include "game/world/stores/NormalStore.h"
#include "game/world/stores/Restaurant.h"

namespace
{

// Measures single frames of a world that is already crowded. Saved progress is written as JSON
// into the preferences, the world starts from it and runs through a warm-up, and only then does
// the timed loop step the engine. Both benchmarks share this path and differ only in the level
// they pass, which selects the save. The counters reported at the end tell whether the floor
// really was busy.
constexpr double FrameSeconds = bench::HeadlessWorld::FrameSeconds;

// Builds a floor's save by hand. Every building gets the same level and every pending unlock
// starts with nothing paid: Save(1, {4, 1}, {1001}, {1000}) gives
// {"Buildings":[{"id":4,"level":1},{"id":1,"level":1}],"UnlockBuildings":[{"id":1001,"paid":0}],"UnlockedItemIds":[1000]}.
// Ids are neither checked nor sorted, and a repeated one is written twice.
std::string Save(int level, std::initializer_list<int> ids, std::initializer_list<int> pending,
                 std::initializer_list<int> open)
{
    std::string s = R"({"Buildings":[)";
    bool first = true;
    for (int id : ids)
    {
        if (!first) s += ',';
        first = false;
        s += R"({"id":)" + std::to_string(id) + R"(,"level":)" + std::to_string(level) + "}";
    }
    s += R"(],"UnlockBuildings":[)";
    // The flag starts over for each array; otherwise its first element would get a leading comma
    // and the JSON would not parse. An empty list simply leaves [].
    first = true;
    for (int id : pending)
    {
        if (!first) s += ',';
        first = false;
        s += R"({"id":)" + std::to_string(id) + R"(,"paid":0})";
    }
    s += R"(],"UnlockedItemIds":[)";
    first = true;
    for (int id : open)
    {
        if (!first) s += ',';
        first = false;
        s += std::to_string(id);
    }
    return s + "]}";
}

class BusyWorld : public bench::HeadlessWorld
{
public:
    BusyWorld(engine::render::RenderBackend& renderer, int level)
        : HeadlessWorld(
              renderer,
              [level]
              {
                  engine::Preferences::SetString("ActivateVersion", "5.2.0");
                  // Level 1 fills the shop's save; any other value takes the restaurant branch,
                  // whose keys and levels are fixed for the second floor.
                  if (level == 1)
                  {
                      engine::Preferences::SetString(
                          "BuildingProxy_1", Save(1, {4,  1,  15, 16,  9,   6,   101, 102, 103, 106, 107,
                                                      90, 14, 11, 201, 202, 203, 206, 207, 91,  92,  93},
                                                  {1001, 1003, 1004}, {1000, 1002}));
                      engine::Preferences::SetString(
                          "StoreProxy", R"({"StoreDataList":[{"StoreLevel":1,"StorePorterLevel":[1,1]}]})");
                  }
                  else
                  {
                      engine::Preferences::SetString(
                          "BuildingProxy_2",
                          Save(2, {4,   1,   15,  9,   6,   101, 102, 103, 106, 107, 90, 14, 11,
                                   201, 202, 203, 206, 207, 208, 91,  92,  93,  94,  95, 96, 97},
                               {1101, 1103, 1104}, {1100, 1102}));
                      engine::Preferences::SetString("UserProxy", R"({"Level":2,"MaxLevel":2})");
                      // Two entries here, one per floor in order: the shop's with both porters at
                      // 0, then the restaurant's with its single waiter at 1.
                      engine::Preferences::SetString(
                          "StoreProxy",
                          R"({"StoreDataList":[{"StoreLevel":1,"StorePorterLevel":[0,0]},{"StoreLevel":1,"StorePorterLevel":[1]}]})");
                  }
              },
              [] { return Quindle::BaseStore::Of(Quindle::GameManager::Instance()) != nullptr; })
    {
        // A minute of trade fills the store with people.
        Step(60 * 60);
    }
    // Hides the base's function of the same name and also asks for a store, since without one the
    // loop would time an empty floor.
    static bool Playing()
    {
        return HeadlessWorld::Playing() && Quindle::BaseStore::Of(Quindle::GameManager::Instance());
    }
    static int People()
    {
        Quindle::GameManager* gm = Quindle::GameManager::Instance();
        // With no game manager there is no registry to ask, so the count is zero.
        if (!gm) return 0;
        const auto& r = gm->Registry();
        return r.Count<Quindle::StoreCustomer>() + r.Count<Quindle::StorePorter>() +
               r.Count<Quindle::RestaurantCustomer>() + r.Count<Quindle::RestaurantPorter>();
    }
};

void Run(benchmark::State& state, int level)
{
    // Declared before the world, which is given a reference to it, so it is destroyed after the
    // world.
    engine::render::NullRenderBackend renderer(540, 960);
    BusyWorld world(renderer, level);
    if (!BusyWorld::Playing())
    {
        state.SkipWithError("the world did not reach play with its store open");
        return;
    }
    // Iterations carry on in the same world, so each frame starts from the state the last one
    // left.
    for (auto _ : state)
        world.engine->Step(FrameSeconds);
    // A snapshot after the last frame, not an average over the run.
    state.counters["people"] = BusyWorld::People();
    if (auto* store = Quindle::BaseStore::Of(Quindle::GameManager::Instance()))
        state.counters["bills"] = store->BillsPaid();
}

void BM_ShopFloorFrame(benchmark::State& state)
{
    Run(state, 1);
}
void BM_RestaurantFloorFrame(benchmark::State& state)
{
    Run(state, 2);
}

} // namespace

// No iteration count is fixed, so the library picks one and may call the function several times,
// building and warming up a new world at each call.
BENCHMARK(BM_ShopFloorFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestaurantFloorFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
