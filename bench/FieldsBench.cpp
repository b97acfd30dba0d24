// The farm and hunt fields' cost a frame, in the real world started headless at their floors: the player's
// look-out for ripe plants or animals (its two box checks, made on one frame in ten), the pen's tick of its
// wandering animals, and a whole world frame with the player standing in a ripe field while the sickle swings
// and the plants grow back (null renderer: the logic, sorting and projection, not the drawing).
#include <benchmark/benchmark.h>

#include <string>

#include "HeadlessWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/storage/Preferences.h"
#include "game/world/level/GameManager.h"
#include "game/world/lines/FarmField.h"
#include "game/world/lines/HarvestCollider.h"
#include "game/world/lines/HuntField.h"
#include "game/world/player/CarryItemHelper.h"

namespace
{

// The floor's arrival, its office and spots, and its field (building 89) standing from the start.
class FieldWorld : public bench::HeadlessWorld
{
public:
    FieldWorld(engine::render::RenderBackend& renderer, int level, const std::string& buildings)
        : HeadlessWorld(
              renderer,
              [level, buildings]
              {
                  const std::string n = std::to_string(level);
                  engine::Preferences::SetString("ActivateVersion", "5.2.0");
                  engine::Preferences::SetString("UserProxy", "{\"Level\":" + n + ",\"MaxLevel\":" + n + "}");
                  engine::Preferences::SetInt("AD_ISVIP_FLAG", 1);
                  std::string save = R"({"Buildings":[)";
                  bool first = true;
                  for (std::size_t at = 0; at < buildings.size();)
                  {
                      const std::size_t comma = buildings.find(',', at);
                      const std::string id =
                          buildings.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
                      save += std::string(first ? "" : ",") + R"({"id":)" + id + R"(,"level":1})";
                      first = false;
                      if (comma == std::string::npos) break;
                      at = comma + 1;
                  }
                  save += R"(],"UnlockBuildings":[],"UnlockedItemIds":[]})";
                  engine::Preferences::SetString("BuildingProxy_" + n, save);
              })
    {
        Step(30);
    }
    template <typename T> T* Field() const
    {
        Quindle::GameManager* gm = Quindle::GameManager::Instance();
        const auto units = gm ? gm->Registry().Units<T>() : std::vector<T*>{};
        return units.empty() ? nullptr : units.front();
    }
    // The field of the floor, or the benchmark stops with an error.
    template <typename T> T* FieldOrSkip(benchmark::State& state, const char* kind) const
    {
        T* field = Field<T>();
        if (!field) state.SkipWithError((std::string("no ") + kind + " on this floor").c_str());
        return field;
    }
    Quindle::HarvestCollider* Reach() const
    {
        engine::Transform* t =
            Quindle::GameManager::Instance()->boss()->GetTransform().Find("HarvestCollider");
        return t ? t->GetGameObject().GetComponent<Quindle::HarvestCollider>() : nullptr;
    }
};

void BM_FieldLookOut(benchmark::State& state)
{
    engine::render::NullRenderBackend renderer;
    FieldWorld world(renderer, 3, "4,1,15,70,88,71,89");
    auto* field = world.FieldOrSkip<Quindle::FarmField>(state, "FarmField");
    Quindle::HarvestCollider* reach = world.Reach();
    if (!field || !reach) return;
    field->GrowToRipe();
    Quindle::GameManager::Instance()->boss()->GetTransform().SetPosition(field->GetTransform().GetPosition());
    world.Step(2);
    for (auto _ : state)
        reach->Detect();
    state.counters["plants"] = static_cast<double>(field->plants.size());
}
BENCHMARK(BM_FieldLookOut);

void BM_HuntFieldTick(benchmark::State& state)
{
    engine::render::NullRenderBackend renderer;
    FieldWorld world(renderer, 5, "4,1,20,70,88,71,89");
    auto* pen = world.FieldOrSkip<Quindle::HuntField>(state, "HuntField");
    if (!pen) return;
    world.Step(60);
    for (auto _ : state)
        pen->OnUpdate(static_cast<float>(bench::HeadlessWorld::FrameSeconds));
    state.counters["animals"] = pen->OutCount();
}
BENCHMARK(BM_HuntFieldTick);

void BM_HarvestingWorldFrame(benchmark::State& state)
{
    engine::render::NullRenderBackend renderer;
    FieldWorld world(renderer, 3, "4,1,15,70,88,71,89");
    auto* field = world.FieldOrSkip<Quindle::FarmField>(state, "FarmField");
    if (!field) return;
    Quindle::Boss* boss = Quindle::GameManager::Instance()->boss();
    // Room for whatever is cut, so that the goods land on the stack.
    boss->carryItemHelper->SetCapacity(1 << 20);
    const engine::Vector3 middle = field->GetTransform().GetPosition();
    int frame = 0;
    for (auto _ : state)
    {
        // Now and then everything ripens again, so that the sickle always has work.
        if (frame++ % 120 == 0)
        {
            field->GrowToRipe();
            boss->GetTransform().SetPosition(middle);
        }
        world.Step(1);
    }
    state.counters["cut"] = field->harvestCount;
}
BENCHMARK(BM_HarvestingWorldFrame);

} // namespace

BENCHMARK_MAIN();
